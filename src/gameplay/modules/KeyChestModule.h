#pragma once
// Key finding: on every fifth level from level number 13 on (indexes 12, 17, 22, ...) a chest
// key hides in one coloured layer of one unfinished manikin, picked at random when the session
// begins. The move that takes that layer finds the key: the level's index is stored in
// "KeyChestLastLevelFound" and GpMessageKeyChestFound tells, with the layer's world position,
// how long the rope needs to reach the layer. The win sequence reads the stored index.
//
// The key belongs to a layer position, not to a colour: it stays at its index until a move
// (not an undo replay) takes a run that holds that index. A level whose key was already found
// (a restart) begins in state Found and never finds it twice. A level without an unfinished
// manikin holding thread hides no key. With the remote switch "prize_panel_on" off nothing is
// hidden. Registered as the service KeyChestModule between begin and end.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/EnumNames.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"

namespace Woolvane {

enum class KeyChestState { None = 0, Hidden = 1, Found = 2 };

// ToString gives the state's name ("Hidden"); "None" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct HiddenKeyData {
    int32_t ManikinIndex = -1;  // in the level builder's live list
    int32_t LayerIndex = -1;    // in that manikin's stack, 0 = bottom
};

class KeyChestModule : public GameplayModule,
                       public virtual IService,
                       public IMessageHandler<Gameplay::GpMessageManikinTransitionStarted> {
public:
    static constexpr int32_t KeyStartFromLevelNumber = 13;
    static constexpr int32_t KeyLevelFrequency = 5;

    // Whether the level of this 0-based index hides a key.
    static bool IsKeyLevel(int32_t levelIndex);

    void Handle(const std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>& message) override;

    KeyChestState CurrentKeyChestState() const { return _currentKeyChestState; }
    const HiddenKeyData& CurrentHiddenKeyData() const { return _hiddenKeyData; }
    // Picks the key's manikin and layer among the unfinished manikins holding thread; false,
    // and nothing hidden, when there is none.
    bool GenerateHiddenKey();

    // Developer switch: every level hides the key in the top layer of the first manikin.
    void SetDebugIsForceKeyOnLevelIn1stManikinTopLayer(bool value) {
        _debugIsForceKeyOnLevelIn1stManikinTopLayer = value;
    }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    int32_t CurrentLevelIndex() const;

    bool _debugIsForceKeyOnLevelIn1stManikinTopLayer = false;
    KeyChestState _currentKeyChestState = KeyChestState::None;
    HiddenKeyData _hiddenKeyData;
};

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::KeyChestState> {
    using KeyChestState = Woolvane::KeyChestState;
    static constexpr const char* unknown = "None";
    static constexpr std::pair<KeyChestState, const char*> rows[] = {
        {KeyChestState::None, "None"}, {KeyChestState::Hidden, "Hidden"}, {KeyChestState::Found, "Found"},
    };
};
