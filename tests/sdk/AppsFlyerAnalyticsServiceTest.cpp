// AppsFlyer's conversion data (passed on once per distinct payload, by a hash that is the same in
// every build, and never throwing), its typed events, and the cross-promotion click's addresses.
#include "sdk/analytics/AppsFlyerAnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/Web.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/analytics/AppMetricaAnalyticsService.h"
#include "sdk/analytics/AppsFlyerCrossPromoClickProcessor.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AppsFlyerListener;

// Checks the path of AppsFlyer's conversion data from a JSON payload through the listener's event
// to the recorded analytics, the way each back end types the same property map, and the addresses
// built for cross-promotion clicks. The tests that start the analytics write their script first,
// then read back what was sent through Events and Sink. The hash of the last payload passed on is
// kept in PreferenceStore, which is how the listener recognises a repeat. The hash and address
// tests call static functions and need no fixture.
class AppsFlyerAnalyticsServiceTest : public AnalyticsFixture {};

TEST(AppsFlyerListenerHashTest, IsFnv1a) {
    // Hashing no bytes leaves FNV-1a's 32-bit starting value, 2166136261, unchanged.
    EXPECT_EQ(AppsFlyerListener::Fnv1a(""), 2166136261u);
    // One byte is enough to fix the order of steps: XOR first, then multiply. Swapping the two
    // gives another value.
    EXPECT_EQ(AppsFlyerListener::Fnv1a("a"), 0xe40c292cu);
    EXPECT_EQ(AppsFlyerListener::Fnv1a("foobar"), 0xbf9cf968u);
}

TEST_F(AppsFlyerAnalyticsServiceTest, ConversionDataGoesOnOncePerPayloadLeavingOutTheDeviceKeys) {
    AppsFlyerListener listener;
    std::vector<Tarvix::AnalyticsProperties> passed;
    // Subscribed before the first payload, and the handle is held in a local for the whole test so
    // that each delivery is counted.
    auto conversionListener = listener.OnConversionData().Subscribe([&](const Tarvix::AnalyticsProperties& data) { passed.push_back(data); });
    LogCapture log;
    listener.OnConversionDataSuccess(R"({"media_source": "x", "idfa": "AAA", "af_status": "Organic", "is_first_launch": true})");
    // Differs from the payload above in key order, in is_first_launch and in the device key, yet
    // both come down to af_status Organic and media_source x. The hash is therefore the same and
    // this one is not passed on.
    listener.OnConversionDataSuccess(R"({"af_status": "Organic", "media_source": "x", "is_first_launch": false, "advertising_id": "B"})");
    // Nothing remains once is_first_launch is left out. The count of two below shows that an empty
    // result is not passed on.
    listener.OnConversionDataSuccess(R"({"is_first_launch": false})");
    // The array and the quoted text are valid JSON but not objects, so a parser that merely
    // accepts them is not enough.
    for (const char* broken : {"{not json", "[1, 2]", "\"text\"", ""}) {
        EXPECT_NO_THROW(listener.OnConversionDataSuccess(broken)) << broken;
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"conversion data is not a JSON object"}));
    // A good payload after the broken ones still gets through, so a failure leaves the listener
    // usable.
    listener.OnConversionDataSuccess(R"({"media_source": "y"})");
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0], Tarvix::AnalyticsProperties({{"af_status", "Organic"}, {"media_source", "x"}}))
        << "sorted by key, without the device's keys";
    EXPECT_EQ(passed[1], Tarvix::AnalyticsProperties({{"media_source", "y"}}));
    // The store holds a signed int, so a hash above 2147483647 comes back negative until it is
    // cast to unsigned again. The text hashed is key="value"; for each pair.
    EXPECT_EQ(static_cast<uint32_t>(Engine::PreferenceStore::GetInt(AppsFlyerListener::ConversionHashKey)),
              AppsFlyerListener::Fnv1a("media_source=\"y\";"));
}

TEST_F(AppsFlyerAnalyticsServiceTest, ScriptedConversionDataReachesVeltricsAsConversionInfo) {
    WriteScript("appsflyer", R"({"conversion_data": {"media_source": "ads", "campaign": "c1", "idfa": "ID"}})");
    StartAnalytics();
    // Without this flag the test would pass when no conversion_info event was sent at all, as the
    // loop would then check nothing.
    bool found = false;
    for (auto& event : Events("veltrics")) {
        if (event.name != "conversion_info") continue;
        found = true;
        // The device key idfa is gone, and _service is added to name where the data came from.
        EXPECT_EQ(event.params, nlohmann::json({{"campaign", "c1"}, {"media_source", "ads"}, {"_service", "AppsFlyer"}}));
    }
    EXPECT_TRUE(found);
}

