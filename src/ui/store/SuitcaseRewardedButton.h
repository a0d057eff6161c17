#pragma once
// The opening button of a suitcase: a video mark while the suitcase waits, an opened mark after.
// A press shows a rewarded advertisement through the application flow; only a rewarded view
// raises OnClicked with the suitcase, which the screen then opens. A press while a video runs
// does nothing.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Woolvane {

class BasePrizeItem;
class ScreenPrizeManager;

class SuitcaseRewardedButton : public Engine::Component {
public:
    static constexpr const char* RewardedPlacement = "suitcase_open";

    struct Parts {
        BasePrizeItem* suitcaseItem = nullptr;
        ScreenPrizeManager* screen = nullptr;
        Engine::GameObject* checker = nullptr;
        Engine::GameObject* buttonAds = nullptr;
        Engine::GameObject* buttonNoAds = nullptr;
    };
    void SetParts(const Parts& parts);

    Engine::Event<BasePrizeItem*>& OnClicked() { return _onClicked; }
    int IterationOpen() const { return iterationOpen; }

    void OnEnable() override;
    void OnClickAds();
    Engine::Task<void> AsyncOnClickAds();
    void OnClickOpen();
    void OnClickNoAds();
    void SetDeactiveState();

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<BasePrizeItem> suitcaseItem;
    Engine::Handle<ScreenPrizeManager> _screen;
    Engine::Handle<Engine::GameObject> _checker;
    Engine::Handle<Engine::GameObject> _buttonAds;
    Engine::Handle<Engine::GameObject> _buttonNoAds;
    int iterationOpen = 0;
    bool _isShowing = false;
    Engine::Event<BasePrizeItem*> _onClicked;
};

}  // namespace Woolvane
