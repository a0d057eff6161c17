#pragma once
// The challenges panel's widget. Shown, it stores the main progress as the panel's last look
// ("LevelWhenChallengesLastOpened", which clears the main panel's badge) and fills the paged grid
// with one cell a challenge, on the page of the first challenge unlocked and not yet begun; it
// fills again whenever the progress or the language changes. One page shows at a time (the
// others are switched off, so none of their cells takes a press); the arrows turn the pages and
// the dots under the grid count them. Hidden,
// it stops listening and clears the grid. Its close button shows an interstitial
// ("int_challenge_exit", with the loading overlay) while the button's open-panel widget leads on.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "meta/challenges/CardPages.h"
#include "framework/IMessageHandler.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetChallengesPanel : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* PlacementInterExit = VideoAdsService::PlacementInterChallengesListExit;

    struct Parts {
        CardPages::Parts pages;
    };
    void SetParts(const Parts& parts);

    void Fill();
    void Refill();
    void TurnPage(int delta);
    int CurrentPage() const { return _pages.Current(); }
    void OnClickedClose();

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:

    CardPages _pages;
    Engine::Subscription _progressSubscription;
};

}  // namespace Woolvane
