// The content anchored above the manikins: hidden until the safe area is worked out, then at the
// manikin group's top centre (raised a little) in the parent's space, never above the max-top
// spot; a new level's manikins move it again.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "gameplay/manikin/ILevelManikinsGroup.h"
#include "ui/MenuFixture.h"
#include "kit/OffsetSafeArea.h"
#include "kit/UICameraReference.h"
#include "kit/UIKnitParts.h"
#include "ui/game/UIWidgetAnchorToManikin.h"

namespace Woolvane {
namespace {

class ManikinsGroup : public ILevelManikinsGroup {
public:
    Engine::Vector3 top{};
    Engine::Vector3 ManikinsGroupTopCenterPosition() const override { return top; }
};

class UIWidgetAnchorToManikinTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ServiceLocator::Register<ILevelManikinsGroup>(&group);
        // 10 world units over the 960 pixels of the screen's height: 96 pixels a unit, the world's
        // origin at the screen's centre.
        auto* camera = Engine::GameObject::Find("Main Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        // The orthographic size is half the visible height, so 5 gives the 10 units.
        camera->GetComponent<Engine::Camera>()->SetOrthographicSize(5.f);

        canvas = Engine::GameObject::Create("Screens");
        // Kept inactive while it is built, so the widget has its parts before it first becomes
        // active.
        canvas->SetActive(false);
        canvas->AddComponent<Engine::Canvas>();
        UIKnitParts::AddScreenScaler(*canvas);
        canvas->AddComponent<UICameraReference>();
        Engine::GameObject* safe = UIKnitParts::SafeArea(canvas, "SafeArea");
        content = UIKnitParts::Place(safe, "Content", {0.5f, 0.5f}, {0, 0}, {120, 40});
        // Shares the content's centre anchor, so the 300 here compares directly with the content's
        // y.
        maxTop = UIKnitParts::Place(safe, "MaxTop", {0.5f, 0.5f}, {0, 300}, {0, 0});
        widget = canvas->AddComponent<UIWidgetAnchorToManikin>();
        // The last three are all rect layouts, so the compiler won't notice if they change places.
        widget->SetParts({safe->GetComponent<OffsetSafeArea>(), content, safe->GetComponent<Engine::RectLayout>(), maxTop});
    }
    void TearDown() override {
        // Taken out before the base tears down, while the group, a member of this fixture, still
        // exists.
        ServiceLocator::UnRegister<ILevelManikinsGroup>(&group);
        MenuFixture::TearDown();
    }
    Engine::Vector3 Position() const { return content->GetGameObject()->GetTransform().LocalPosition(); }

    ManikinsGroup group;
    Engine::GameObject* canvas = nullptr;
    Engine::RectLayout* content = nullptr;
    Engine::RectLayout* maxTop = nullptr;
    UIWidgetAnchorToManikin* widget = nullptr;
};

TEST_F(UIWidgetAnchorToManikinTest, TheContentFollowsTheManikinsButNeverRisesAboveTheSpot) {
    struct Case {
        const char* name;
        Engine::Vector3 top;
        Engine::Vector2 expected;
    };
    // The raise is 0.15 units. In the first case 2 + 0.15 = 2.15 units, or 206.4 pixels, which is
    // under the spot at 300. In the second 4.65 units would be 446.4, so y stops at 300 while x
    // still follows to -96.
    const Case cases[] = {
        {"below the spot", {1, 2, 0}, {96, 2.15f * 96}},
        {"above the spot", {-1, 4.5f, 0}, {-96, 300}},
        {"low on the left", {-2, -3, 0}, {-192, -2.85f * 96}},
    };
    group.top = cases[0].top;
    canvas->SetActive(true);
    // Read before any frame has run.
    EXPECT_FALSE(content->GetGameObject()->ActiveSelf()) << "hidden until the safe area is worked out";
    RunFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group.top = c.top;
        MessageExt::DispatchMessage(nullptr, AppMessages::MessageManikinsGenerated{});
        RunFrames(2);
        EXPECT_TRUE(content->GetGameObject()->ActiveSelf());
        EXPECT_NEAR(Position().x, c.expected.x, 0.5f);
        // Half a pixel leaves room for rounding but not for a lost raise, which would be off by
        // 14.4 pixels.
        EXPECT_NEAR(Position().y, c.expected.y, 0.5f);
    }
}

}  // namespace
}  // namespace Woolvane
