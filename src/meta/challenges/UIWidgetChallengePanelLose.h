#pragma once
// The challenge lose panel: shown, it plays "FAIL"; with its record it words the continue offer
// ("+5 moves", "+60 sec": the kind's text, again on a language change) and sets the offer's video
// placement. Continue shows that video and, once it rewards, tells the waiting failure flow to
// go on with the bonus; exit tells it to leave. Hidden, it clears the placement.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/GpChallengeTypeHelper.h"
#include "framework/IDataConsumer.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetChallengePanelLose : public Engine::Component,
                                   public IDataConsumer,
                                   public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* SoundFail = "FAIL";

    struct Parts {
        Engine::Text* textExtra = nullptr;
        UIWidgetAdsAvailability* widgetAdsAvailabilityAddExtra = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    Engine::Task<void> AsyncOnClickedContinue();
    void OnClickedExit();
    void Handle(const Localization::MessageLanguageChanged& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void UpdateOffer();

    Engine::Handle<Engine::Text> _textExtra;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailabilityAddExtra;
    std::shared_ptr<GpChallengeTypeHelper> _cachedChallengeTypeHelper;
};

}  // namespace Woolvane
