// The in-app web presenter as the web-presenter module puts it in place: one page at a time
// behind its "CLOSE" toolbar, web addresses only, load errors logged.
#include "sdk/webpresenter/InAppWebPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/IWebPresenter.h"
#include "sdk/core/NativeWebPresenter.h"
#include "sdk/SdkFixture.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;

// Drives the web presenter that a fully started SDK provides, through showing, refusing, closing
// and failing to load a page. SetUp runs the whole SDK start, because the presenter is taken from
// the SDK and not created by the tests. The tests then follow the page through the presenter's
// events, the scene objects found by path, and the log.
class InAppWebPresenterTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        StoreAccepted();
        BuildSdk();
        StartSdk();
        // Start-up takes several frames. The presenter is looked up only after it has ended.
        ASSERT_TRUE(RunUntil([&] { return initialized == 1; }));
    }
    // Null when some other kind of presenter is in place, which is why the first test checks it
    // before use.
    static Tarvix::InAppWebPresenter* Presenter() {
        return dynamic_cast<Tarvix::InAppWebPresenter*>(Tarvix::Tarvix::WebPresenter().get());
    }
    // Null while no page is open, since the object exists only as long as the page is shown.
    static GameObject* Page() { return GameObject::Find("InAppWebView"); }
};

TEST_F(InAppWebPresenterTest, ReplacesTheSystemPresenterAndShowsOnePageAtATime) {
    ASSERT_NE(Presenter(), nullptr);
    // The system presenter's component must be gone from the SDK's object, not merely unused.
    EXPECT_EQ(GameObject::Find("TarvixSDK")->GetComponent<Tarvix::NativeWebPresenter>(), nullptr);
    int showed = 0, closed = 0;
    auto showedListener = Presenter()->OnShowed.Subscribe([&] { ++showed; });
    auto closedListener = Presenter()->OnClosed.Subscribe([&] { ++closed; });

    // The refusal below is logged at Info, so the logger has to let that level through.
    Tarvix::Tarvix::Logger().SetLogLevel(Tarvix::LogLevel::Info);
    LogCapture log;
    Presenter()->Show("https://woolvane.example/terms");
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(GameObject::Find("InAppWebView/Page/Toolbar/CloseButton/Label")->GetComponent<Engine::Text>()->GetText(),
              "CLOSE");
    // A second page is refused, not queued and not swapped in: the address stays that of the terms
    // page and the show count stays at 1.
    Presenter()->Show("https://woolvane.example/privacy");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info,
                        {"Can't open url 'https://woolvane.example/privacy', cause web view already displayed!"}));
    EXPECT_EQ(Presenter()->CurrentUrl(), "https://woolvane.example/terms");
    EXPECT_EQ(showed, 1);

    // Closes through the toolbar button, as a player would. The page is gone at once, with no
    // frame run in between.
    GameObject::Find("InAppWebView/Page/Toolbar/CloseButton")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Presenter()->IsShown());
    EXPECT_EQ(Page(), nullptr) << "closed";
    Presenter()->Show("https://woolvane.example/privacy");
    EXPECT_EQ(showed, 2) << "a closed page lets the next one open";
}

TEST_F(InAppWebPresenterTest, RefusesAddressesThatAreNotWebPagesAndLogsFailedLoads) {
    LogCapture log;
    Presenter()->Show("file:///etc/passwd");
    EXPECT_FALSE(Presenter()->IsShown());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Can't open url 'file:///etc/passwd': not a web address"}));

    // Written before Show, so that the page opened next meets the scripted error.
    WriteScript("webview", R"({"load_error": {"status": 404, "message": "Not Found"}})");
    Presenter()->Show("https://woolvane.example/gone");
    // The load error is not there as soon as Show returns, so frames are run before the log is
    // checked.
    RunFrames(2);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                        {"URL 'https://woolvane.example/gone' load failed with status '404', error: 'Not Found'"}));
}

}  // namespace
