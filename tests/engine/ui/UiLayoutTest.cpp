/*
 * Checks the geometry of UI rects: anchors and pivots, nested scaling, canvas scale factors,
 * camera and world canvases, grids and aspect ratios. Most tests walk a table of cases, build
 * rects under a canvas on a 1000 × 500 screen, and compare the result with numbers worked out by
 * hand. Two coordinate systems recur: RectInParent measures from the parent's pivot, while
 * ScreenRect gives pixels from the bottom left of the screen. Changes of screen size, scaler or
 * grid settings need a layout update before the rects are read, whereas rect and transform edits
 * and the ratio fitter are read back directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "support/UiScene.h"

using namespace Engine;

namespace {

class UiLayoutTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before the canvas is made, so the canvas starts out at this size.
        Screen::SetSize(1000, 500);
        canvas = MakeCanvas();
    }
    GameObject* Root() const { return canvas->GetGameObject(); }
    Canvas* canvas = nullptr;
};

// Compares the four numbers one by one and without stopping the test, so a failure shows which
// side is off. The text in what identifies the case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

}  // namespace

// Anchors, pivot, anchored position and size delta against a 1000 × 500 parent whose pivot (its local
// origin) is its centre; the overlay canvas sits at the screen centre (500, 250).
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // Expected bottom-left corner and size, measured from the parent's centre, so the parent
    // itself spans -500 to 500 and -250 to 250.
    Rect inParent;
};

TEST_F(UiLayoutTest, RectFollowsAnchorsAndPivot) {
    // Size is the anchor span times the parent's size plus sizeDelta. The pivot sits at the point
    // that lies between the anchors in the pivot's proportion, moved by position. For the
    // half-width column the width is 0.5 × 1000 + 0 = 500, the pivot's x is 500 - 10 = 490, and
    // with pivot 1 the left edge is 490 - 500 = -10.
    const RectCase cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-490, -230, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 180, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-490, -230, 980, 460}},
        {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 80}, {-500, -220, 1000, 80}},
        {"pivot at its top-left", {.5f, .5f}, {.5f, .5f}, {0, 1}, {5, 5}, {200, 100}, {5, -95, 200, 100}},
        {"half-width column", {.5f, 0}, {1, 1}, {1, .5f}, {-10, 0}, {0, 0}, {-10, -250, 500, 500}},
    };
    for (const RectCase& c : cases) {
        RectLayout* rt = MakeRect(Root(), c.name, c.position, c.sizeDelta, c.anchorMin, c.anchorMax, c.pivot);
        ExpectRect(rt->RectInParent(), c.inParent, c.name);
        // The anchored position reads back as it was given, whatever the anchors and pivot are.
        EXPECT_NEAR(rt->AnchoredPosition().x, c.position.x, 1e-4) << c.name;
        // World space of an overlay canvas is screen pixels.
        auto corners = rt->GetWorldCorners();
        // Shifts from the parent's centre to the screen's origin: the bottom strip starts at (500
        // - 500, 250 - 220) = (0, 30).
        Vector2 bottomLeft{500 + c.inParent.x, 250 + c.inParent.y};
        EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3) << c.name;
        EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3) << c.name;
        EXPECT_NEAR(corners[1].y, bottomLeft.y + c.inParent.height, 1e-3) << c.name << " (top-left)";
        EXPECT_NEAR(corners[2].x, bottomLeft.x + c.inParent.width, 1e-3) << c.name << " (top-right)";
        EXPECT_NEAR(corners[3].y, bottomLeft.y, 1e-3) << c.name << " (bottom-right)";
        ExpectRect(*rt->ScreenRect(), {bottomLeft.x, bottomLeft.y, c.inParent.width, c.inParent.height}, c.name);
        // The transform carries the pivot's place, so world positions agree with the layout.
        Vector2 pivotAt{c.inParent.x + c.pivot.x * c.inParent.width, c.inParent.y + c.pivot.y * c.inParent.height};
        // For the bottom strip the pivot (0.5, 0) lies at (0, -220) in the parent, so the
        // transform must stand at (500, 30) in the world.
        EXPECT_NEAR(rt->GetTransform().Position().x, 500 + pivotAt.x, 1e-3) << c.name;
        EXPECT_NEAR(rt->GetTransform().Position().y, 250 + pivotAt.y, 1e-3) << c.name;
    }
}

TEST_F(UiLayoutTest, ChildrenFollowTheirParentsSizeAndScale) {
    // Anchored to all four corners with no size delta, the panel always equals the canvas in size.
    RectLayout* panel = MakeRect(Root(), "Panel", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // The badge hangs by its own top-right corner, 20 px in from the panel's: the pivot is at
    // (980, 480), and 40 px back gives (940, 440).
    RectLayout* badge = MakeRect(panel->GetGameObject(), "Badge", {-20, -20}, {40, 40}, {1, 1}, {1, 1}, {1, 1});
    ExpectRect(*badge->ScreenRect(), {940, 440, 40, 40}, "before the resize");

    // A taller screen: the canvas grows, the panel stretches, the badge keeps its corner offset.
    Screen::SetSize(1000, 800);
    // The canvas takes up the new screen size here, so this has to come before the badge is read.
    Canvas::UpdateCanvases();
    ExpectRect(*badge->ScreenRect(), {940, 740, 40, 40}, "after the resize");
    EXPECT_NEAR(badge->GetTransform().Position().x, 980, 1e-3);
    EXPECT_NEAR(badge->GetTransform().Position().y, 780, 1e-3);

    // Moving the transform directly is a new anchored position.
    badge->GetTransform().SetLocalPosition({400, 300, 0});
    // The local position counts from the panel's centre, the anchored one from its top-right
    // corner at (500, 400). So 400 - 500 = -100 and 300 - 400 = -100.
    EXPECT_NEAR(badge->AnchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(badge->AnchoredPosition().y, -100, 1e-3);

    // Scale on the panel scales the badge's corners about the panel's pivot.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // Unscaled, the badge spans (360, 260) to (400, 300) from the panel's centre. Halved and moved
    // to the screen centre (500, 400), that is (680, 530) with sides of 20.
    ExpectRect(*badge->ScreenRect(), {500 + 0.5f * 360, 400 + 0.5f * 260, 20, 20}, "scaled panel");
    Vector2 local;
    // The way back undoes the scale: (690 - 500) / 0.5 = 380 and (540 - 400) / 0.5 = 280 in the
    // panel. Less the badge's pivot at (400, 300), that leaves (-20, -20), the middle of the
    // badge.
    ASSERT_TRUE(badge->ScreenPointToLocalPoint({690, 540}, nullptr, local));
    EXPECT_NEAR(local.x, -20, 1e-3);
    EXPECT_NEAR(local.y, -20, 1e-3);
}

struct ScalerCase {
    ScaleMode mode;
    // Weight of height against width in the screen size mode: 0 uses the width ratio alone, 1 the
    // height ratio alone.
    float match;
    // Factor used by the constant pixel size mode, which ignores the screen.
    float constant;
    Vector2 screen;
    float factor;
};

TEST_F(UiLayoutTest, ScalerFactorsForScreenSizes) {
    // The two ratios blend by multiplication, not by averaging: 2160 / 1080 = 2 and 960 / 1920 =
    // 0.5 give sqrt(2 × 0.5) = 1, where a plain mean would give 1.25.
    const ScalerCase cases[] = {
        {ScaleMode::ScaleWithScreenSize, 0.f, 1, {1080, 1920}, 1.f},
        {ScaleMode::ScaleWithScreenSize, 0.f, 1, {540, 960}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, 0.f, 1, {1080, 2400}, 1.f},     // width decides
        {ScaleMode::ScaleWithScreenSize, 1.f, 1, {1080, 2400}, 1.25f},   // height decides
        {ScaleMode::ScaleWithScreenSize, 0.5f, 1, {2160, 960}, 1.f},     // twice as wide, half as tall
        {ScaleMode::ScaleWithScreenSize, 0.5f, 1, {720, 1600}, std::sqrt((720.f / 1080) * (1600.f / 1920))},
        {ScaleMode::ConstantPixelSize, 0.f, 2.f, {1080, 1920}, 2.f},
    };
    ScreenScaler* scaler = Root()->AddComponent<ScreenScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    for (const ScalerCase& c : cases) {
        // One scaler serves every row, so each row sets all three values and nothing carries over
        // from the row before.
        scaler->SetUiScaleMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        scaler->SetScaleFactor(c.constant);
        std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " + std::to_string(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.factor, 1e-4) << what;

        // The canvas covers the screen in canvas units of 1 / factor pixels.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas::UpdateCanvases();
        auto* rt = Root()->GetComponent<RectLayout>();
        // On the 540 px screen the factor 0.5 gives a canvas 540 / 0.5 = 1080 units wide, while
        // its screen rect stays 540 px.
        EXPECT_NEAR(rt->Size().x, c.screen.x / c.factor, 1e-2) << what;
        ExpectRect(*rt->ScreenRect(), {0, 0, c.screen.x, c.screen.y}, what);
    }
    // A broken reference resolution falls back to 1.
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({0, 1920});
    EXPECT_EQ(scaler->ComputeScaleFactor({1080, 1920}), 1.f);
}

TEST_F(UiLayoutTest, CameraAndWorldCanvasesMapThroughTheirCamera) {
    auto* camObject = GameObject::Create("Main Camera");
    // The world canvas further down is given no camera and finds this one by its tag.
    camObject->SetTag("MainCamera");
    camObject->GetTransform().SetLocalPosition({3, 1, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // 500 px tall over 10 units: 50 px per unit

    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Root()->AddComponent<ScreenScaler>()->SetScaleFactor(2.f);
    Canvas::UpdateCanvases();
    auto* rt = Root()->GetComponent<RectLayout>();
    // The scale factor of 2 leaves 1000 / 2 = 500 canvas units across the screen.
    EXPECT_NEAR(rt->Size().x, 500, 1e-3);
    // The canvas plane lies 100 units in front of the camera: -10 + 100 = 90.
    EXPECT_NEAR(rt->GetTransform().Position().z, 90, 1e-3);
    RectLayout* button = MakeRect(Root(), "Button", {-100, 50}, {40, 20});
    // Centre (-100, 50) canvas units = (-200, 100) px from the screen centre.
    ExpectRect(*button->ScreenRect(), {500 - 200 - 40, 250 + 100 - 20, 80, 40}, "camera canvas");
    // The button covers y from 330 to 370 px, so 350 hits it and 380 is 10 px too high.
    EXPECT_TRUE(button->ContainsScreenPoint({300, 350}, camera));
    EXPECT_FALSE(button->ContainsScreenPoint({300, 380}, camera));

    // A world-space canvas at (3, 1) scaled to 0.01 units per canvas unit, seen by the main camera.
    auto* worldObject = GameObject::Create("World Canvas");
    auto* world = worldObject->AddComponent<Canvas>();
    world->SetRenderMode(RenderMode::WorldSpace);
    worldObject->GetTransform().SetLocalPosition({4, 1, 0});
    worldObject->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // Adding the Canvas also gave the object its RectLayout. In world space its size comes from
    // the size delta, not from the screen.
    auto* worldRect = worldObject->GetComponent<RectLayout>();
    worldRect->SetSizeDelta({200, 100});  // 2 × 1 units
    EXPECT_EQ(world->EventCamera(), camera);
    // The canvas stands one unit, or 50 px, to the right of the camera's x = 3, so its centre is
    // at (550, 250). Its 2 × 1 units are 100 × 50 px, half of which is taken off on each axis.
    ExpectRect(*worldRect->ScreenRect(), {500 + 50 - 50, 250 - 25, 100, 50}, "world canvas");
}

struct GridCase {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    GridAxis axis;
    std::vector<std::pair<int, int>> cells;  // (column, row) of each active child in order
};

TEST_F(UiLayoutTest, GridPlacesActiveChildrenInCells) {
    // A 1000 × 600 content; cells 200 × 100 with spacing 10 × 20 and padding left 5, top 7.
    const GridCase cases[] = {
        {"three columns", GridConstraint::FixedColumnCount, 3, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {"two rows", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"flexible: four fit across", GridConstraint::Flexible, 0, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"one row of pages", GridConstraint::FixedColumnCount, 4, GridCorner::UpperLeft, GridAxis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"from the upper right", GridConstraint::FixedColumnCount, 3, GridCorner::UpperRight, GridAxis::Horizontal,
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}}},
        {"columns first", GridConstraint::FixedRowCount, 3, GridCorner::UpperLeft, GridAxis::Vertical,
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}}},
    };
    for (const GridCase& c : cases) {
        RectLayout* content = MakeRect(Root(), c.name, {0, 0}, {1000, 600});
        auto* grid = content->GetGameObject()->AddComponent<GridLayout>();
        grid->SetCellSize({200, 100});
        grid->SetSpacing({10, 20});
        grid->SetPadding({5, 0, 7, 0});
        grid->SetConstraint(c.constraint);
        // The flexible row has no count, so the setter is left out for it.
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        std::vector<RectLayout*> cells;
        for (int i = 0; i < 5; ++i) {
            // One cell has its pivot in the corner instead of the centre. Its expected rect
            // follows the same formula, so the grid has to allow for the pivot when it places a
            // child.
            RectLayout* cell = MakeRect(content->GetGameObject(), "cell" + std::to_string(i), {0, 0}, {10, 10},
                                           {.5f, .5f}, {.5f, .5f}, i == 3 ? Vector2{0, 0} : Vector2{.5f, .5f});
            // The inactive child stays in the hierarchy but out of the list, so positions in the
            // list match the expected cells.
            if (i == 1) cell->GetGameObject()->SetActive(false);
            else cells.push_back(cell);
        }
        // Runs the grid; until then the cells have the 10 × 10 size they were made with.
        canvas->UpdateLayout();
        ASSERT_EQ(cells.size(), c.cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            auto [column, row] = c.cells[i];
            // Content's top-left corner is (-500, 300) in its own space.
            float left = -500 + 5 + column * 210.f, top = 300 - 7 - row * 120.f;
            ExpectRect(cells[i]->RectInParent(), {left, top - 100, 200, 100}, std::string(c.name) + " cell " + std::to_string(i));
        }
        // The inactive child keeps its own size.
        EXPECT_EQ(content->GetGameObject()->Child(1)->GetComponent<RectLayout>()->SizeDelta(), (Vector2{10, 10}));
        GameObject::Destroy(content->GetGameObject());
    }
}

TEST_F(UiLayoutTest, GridAlignsTheBlockOfCells) {
    RectLayout* content = MakeRect(Root(), "Content", {0, 0}, {1000, 600});
    auto* grid = content->GetGameObject()->AddComponent<GridLayout>();
    grid->SetCellSize({200, 100});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    RectLayout* a = MakeRect(content->GetGameObject(), "a", {0, 0}, {1, 1});
    RectLayout* b = MakeRect(content->GetGameObject(), "b", {0, 0}, {1, 1});
    // Runs this one grid directly instead of going through the canvas.
    grid->SetLayout();
    // A 400 × 100 block centred in 1000 × 600.
    ExpectRect(a->RectInParent(), {-200, -50, 200, 100}, "a");
    ExpectRect(b->RectInParent(), {0, -50, 200, 100}, "b");
}

struct FitterCase {
    AspectMode mode;
    // Width divided by height.
    float ratio;
    Vector2 startSize;
    Vector2 size;
};

TEST_F(UiLayoutTest, RatioFitterModes) {
    RectLayout* parent = MakeRect(Root(), "Parent", {0, 0}, {1000, 500});
    // The parent's own ratio is 2. Fitting a ratio of 1 is limited by the height, 500 × 500, and a
    // ratio of 4 by the width, 1000 / 4 = 250. Enveloping takes the other side: 1000 × 1000, or
    // 500 × 4 = 2000 wide.
    const FitterCase cases[] = {
        {AspectMode::WidthControlsHeight, 2.f, {300, 10}, {300, 150}},
        {AspectMode::HeightControlsWidth, 2.f, {10, 100}, {200, 100}},
        {AspectMode::FitInParent, 1.f, {10, 10}, {500, 500}},
        {AspectMode::FitInParent, 4.f, {10, 10}, {1000, 250}},
        {AspectMode::EnvelopeParent, 1.f, {10, 10}, {1000, 1000}},
        {AspectMode::EnvelopeParent, 4.f, {10, 10}, {2000, 500}},
        {AspectMode::None, 4.f, {10, 10}, {10, 10}},
    };
    for (const FitterCase& c : cases) {
        // Starts off centre at (30, 30), so the centring checked below has to come from the
        // fitter.
        RectLayout* rt = MakeRect(parent->GetGameObject(), "fit", {30, 30}, c.startSize);
        auto* fitter = rt->GetGameObject()->AddComponent<RatioFitter>();
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        EXPECT_NEAR(rt->Size().x, c.size.x, 1e-3) << static_cast<int>(c.mode) << " ratio " << c.ratio;
        EXPECT_NEAR(rt->Size().y, c.size.y, 1e-3) << static_cast<int>(c.mode) << " ratio " << c.ratio;
        if (c.mode == AspectMode::FitInParent || c.mode == AspectMode::EnvelopeParent) {
            EXPECT_NEAR(rt->RectInParent().Center().x, 0, 1e-3);  // centred on the parent
        }
        GameObject::Destroy(rt->GetGameObject());
    }
    // A sprite of zero height gives no ratio: the fitter keeps the last one.
    RectLayout* rt = MakeRect(parent->GetGameObject(), "kept", {0, 0}, {100, 10});
    auto* fitter = rt->GetGameObject()->AddComponent<RatioFitter>();
    fitter->SetAspectMode(AspectMode::WidthControlsHeight);
    fitter->SetAspectRatio(2.f);
    // Infinity is what dividing a width by a height of zero gives. The ratio stays 2, so the
    // height stays 100 / 2 = 50.
    fitter->SetAspectRatio(INFINITY);
    EXPECT_EQ(fitter->AspectRatio(), 2.f);
    EXPECT_NEAR(rt->Size().y, 50, 1e-3);
}
