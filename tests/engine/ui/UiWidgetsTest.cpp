/*
 * Drives the UI widgets the way a player would: each test builds a small hierarchy under one
 * canvas, queues pointer or key input in screen pixels, runs frames, and compares widget state and
 * recorded events with literal values. Queued input takes effect when FrameLoop::RunFrame runs, so
 * the number of frames between a press, a move and a release is part of what is tested. The shared
 * fixture supplies the canvas and the mapping from canvas points to the screen. Listeners append
 * to local counters or vectors, and several tests clear these midway so that later expectations
 * cover the later steps alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/SceneDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiScene.h"

using namespace Engine;

namespace {

// Records the drag events it gets.
class DragRecorder : public Cloneable<DragRecorder>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { events.push_back("begin " + Pos(e.position)); }
    // Records the step since the previous move, while begin and end record absolute positions, so
    // one event list shows both where a drag ran and how it was split into steps.
    void OnDrag(PointerEventData& e) override { events.push_back("drag " + Pos(e.delta)); }
    void OnEndDrag(PointerEventData& e) override { events.push_back("end " + Pos(e.position)); }
    // The cast drops fractions toward zero, so the events compare as exact strings: (510, 964)
    // becomes "510,964".
    static std::string Pos(Vector2 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }
    std::vector<std::string> events;
};

class UiWidgetsTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Without the event system, queued pointer input would have nothing to turn it into clicks
        // and drags on the widgets.
        EventSystem::Install();
        canvas = MakeCanvas();
    }
    GameObject* Root() const { return canvas->GetGameObject(); }

    // A button of 300 × 100 with its image, centred at the canvas point (x, y) from the screen's centre.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 at = {0, 0}) {
        UIImage* image = MakeImage(parent, name, at, {300, 100});
        auto* button = image->GetGameObject()->AddComponent<Button>();
        // The image gives the button its 300 × 100 area on screen as well as being its target
        // graphic.
        button->SetTargetGraphic(image);
        return button;
    }
    // Adds half of a 1080 × 1920 screen, so {0, 300} becomes (540, 1260). This holds while one
    // canvas unit is one pixel; a scaled canvas would need another mapping.
    static Vector2 Screen(Vector2 canvasPoint) { return {540 + canvasPoint.x, 960 + canvasPoint.y}; }

    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiWidgetsTest, ButtonClickComesFromThePointer) {
    // One pointer gesture on a fresh button. Both points are canvas points from the screen's
    // centre, and the button reaches 150 sideways and 50 up and down from there, so {5, 5} is
    // still on it and {0, 300} is off it.
    struct Case {
        const char* name;
        std::function<void(Button*, GameObject* panel)> setUp;
        Vector2 pressAt, releaseAt;
        int clicks;
        int downs;  // pointer down (and up) events on the button
    };
    // The zeros in the last column separate two kinds of refusal. A non-interactable button or
    // group still takes the press but gives no click, whereas a disabled button, a group that lets
    // touches through or a covering image keeps even the down event from the button.
    const Case cases[] = {
        {"tap", [](Button*, GameObject*) {}, {0, 0}, {0, 0}, 1, 1},
        {"release a little aside, still on it", [](Button*, GameObject*) {}, {0, 0}, {5, 5}, 1, 1},
        {"released off the button", [](Button*, GameObject*) {}, {0, 0}, {0, 300}, 0, 1},
        {"pressed off, released on it", [](Button*, GameObject*) {}, {0, 300}, {0, 0}, 0, 0},
        {"not interactable", [](Button* b, GameObject*) { b->SetInteractable(false); }, {0, 0}, {0, 0}, 0, 1},
        {"group not interactable",
         [](Button*, GameObject* panel) { panel->AddComponent<CanvasGroup>()->SetInteractable(false); }, {0, 0}, {0, 0}, 0, 1},
        {"group lets touches through",
         [](Button*, GameObject* panel) { panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {0, 0}, {0, 0}, 0, 0},
        {"covered by a popup",
         [this](Button*, GameObject*) { MakeImage(Root(), "Blocker", {0, 0}, {1080, 1920}); }, {0, 0}, {0, 0}, 0, 0},
        {"disabled component", [](Button* b, GameObject*) { b->SetEnabled(false); }, {0, 0}, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // The panel is the button's parent, so a CanvasGroup added to it by a case acts on the
        // button from above, and it goes away with the panel when the case ends.
        auto* panel = MakeRect(Root(), "Panel", {0, 0}, {1080, 1920})->GetGameObject();
        Button* button = MakeButton(panel, "Play");
        int clicks = 0, downs = 0, ups = 0;
        auto clicked = button->OnClick().Subscribe([&] { ++clicks; });
        auto pressed = button->OnPointerDownEvent().Subscribe([&] { ++downs; });
        auto released = button->OnPointerUpEvent().Subscribe([&] { ++ups; });
        // Runs after the button exists, so the popup case adds its blocker as a later sibling of
        // the panel, which puts it on top.
        c.setUp(button, panel);
        Input::QueuePointerDown(Screen(c.pressAt));
        FrameLoop::RunFrame();
        Input::QueuePointerUp(Screen(c.releaseAt));
        FrameLoop::RunFrame();
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // Down and up reach the button whenever the press landed on it, interactable or not.
        EXPECT_EQ(downs, c.downs) << c.name;
        // The up count is compared with the downs on purpose: the button that took the press also
        // gets the release, even when the pointer has moved to {0, 300} by then.
        EXPECT_EQ(ups, c.downs) << c.name;
        // The blocker hangs under the root, not under the panel, so all of the root's children are
        // cleared; a leftover one would cover the next case's button.
        for (GameObject* o : Root()->Children()) GameObject::Destroy(o);
        FrameLoop::RunFrame();
    }
}

TEST_F(UiWidgetsTest, PressAndReleaseInOneFrameIsAClick) {
    Button* button = MakeButton(Root(), "Play");
    int clicks = 0;
    auto clickListener = button->OnClick().Subscribe([&] { ++clicks; });
    Input::QueuePointerDown(Screen({0, 0}));
    // Both events wait in the queue for the same frame. Code that looked just at the pointer's
    // state at the end of the frame would see it up and miss the click.
    Input::QueuePointerUp(Screen({0, 0}));
    FrameLoop::RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, ClickOnALabelReachesItsButton) {
    Button* button = MakeButton(Root(), "Play");
    auto* label = MakeRect(button->GetGameObject(), "Label", {0, 0}, {200, 60})->GetGameObject()->AddComponent<Text>();
    label->SetText("Play");
    int clicks = 0;
    auto clickListener = button->OnClick().Subscribe([&] { ++clicks; });
    // Confirms that the label, not the button, is the frontmost hit. Otherwise the click could
    // reach the button directly and the test would prove nothing about passing it up to the
    // parent.
    ASSERT_EQ(EventSystem::RaycastAll(Screen({0, 0})).front(), label->GetGameObject());
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, RemoveAllListenersKeepsPersistentOnes) {
    Button* button = MakeButton(Root(), "Play");
    std::vector<std::string> calls;
    // The persistent listener is added first, and the expected order {"scene", "runtime"} depends
    // on that.
    auto sceneListener = button->OnClick().SubscribePersistent([&] { calls.push_back("scene"); });
    auto runtimeListener = button->OnClick().Subscribe([&] { calls.push_back("runtime"); });
    Tap(Screen({0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime"}));
    button->OnClick().RemoveAllListeners();
    calls.clear();
    Tap(Screen({0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST_F(UiWidgetsTest, ThrowingListenerIsLoggedAndInputGoesOn) {
    Button* button = MakeButton(Root(), "Play");
    int clicks = 0;
    auto failingListener = button->OnClick().Subscribe([] { throw std::runtime_error("broken handler"); });
    // An exception that escaped from here would end the test before the second tap, so reaching
    // that tap already shows that the frame survived.
    Tap(Screen({0, 0}));
    button->OnClick().RemoveAllListeners();
    auto clickListener = button->OnClick().Subscribe([&] { ++clicks; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, DragInAScrollViewScrollsInsteadOfClicking) {
    // A scroll view over the screen's middle with a wide content strip holding a button.
    UIImage* view = MakeImage(Root(), "Scroll View", {0, 0}, {1000, 600});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollView>();
    auto* recorder = view->GetGameObject()->AddComponent<DragRecorder>();
    // Anchored and pivoted at the view's left middle, so content position 0 puts the strip's left
    // edge on the view's. The view is 1000 wide and the strip 3000, which leaves positions from
    // -2000 to 0.
    RectLayout* content = MakeRect(view->GetGameObject(), "Content", {0, 0}, {3000, 600}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    Button* button = MakeButton(content->GetGameObject(), "Cell", {-1000, 0});
    int clicks = 0;
    auto clickListener = button->OnClick().Subscribe([&] { ++clicks; });
    std::vector<float> positions;
    auto scrollListener = scroll->OnValueChanged().Subscribe([&](Vector2 p) { positions.push_back(p.x); });

    // The strip starts at the view's left edge, so its centre is 1000 right of the screen's: the cell is at the centre.
    Vector2 start = Screen({0, 0});
    Input::QueuePointerDown(start);
    FrameLoop::RunFrame();
    EXPECT_TRUE(button->IsPressed());
    Input::QueuePointerMove({start.x - 6, start.y});  // under the drag threshold
    FrameLoop::RunFrame();
    Input::QueuePointerMove({start.x - 30, start.y + 4});
    FrameLoop::RunFrame();
    // Losing the pressed state here is what keeps the later release from counting as a click,
    // although the pointer may still be over the cell.
    EXPECT_FALSE(button->IsPressed());  // the drag took over
    Input::QueuePointerMove({start.x - 130, start.y + 4});
    FrameLoop::RunFrame();
    Input::QueuePointerUp({start.x - 130, start.y + 4});
    FrameLoop::RunFrame();

    EXPECT_EQ(clicks, 0);
    // The drag begins with the move that passes the threshold, and its first delta counts from the
    // previous move: -30 after -6 gives -24. The deltas add up to -124, yet the content ends at
    // -130, because the scroll view measures from the press and so includes the 6 pixels under the
    // threshold.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin 510,964", "drag -24,4", "drag -100,0", "end 410,964"}));
    // The content follows the finger from the press, horizontally only.
    EXPECT_NEAR(scroll->ContentPosition().x, -130, 1e-3);
    // The pointer also rose by 4, which is ignored because vertical scrolling is off.
    EXPECT_NEAR(scroll->ContentPosition().y, 0, 1e-3);
    // One change for each of the two drag moves; the small first move and the release report none.
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_FALSE(scroll->IsDragging());

    // Clamped: the strip cannot be pulled away from the viewport's left edge.
    Input::QueuePointerDown(start);
    // The strip is at -130 now, so pulling it 400 to the right would give 270, which is cut back
    // to 0.
    FrameLoop::RunFrame();
    Input::QueuePointerMove({start.x + 400, start.y});
    FrameLoop::RunFrame();
    Input::QueuePointerUp({start.x + 400, start.y});
    FrameLoop::RunFrame();
    EXPECT_NEAR(scroll->ContentPosition().x, 0, 1e-3);
    // The other end of the range: 1000 - 3000 = -2000 puts the strip's right edge on the view's.
    scroll->SetContentPosition({-5000, 0});
    EXPECT_NEAR(scroll->ContentPosition().x, -2000, 1e-3);

    // A short tap on the cell still clicks.
    scroll->SetContentPosition({0, 0});
    // The position had to be reset first, since at -2000 the cell lies far left of the view and
    // the tap would miss it. A total of one click also shows that the second drag did not click.
    Tap(start);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = MakeRect(Root(), "Tabs", {0, 0}, {900, 100})->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    // Keeps the subscriptions beyond the loop body that creates them. It is declared after the
    // changes vector, so it is destroyed before the vector its listeners write to.
    std::vector<Engine::Subscription> listening;
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at -300, 0 and 300 and are 280 wide, so a tap at {0, 0} hits tab 1
        // and one at {300, 0} hits tab 2.
        UIImage* image = MakeImage(group->GetGameObject(), "Tab" + std::to_string(i), {-300.f + 300 * i, 0}, {280, 100});
        auto* toggle = image->GetGameObject()->AddComponent<Toggle>();
        UIImage* check = MakeImage(image->GetGameObject(), "Check", {0, 0}, {40, 40});
        toggle->SetCheckGraphic(check);
        toggle->SetGroup(group);
        listening.push_back(toggle->OnValueChanged().Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); }));
        toggles.push_back(toggle);
    }
    // One digit per toggle in creation order: "010" means that just the middle one is on.
    auto states = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
        return s;
    };
    // The group's start turns the first one on.
    FrameLoop::RunFrame();
    EXPECT_EQ(states(), "100");
    EXPECT_TRUE(toggles[0]->CheckGraphic()->Enabled());
    EXPECT_FALSE(toggles[1]->CheckGraphic()->Enabled());

    // Drops what the group's start reported, so the next list holds the tap's events alone.
    changes.clear();
    Tap(Screen({0, 0}));
    EXPECT_EQ(states(), "010");
    // The old toggle reports off before the new one reports on, so a listener does not hear of two
    // being on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_TRUE(toggles[1]->CheckGraphic()->Enabled());

    // Clicking the one that is on changes nothing without allow-switch-off; with it, it goes off.
    Tap(Screen({0, 0}));
    EXPECT_EQ(states(), "010");
    group->SetAllowSwitchOff(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(states(), "000");

    // From code: the group still keeps one on at most.
    toggles[2]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(states(), "100");
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    // A toggle without a group simply flips; a non-interactable one does not.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    // Toggle 0 stays on beside it: once out of the group, toggle 2 no longer switches the others
    // off.
    EXPECT_EQ(states(), "101");
    Tap(Screen({300, 0}));
    EXPECT_EQ(states(), "100");
    toggles[2]->SetInteractable(false);
    Tap(Screen({300, 0}));
    EXPECT_EQ(states(), "100");
}

TEST_F(UiWidgetsTest, SliderClampsAndRounds) {
    UIImage* image = MakeImage(Root(), "Slider", {0, 0}, {1000, 40});
    auto* slider = image->GetGameObject()->AddComponent<Slider>();
    // Zero size with anchors from 0 to 1 stretches the fill over the slider; the slider then shows
    // its value by moving the right anchor.
    RectLayout* fill = MakeRect(image->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    auto valueListener = slider->OnValueChanged().Subscribe([&](float v) { changes.push_back(v); });

    struct Case {
        float set;
        bool whole;
        float value;
    };
    // The order matters for the last case: the value before it is 10, so the expected 0 shows that
    // NaN is replaced and does not leave the old value. NaN fails every ordered comparison, so a
    // plain clamp by comparisons can let it through.
    const Case cases[] = {{-5, false, 0}, {15, false, 10}, {3.4f, false, 3.4f}, {3.4f, true, 3},
                          {3.6f, true, 4}, {9.5f, true, 10}, {NAN, false, 0}};
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set << (c.whole ? " whole" : "");
    }
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
    // A new range pulls the value in.
    slider->SetMinValue(6);
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    changes.clear();
    // Moves the value to 8 silently, which makes the following SetValue(8) a call with an
    // unchanged value.
    slider->SetValueWithoutNotify(8);
    slider->SetValue(8);  // no change, no event
    EXPECT_TRUE(changes.empty());

    // Pressing and dragging along it sets the value from the pointer.
    slider->SetMinValue(0);
    slider->SetWholeNumbers(false);
    Input::QueuePointerDown(Screen({-250, 0}));
    FrameLoop::RunFrame();
    // The press alone sets the value. The slider is 1000 wide and starts at -500, so -250 is a
    // quarter of the way: 0.25 × 10 = 2.5.
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-4);
    // 100 above the centre is well outside the 40 high slider, but the drag goes on and just x
    // counts: (400 + 500) / 1000 × 10 = 9.
    Input::QueuePointerMove(Screen({400, 100}));
    FrameLoop::RunFrame();
    EXPECT_NEAR(slider->Value(), 9.f, 1e-4);
    Input::QueuePointerMove(Screen({900, 0}));  // past the end
    FrameLoop::RunFrame();
    Input::QueuePointerUp(Screen({900, 0}));
    FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
}

TEST_F(UiWidgetsTest, NumberFieldTakesTypedKeys) {
    UIImage* image = MakeImage(Root(), "Level Field", {0, 0}, {400, 80});
    auto* field = image->GetGameObject()->AddComponent<InputField>();
    field->SetContentType(ContentType::IntegerNumber);
    auto* label = MakeRect(image->GetGameObject(), "Text", {0, 0}, {380, 70})->GetGameObject()->AddComponent<Text>();
    auto* placeholder = MakeRect(image->GetGameObject(), "Placeholder", {0, 0}, {380, 70})->GetGameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> ended;
    auto endEditListener = field->OnEndEdit().Subscribe([&](const std::string& t) { ended.push_back(t); });
    EXPECT_TRUE(placeholder->Enabled());

    // Gives the key down and the key up a frame each, so every call is one complete key press.
    auto type = [](const char* key) {
        Input::QueueKeyDown(key);
        FrameLoop::RunFrame();
        Input::QueueKeyUp(key);
        FrameLoop::RunFrame();
    };
    type("4");  // not focused yet
    EXPECT_EQ(field->GetText(), "");
    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->IsFocused());
    // The text grows to "-42"; the second minus is refused because it is not at the start, and the
    // dot because the field takes integers. The 7 makes "-427", Backspace removes it again, and
    // the letter is refused.
    for (const char* key : {"-", "4", "Keypad 2", "-", ".", "7", "Backspace", "A"}) type(key);
    EXPECT_EQ(field->GetText(), "-42");
    EXPECT_EQ(label->GetText(), "-42");
    EXPECT_FALSE(placeholder->Enabled());
    type("Return");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-42"}));

    // A press elsewhere also ends the edit.
    Tap(Screen({0, 0}));
    // The field kept its text when the first edit ended, and typing goes on at its end, so "-42"
    // becomes "-420".
    type("0");
    Tap(Screen({0, 600}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-42", "-420"}));

    // Text set from code is filtered by the content type.
    struct Case {
        ContentType type;
        const char* in;
        const char* out;
    };
    // Filtering drops single characters and does not parse a number: "a1-2" loses the letter and
    // the minus that is not in front, "-07" keeps its leading zero, and "-1.5.3" loses just the
    // second dot.
    const Case cases[] = {{ContentType::IntegerNumber, "a1-2", "12"}, {ContentType::IntegerNumber, "-07", "-07"},
                          {ContentType::DecimalNumber, "-1.5.3", "-1.53"}, {ContentType::Standard, "Level 7", "Level 7"}};
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetText(c.in);
        EXPECT_EQ(field->GetText(), c.out) << c.in;
    }
}

TEST_F(UiWidgetsTest, SceneDumpShowsWidgetsAndTheirRects) {
    Button* button = MakeButton(Root(), "Play", {100, -200});
    button->SetInteractable(false);
    auto* text = MakeRect(button->GetGameObject(), "Label", {0, 0}, {200, 50})->GetGameObject()->AddComponent<Text>();
    text->SetText("<color=#FF0000>Play</color> now");
    UIImage* bar = MakeImage(Root(), "Bar", {0, 0}, {10, 10});
    bar->SetType(ImageType::Filled);
    // Out of range on purpose; the dump below must show the clamped 1.0.
    bar->SetFillAmount(1.5f);
    EXPECT_EQ(text->PlainText(), "Play now");

    nlohmann::json dump = SceneDump::ToJson();
    // Finds an object by its names joined with slashes from the root, and returns a null value
    // when there is none, which the assertion below checks before reading fields.
    auto find = [&](const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o;
        return nlohmann::json();
    };
    auto fieldsOf = [](const nlohmann::json& o, const std::string& type) {
        for (auto& c : o["components"])
            if (c["type"] == type) return c["fields"];
        return nlohmann::json();
    };
    nlohmann::json play = find("Canvas/Play");
    ASSERT_FALSE(play.is_null());
    // The rect is x, y, width and height in screen pixels, with x and y at the lower left corner:
    // the centre (640, 760) minus half of 300 × 100 gives 490, 710.
    EXPECT_EQ(play["rect"], (nlohmann::json{540 + 100 - 150, 960 - 200 - 50, 300, 100}));
    EXPECT_EQ(fieldsOf(play, "Button")["interactable"], false);
    // The dump holds the raw text with its tags, unlike PlainText, which strips them.
    EXPECT_EQ(fieldsOf(find("Canvas/Play/Label"), "Text")["text"], "<color=#FF0000>Play</color> now");
    EXPECT_EQ(fieldsOf(find("Canvas/Bar"), "UIImage")["fillAmount"], 1.0);
    // tap-object taps the centre of the object's rect: that press lands on the button.
    Rect r = *button->ScreenRect();
    // The label covers the same centre and is hit in front of its parent, so the button is looked
    // for at the back of the list.
    EXPECT_EQ(EventSystem::RaycastAll(r.Center()).back(), button->GetGameObject());
}
