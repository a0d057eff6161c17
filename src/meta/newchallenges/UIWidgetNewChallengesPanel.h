#pragma once
// The ladder panel's widget. Shown, it marks the ended lock as seen and fills the paged grid
// with a window of the ladder around the active rung a: below 9, the 18 rungs from 0; else the
// 27 rungs from 9 × (⌊a / 9⌋ − 1), so that the active rung stands on the middle of three pages.
// One page shows at a time (the page of the active rung at first); the arrows turn the pages and
// the dots count them. It fills again on a change of language and on the developer message.
// Hidden, it stops listening and clears the grid. Its close button shows an interstitial
// ("int_new_challenge_exit", with the loading overlay) while the button's open-panel widget leads on.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "meta/challenges/CardPages.h"
#include "framework/IMessageHandler.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetNewChallengesPanel : public Engine::Component,
                                   public IMessageHandler<Localization::MessageLanguageChanged>,
                                   public IMessageHandler<NewChallenges::MessageDebugNewChallengesUpdated> {
public:
    static constexpr const char* PlacementInterExit = VideoAdsService::PlacementInterNewChallengesListExit;
    static constexpr int32_t ItemsPerPageCount = 9;

    struct Window {
        int32_t itemsCount = 0;
        int32_t indexFrom = 0;  // the first rung shown
        int32_t indexTo = 0;    // the last rung shown
        bool operator==(const Window&) const = default;
    };
    // The window around rung activeIndex for pages of itemsPerPageCount cells.
    static Window Calculate(int32_t activeIndex, int32_t itemsPerPageCount = ItemsPerPageCount);

    struct Parts {
        CardPages::Parts pages;
        std::vector<const char*> localizedSuccessTexts;
    };
    void SetParts(const Parts& parts);

    void Fill();
    void Refill();
    void TurnPage(int delta);
    int CurrentPage() const { return _pages.Current(); }
    void OnClickedClose();

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void Handle(const NewChallenges::MessageDebugNewChallengesUpdated& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:

    CardPages _pages;
    std::vector<const char*> _localizedSuccessTexts;
    Window _window;
};

}  // namespace Woolvane
