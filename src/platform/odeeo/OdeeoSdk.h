#pragma once
// Stand-in for the audio-ad SDK on this machine: start-up with its two static events, the privacy
// flags, the application-pause entry, and the ad manager of icon ads (create, link to an icon
// anchor, per-placement callbacks, show and remove).
//
// What it answers is scripted in <data-dir>/platform/odeeo.json (read at each Initialize,
// CreateAudioIconAd and ShowAd), every key optional:
//   "init_failures"     how many Initialize calls fail before one finishes (default 0; negative:
//                       every call fails)
//   "init_error"        {"code": N, "message": "..."} of a failure (default 1, "Network error")
//   "init_delay"        seconds until Initialize answers (default 0: the next frame)
//   "placement_exists"  whether a created placement exists (default true)
//   "available"         the availability a created icon ad reports (default true)
//   "ecpm"              the eCPM it reports with it (default 1.5)
//   "load_seconds"      how long the icon ad loads before it reports its availability (default 1)
//   "show"              how a show ends: "close" (default: shown, one impression, closed after
//                       "ad_seconds"), "fail" (the show fails with "show_error")
//   "ad_seconds"        how long a shown ad plays before it closes (default 15)
//   "close_reason"      the reason of that close (default "Completed")
//   "click"             the player taps the icon once it shows (default false)
//   "impression"        {"payable_amount": X, "country": "XX"} (default 0.002, "US")
//   "show_error"        {"reason": "...", "description": "..."} (default "NoAd", "No ad to show")
// A value of the wrong type is logged and its default used. Answers come on the main thread in a
// later frame. Every call is recorded in <data-dir>/sinks/odeeo.jsonl; the application key and the
// placement ids never are (the line says only whether one was given). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"

namespace Platform::Odeeo {

enum class LogLevel { None, Error, Info, Debug };

enum class CloseReason { Completed, UserClose, Removed };
enum class ShowErrorReason { NoAd, NotInitialized, AlreadyShowing };

// ToString gives the member's name; for a number that names none the first member's ("None",
// "Completed", "NoAd").
using Engine::ToString;
using Engine::TryParse;

struct AdData {
    double eCPM = 0;
};

struct ImpressionData {
    double payableAmount = 0;
    std::string country;
};

// The SDK's icon anchor: where on the screen the icon of a linked ad stands (its object's
// position). Found in the scene by the game.
class IconAnchor : public Engine::Component {};

// The callbacks of one placement.
struct AdListener {
    Engine::Event<bool, AdData> OnAvailabilityChanged;
    Engine::Event<> OnShow;
    Engine::Event<std::string, ShowErrorReason, std::string> OnShowFailed;  // placement, reason, description
    Engine::Event<CloseReason> OnClose;
    Engine::Event<ImpressionData> OnImpression;
    Engine::Event<> OnClick;
};

class OdeeoSdk {
public:
    static constexpr std::string_view ScriptFileName = "platform/odeeo.json";

    static Engine::Event<>& OnInitializationFinished();
    static Engine::Event<int32_t, std::string>& OnInitializationFailed();

    static void SetLogLevel(LogLevel level);
    static void Initialize(const std::string& appKey);
    static bool IsInitialized();
    static void SetGdprConsent(bool consent);
    static void SetGdprConsentString(const std::string& consentString);
    static void SetDoNotSell(bool doNotSell);
    static void SetIsChildDirected(bool childDirected);
    static void OnApplicationPause(bool paused);

    // Tests: forget every placement, subscriber and answer not yet given.
    static void Reset();
};

class AdManager {
public:
    static void CreateAudioIconAd(const std::string& placement);
    static void LinkToIconAnchor(const std::string& placement, IconAnchor* anchor);
    static bool IsPlacementExist(const std::string& placement);
    // The placement's callbacks (made on first use).
    static AdListener& AdUnitCallbacks(const std::string& placement);
    static void ShowAd(const std::string& placement);
    static void RemoveAd(const std::string& placement);
    static bool IsShowing(const std::string& placement);
};

}  // namespace Platform::Odeeo

template <>
struct Engine::EnumNames<Platform::Odeeo::LogLevel> {
    using LogLevel = Platform::Odeeo::LogLevel;
    static constexpr const char* unknown = "None";
    static constexpr std::pair<LogLevel, const char*> rows[] = {
        {LogLevel::None, "None"}, {LogLevel::Error, "Error"}, {LogLevel::Info, "Info"}, {LogLevel::Debug, "Debug"},
    };
};

template <>
struct Engine::EnumNames<Platform::Odeeo::CloseReason> {
    using CloseReason = Platform::Odeeo::CloseReason;
    static constexpr const char* unknown = "Completed";
    static constexpr std::pair<CloseReason, const char*> rows[] = {
        {CloseReason::Completed, "Completed"}, {CloseReason::UserClose, "UserClose"}, {CloseReason::Removed, "Removed"},
    };
};

template <>
struct Engine::EnumNames<Platform::Odeeo::ShowErrorReason> {
    using ShowErrorReason = Platform::Odeeo::ShowErrorReason;
    static constexpr const char* unknown = "NoAd";
    static constexpr std::pair<ShowErrorReason, const char*> rows[] = {
        {ShowErrorReason::NoAd, "NoAd"}, {ShowErrorReason::NotInitialized, "NotInitialized"},
        {ShowErrorReason::AlreadyShowing, "AlreadyShowing"},
    };
};
