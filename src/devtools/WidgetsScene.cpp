/*
 * Builds a test scene wholly in code: first the world with its camera, rope and sparkles, then a
 * canvas with one row of widgets under another. The small helpers at the top create an object,
 * place it and add its image or text, and the two builders combine them. Nothing here keeps a list
 * of what was made; movement afterwards comes from endless tweens. The callbacks that run later
 * reach the label and the dial through handles, which may turn out empty.
 */
#include "devtools/WidgetsScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {
namespace {

using namespace Engine;

const Color kInk{0.23f, 0.20f, 0.30f};
const Color kCard{1.f, 0.97f, 0.93f};
const Color kAccent{0.93f, 0.42f, 0.45f};

// Counts the clicks of the button on its object into a label, while it lives.
class ClickCounter : public Component {
public:
    // The label is held by handle because it may be destroyed before the button. The count goes up
    // inside the same test, so a click without a label is not counted.
    void Follow(Button& button, Text& label) {
        const Handle<Text> text = &label;
        _clicks = button.OnClick().SubscribePersistent([this, text] {
            if (Text* t = text.Get()) t->SetText("Clicked " + std::to_string(++_count) + " times");
        });
    }

private:
    int _count = 0;
    // Held as a member because the callback captures this component's bare address and must not
    // outlive it.
    Subscription _clicks;
};

// The default anchor is the middle of the parent's top edge, so rows on the canvas use negative y
// to go down. Toggles, checks and the slider's handle pass the centre instead.
RectLayout* Place(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                     Vector2 anchor = {0.5f, 1.f}) {
    return UIKnitParts::Place(parent, name, anchor, position, size);
}

// A radius of half the height rounds the ends fully: the 560 by 140 button uses 70, and a 140 by
// 140 grid cell with 70 becomes a disc.
UIImage* Panel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color color,
               float radius = 24.f, Vector2 anchor = {0.5f, 1.f}) {
    auto* image = Place(parent, name, position, size, anchor)->GetGameObject()->AddComponent<UIImage>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

// Only the box's width decides between placing and stretching; when the label stretches, the
// position is ignored. Raycasts are turned off so that a press on the text reaches the button or
// toggle beneath it.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color color,
            Vector2 position = {0, 0}, Vector2 box = {0, 0}, TextAnchor alignment = TextAnchor::MiddleCenter) {
    // Without a box it fills the parent.
    RectLayout* rt = box.x > 0 ? Place(parent, name, position, box) : UIKnitParts::Stretch(parent, name);
    auto* label = rt->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

void BuildWorld() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(8);
    camera->SetBackgroundColor({0.96f, 0.89f, 0.84f});

    // A yarn rope swinging across the bottom of the screen.
    auto* rope = GameObject::Create("Rope")->AddComponent<LineRenderer>();
    std::vector<Vector3> points;
    // The loop includes both ends: 25 points, 0.3 apart, from x -3.6 to 3.6. The sine keeps y
    // within 0.5 of -6.3.
    for (int i = 0; i <= 24; ++i) {
        float x = -3.6f + 7.2f * static_cast<float>(i) / 24.f;
        points.push_back({x, -6.3f + 0.5f * std::sin(x * 1.4f), 0});
    }
    rope->SetPositions(points);
    rope->SetStartWidth(0.28f);
    rope->SetEndWidth(0.28f);
    rope->SetColors({0.36f, 0.62f, 0.95f}, {0.95f, 0.45f, 0.62f});
    Transform& ropeTransform = rope->GetTransform();
    // The tween moves the rope's object, so the points are set just once. Yoyo runs back the way
    // it came, which avoids a jump at each end of the endless loop.
    Tweens::LocalMove(ropeTransform, {0, 0.4f, 0}, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Sparkles rising from the rope.
    auto* sparkles = GameObject::Create("Sparkles");
    // The emitter sits at the rope's middle height, and its radius of 3.2 stays just inside the
    // rope's half length of 3.6.
    sparkles->GetTransform().SetLocalPosition({0, -6.3f, 0});
    auto* fx = sparkles->AddComponent<ParticleSystem>();
    fx->rateOverTime = 18;
    fx->startLifetime = {1.2f, 1.8f};
    fx->startSpeed = {1.f, 2.2f};
    fx->startSize = {0.12f, 0.26f};
    fx->shapeRadius = 3.2f;
    fx->coneAngle = 12;
    fx->startColor = {1.f, 0.85f, 0.4f};
    fx->startColorMax = {1.f, 1.f, 1.f};
    fx->useColorOverLifetime = true;
    // The gradient ends at alpha 0, so a sparkle fades away instead of vanishing at once.
    fx->colorOverLifetime = Gradient(Color::White(), Color::White().WithAlpha(0.f));
}

void BuildCanvas() {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<ScreenScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // The sizes and positions below are in these units. The lowest row, the faded card at -1480,
    // still ends within the 1920 height.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.f);

    Label(canvasObject, "Title", "Widgets", 72, kInk, {0, -120}, {900, 110});

    // A button that counts its clicks.
    UIImage* buttonImage = Panel(canvasObject, "CountButton", {0, -300}, {560, 140}, kAccent, 70);
    auto* button = buttonImage->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(buttonImage);
    // The counter writes only on a click, so the opening text is given here in the same wording.
    Text* count = Label(buttonImage->GetGameObject(), "Label", "Clicked 0 times", 46, Color::White());
    button->GetGameObject()->AddComponent<ClickCounter>()->Follow(*button, *count);
    // The scale is on the button's object, so its label, a child, pulses with it.
    Tweens::LocalScale(buttonImage->GetTransform(), 1.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Radio toggles.
    GameObject* toggles = Place(canvasObject, "Toggles", {0, -480}, {900, 120})->GetGameObject();
    // The group is added before the loop because each toggle is given it; sharing one group is
    // what makes the three a single choice.
    auto* group = toggles->AddComponent<ToggleGroup>();
    const char* names[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i) {
        const Vector2 centre{0.5f, 0.5f};
        // The boxes are centred at -300, 0 and 300; at 260 wide they leave gaps of 40 and fit the
        // 900 wide row.
        UIImage* box =
            Panel(toggles, std::string("Toggle") + names[i], {-300.f + 300.f * i, 0}, {260, 100}, kCard, 50, centre);
        UIImage* check = Panel(box->GetGameObject(), "Check", {0, 0}, {240, 80}, {0.55f, 0.8f, 0.6f}, 40, centre);
        // The check lies over the box, so it must let presses through to the toggle there.
        check->SetRaycastTarget(false);
        Label(box->GetGameObject(), "Label", names[i], 36, kInk);
        auto* toggle = box->GetGameObject()->AddComponent<Toggle>();
        toggle->SetTargetGraphic(box);
        toggle->SetCheckGraphic(check);
        toggle->SetGroup(group);
        // Normal alone starts on. It is set last, with the check graphic and group in place, and
        // without telling listeners.
        toggle->SetIsOnWithoutNotify(i == 1);
    }

    // A slider with its fill and handle.
    UIImage* track = Panel(canvasObject, "Slider", {0, -640}, {800, 36}, {0.85f, 0.8f, 0.78f}, 18);
    RectLayout* fill = Panel(track->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0.36f, 0.62f, 0.95f}, 18)
                              ->GetRectLayout();
    // Panel gave the fill a top middle anchor and no size. These anchors, with zero delta and
    // offset, make it cover exactly the left half of the track at full height.
    fill->SetAnchors({0, 0}, {0.5f, 1});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
    fill->GetGameObject()->GetComponent<UIImage>()->SetRaycastTarget(false);
    RectLayout* handle =
        Panel(track->GetGameObject(), "Handle", {0, 0}, {72, 72}, Color::White(), 36, {0.5f, 0.5f})->GetRectLayout();
    // The handle is 72 high on a 36 high track. Like the fill, it ignores raycasts, so a press on
    // it goes to the track, which carries the slider.
    handle->GetGameObject()->GetComponent<UIImage>()->SetRaycastTarget(false);
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    // The range and the two parts are set before the value, so that 6 is taken on a scale of 0 to
    // 10 with the fill and handle already known.
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetValue(6);

    // A number field.
    UIImage* field = Panel(canvasObject, "NumberField", {0, -780}, {420, 110}, kCard, 20);
    Text* fieldText = Label(field->GetGameObject(), "Text", "120", 48, kInk);
    auto* input = field->GetGameObject()->AddComponent<InputField>();
    input->SetTargetGraphic(field);
    input->SetContentType(ContentType::IntegerNumber);
    // The text component is assigned before the text, so the field has a label to show it in; both
    // start at 120 and agree.
    input->SetTextComponent(fieldText);
    input->SetText("120");

    // A grid of thread colours, and a radial fill that keeps turning.
    GameObject* grid = Place(canvasObject, "Grid", {-170, -1130}, {480, 480})->GetGameObject();
    auto* layout = grid->AddComponent<GridLayout>();
    // Three 140 wide columns with two gaps of 20 take 460 of the 480 width, and nine cells make
    // three rows of the same height.
    layout->SetCellSize({140, 140});
    layout->SetSpacing({20, 20});
    layout->SetConstraint(GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    const Color threads[] = {{0.91f, 0.30f, 0.33f}, {0.98f, 0.62f, 0.20f}, {0.99f, 0.85f, 0.25f},
                             {0.42f, 0.76f, 0.36f}, {0.20f, 0.68f, 0.72f}, {0.30f, 0.48f, 0.90f},
                             {0.58f, 0.38f, 0.82f}, {0.93f, 0.50f, 0.75f}, {0.45f, 0.33f, 0.27f}};
    // The cells are all created at the same position; the grid layout is what spreads them out.
    for (int i = 0; i < 9; ++i) Panel(grid, "Cell" + std::to_string(i), {0, 0}, {140, 140}, threads[i], 70);

    UIImage* dial = Panel(canvasObject, "Dial", {330, -1130}, {300, 300}, kAccent, 150);
    dial->SetType(ImageType::Filled);
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillAmount(0.f);
    Handle<UIImage> dialHandle = dial;
    // Both functions run long after Build has returned, so they hold a handle: without the image
    // the getter gives 0 and the setter does nothing. The link ties the tween to the dial's
    // object.
    Tweens::To([dialHandle] { return dialHandle ? dialHandle->FillAmount() : 0.f; },
               [dialHandle](float v) {
                   if (UIImage* d = dialHandle.Get()) d->SetFillAmount(v);
               },
               1.f, 1.5f)
        .SetLink(dial->GetGameObject())
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);

    // A faded card under a canvas group.
    GameObject* faded = Panel(canvasObject, "FadedCard", {0, -1480}, {800, 120}, kCard, 30)->GetGameObject();
    // The label is a child of the card, so the group's alpha fades both. The colour tag covers the
    // first word only; the rest keeps the ink colour.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Label(faded, "Label", "<color=#E8505B>Rich</color> text in a half-faded group", 38, kInk);
}

}  // namespace

// Hands over only the address of Build, so registering creates no objects.
void WidgetsScene::Register() { SceneManager::Register(Name, &WidgetsScene::Build); }

void WidgetsScene::Build() {
    BuildWorld();
    BuildCanvas();
}

}  // namespace Woolvane
