/*
 * Checks the orthographic camera and the collider queries built on it, with a 540 × 960 screen and
 * the camera at (2, 3, -10). The fixture fixes one scale, 60 pixels per world unit, and the
 * expected pixels and positions below are worked out from it. Points go from world to screen and
 * back, and screen points become rays that are tested against the z = 0 plane or the colliders.
 * The off-centre camera makes a conversion that ignores its position fail.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class CameraTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Screen::SetSize(540, 960);
        auto* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetLocalPosition({2, 3, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(8);  // 16 world units tall: 60 px per unit
    }
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraTest, WorldAndScreenConvertBothWays) {
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60.f);
    Vector3 centre = camera->WorldToScreenPoint({2, 3, 0});
    EXPECT_NEAR(centre.x, 270.f, 1e-3);
    EXPECT_NEAR(centre.y, 480.f, 1e-3);
    EXPECT_NEAR(centre.z, 10.f, 1e-3);
    // Half the width is 270 / 60 = 4.5 units and half the height is 8, so this point maps to pixel
    // (0, 0).
    Vector3 corner = camera->WorldToScreenPoint({2 - 4.5f, 3 - 8, 0});  // bottom-left of the view
    EXPECT_NEAR(corner.x, 0.f, 1e-3);
    EXPECT_NEAR(corner.y, 0.f, 1e-3);
    // The z given here is the distance from the camera, not a world z: -10 + 10 lands on z = 0.
    // The top-right pixel is 4.5 units right and 8 up from (2, 3).
    Vector3 back = camera->ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(back.x, 6.5f, 1e-4);
    EXPECT_NEAR(back.y, 11.f, 1e-4);
    EXPECT_NEAR(back.z, 0.f, 1e-4);

    Vector3 hit;
    float distance = 0;
    // Pixel y 540 is 60 above the centre, one unit up, so the ray meets the plane at y = 3 + 1.
    ASSERT_TRUE(RaycastPlaneZ0(camera->ScreenPointToRay({270, 540}), hit, distance));
    EXPECT_NEAR(hit.x, 2.f, 1e-4);
    EXPECT_NEAR(hit.y, 4.f, 1e-4);
    EXPECT_NEAR(hit.z, 0.f, 1e-4);
}

TEST_F(CameraTest, PickingFindsTheNearestEnabledCollider) {
    // A box at the origin (2 × 2 units) and a circle behind it; a disabled box in front of both.
    auto* boxObject = GameObject::Create("box");
    auto* box = boxObject->AddComponent<BoxCollider>();
    box->SetSize({2, 2});
    auto* circleObject = GameObject::Create("circle");
    circleObject->GetTransform().SetLocalPosition({0, 0, 5});
    circleObject->AddComponent<CircleCollider>()->SetRadius(3);
    auto* blocker = GameObject::Create("blocker");
    blocker->GetTransform().SetLocalPosition({0, 0, -2});
    auto* blockerBox = blocker->AddComponent<BoxCollider>();
    blockerBox->SetSize({10, 10});
    blockerBox->SetEnabled(false);

    auto screenOf = [&](float x, float y) { return camera->WorldToScreenPoint({x, y, 0}).XY(); };
    struct Case {
        const char* name;
        Vector2 screen;
        const char* expected;  // nullptr: no hit
    };
    // The box reaches 1 unit from the origin, edge included. The point (2, 0) is within the
    // circle's radius of 3, while (3, 3) is about 4.24 away and misses.
    const Case cases[] = {
        {"inside the box", screenOf(0.5f, -0.5f), "box"},
        {"on the box's edge", screenOf(1.f, 0.f), "box"},
        {"outside the box, inside the circle", screenOf(2.f, 0.f), "circle"},
        {"outside both", screenOf(3.f, 3.f), nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(camera->ScreenPointToRay(c.screen), 50.f);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider->GetGameObject()->Name(), c.expected) << c.name;
    }

    // Switched on, the blocker wins; a short ray stops before everything.
    blockerBox->SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(camera->ScreenPointToRay(screenOf(0, 0)), 50.f)->collider, blockerBox);
    // The blocker at z = -2 is 8 units from the camera, so a ray of length 5 ends before it.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay(screenOf(0, 0)), 5.f));
    // An inactive object's collider no longer counts.
    blocker->SetActive(false);
    EXPECT_EQ(Physics::Raycast(camera->ScreenPointToRay(screenOf(0, 0)), 50.f)->collider, box);
    EXPECT_EQ(Physics::RaycastAll(camera->ScreenPointToRay(screenOf(0, 0)), 50.f).size(), 2u);
}

TEST_F(CameraTest, ColliderScreenRectProjectsItsBounds) {
    auto* o = GameObject::Create("box");
    o->GetTransform().SetLocalPosition({2, 3, 0});
    o->GetTransform().SetLocalScale({2, 1, 1});
    o->AddComponent<BoxCollider>()->SetSize({1, 1});
    auto rect = o->GetComponent<BoxCollider>()->ScreenRect();
    ASSERT_TRUE(rect);
    // Scale 2 makes the box 2 units wide, 120 pixels centred on x = 270, so its left edge is at
    // 210.
    EXPECT_NEAR(rect->x, 270.f - 60.f, 1e-3);
    EXPECT_NEAR(rect->width, 120.f, 1e-3);
    EXPECT_NEAR(rect->height, 60.f, 1e-3);
}
