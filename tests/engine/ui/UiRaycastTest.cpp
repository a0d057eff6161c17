/*
 * Builds small canvases and checks which UI objects EventSystem reports under a screen point, and
 * in what order. The fixture stacks a background, a panel and a button at the screen's centre; a
 * test then changes flags, groups, tags, sorting, camera or screen size and casts again. Results
 * are compared by object name, topmost first, so both a missing hit and a wrong order fail. No
 * frame runs in these tests: where a change needs a fresh layout, the test calls
 * Canvas::UpdateCanvases itself before casting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

using namespace Engine;

namespace {

class UiRaycastTest : public TestSupport::UiTest {
protected:
    // The base set-up runs first, then the objects are made back to front: the panel is a later
    // sibling of the background and the button is the panel's child. That order of creation is
    // what gives the list Button, Panel, Background at the centre.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // A full-screen background and a panel over the screen's centre holding a button.
        background = MakeImage(Root(), "Background", {0, 0}, {1080, 1920});
        panel = MakeImage(Root(), "Panel", {0, 0}, {800, 800});
        button = MakeImage(panel->GetGameObject(), "Button", {0, 0}, {300, 100});
    }
    GameObject* Root() const { return canvas->GetGameObject(); }

    // Keeps the order of the hits, and turns a failed comparison into readable names instead of
    // pointers. Names must stay distinct within a test for that to be conclusive.
    static std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
        std::vector<std::string> names;
        for (GameObject* o : objects) names.push_back(o->Name());
        return names;
    }
    std::vector<std::string> HitsAtCentre() const { return NamesOf(EventSystem::RaycastAll(centre)); }

    const Vector2 centre{540, 960};
    Canvas* canvas = nullptr;
    UIImage* background = nullptr;
    UIImage* panel = nullptr;
    UIImage* button = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiRaycastTest, HitsAreTopmostFirst) {
    EXPECT_EQ(HitsAtCentre(), (Names{"Button", "Panel", "Background"}));
    // This point is 540 above the centre while the 800-high panel reaches 400 up, to 1360, so just
    // the background is left. The next point lies left of the screen and hits nothing.
    EXPECT_EQ(NamesOf(EventSystem::RaycastAll({540, 1500})), (Names{"Background"}));
    EXPECT_TRUE(EventSystem::RaycastAll({-5, 960}).empty());

    // A later sibling draws over the panel's whole tree.
    MakeImage(Root(), "Popup", {0, 0}, {100, 100});
    EXPECT_EQ(HitsAtCentre(), (Names{"Popup", "Button", "Panel", "Background"}));
    // Moving the panel last in its parent lifts its child with it, so Button and Panel both pass
    // Popup while keeping their own order.
    panel->GetGameObject()->SetAsLastSibling();
    EXPECT_EQ(HitsAtCentre(), (Names{"Button", "Panel", "Popup", "Background"}));

    // Canvases by sorting order, whatever their hierarchy order; a canvas created later with the same
    // order lies on top.
    Canvas* low = MakeCanvas("Low", -1);
    MakeImage(low->GetGameObject(), "LowImage", {0, 0}, {100, 100});
    Canvas* high = MakeCanvas("High", 5);
    MakeImage(high->GetGameObject(), "HighImage", {0, 0}, {100, 100});
    Canvas* same = MakeCanvas("Same", 0);
    MakeImage(same->GetGameObject(), "SameImage", {0, 0}, {100, 100});
    EXPECT_EQ(HitsAtCentre(), (Names{"HighImage", "SameImage", "Button", "Panel", "Popup", "Background", "LowImage"}));
}

TEST_F(UiRaycastTest, SkipsWhatCannotTakeTouches) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Names hits;
    };
    // All cases share one scene, so a case that changes some further property needs a matching
    // reset at the end of the loop. Switching the panel's object off takes the button away too,
    // and switching the canvas off empties the list. Zero alpha removes nothing: visibility and
    // hit testing are separate.
    const Case cases[] = {
        {"raycast target off", [&] { button->SetRaycastTarget(false); }, {"Panel", "Background"}},
        {"graphic disabled", [&] { button->SetEnabled(false); }, {"Panel", "Background"}},
        {"object inactive", [&] { panel->GetGameObject()->SetActive(false); }, {"Background"}},
        {"canvas disabled", [&] { canvas->SetEnabled(false); }, {}},
        {"transparent still blocks", [&] { button->SetColor(Color::Clear()); }, {"Button", "Panel", "Background"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(HitsAtCentre(), c.hits) << c.name;
        // Back to the start.
        button->SetRaycastTarget(true);
        button->SetEnabled(true);
        button->SetColor(Color::White());
        panel->GetGameObject()->SetActive(true);
        canvas->SetEnabled(true);
    }
}

TEST_F(UiRaycastTest, CanvasGroupsThatDoNotBlockLetPressesThrough) {
    struct Case {
        const char* name;
        bool outerBlocks, innerBlocks, innerIgnoresParents;
        Names hits;
    };
    // The outer group sits on the panel, the inner one on the button.
    const Case cases[] = {
        {"both block", true, true, false, {"Button", "Panel", "Background"}},
        {"outer off", false, true, false, {"Background"}},
        {"inner off", true, false, false, {"Panel", "Background"}},
        {"outer off, inner ignores it", false, true, true, {"Button", "Background"}},
    };
    // No reset is needed between these cases because the loop writes all three flags every time.
    auto* outer = panel->GetGameObject()->AddComponent<CanvasGroup>();
    auto* inner = button->GetGameObject()->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        // With the outer group off, the button is lost too unless its own group ignores parents.
        // In that last case the button is hit while the panel under it is not, so the background
        // follows it directly.
        outer->SetBlocksRaycasts(c.outerBlocks);
        inner->SetBlocksRaycasts(c.innerBlocks);
        inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        EXPECT_EQ(HitsAtCentre(), c.hits) << c.name;
    }
    // A disabled group counts for nothing.
    outer->SetBlocksRaycasts(false);
    // The last case left this flag on. It has to go off here, or the button would be hit whatever
    // the outer group does and would prove nothing about the disabled one.
    inner->SetIgnoreParentGroups(false);
    outer->SetEnabled(false);
    EXPECT_EQ(HitsAtCentre(), (Names{"Button", "Panel", "Background"}));

    // Alphas multiply down to an ignoring group.
    outer->SetEnabled(true);
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.5 from the panel's group times 0.5 from the button's own gives 0.25. Once the inner group
    // ignores its parents, its own 0.5 is all that remains, while the panel still draws with the
    // outer 0.5.
    EXPECT_FLOAT_EQ(button->DrawColor().a, 0.25f);
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(button->DrawColor().a, 0.5f);
    EXPECT_FLOAT_EQ(panel->DrawColor().a, 0.5f);
}

TEST_F(UiRaycastTest, TaggedElementsDoNotCountAsOverTheInterface) {
    const char* tag = "UIWidgetIgnoreGpInputRaycast";
    // Decorations over the play field: a tagged image alone, and two tagged images stacked.
    UIImage* decoration = MakeImage(Root(), "Decoration", {0, 700}, {200, 200});
    UIImage* decorationTop = MakeImage(Root(), "DecorationTop", {0, 700}, {100, 100});
    // The background is untagged and covers the whole screen, so as a raycast target it would make
    // every point count as over the interface.
    background->SetRaycastTarget(false);  // the play field shows through
    decoration->GetGameObject()->SetTag(tag);
    // The lower image covers y 1560 to 1760 and the upper one 1610 to 1710, so y 1580 touches the
    // lower alone and y 1660 touches both.
    Vector2 onDecoration{540, 960 + 620};
    Vector2 onBoth{540, 960 + 700};
    EXPECT_FALSE(EventSystem::IsPointerOverUI(onDecoration, tag));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(onDecoration));  // nothing excluded
    EXPECT_TRUE(EventSystem::IsPointerOverUI(onBoth, tag));   // the untagged one on top counts
    decorationTop->GetGameObject()->SetTag(tag);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(onBoth, tag));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre, tag));  // the button
    EXPECT_FALSE(EventSystem::IsPointerOverUI({540, 100}, tag));  // bare play field

    // The tag of a parent does not matter, only the hit object's own.
    panel->GetGameObject()->SetTag(tag);
    // The panel under this point now carries the excluded tag, but its child button does not, so
    // the button still counts.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(centre, tag));
}

TEST_F(UiRaycastTest, CameraCanvasesAreHitThroughTheirCamera) {
    auto* camObject = GameObject::Create("UI Camera");
    // The camera stands well off the origin, so hits at the same pixels as before show that its
    // position and size are taken into account.
    camObject->GetTransform().SetLocalPosition({-40, 7, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(3);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Brings the canvas up to date with its new mode and camera before the first cast.
    Canvas::UpdateCanvases();
    EXPECT_EQ(HitsAtCentre(), (Names{"Button", "Panel", "Background"}));
    // 160 right of the centre is past the button's half width of 150. The next point, 140 right
    // and 40 up, is inside its 150 by 50 half extents.
    EXPECT_EQ(NamesOf(EventSystem::RaycastAll({540 + 160, 960})), (Names{"Panel", "Background"}));
    EXPECT_EQ(NamesOf(EventSystem::RaycastAll({540 + 140, 960 + 40})), (Names{"Button", "Panel", "Background"}));

    // An overlay canvas lies over camera canvases whatever their sorting orders.
    canvas->SetSortingOrder(100);
    Canvas* overlay = MakeCanvas("Overlay", 0);
    MakeImage(overlay->GetGameObject(), "Toast", {0, 0}, {50, 50});
    EXPECT_EQ(HitsAtCentre(), (Names{"Toast", "Button", "Panel", "Background"}));
}

TEST_F(UiRaycastTest, ScaledCanvasHitsInCanvasUnits) {
    // The screen becomes half the reference in both directions, 540 of 1080 and 960 of 1920, so
    // the scale is 0.5.
    auto* scaler = Root()->AddComponent<ScreenScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    Screen::SetSize(540, 960);
    Canvas::UpdateCanvases();
    // The 300 × 100 button is 150 × 50 pixels now.
    EXPECT_EQ(NamesOf(EventSystem::RaycastAll({270 + 70, 480 + 20})), (Names{"Button", "Panel", "Background"}));
    // 80 pixels is past the button's scaled half width of 75 but well within the panel's 200. An
    // unscaled test would still have hit the button here.
    EXPECT_EQ(NamesOf(EventSystem::RaycastAll({270 + 80, 480})), (Names{"Panel", "Background"}));
    // The rectangle is in screen pixels and x is its left edge: 270 - 75 = 195.
    Rect r = *button->ScreenRect();
    EXPECT_FLOAT_EQ(r.width, 150);
    EXPECT_FLOAT_EQ(r.x, 270 - 75);
}
