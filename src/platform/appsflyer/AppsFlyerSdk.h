#pragma once
// Stand-in for the AppsFlyer SDK and its ad-revenue connector. Calls are recorded in
// <data-dir>/sinks/appsflyer.jsonl ({"call": ..., "event": ..., "params": {...}} for events); the
// developer key and app id given to initSDK are never recorded, only whether they were given.
//
// Scripted by <data-dir>/platform/appsflyer.json (every key optional):
//   "appsflyer_id"      text: what GetAppsFlyerId answers (default "stand-in-appsflyer-id"; "" for
//                       none yet)
//   "conversion_data"   an object, or any text (delivered as it stands, so a broken payload can be
//                       tried): handed to the conversion callback on the frame after StartSdk
//   "network_reachable" bool: whether the device has a network (default true)
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"

namespace Platform::AppsFlyer {

enum class MediationNetwork { IronSource, ApplovinMax, Custom };

// ToString gives the member's name; "Custom" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct ConversionCallbacks {
    std::function<void(const std::string& json)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
};

class AppsFlyerSdk {
public:
    static constexpr std::string_view ScriptFileName = "platform/appsflyer.json";

    static void SetIsDebug(bool debug);
    static void SetAdRevenueDebug(bool debug);
    static void InitSdk(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks);
    static void EnableTCFDataCollection(bool enabled);
    static void SetConsentForNonGdprUser();
    static void StartSdk();
    static void StartAdRevenue();
    static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    static std::string GetAppsFlyerId();
    static void LogAdRevenue(const std::string& network, MediationNetwork mediation, double revenue,
                             const std::string& currency);
    static void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                      const std::map<std::string, std::string>& parameters);
    static void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const std::map<std::string, std::string>& parameters);
    static bool IsNetworkReachable();

    // Tests: drop callbacks and answers not yet given.
    static void Reset();
};

}  // namespace Platform::AppsFlyer

template <>
struct Engine::EnumNames<Platform::AppsFlyer::MediationNetwork> {
    using MediationNetwork = Platform::AppsFlyer::MediationNetwork;
    static constexpr const char* unknown = "Custom";
    static constexpr std::pair<MediationNetwork, const char*> rows[] = {
        {MediationNetwork::IronSource, "IronSource"}, {MediationNetwork::ApplovinMax, "ApplovinMax"},
        {MediationNetwork::Custom, "Custom"},
    };
};
