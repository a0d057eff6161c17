/*
 * Drives a rope between two transforms through explicit Simulate calls, with no frame loop, and
 * checks the shape its points settle into. The fixture pins the ends two units apart on the x
 * axis, so a test chooses the slack through SetLength alone: 3 sags, 2 is just taut. ClearState
 * follows each new length and comes before the steps that are measured. The last test renders the
 * rope in software and reads pixels back.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Rope.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class RopeTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start = GameObject::Create("start");
        end = GameObject::Create("end");
        start->GetTransform().SetLocalPosition({-1, 0, 0});
        end->GetTransform().SetLocalPosition({1, 0, 0});
        rope = GameObject::Create("rope")->AddComponent<Rope>();
        rope->SetStart(&start->GetTransform());
        rope->SetEnd(&end->GetTransform());
    }
    // Starts from 0, the height of the ends, so a rope that never dips below them gives 0.
    float Lowest() const {
        float low = 0;
        for (const Vector3& p : rope->Points()) low = std::min(low, p.y);
        return low;
    }
    float Total() const {
        float sum = 0;
        for (size_t i = 1; i < rope->Points().size(); ++i) sum += Vector3::Distance(rope->Points()[i], rope->Points()[i - 1]);
        return sum;
    }
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    Rope* rope = nullptr;
};

}  // namespace

TEST_F(RopeTest, SlackRopeSagsBetweenPinnedEndsAndTautRopeStaysStraight) {
    rope->SetLength(3.f);
    rope->ClearState();
    rope->Simulate(2.f);
    EXPECT_LT(Lowest(), -0.5f);  // sags
    EXPECT_EQ(rope->Points().front(), Vector3(-1, 0, 0));
    EXPECT_EQ(rope->Points().back(), Vector3(1, 0, 0));
    EXPECT_LT(Total(), 3.f * 1.05f);  // never much longer than its length

    rope->SetLength(2.f);
    rope->ClearState();
    rope->Simulate(2.f);
    EXPECT_GT(Lowest(), -0.2f);  // no slack: nearly straight

    // The ends follow their transforms.
    end->GetTransform().SetLocalPosition({1, 1, 0});
    // A single step is enough: a pinned end is placed at its transform, not pulled there over
    // time.
    rope->Simulate(1.f / 60);
    EXPECT_EQ(rope->Points().back(), Vector3(1, 1, 0));
}

TEST_F(RopeTest, ADestroyedEndLetsTheRopeHang) {
    rope->SetLength(2.f);
    rope->ClearState();
    GameObject::Destroy(end);
    // Eight seconds let the swing die down; with 2 units hanging from y = 0 the free end comes to
    // rest near y = -2.
    rope->Simulate(8.f);
    EXPECT_EQ(rope->EndTransform(), nullptr);
    EXPECT_NEAR(rope->Points().back().x, -1.f, 0.2f);  // hangs below the start
    EXPECT_LT(rope->Points().back().y, -1.5f);
}

TEST_F(RopeTest, DrawsAThickThreadInItsColour) {
    Screen::SetSize(200, 200);
    Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(200, 200));
    auto* camera = GameObject::Create("camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->SetOrthographicSize(2.5f);  // 40 px per unit
    rope->SetLength(2.f);
    rope->SetWidth(0.3f);
    rope->SetColor({0.2f, 0.4f, 0.9f});
    rope->ClearState();
    Graphics::Render();
    Image frame = Graphics::Current()->ReadPixels();
    Color middle = frame.At(100, 100);
    EXPECT_GT(middle.b, 0.6f);
    EXPECT_LT(middle.r, 0.7f);
    // 30 px is 0.75 units from the centre line, and the rope reaches only 0.15 units (6 px) to
    // either side.
    EXPECT_LT(frame.At(100, 130).b, 0.1f);  // well off the rope: background
}
