// The privacy module during the SDK's start: the window for a player who has not accepted (or is
// now asked by the consent framework), its description, accept, and the first consent form, and
// nothing at all for a player who accepted and is not asked.
#include "sdk/privacy/PrivacyPolicyService.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/Settings.h"
#include "sdk/privacy/AdMobConsentManager.h"
#include "sdk/privacy/PrivacyPolicyController.h"
#include "sdk/privacy/PrivacyWindowTemplate.h"
#include "sdk/privacy/PrivacyWindowView.h"
#include "sdk/SdkFixture.h"

namespace {

using Engine::GameObject;
using Engine::PreferenceStore;

// Each helper looks the window up again by name and keeps no pointer, since the window comes up
// some frames after the start and is gone again once the player has accepted.
class PrivacyPolicyServiceTest : public SdkFixture {
protected:
    static GameObject* Window() { return GameObject::Find(Tarvix::PrivacyWindowTemplate::ObjectName); }
    // A part of the layout the window shows ("Popup/AcceptButton").
    static GameObject* Shown(const std::string& part) {
        // A missing window or a window without an active view gives nullptr, so a test can poll
        // this frame by frame while the window is still being built.
        GameObject* window = Window();
        if (!window) return nullptr;
        auto* view = window->GetComponent<Tarvix::PrivacyPolicyController>()->ActiveWindow();
        return view ? view->GetGameObject()->FindChild(part) : nullptr;
    }
    static void Tap(GameObject* object) {
        // A fatal assertion in a helper leaves the helper alone: for a null object the failure is
        // recorded and the press skipped, but the calling test goes on.
        ASSERT_NE(object, nullptr);
        object->GetComponent<Engine::Button>()->Press();
    }
};

TEST_F(PrivacyPolicyServiceTest, WhoSeesTheWindowAndWhatAcceptingStores) {
    struct Case {
        const char* name;
        bool acceptedBefore;
        const char* status;
        const char* description;  // its beginning; nullptr: no window
        bool tcfStored;
        bool form;
    };
    const Case cases[] = {
        {"a first start", false, "NotRequired", "Please read our Terms of Use", false, false},
        {"accepted before, not asked", true, "NotRequired", nullptr, false, false},
        {"a first start in the EU", false, "Required", "Please read our Terms of Use", true, true},
        {"accepted before, now asked", true, "Required", "To be consistent with data protection laws", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp before the body and calls TearDown after it, so
        // tearing down first keeps the pairs balanced over the four cases.
        TearDown();  // a fresh process for each
        SetUp();
        // The test object stays the same for the whole loop, so its counter has to be set back by
        // hand.
        initialized = 0;
        PreferenceStore::DeleteAll();  // the cases share the data folder
        // The consent answer and the stored acceptance must be in place before StartSdk, and the
        // acceptance must be stored after DeleteAll, which would wipe it.
        WriteScript("consent", std::string(R"({"status": ")") + c.status + "\"}");
        if (c.acceptedBefore) StoreAccepted();
        BuildSdk();
        StartSdk();
        RunFrames(4);
        if (!c.description) {
            EXPECT_EQ(Window(), nullptr);
            EXPECT_TRUE(RunUntil([&] { return initialized == 1; }));
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return Shown("Popup/AcceptButton") != nullptr; }));
        const std::string text = Shown("Popup/Description")->GetComponent<Engine::Text>()->GetText();
        // rfind from position 0 tests a prefix: it gives 0 when the text begins with the
        // description and npos otherwise.
        EXPECT_EQ(text.rfind(c.description, 0), 0u) << text;
        EXPECT_EQ(Shown("Popup/AcceptButton/Label")->GetComponent<Engine::Text>()->GetText(), "Continue");
        RunFrames(10);
        EXPECT_EQ(initialized, 0) << "the start waits for the player";

        Tap(Shown("Popup/AcceptButton"));
        EXPECT_EQ(PreferenceStore::GetInt("TarvixGDPR", 0), 1);
        EXPECT_EQ(PreferenceStore::GetInt("TarvixTcfGDPR", 0), c.tcfStored ? 1 : 0);
        ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
        // In the "Required" cases, accepting closes the window but does not finish the start: the
        // form comes next, and initialized stays 0 until it is answered.
        if (c.form) {
            ASSERT_TRUE(RunUntil([] { return GameObject::Find("ConsentForm") != nullptr; }));
            RunFrames(5);
            EXPECT_EQ(initialized, 0) << "and for the first consent form";
            Tap(GameObject::Find("ConsentForm/Card/DoNotConsentButton"));
            // Read straight after the tap, with no frame between: answering the first form has
            // already moved the number on to 2.
            EXPECT_EQ(Tarvix::AdMobConsentManager::FormNumber(), 2);
        }
        EXPECT_TRUE(RunUntil([&] { return initialized == 1; }));
    }
}

TEST_F(PrivacyPolicyServiceTest, TheWindowFitsTheScreensShapeAndItsLinksOpenInTheGame) {
    BuildSdk();
    StartSdk();
    ASSERT_TRUE(RunUntil([] { return Shown("Popup/AcceptButton") != nullptr; }));
    // 540 canvas units wide: the wide layout, as tall as its limit allows.
    auto* controller = Window()->GetComponent<Tarvix::PrivacyPolicyController>();
    EXPECT_EQ(controller->ActiveWindow()->GetGameObject()->Name(), "Landscape");
    // 400 by 800 is taller than wide, so within two frames the controller has to change over to
    // the other layout. The wide one stays in the tree, merely inactive, which is why FindChild
    // can still reach it.
    Engine::Screen::SetSize(400, 800);
    RunFrames(2);
    EXPECT_EQ(controller->ActiveWindow()->GetGameObject()->Name(), "Portrait");
    EXPECT_FALSE(Window()->FindChild("SafeArea/Landscape")->ActiveInHierarchy());

    // Shown goes through the active window, so after the resize this presses the link of the
    // portrait layout.
    Tap(Shown("Popup/PrivacyLinkButton"));
    GameObject* page = GameObject::Find("InAppWebView");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("InAppWebView/Page/Toolbar/Address")->GetComponent<Engine::Text>()->GetText(),
              Tarvix::Settings::Instance().PrivacyPolicy().AndroidPrivacyPolicyLink());
    EXPECT_EQ(PreferenceStore::GetInt("TarvixGDPR", 0), 0) << "reading the policy accepts nothing";
}

}  // namespace
