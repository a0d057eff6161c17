// The key badge of the game screen: hidden without a key, and the found key's flight from the
// layer's place on the screen into the badge, with its sound, cut short when the screen goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/services/ISoundService.h"
#include "meta/keychest/KeyChestTemplates.h"
#include "ui/GamePanelFixture.h"

namespace Woolvane::Testing {
namespace {

// Stands in for the sound service and keeps the one-shot keys in order. It reports itself as not
// muted, so a caller that checks first still plays.
class Sounds : public ISoundService {
public:
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view key) override { played.emplace_back(key); }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
};

// Builds the game panel with a camera and a sound recorder but no key module, so the badge starts
// hidden and changes only through the found-key message.
class KeyBadgeTest : public GamePanelTest {
protected:
    void SetUp() override {
        GamePanelTest::SetUp();
        // The recorder and the camera are in place before the panel is built, so the panel can
        // find both from its first frame.
        ServiceLocator::Register<ISoundService>(&sounds);
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        // An orthographic size of 5 is half the height seen, so the view spans y from -5 to 5 and
        // the world's origin falls in its centre.
        cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5.f);
        BuildPanel();
        Frames(2);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    Engine::GameObject* Badge(const char* part) const {
        return Part(std::string("TopBar/") + KeyChestTemplates::BadgeObjectName + "/" + part);
    }
    Engine::GameObject* Flying() const { return panel->FindChild("Content/KeyFlying"); }
    // The flying key is a child of Content, so the icon's world position is brought into Content's
    // space before the two are compared.
    Engine::Vector3 FoundIconInContent() const {
        return panel->FindChild("Content")->GetTransform().InverseTransformPoint(Badge("ContentBadge/IconKeyFound")->GetTransform().Position());
    }
    static void Find() {
        MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageKeyChestFound{.DelayInSec = 0.3f, .WorldPosition = {0, 0, 0}});
    }

    Sounds sounds;
};

TEST_F(KeyBadgeTest, ALevelWithoutAKeyShowsNoBadge) {
    EXPECT_FALSE(Badge("ContentBadge")->ActiveSelf());
    EXPECT_FALSE(Flying()->ActiveSelf());
}

TEST_F(KeyBadgeTest, TheFoundKeyFliesFromItsLayerIntoTheBadge) {
    Find();
    Frames(1);
    ASSERT_TRUE(Flying()->ActiveSelf());
    // The layer at the world's origin is the middle of the screen.
    const Engine::Vector3 start = Flying()->GetTransform().LocalPosition();
    EXPECT_NEAR(start.x, 0.f, 20.f);
    EXPECT_NEAR(start.y, 0.f, 40.f);
    // With the frame above this makes 13, about 0.22 s at 60 frames a second, which is short of
    // the sound at 0.35 s.
    Frames(12);
    const Engine::Vector3 target = FoundIconInContent();
    const Engine::Vector3 midway = Flying()->GetTransform().LocalPosition();
    // At least a fifth of the way up but not there yet. Both checks rely on the badge being higher
    // than the start.
    EXPECT_GT(midway.y, start.y + 0.2f * (target.y - start.y));
    EXPECT_LT(midway.y, target.y);
    const float scale = Flying()->GetTransform().LocalScale().x;
    EXPECT_GT(scale, 1.f);
    EXPECT_LE(scale, 2.f);
    EXPECT_TRUE(sounds.played.empty()) << "the sound comes 0.35 s into the flight";

    // 33 frames in all, about 0.55 s: past the sound and the end of the flight.
    Frames(20);
    EXPECT_FALSE(Flying()->ActiveSelf());
    EXPECT_TRUE(Badge("ContentBadge")->ActiveSelf());
    EXPECT_TRUE(Badge("ContentBadge/IconKeyFound")->ActiveSelf());
    EXPECT_FALSE(Badge("ContentBadge/IconKeyHidden")->ActiveSelf());
    EXPECT_EQ(sounds.played, std::vector<std::string>{"KEY_FOUND"});
}

TEST_F(KeyBadgeTest, LeavingTheScreenMidFlightStopsTheKey) {
    Find();
    // Late enough for the effect to be running, and before the 33 frames after which the flight is
    // known to be over.
    Frames(24);
    ASSERT_TRUE(panel->FindChild("Content/KeyFX")->ActiveSelf());
    // No frame runs between hiding and showing, so the cleanup has to happen in the hiding itself
    // and not in a later update.
    panel->FindChild("Content")->SetActive(false);
    panel->FindChild("Content")->SetActive(true);
    // Long enough for a leftover step of the old flight to fire and show the key or its effect
    // again.
    Frames(30);
    EXPECT_FALSE(Flying()->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("Content/KeyFX")->ActiveSelf());
    EXPECT_FALSE(Badge("ContentBadge/IconKeyFound")->ActiveSelf()) << "shown again, the badge reads the key module (none here)";
}

}  // namespace
}  // namespace Woolvane::Testing
