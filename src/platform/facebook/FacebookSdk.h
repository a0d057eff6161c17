#pragma once
// Stand-in for the Facebook SDK: its start, data-processing options, advertiser tracking and app
// activation, recorded in <data-dir>/sinks/facebook.jsonl; the app id and client token are never
// recorded, only whether they were given.
//
// Scripted by <data-dir>/platform/facebook.json, keys "initialized" (bool, default true): whether
// the SDK counts as initialised when its start answers, on the frame after Init; "init_answers"
// (bool, default true; false: the start never answers). Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Facebook {

class FacebookSdk {
public:
    static constexpr std::string_view ScriptFileName = "platform/facebook.json";

    static void Init(const std::string& appId, const std::string& clientToken, std::function<void()> done);
    static bool IsInitialized();
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetAdvertiserIdCollectionEnabled(bool enabled);
    static void ActivateApp();

    // Tests: forget the start and drop answers not yet given.
    static void Reset();
};

}  // namespace Platform::Facebook
