// The consent manager over the consent platform's stand-in: what it reports as given, the first
// form, and the update form from the settings (one at a time, free again however an attempt
// ends).
#include "sdk/privacy/AdMobConsentManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"
#include "sdk/SdkFixture.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AdMobConsentManager;

class AdMobConsentManagerTest : public SdkFixture {
protected:
    // Looked up anew on each call, so after the SDK is built again it gives the current manager.
    // The cast yields null if another kind of consent manager is registered.
    std::shared_ptr<AdMobConsentManager> Manager() {
        return std::dynamic_pointer_cast<AdMobConsentManager>(Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IConsentManager>());
    }
    // Runs the manager's status update to its end.
    void Initialize() {
        bool done = false;
        // The lambda captures nothing and takes its data as parameters, because the closure is
        // gone after this statement while parameters live on in the coroutine's frame. done goes
        // in by reference and has to outlive the routine, so this method waits for it.
        Engine::Routines::Start([](std::shared_ptr<AdMobConsentManager> m, bool& d) -> Engine::Routine {
            co_await m->Initialize();
            d = true;
        }(Manager(), done));
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    static Engine::GameObject* FormShown() { return Engine::GameObject::Find("ConsentForm"); }
    static int FormShows(const std::string& sink) {
        int shows = 0;
        for (size_t at = sink.find("ConsentForm.Show"); at != std::string::npos; at = sink.find("ConsentForm.Show", at + 1))
            ++shows;
        return shows;
    }
    std::string ConsentSink() const {
        std::ifstream file(_dir / "sinks/consent.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(AdMobConsentManagerTest, ConsentIsGivenOnlyOnceThePlatformKnowsNoneIsNeeded) {
    struct Case {
        const char* script;
        bool given, mutableChoice;
    };
    // Of these, only NotRequired counts as given; Obtained does not, but like Required it leaves
    // the user a choice to change. In the last case the update fails, so the scripted NotRequired
    // does not count and both answers are false.
    const Case cases[] = {
        {R"({"status": "NotRequired"})", true, false},
        {R"({"status": "Required"})", false, true},
        {R"({"status": "Obtained"})", false, true},
        {R"({"status": "NotRequired", "update_error": {"code": 2, "message": "offline"}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The framework's own SetUp has already run and its TearDown follows the last case, so
        // tearing down first keeps the two paired.
        TearDown();  // a fresh process for each
        SetUp();
        WriteScript("consent", c.script);
        BuildSdk();
        EXPECT_FALSE(Manager()->IsConsentGiven()) << "the status is Unknown before the first update";
        Initialize();
        EXPECT_EQ(Manager()->IsConsentGiven(), c.given);
        EXPECT_EQ(Manager()->IsUserConsentMutable(), c.mutableChoice);
    }
}

TEST_F(AdMobConsentManagerTest, TheUpdateFormComesOnceForADoubleTapAndIsFreeAgainAfterAFailedLoad) {
    WriteScript("consent", R"({"status": "Obtained", "load_error": {"code": 3, "message": "no fill"}})");
    BuildSdk();
    RunFrames(1);
    Initialize();
    LogCapture log;
    Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm();
    // The form counts as showing from the request on, before it has loaded, which is what turns
    // away the second tap further down.
    EXPECT_TRUE(Manager()->IsUpdateConsentFormShowing());
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsUpdateConsentFormShowing(); }))
        << "a failed load must free the privacy-settings button";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"AdMobConsentManager: OnConsentFormLoaded: Form failed to load: ",
                                                  "Code: 3", "no fill"}));
    EXPECT_EQ(FormShown(), nullptr);

    // Now the platform loads forms: two quick taps show one form.
    WriteScript("consent", R"({"status": "Obtained"})");
    // The manager stays the same and only the platform starts over, so the status has to be
    // updated again before a form is asked for.
    Platform::Consent::ConsentPlatform::ResetForTests();
    Initialize();
    Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm();
    Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm();
    ASSERT_TRUE(RunUntil([] { return FormShown() != nullptr; }));
    // The extra frames give a second form time to appear. The count covers the whole test, so 1
    // also means that the failed load above was not recorded as shown.
    RunFrames(3);
    EXPECT_EQ(FormShows(ConsentSink()), 1);
    const int number = AdMobConsentManager::FormNumber();
    Engine::GameObject::Find("ConsentForm/Card/ConsentButton")->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsUpdateConsentFormShowing(); }));
    // Compared with the number read while the form was up, since the counter is static and may
    // already have moved in another test.
    EXPECT_EQ(AdMobConsentManager::FormNumber(), number + 1);
    // And the button works again.
    Tarvix::TarvixPrivacyPolicy::ShowUpdateConsentForm();
    ASSERT_TRUE(RunUntil([] { return FormShown() != nullptr; }));
    EXPECT_EQ(FormShows(ConsentSink()), 2);
}

}  // namespace
