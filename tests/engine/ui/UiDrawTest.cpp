#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/RenderComponent.h"
#include "engine/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/ScratchDir.h"
#include "support/UiScene.h"

using namespace Engine;

namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Green{0, 1, 0, 1};

::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 3.f / 255.f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// A small screen (200 × 400) drawn by the software renderer.
class UiDrawTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(200, 400);
        canvas = MakeCanvas();
    }
    GameObject* Root() const { return canvas->GetGameObject(); }
    // Draws every canvas on black and returns the pixel at screen (x, y), origin bottom left.
    Color Draw(int x, int y) {
        Frame();
        return At(x, y);
    }
    void Frame() {
        renderer.BeginFrame(Black);
        Canvas::DrawAll(renderer);
    }
    Color At(int x, int y) { return renderer.ReadPixels().At(x, y); }
    UIImage* Colored(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, Color c) {
        UIImage* image = MakeImage(parent, name, at, size);
        image->SetColor(c);
        return image;
    }

    Canvas* canvas = nullptr;
    SoftwareRenderer renderer{200, 400};
};

}  // namespace

TEST_F(UiDrawTest, ImagesDrawInHierarchyOrderWithGroupAlpha) {
    Colored(Root(), "Background", {0, 0}, {200, 400}, Red);
    UIImage* panel = Colored(Root(), "Panel", {0, 0}, {100, 100}, Blue);
    EXPECT_TRUE(Near(Draw(100, 200), Blue));
    EXPECT_TRUE(Near(At(10, 10), Red));
    EXPECT_TRUE(Near(At(100, 260), Red));  // above the panel

    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_TRUE(Near(Draw(100, 200), {0.5f, 0, 0.5f}, 0.02f));
    panel->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Near(Draw(100, 200), Red));

    // Later siblings cover earlier ones; moving the panel first puts it under the background.
    panel->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(1);
    panel->GetGameObject()->SetAsFirstSibling();
    EXPECT_TRUE(Near(Draw(100, 200), Red));
    // Hidden things are not drawn.
    panel->GetGameObject()->SetAsLastSibling();
    panel->SetEnabled(false);
    EXPECT_TRUE(Near(Draw(100, 200), Red));
    canvas->SetEnabled(false);
    EXPECT_TRUE(Near(Draw(100, 200), Black));
}

TEST_F(UiDrawTest, FillAmountCutsTheImage) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        std::vector<Vector2> filled, empty;  // screen points of the 100 × 100 image centred at (100, 200)
    };
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, 0, 0.5f, {{55, 200}, {95, 240}}, {{105, 200}, {145, 160}}},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, {{145, 200}}, {{120, 200}, {60, 200}}},
        {"from the top", FillMethod::Vertical, 1, 0.3f, {{100, 240}}, {{100, 200}, {100, 160}}},
        // Clockwise from the top: a quarter fills the upper right.
        {"radial quarter from the top", FillMethod::Radial360, 2, 0.25f, {{130, 230}, {140, 210}},
         {{70, 230}, {130, 170}, {70, 170}}},
        {"radial three quarters from the bottom", FillMethod::Radial360, 0, 0.75f, {{70, 170}, {70, 230}, {130, 230}},
         {{130, 170}}},
        {"empty", FillMethod::Horizontal, 0, 0.f, {}, {{55, 200}, {100, 200}, {145, 200}}},
    };
    UIImage* image = Colored(Root(), "Bar", {0, 0}, {100, 100}, Green);
    image->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Frame();
        for (Vector2 p : c.filled) EXPECT_TRUE(Near(At(int(p.x), int(p.y)), Green)) << c.name << " at " << p.x << "," << p.y;
        for (Vector2 p : c.empty) EXPECT_TRUE(Near(At(int(p.x), int(p.y)), Black)) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(UiDrawTest, SpritesDrawTheirTextureTinted) {
    // An 8 × 4 texture: red on the left half, blue on the right, written as a PNG asset.
    ScratchDir dir;
    std::string root = dir.Path();
    {
        SoftwareRenderer painter(8, 4);
        painter.SetAntiAliasing(false);
        painter.BeginFrame(Black);
        painter.FillRect({0, 0, 4, 4}, Red);
        painter.FillRect({4, 0, 4, 4}, Blue);
        std::filesystem::create_directories(root + "/sprites");
        ASSERT_TRUE(painter.ReadPixels().SavePng(root + "/sprites/flag.png"));
    }
    Assets::SetRoot(root);
    UIImage* image = MakeImage(Root(), "Flag", {0, 0}, {100, 50});
    image->SetSprite(Sprite::Create("flag", "sprites/flag.png", 8, 4));
    EXPECT_TRUE(Near(Draw(70, 200), Red));
    EXPECT_TRUE(Near(At(130, 200), Blue));
    image->SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(Near(Draw(70, 200), {0.5f, 0, 0}, 0.02f));

    // Only the right half of the texture, filled to the half: the blue half on the left side.
    image->SetColor(Color::White());
    image->SetSprite(std::make_shared<const Sprite>(Sprite{"blue", "sprites/flag.png", {4, 0, 4, 4}}));
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    EXPECT_TRUE(Near(Draw(70, 200), Blue));
    EXPECT_TRUE(Near(At(130, 200), Black));

    // A missing texture is logged once and the image shows its colour.
    int errors = 0;
    auto logged = Log::Subscribe([&](const LogEntry& e) { errors += e.level == LogLevel::Error; });
    image->SetType(ImageType::Simple);
    image->SetSprite(Sprite::Create("gone", "sprites/gone.png", 4, 4));
    image->SetColor(Green);
    EXPECT_TRUE(Near(Draw(70, 200), Green));
    Frame();
    logged.Reset();
    EXPECT_EQ(errors, 1);
}