TEST_F(AppsFlyerAnalyticsServiceTest, EveryBackEndTypesAMixedPropertyMapItsOwnWay) {
    StartAnalytics();
    // Drops what start-up recorded, so that index 0 below is the "mixed" event.
    ClearSinks();
    for (const char* name : {"AppsFlyer", "AppMetrica", "Firebase"}) {
        std::shared_ptr<Tarvix::IAnalytics> service;
        if (std::string(name) == "AppsFlyer") service = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AppsFlyerAnalyticsService>();
        if (std::string(name) == "AppMetrica")
            service = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AppMetricaAnalyticsService>();
        if (std::string(name) == "Firebase") service = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::FirebaseAnalyticsService>();
        // Fatal, because the next line dereferences the service.
        ASSERT_NE(service, nullptr) << name;
        service->SendEvent("mixed", {{"n", 5}, {"s", "x"}, {"f", 0.5}});
    }
    // AppsFlyer gets text for each value, 5 as "5" and 0.5 as "0.5", while the other two keep the
    // numbers.
    EXPECT_EQ(Events("appsflyer")[0].params, nlohmann::json({{"f", "0.5"}, {"n", "5"}, {"s", "x"}}));
    EXPECT_EQ(Events("appmetrica")[0].params, nlohmann::json({{"n", 5}, {"s", "x"}, {"f", 0.5}}));
    EXPECT_EQ(Events("firebase")[0].params, nlohmann::json({{"n", 5}, {"s", "x"}, {"f", 0.5}}));
    auto appMetrica = Sink("appmetrica");
    // One event makes two records for AppMetrica: the event itself, then the call that sends the
    // buffer.
    ASSERT_EQ(appMetrica.size(), 2u);
    EXPECT_EQ(appMetrica[1]["call"], "sendEventsBuffer");
}

TEST(AppsFlyerCrossPromoClickProcessorTest, ValuesPutIntoAnAddressArePercentEncoded) {
    using Tarvix::AppsFlyerCrossPromoClickProcessor;
    // Letters, digits and - . _ ~ stay as they are. Escaping works on UTF-8 bytes, so the one
    // character é becomes two escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"plain-text_1.2~", "plain-text_1.2~"}, {"a b", "a%20b"}, {"x&y=z", "x%26y%3Dz"},
        {"../?#", "..%2F%3F%23"},               {"é", "%C3%A9"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(AppsFlyerCrossPromoClickProcessor::Escape(text), escaped);
    // Unescaped, the & would end the id and make x=1 a parameter of its own.
    EXPECT_EQ(AppsFlyerCrossPromoClickProcessor::GetStoreLink("com.maker.game&x=1"),
              "https://play.google.com/store/apps/details?id=com.maker.game%26x%3D1");
    // The slashes in the id are escaped too, so it stays a single path segment and cannot change
    // the path.
    EXPECT_EQ(AppsFlyerCrossPromoClickProcessor::GetAttributionLink("id/../evil", {{"af_ad", "a b"}, {"k", "&"}}),
              "https://app.appsflyer.com/id%2F..%2Fevil?af_ad=a%20b&k=%26");
}

TEST_F(AppsFlyerAnalyticsServiceTest, AClickWithoutNetworkOpensTheAttributionLinkAndIsStillLogged) {
    WriteScript("appsflyer", R"({"network_reachable": false})");
    Engine::PreferenceStore::SetString("TarvixSDK.Logging.LogLevel", "info");
    // With opening switched off, the address is still listed in OpenedUrls, where the test reads
    // it.
    Engine::Web::SetOpenUrlEnabled(false);
    LogCapture log;
    Tarvix::AppsFlyerCrossPromoClickProcessor processor;
    processor.OnClick({"Banner", "Creative one", "c-1", "spring & more", "com.maker.other"});
    ASSERT_EQ(Engine::Web::OpenedUrls().size(), 1u);
    // The last click field becomes the path and the other four become parameters: "Banner" goes to
    // af_adset and "Creative one" to af_ad. af_siteid does not come from the click.
    EXPECT_EQ(Engine::Web::OpenedUrls()[0],
              "https://app.appsflyer.com/com.maker.other?af_ad=Creative%20one&af_ad_id=c-1&af_adset=Banner&"
              "af_campaign=spring%20%26%20more&af_siteid=Woolvane");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"AppsFlyer: af_cross_promotion"}));
    EXPECT_TRUE(Sink("appsflyer").empty()) << "no attribution without a network";
}

}  // namespace
