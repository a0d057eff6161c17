#pragma once
// The audio-ad events, sent to the Veltrics service: beside OdeeoService on its object, it reports
// the SDK's start ("ad_audioads_init" once per Initialize, then the error of every failed attempt
// or the success) and, once the icon ad exists, its availability, every try to show, show, failed
// show, close, impression and click. The ad events carry the ad's number (from 1, one more after
// each close), the current interstitial placement and the ad type. The Veltrics service is looked
// up at the first send that finds one and kept; until then events are dropped. An impression's
// revenue also goes, before its event, to the attribution service's revenue connector and to
// Firebase ("ad_impression", "custom_ad_impression").
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Tarvix {
class IVeltricsService;
}

namespace Woolvane {

class OdeeoService;

class OdeeoAnalytics : public Engine::Component {
public:
    static constexpr const char* MEDIATION = "Odeeo";
    static constexpr const char* SDK_VERSION = "v3.2.3+22-2592235-release";
    static constexpr const char* EVENT_INIT = "ad_audioads_init";
    static constexpr const char* EVENT_INIT_ERROR = "ad_audioads_init_error";
    static constexpr const char* EVENT_INIT_SUCCESS = "ad_audioads_init_success";
    static constexpr const char* EVENT_AVAIL_CHANGED = "ad_audioads_avail_changed";
    static constexpr const char* EVENT_TRY_SHOW = "ad_audioads_try_show";
    static constexpr const char* EVENT_SHOW = "ad_audioads_show";
    static constexpr const char* EVENT_SHOW_ERROR = "ad_audioads_show_error";
    static constexpr const char* EVENT_CLOSE = "ad_audioads_close";
    static constexpr const char* EVENT_ILRD = "ad_audioads_ilrd";
    static constexpr const char* EVENT_CLICK = "ad_audioads_click";
    static constexpr const char* KEY_MED = "med";
    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_ERRCODE = "errcode";
    static constexpr const char* KEY_ERRTEXT = "errtext";
    static constexpr const char* KEY_STATUS = "status";
    static constexpr const char* KEY_ECPM = "eCPM";
    static constexpr const char* KEY_NUM = "num";
    static constexpr const char* KEY_PLACEMENT = "placement";
    static constexpr const char* KEY_AD_TYPE = "ad_type";
    static constexpr const char* KEY_REASON = "reason";
    static constexpr const char* KEY_REVENUE = "revenue";
    static constexpr const char* KEY_COUNTRY = "country";

    OdeeoAnalytics();
    ~OdeeoAnalytics() override;

    const std::string VALUE_AD_TYPE;
    int AdCounter() const { return _adCounter; }

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void OnAdInitialized(const std::string& placement);
    // med, num, placement, ad_type: the start of every ad event.
    nlohmann::ordered_json AdParameters() const;
    void ReportRevenue(double revenue) const;
    void Send(const char* eventName, const nlohmann::ordered_json& parameters);

    Engine::Handle<OdeeoService> _odeeoService;
    std::string _placementId;
    int _adCounter = 1;
    std::shared_ptr<Tarvix::IVeltricsService> _veltricsService;
    Engine::Subscription _startSubscription;
    Engine::Subscription _failedSubscription;
    Engine::Subscription _finishedSubscription;
    Engine::Subscription _adInitializedSubscription;
    std::vector<Engine::Subscription> _adUnitSubscriptions;
};

}  // namespace Woolvane