TEST_F(UiDrawTest, TextDrawsInItsRectAndMeasures) {
    ASSERT_NE(Fonts::Get(Fonts::Regular, 20), nullptr) << "the regular font is needed";
    auto* rt = MakeRect(Root(), "Label", {0, 0}, {180, 60});
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetText("Level 12");
    text->SetFontSize(30);
    text->SetAlignment(TextAnchor::MiddleCenter);
    Vector2 size = text->PreferredSize();
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 20);
    text->SetFontSize(60);
    EXPECT_NEAR(text->PreferredSize().x, 2 * size.x, 0.25f * size.x);
    text->SetFontSize(30);

    // Lit pixels only inside the label's box, around its middle.
    Frame();
    Image pixels = renderer.ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x) {
            Color c = pixels.At(x, y);
            if (c.r + c.g + c.b < 0.5f) continue;
            bool inBox = x >= 10 && x < 190 && y >= 170 && y < 230;
            (inBox ? inside : outside)++;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);

    // Colour tags recolour their part; without rich text the tags would be shown as text.
    text->SetText("<color=#FF0000>Level</color>");
    text->SetColor(Blue);
    Frame();
    pixels = renderer.ReadPixels();
    int red = 0, blue = 0;
    for (int y = 170; y < 230; ++y)
        for (int x = 10; x < 190; ++x) {
            Color c = pixels.At(x, y);
            red += c.r > 0.6f && c.b < 0.3f;
            blue += c.b > 0.6f && c.r < 0.3f;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(blue, 0);
    EXPECT_EQ(text->PlainText(), "Level");
}

TEST_F(UiDrawTest, ScaledAndCameraCanvasesDrawWhereTheyPick) {
    auto* scaler = Root()->AddComponent<ScreenScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({400, 800});  // half size on this screen
    UIImage* button = Colored(Root(), "Button", {100, 0}, {100, 100}, Green);
    // Centre at (100 + 50, 200), 50 px wide.
    EXPECT_TRUE(Near(Draw(150, 200), Green));
    EXPECT_TRUE(Near(At(122, 200), Black));
    EXPECT_TRUE(Near(At(172, 200), Green));
    EXPECT_TRUE(Near(At(178, 200), Black));

    // The same through a camera: drawn where the raycast finds it.
    auto* camObject = GameObject::Create("UI Camera");
    camObject->GetTransform().SetLocalPosition({10, 20, -10});
    auto* camera = camObject->AddComponent<Camera>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    EXPECT_TRUE(Near(Draw(150, 200), Green));
    EXPECT_EQ(EventSystem::RaycastAll({150, 200}).front(), button->GetGameObject());
    EXPECT_TRUE(Near(At(122, 200), Black));
    EXPECT_TRUE(EventSystem::RaycastAll({122, 200}).empty());
}

TEST_F(UiDrawTest, CanvasesStackBySortingOrderInADrawList) {
    Canvas* top = MakeCanvas("Top", 10);
    Colored(top->GetGameObject(), "Popup", {0, 0}, {50, 50}, Blue);
    Colored(Root(), "Screen", {0, 0}, {200, 400}, Red);
    DrawList list;
    Canvas::SubmitAll(list, 5);
    EXPECT_EQ(list.Count(), 2u);
    renderer.BeginFrame(Black);
    list.Execute(renderer);
    EXPECT_TRUE(Near(At(100, 200), Blue));
    EXPECT_TRUE(Near(At(100, 300), Red));

    top->SetSortingOrder(-1);
    EXPECT_TRUE(Near(Draw(100, 200), Red));
}

namespace {

// A world component covering the whole view in one colour.
class Backdrop : public Cloneable<Backdrop, RenderComponent> {
public:
    void Draw(const DrawContext& context) override { context.GetRenderer().FillRect({0, 0, 10000, 10000}, Red); }
};

}  // namespace

TEST_F(UiDrawTest, FrameDrawingPutsCanvasesWithTheirCameraOrOnTop) {
    Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(200, 400));
    Canvas::InstallDrawers();
    auto* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->GetTransform().SetLocalPosition({0, 0, -10});
    Camera* camera = camObject->AddComponent<Camera>();
    auto* backdrop = GameObject::Create("Backdrop")->AddComponent<Backdrop>();
    backdrop->SetSortingOrder(0);

    // The HUD renders with the camera, above the world at sorting order 1; a toast lies over everything.
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(1);
    Colored(Root(), "Bar", {0, 0}, {200, 100}, Blue);
    Canvas* toast = MakeCanvas("Toast", -50);
    Colored(toast->GetGameObject(), "Message", {0, 0}, {50, 50}, Green);
    auto pixel = [](int x, int y) {
        Graphics::Render();
        return Graphics::Current()->ReadPixels().At(x, y);
    };
    EXPECT_TRUE(Near(pixel(100, 200), Green));
    EXPECT_TRUE(Near(pixel(100, 240), Blue));
    EXPECT_TRUE(Near(pixel(100, 300), Red));

    // Below the world's order, the world covers it; a camera that does not see its layer leaves it out.
    canvas->SetSortingOrder(-1);
    EXPECT_TRUE(Near(pixel(100, 240), Red));
    canvas->SetSortingOrder(1);
    Root()->SetLayer(5);
    camera->SetCullingMask(~(1u << 5));
    EXPECT_TRUE(Near(pixel(100, 240), Red));

    // Installing again does not draw twice (a half-transparent toast would show it).
    toast->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Canvas::InstallDrawers();
    EXPECT_TRUE(Near(pixel(100, 200), {0.5f, 0.5f, 0}, 0.02f));
    Canvas::UninstallDrawers();
    EXPECT_TRUE(Near(pixel(100, 200), Red));
}
