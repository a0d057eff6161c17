/*
 * Starts AppsFlyer in two steps and carries data both ways: game events out as text maps,
 * conversion data in through the listener. PreInitialize has to come first, because it hands over
 * the keys, callbacks and consent choice that the start in Initialize builds on. Conversion
 * answers reach the listener through a weak pointer, and the listener compares them with a hash
 * kept in the preference store, so a payload already passed on in an earlier run is not raised
 * again.
 */
#include "sdk/analytics/AppsFlyerAnalyticsService.h"

#include <map>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "sdk/analytics/AnalyticsServicesEvents.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IConsentManager.h"

namespace Tarvix {

using Platform::AppsFlyer::AppsFlyerSdk;

// Bytes are read as unsigned char, since a signed one would sign-extend above 127 and change the
// result; the multiplication wraps at 32 bits. Empty text returns the starting value, and "a"
// gives 0xE40C292C. Changing this function makes stored hashes stop matching, so old conversion
// data would be raised once more.
uint32_t AppsFlyerListener::Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

void AppsFlyerListener::OnConversionDataSuccess(const std::string& json) {
    try {
        // With exceptions turned off, malformed text comes back as a discarded value, so it takes
        // the same logged exit as an array or a bare number.
        const AnalyticsProperties parsed = AnalyticsProperties::parse(json, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            Tarvix::Logger().LogError("AppsFlyer: the conversion data is not a JSON object; it is not passed on");
            return;
        }
        std::map<std::string, AnalyticsProperties> sorted;
        for (const auto& [key, value] : parsed.items()) {
            // Payloads that differ only in these three keys produce the same hash and count as the
            // same data.
            if (key == "idfa" || key == "advertising_id" || key == "is_first_launch") continue;
            sorted.emplace(key, value);
        }
        // Nothing is left to report, and the stored hash stays as it was.
        if (sorted.empty()) return;
        std::string joined;
        AnalyticsProperties data = AnalyticsProperties::object();
        // The map's key order makes the hash independent of the payload's order: {"b":1,"a":"x"}
        // is joined as a="x";b=1; and the quotes from dump keep the text "1" distinct from the
        // number 1.
        for (const auto& [key, value] : sorted) {
            joined += key;
            joined += '=';
            joined += value.dump();
            joined += ';';
            data[key] = value;
        }
        // The store holds an int, so hashes above 2147483647 turn negative: 0xE40C292C becomes
        // -468965076. Both sides of the comparison use the same cast.
        const int hash = static_cast<int>(Fnv1a(joined));
        // HasKey tells "nothing stored yet" from a stored hash that happens to be 0, the default
        // given to GetInt.
        if (Engine::PreferenceStore::HasKey(ConversionHashKey) &&
            Engine::PreferenceStore::GetInt(ConversionHashKey, 0) == hash)
            return;
        // Stored before the subscribers run, so the same payload arriving again, even while they
        // are running, stops at the check above.
        Engine::PreferenceStore::SetInt(ConversionHashKey, hash);
        Engine::PreferenceStore::Save();
        _onConversionData.Invoke(data);
    } catch (...) {
        Engine::Log::CurrentException("AppsFlyer: conversion data");
    }
}

// A failure is neither logged nor raised; the stored hash remains, so the next success is still
// compared with the last data passed on.
void AppsFlyerListener::OnConversionDataFail(const std::string&) {}

void AppsFlyerAnalyticsService::PreInitialize() {
    Tarvix::Logger().LogInfo("PreInitialize AppsFlyer");
    const bool debug = Tarvix::Settings().Logging().IsExternalSdkInfoLogEnabled();
    AppsFlyerSdk::SetIsDebug(debug);
    AppsFlyerSdk::SetAdRevenueDebug(debug);
    _listener = std::make_shared<AppsFlyerListener>();
    Tarvix::ServiceLocator().Bind<AppsFlyerListener>().FromInstance(_listener);
    // The callbacks hold the listener weakly: they do not prolong its life, and an answer that
    // comes after it is gone is ignored.
    std::weak_ptr<AppsFlyerListener> listener = _listener;
    const AppsFlyerSettings& settings = Settings::Instance().AppsFlyer();
    AppsFlyerSdk::InitSdk(settings._appsFlyerAndroidDevKey.Reveal(), settings._iosAppId,
                          {[listener](const std::string& json) {
                               if (auto alive = listener.lock()) alive->OnConversionDataSuccess(json);
                           },
                           [listener](const std::string& error) {
                               if (auto alive = listener.lock()) alive->OnConversionDataFail(error);
                           }});
    // Decided once, here: a consent manager has to be bound before PreInitialize runs, as binding
    // it later does not change the choice.
    if (Tarvix::ServiceLocator().Resolve<IConsentManager>()) {
        AppsFlyerSdk::EnableTCFDataCollection(true);
    } else {
        AppsFlyerSdk::SetConsentForNonGdprUser();
    }
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Tarvix::Logger().LogInfo("Initialize AppsFlyer (StartSdk)");
    AppsFlyerSdk::StartSdk();
    AppsFlyerSdk::StartAdRevenue();
    InvokeOnServiceInitialized(InitializationStatus::Success);
    if (auto events = Tarvix::ServiceLocator().Resolve<AnalyticsServicesEvents>()) events->StartAppsFlyerIdCheck();
}

std::string AppsFlyerAnalyticsService::GetUserId() const { return AppsFlyerSdk::GetAppsFlyerId(); }

// Strings are copied as they are, because dump would wrap them in quotes:
// {"level":3,"name":"x","ok":true} becomes "3", "x" and "true". Properties that are not an object
// leave the map empty, and the event still goes out.
void AppsFlyerAnalyticsService::SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool) {
    std::map<std::string, std::string> values;
    if (properties.is_object()) {
        for (const auto& [key, value] : properties.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    AppsFlyerSdk::SendEvent(std::string(name), values);
    Tarvix::Logger().LogEvent(Name, name, values);
}

}  // namespace Tarvix
