/*
 * Shows one challenge as a grid cell and starts it from the cell's buttons. Setup caches the index
 * and state and switches the content blocks to match the state; the click coroutines later act on
 * those cached values. Play goes straight to ChallengesService, while replay first awaits a
 * rewarded video from IAppFlow. Setup has to run before a click, or the defaults, index 0 and
 * Locked, are used.
 */
#include "meta/challenges/UIWidgetChallengeItem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {
namespace {

// A handle that resolves to null is skipped, so a cell may lack any of these parts.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Only the picture at the cell's position mod 2 shows.
void ShowOneOf(const std::vector<Engine::Handle<Engine::GameObject>>& icons, int32_t index) {
    // Index 3 gives 3 % 2 = 1, so the second picture shows and the first hides. Every picture is
    // set, the hidden ones too, because a cell set up again may still show its earlier choice.
    // With a single picture, odd indices show none.
    for (size_t i = 0; i < icons.size(); ++i) SetActive(icons[i], !icons.empty() && i == static_cast<size_t>(index % 2));
}

}  // namespace

void UIWidgetChallengeItem::SetParts(const Parts& parts) {
    _goNotEnteredUnderlay = parts.goNotEnteredUnderlay;
    _textLevelNumber = parts.textLevelNumber;
    _contentLocked = parts.contentLocked;
    _localizedLevel = parts.localizedLevel;
    _textRequiredMinLevelIndex = parts.textRequiredMinLevelIndex;
    _contentAvailable = parts.contentAvailable;
    _contentFailed = parts.contentFailed;
    // assign replaces the whole list and turns each raw pointer into a handle, so a repeated
    // SetParts does not pile up pictures.
    _catIconsFailed.assign(parts.catIconsFailed.begin(), parts.catIconsFailed.end());
    _widgetAdsAvailabilityFailed = parts.widgetAdsAvailabilityFailed;
    _contentCompleted = parts.contentCompleted;
    _catIconsCompleted.assign(parts.catIconsCompleted.begin(), parts.catIconsCompleted.end());
    _widgetAdsAvailabilityCompleted = parts.widgetAdsAvailabilityCompleted;
}

void UIWidgetChallengeItem::Setup(const Context& context) {
    _cachedIndex = context.Index;
    _cachedState = context.State;
    const bool locked = context.State == ChallengeLevelState::Locked;
    if (Engine::Text* number = _textLevelNumber.Get()) {
        // Indices count from 0 and the shown numbers from 1, so index 4 reads "5".
        number->SetText(std::to_string(context.Index + 1));
        // Set both ways, so a cell that goes from locked to available gets its number back.
        number->GetGameObject()->SetActive(!locked);
    }
    SetActive(_goNotEnteredUnderlay, locked || context.State == ChallengeLevelState::Available);
    SetActive(_contentLocked, locked);
    SetActive(_contentAvailable, context.State == ChallengeLevelState::Available);
    SetActive(_contentFailed, context.State == ChallengeLevelState::Failed);
    SetActive(_contentCompleted, context.State == ChallengeLevelState::Completed);
    // Written only while the padlock block shows; a RequiredMinLevelIndex of 9 fills the
    // placeholder with "10".
    if (locked)
        if (Engine::Text* text = _textRequiredMinLevelIndex.Get())
            text->SetText(LocalizationUtility::Format(LocalizationUtility::GetLocalizedString(_localizedLevel),
                                                      {std::to_string(context.RequiredMinLevelIndex + 1)}));
    // Only the block that shows gets its placement, and AsyncOnClickedReplay picks the same
    // constant for the same state, so the availability shown belongs to the video that is asked
    // for.
    if (context.State == ChallengeLevelState::Failed) {
        ShowOneOf(_catIconsFailed, context.Index);
        if (UIWidgetAdsAvailability* ads = _widgetAdsAvailabilityFailed.Get()) ads->SetupAdsPlacement(PlacementReplayFailed);
    }
    if (context.State == ChallengeLevelState::Completed) {
        ShowOneOf(_catIconsCompleted, context.Index);
        if (UIWidgetAdsAvailability* ads = _widgetAdsAvailabilityCompleted.Get())
            ads->SetupAdsPlacement(PlacementReplayCompleted);
    }
}

// Neither flow binds itself to the cell: the begin takes the cell's panel, and the cell, away.
// Each reads the cell before its first wait only.
Engine::Task<void> UIWidgetChallengeItem::AsyncOnClickedPlay() {
    co_await ServiceLocator::Resolve<ChallengesService>()->AsyncBeginGameplay(_cachedIndex);
}

Engine::Task<void> UIWidgetChallengeItem::AsyncOnClickedReplay() {
    const char* placement = _cachedState == ChallengeLevelState::Completed ? PlacementReplayCompleted
                            : _cachedState == ChallengeLevelState::Failed  ? PlacementReplayFailed
                                                                           : "";
    // The local lives in the coroutine's frame, so it outlasts the cell, and it keeps the clicked
    // index even if Setup gives the cell another one during the video.
    const int32_t index = _cachedIndex;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(placement);
    if (answer.IsRewarded) co_await ServiceLocator::Resolve<ChallengesService>()->AsyncBeginGameplay(index);
}

void UIWidgetChallengeItem::DumpFields(nlohmann::json& fields) const {
    fields["Index"] = _cachedIndex;
    fields["State"] = ToString(_cachedState);
}

}  // namespace Woolvane
