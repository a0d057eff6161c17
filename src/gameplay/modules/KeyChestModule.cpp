/*
 * Hides a chest key in a level and notices the move that uncovers it. DoBegin settles the state
 * for the session: None, Hidden after GenerateHiddenKey has picked a place, or Found when the save
 * already names this level. From then on Handle compares every started move with the hidden place,
 * and the first one that covers it stores the level, switches to Found and sends the message. The
 * manikin list must already be filled when the module begins, since the key is picked from it.
 */
#include "gameplay/modules/KeyChestModule.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "framework/GameplaySession.h"
#include "framework/LogStream.h"
#include "framework/LogUtility.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/ManikinsInteractionModule.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageKeyChestFound;
using Gameplay::GpMessageManikinTransitionStarted;

void LogKeyChest(const std::string& text) { LogUtility::Log(LogStream::KeyChest, text); }

}  // namespace

bool KeyChestModule::IsKeyLevel(int32_t levelIndex) {
    const int32_t firstKeyIndex = KeyStartFromLevelNumber - 1;
    // The lower bound is needed as well as the remainder: index 2 gives 2 - 12 = -10, which is
    // also divisible by 5.
    return levelIndex >= firstKeyIndex && (levelIndex - firstKeyIndex) % KeyLevelFrequency == 0;
}

int32_t KeyChestModule::CurrentLevelIndex() const {
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    // Without a session the index reads as 0, which lies below the first key level.
    return context ? context->LevelIndex : 0;
}

void KeyChestModule::DoBegin() {
    _currentKeyChestState = KeyChestState::None;
    _hiddenKeyData = {};
    // Registration comes before the early returns below, so DoEnd can undo it whichever way the
    // level began.
    ServiceLocator::Register<KeyChestModule>(this);
    MessageExt::RegisterHandler<GpMessageManikinTransitionStarted>(this);

    if (!ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsKeyChestsEnabled()) return;

    if (_debugIsForceKeyOnLevelIn1stManikinTopLayer) {
        // Forgets the last found level, so a forced key can be found again on a restart.
        Saves::KeyChestLastLevelFound().SetValue(-1);
        if (GenerateHiddenKey()) _currentKeyChestState = KeyChestState::Hidden;
        return;
    }

    const int32_t levelIndex = CurrentLevelIndex();
    if (!IsKeyLevel(levelIndex)) return;
    // The save holds one index only: finding a key on a later level replaces the earlier one.
    if (levelIndex == Saves::KeyChestLastLevelFound().Value()) {
        _currentKeyChestState = KeyChestState::Found;
        return;
    }
    if (GenerateHiddenKey()) _currentKeyChestState = KeyChestState::Hidden;
}

void KeyChestModule::DoEnd() {
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionStarted>(this);
    ServiceLocator::UnRegister<KeyChestModule>(this);
}

bool KeyChestModule::GenerateHiddenKey() {
    _hiddenKeyData = {};
    const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>();
    std::vector<int32_t> candidates;
    if (level) {
        const std::vector<Engine::Handle<Manikin>>& manikins = level->Manikins();
        for (size_t i = 0; i < manikins.size(); ++i) {
            const Manikin* manikin = manikins[i].Get();
            if (manikin && !manikin->IsCompleted(true) && !manikin->IsEmptyOrLocked())
                candidates.push_back(static_cast<int32_t>(i));
        }
    }
    // Nothing unfinished holds thread: this level has no key to hide.
    if (candidates.empty()) {
        LogKeyChest("No unfinished manikin holds thread; no key on level index " +
                    std::to_string(CurrentLevelIndex()));
        return false;
    }

    // The result is used directly as an index, so the upper bound of Range has to be exclusive:
    // three candidates give 0, 1 or 2.
    const int32_t manikinIndex = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const Manikin* manikin = level->Manikins()[static_cast<size_t>(manikinIndex)].Get();
    int32_t colouredLayers = 0;
    // Counts the values above zero. A stack of 2, 2, 5, 0 gives 3, and the key goes to layer 0, 1
    // or 2, which relies on the coloured layers lying together from the bottom.
    for (int32_t value : manikin->CurrentColors()) colouredLayers += value > 0 ? 1 : 0;
    _hiddenKeyData.ManikinIndex = manikinIndex;
    _hiddenKeyData.LayerIndex = Engine::Random::Range(0, colouredLayers);

    // Replaces the random pick, but only after the candidate test above, so even a forced key
    // needs an unfinished manikin with thread.
    if (_debugIsForceKeyOnLevelIn1stManikinTopLayer) _hiddenKeyData = {.ManikinIndex = 0, .LayerIndex = 3};
    LogKeyChest("Key hidden in manikin " + std::to_string(_hiddenKeyData.ManikinIndex) + ", layer " +
                std::to_string(_hiddenKeyData.LayerIndex));
    return true;
}

void KeyChestModule::Handle(const std::shared_ptr<GpMessageManikinTransitionStarted>& message) {
    if (!message || _currentKeyChestState != KeyChestState::Hidden || message->IsRollback) return;
    if (message->FromManikinIndex != _hiddenKeyData.ManikinIndex) return;
    const int32_t keyLayer = _hiddenKeyData.LayerIndex;
    // Both ends of the run belong to the move, so a key in its lowest or highest layer is found
    // too.
    if (keyLayer < message->FromBottomIndex || keyLayer > message->FromTopIndex) return;

    // The rope takes the run from its top: the key comes out when the rope reaches its layer.
    const int32_t layersCount = message->FromTopIndex - message->FromBottomIndex + 1;
    const float duration = ServiceLocator::Resolve<ManikinsInteractionModule>()->GetTransitionDuration(layersCount);
    GpMessageKeyChestFound found;
    // For a run from layer 1 to 3 with the key in layer 2, the delay is (3 - 2) / 3, a third of
    // the duration; a key in the top layer has no delay.
    found.DelayInSec = duration * static_cast<float>(message->FromTopIndex - keyLayer) / static_cast<float>(layersCount);
    const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>();
    const auto& manikins = level ? level->Manikins() : std::vector<Engine::Handle<Manikin>>{};
    const size_t index = static_cast<size_t>(_hiddenKeyData.ManikinIndex);
    // If the manikin cannot be reached, the key is still found and the message keeps its default
    // position.
    if (const Manikin* manikin = index < manikins.size() ? manikins[index].Get() : nullptr)
        found.WorldPosition = manikin->GetLayerPosition(keyLayer);

    const int32_t levelIndex = CurrentLevelIndex();
    // The save and the state change before the message goes out, so a handler that looks at either
    // already sees the key as found.
    Saves::KeyChestLastLevelFound().SetValue(levelIndex);
    _currentKeyChestState = KeyChestState::Found;
    LogKeyChest("Key found on level index " + std::to_string(levelIndex));
    MessageExt::DispatchMessage(this, found);
}

void KeyChestModule::DumpFields(nlohmann::json& fields) const {
    fields["CurrentKeyChestState"] = ToString(_currentKeyChestState);
    fields["ManikinIndex"] = _hiddenKeyData.ManikinIndex;
    fields["LayerIndex"] = _hiddenKeyData.LayerIndex;
}

}  // namespace Woolvane
