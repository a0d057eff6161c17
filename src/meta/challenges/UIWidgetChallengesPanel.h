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
#include "framework/IMessageHandler.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class DynamicPagesCounter;
class UIWidgetGridToFill;

class UIWidgetChallengesPanel : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* PlacementInterExit = VideoAdsService::PlacementInterChallengesListExit;

    struct Parts {
        UIWidgetGridToFill* gridToFill = nullptr;
        Engine::GameObject* pagesContent = nullptr;  // the grid's content: its pages
        DynamicPagesCounter* pagesCounter = nullptr;
        Engine::GameObject* previousPage = nullptr;
        Engine::GameObject* nextPage = nullptr;
    };
    void SetParts(const Parts& parts);

    void Fill();
    void Refill();
    void TurnPage(int delta);
    int CurrentPage() const { return _currentPage; }
    void OnClickedClose();

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void ShowPage(int page);

    Engine::Handle<UIWidgetGridToFill> _gridToFill;
    Engine::Handle<Engine::GameObject> _pagesContent;
    Engine::Handle<DynamicPagesCounter> _pagesCounter;
    Engine::Handle<Engine::GameObject> _previousPage;
    Engine::Handle<Engine::GameObject> _nextPage;
    Engine::Subscription _progressSubscription;
    int _currentPage = 0;
};

}  // namespace Woolvane
