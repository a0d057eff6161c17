/*
 * Builds the win panel's object tree in code, then connects it to the components that run it. The
 * object view and the gift view occupy the same place on the card, and the gift view starts
 * switched off. The gift widget is created before the buttons, since their callbacks point to it,
 * while the part records are filled last, once everything they refer to exists. Small animators
 * pulse the knitted object and open the box; both work through handles and compute each pose from
 * the state's time.
 */
#include "ui/win/WinPanelTemplate.h"

#include "engine/Animator.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIStyle.h"
#include "kit/KnitGlyphGraphic.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "ui/win/GiftGlowRotation.h"
#include "ui/win/KnitObjectGraphic.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/win/UIWidgetGift.h"
#include "ui/win/UIWidgetGiftElementsController.h"
#include "ui/store/CurrencyGoldUpdater.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr Color PinkYarn{0.95f, 0.55f, 0.68f, 1.f};
constexpr Color Gold{1.f, 0.78f, 0.3f, 1.f};
constexpr Color ObjectYarn{0.45f, 0.62f, 0.9f, 1.f};
constexpr Color BoxYarn{0.62f, 0.48f, 0.86f, 1.f};
constexpr Vector2 CardSize{460, 600};
// Shared by the main, video and continue buttons, so changing which one shows does not change the
// outline.
constexpr Vector2 ButtonSize{300, 88};
constexpr int ButtonTextSize = 34;

// Each strip stretches over the whole header, so the green and pink ones cover the same area and
// are meant to be shown one at a time.
GameObject* Strip(GameObject* header, const std::string& name, Color yarn) {
    GameObject* strip = Stretch(header, name)->GetGameObject();
    Patch(strip, yarn, 3, 0.5f);
    return strip;
}

// A little scale pulse (0 -> 1 -> 0 of the state's time) on the object's transform.
Engine::Animator::Sampler Pulse(GameObject* object, float amount) {
    // The sampler keeps a handle rather than the pointer, so sampling after the object is
    // destroyed does nothing.
    Engine::Handle<GameObject> target(object);
    return [target, amount](float t) {
        if (GameObject* o = target.Get()) {
            // With amount 0.12 the scale is 1.06 at t = 0.25, peaks at 1.12 at t = 0.5 and is back
            // to 1 at t = 1.
            const float s = 1.f + amount * (t < 0.5f ? t * 2.f : (1.f - t) * 2.f);
            o->GetTransform().SetLocalScale({s, s, 1.f});
        }
    };
}

// Idle has no sampler and so never resets the scale; the pulses leave the object at its normal
// size because they end at 1 themselves. The transitions start from any state, so a trigger need
// not wait for Idle.
void BuildObjectAnimator(GameObject* object) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.f, true);
    animator->AddState("Complete", 0.45f, false, "Idle", Pulse(object, 0.12f));
    animator->AddState("GetIt", 0.45f, false, "Idle", Pulse(object, 0.18f));
    animator->AddAnyStateTransition(UIWidgetGift::TriggerComplete, "Complete");
    animator->AddAnyStateTransition(UIWidgetGift::TriggerGetIt, "GetIt");
}

// The lid lifts and tilts away as the box opens.
void BuildBoxAnimator(GameObject* box, GameObject* lid, GameObject* bow) {
    auto* animator = box->AddComponent<Engine::Animator>();
    Engine::Handle<GameObject> lidHandle(lid), bowHandle(bow);
    // The rest positions are read once, here, so the lid and the bow must already be in place when
    // this function is called.
    const Engine::Vector3 lidRest = lid->GetTransform().LocalPosition();
    const Engine::Vector3 bowRest = bow->GetTransform().LocalPosition();
    // Poses are set from the rest position, not added to the current one, so repeated sampling
    // does not drift. Halfway through opening, lift 23 and tilt 12 put the lid 9.2 to the side, 23
    // up and turned by -12 degrees.
    auto place = [lidHandle, bowHandle, lidRest, bowRest](float lift, float tilt) {
        if (GameObject* l = lidHandle.Get()) {
            l->GetTransform().SetLocalPosition({lidRest.x + lift * 0.4f, lidRest.y + lift, lidRest.z});
            l->GetTransform().SetLocalEulerAngles({0, 0, -tilt});
        }
        // The bow is a sibling of the lid, not its child, so it needs the same offset applied
        // separately. It is moved but not tilted.
        if (GameObject* b = bowHandle.Get())
            b->GetTransform().SetLocalPosition({bowRest.x + lift * 0.4f, bowRest.y + lift, bowRest.z});
    };
    // Idle writes the closed pose too, which shuts the box again if the animator returns to this
    // state.
    animator->AddState("Idle", 1.f, true, {}, [place](float) { place(0, 0); });
    animator->AddState("OpenBox", 0.5f, false, "Opened", [place](float t) { place(46.f * t, 24.f * t); });
    // Holds exactly the pose OpenBox ends in at t = 1. Change the two pairs of numbers together,
    // or the lid jumps when the state changes.
    animator->AddState("Opened", 1.f, true, {}, [place](float) { place(46.f, 24.f); });
    animator->AddAnyStateTransition(UIWidgetGift::TriggerOpenBox, "OpenBox");
}

}  // namespace

GameObject* WinPanelTemplate::Build(GameObject* parent, const UIWidgetGiftElementsController::Settings& blockSettings) {
    const DialogPanel dialog = BuildDialogPanel(parent, ObjectName, PanelId::WinPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    GameObject* safeArea = SafeArea(content, "SafeArea");
    GameObject* card = Place(safeArea, "Card", {0.5f, 0.5f}, {0, 10}, CardSize)->GetGameObject();
    // The player's coins, as on the win screen that follows.
    CurrencyGoldUpdater::Build(safeArea, {1.f, 1.f}, {-14, -10});
    Patch(card, UIStyle::Wool, 18, 0.08f)->SetRimShare(0.016f);

    // Header.
    GameObject* header = Place(card, "Header", {0.5f, 1.f}, {0, -8}, {400, 92})->GetGameObject();
    GameObject* stripGreen = Strip(header, "StripGreen", UIStyle::GreenYarn);
    GameObject* stripPink = Strip(header, "StripPink", PinkYarn);
    // Green, the strip for objects, is the starting look, matching the object view that starts
    // switched on.
    stripPink->SetActive(false);
    Engine::Text* title = Label(Stretch(header, "Title"), "Victory!", 46, UIStyle::Wool, true);

    // The object view.
    GameObject* object = Place(card, "Object", {0.5f, 0.5f}, {0, 84}, {280, 280})->GetGameObject();
    auto* back = Stretch(object, "Back")->GetGameObject()->AddComponent<Engine::UIImage>();
    // A clear colour keeps the image invisible until something gives it another one.
    back->SetColor(Color::Clear());
    GameObject* fillObject = Place(object, "Fill", {0.5f, 0.5f}, {0, 10}, {250, 250})->GetGameObject();
    auto* fill = fillObject->AddComponent<KnitObjectGraphic>();
    fill->SetColor(ObjectYarn);
    // The animator sits on the fill alone, so its pulse does not scale the percentage label, which
    // is a sibling.
    BuildObjectAnimator(fillObject);
    GameObject* percents = Place(object, "Percents", {0.5f, 0.f}, {0, -16}, {150, 62})->GetGameObject();
    Patch(percents, UIStyle::Accent, 3, 0.5f);
    Engine::Text* percentText = Label(Stretch(percents, "Text"), "0%", 36, UIStyle::Wool, true);

    // The gift view.
    GameObject* gift = Place(card, "Gift", {0.5f, 0.5f}, {0, 84}, {280, 280})->GetGameObject();
    auto* glow = Place(gift, "Glow", {0.5f, 0.5f}, {0, 0}, {270, 270})->GetGameObject()->AddComponent<Engine::UIImage>();
    // Half of the 270 side, which rounds the square image into a full circle.
    glow->SetCornerRadius(135);
    glow->GetGameObject()->AddComponent<GiftGlowRotation>()->speed = 40.f;
    GameObject* box = Place(gift, "Box", {0.5f, 0.5f}, {0, -20}, {220, 220})->GetGameObject();
    Patch(Place(box, "Body", {0.5f, 0.f}, {0, 80}, {190, 150})->GetGameObject(), BoxYarn, 8, 0.12f);
    // Same height and offset as the body, so the ribbon runs over it from top to bottom.
    Patch(Place(box, "Ribbon", {0.5f, 0.f}, {0, 80}, {44, 150})->GetGameObject(), Gold, 8, 0.1f);
    // What the opened box gave, in its mouth under the lid: a ball of the rope's yarn, undo steps
    // or coins.
    GameObject* prize = Place(box, "Prize", {0.5f, 0.f}, {0, 150}, {112, 112})->GetGameObject();
    auto* rope = Stretch(prize, "Rope")->GetGameObject()->AddComponent<KeyChestGraphic>();
    rope->SetPicture(KeyChestPicture::Yarn);
    // The picture is decoration and must not catch taps.
    rope->SetRaycastTarget(false);
    GameObject* steps = Place(prize, "Steps", {0.5f, 0.5f}, {0, 0}, {100, 100})->GetGameObject();
    Patch(steps, UIStyle::Accent, 3, 0.5f);
    Glyph(Place(steps, "Icon", {0.5f, 0.5f}, {0, 0}, {58, 58}), KnitGlyph::Undo, UIStyle::Wool, UIStyle::Accent);
    GameObject* coins = Place(prize, "Money", {0.5f, 0.5f}, {0, 0}, {100, 100})->GetGameObject();
    Patch(coins, Gold, 3, 0.5f);
    Glyph(Place(coins, "Icon", {0.5f, 0.5f}, {0, 0}, {62, 62}), KnitGlyph::Coin, UIStyle::Wool, Gold);
    // Only the parent is switched off; the rope, steps and coins inside stay on and overlap. They
    // are handed to the widget one by one below, so that a single kind can be shown.
    prize->SetActive(false);
    GameObject* lid = Place(box, "Lid", {0.5f, 0.f}, {0, 170}, {220, 52})->GetGameObject();
    Patch(lid, BoxYarn, 3, 0.2f);
    // A child of the lid, so it lifts and tilts with it without being animated itself.
    Patch(Place(lid, "Ribbon", {0.5f, 0.5f}, {0, 0}, {48, 52})->GetGameObject(), Gold, 3, 0.1f);
    GameObject* bow = Place(box, "Bow", {0.5f, 0.f}, {0, 214}, {110, 50})->GetGameObject();
    Patch(Place(bow, "Left", {0.5f, 0.5f}, {-26, 0}, {56, 44})->GetGameObject(), Gold, 2, 0.5f);
    Patch(Place(bow, "Right", {0.5f, 0.5f}, {26, 0}, {56, 44})->GetGameObject(), Gold, 2, 0.5f);
    // Has to come after the lid and the bow are placed, because their current positions become the
    // closed pose.
    BuildBoxAnimator(box, lid, bow);
    auto* picture = Stretch(gift, "Picture")->GetGameObject()->AddComponent<Engine::UIImage>();
    picture->SetColor(Color::Clear());
    gift->SetActive(false);

    // The gift message.
    GameObject* message = Place(card, "Message", {0.5f, 0.5f}, {0, -92}, {380, 56})->GetGameObject();
    GameObject* coin = Place(message, "Coin", {0.5f, 0.5f}, {-64, 0}, {48, 48})->GetGameObject();
    Patch(coin, Gold, 2, 0.5f);
    Engine::Text* messageText = Label(Stretch(message, "Text"), "", 36, UIStyle::Ink, true);
    message->SetActive(false);

    // Added before the buttons because their callbacks need this pointer. The widget sits on the
    // root and the controller on the card, which is inside the content.
    auto* widget = root->AddComponent<UIWidgetGift>();
    auto* controller = card->AddComponent<UIWidgetGiftElementsController>();
    controller->SetSettings(blockSettings);

    // Buttons, bottom up: decline under the two main buttons, which share one place.
    KnitButton main = PillButton(Place(card, "MainButton", {0.5f, 0.f}, {0, 124}, ButtonSize), "", UIStyle::GreenYarn,
                                 UIStyle::Wool, ButtonTextSize, Call(widget, &UIWidgetGift::OnMainButtonPressed));
    // The main and video buttons start with empty labels; both labels are passed to the controller
    // below, whereas continue and decline get their text keys here.
    const VideoButton withAdVideo = VideoPillButton(Place(card, "AdButton", {0.5f, 0.f}, {0, 124}, ButtonSize), "",
                                                    UIStyle::VideoYarn, ButtonTextSize,
                                                    Call(widget, &UIWidgetGift::OnWatchAdPressed));
    const KnitButton& withAd = withAdVideo.parts;
    // Takes the same place and size as the main and video buttons, so no two of these three should
    // be on together.
    KnitButton skip = PillButton(Place(card, "ContinueButton", {0.5f, 0.f}, {0, 124}, ButtonSize), "Continue",
                                 UIStyle::Accent, UIStyle::Wool, ButtonTextSize,
                                 Call(widget, &UIWidgetGift::OnContinuePressed));
    Localize(skip.label, "CONTINUE");
    GameObject* decline = Place(card, "DeclineButton", {0.5f, 0.f}, {0, 40}, {240, 56})->GetGameObject();
    // This button has no pill behind it. The clear image is its target graphic and gives it a hit
    // area of the full 240 by 56, not just the letters.
    auto* declineHit = decline->AddComponent<Engine::UIImage>();
    declineHit->SetColor(Color::Clear());
    auto* declineButton = decline->AddComponent<Engine::Button>();
    declineButton->SetTargetGraphic(declineHit);
    OnClick(WrapButton(declineButton), Call(widget, &UIWidgetGift::OnLoseItPressed));
    Localize(Label(Stretch(decline, "Text"), "No, thanks", 28, UIStyle::InkSoft, true), "NO_THANKS");
    // All the buttons start off, so none shows before the panel's state is known.
    for (GameObject* o : {main.object, withAd.object, skip.object, decline}) o->SetActive(false);

    UIWidgetGiftElementsController::Parts parts;
    parts.percents = percents;
    parts.headerStripGreen = stripGreen;
    parts.headerStripPink = stripPink;
    parts.textHeader = title;
    parts.mainButton = main.button;
    parts.textButton = main.label;
    parts.mainButtonWithAd = withAd.button;
    parts.textButtonWithAd = withAd.label;
    // Decline is passed as a whole object, while the other three are passed as their button
    // components.
    parts.additionalButton = decline;
    parts.skipButton = skip.button;
    parts.giftDescriptionObj = message;
    parts.giftDescriptionText = messageText;
    parts.moneyIcon = coin;
    controller->SetParts(parts);
    // Eases from 0 at time 0 to 1 at time 1.
    controller->SetButtonCurve(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1));

    UIWidgetGift::Parts giftParts;
    giftParts.textFillPercentage = percentText;
    giftParts.glowFullFill = glow;
    // This is the box's animator, which knows only the OpenBox trigger; objAnimator below is the
    // fill's, which knows Complete and GetIt. Swapping them would leave the triggers without a
    // transition. Both lookups rely on the animators having been added above.
    giftParts.anim = box->GetComponent<Engine::Animator>();
    giftParts.controller = controller;
    giftParts.mainButtonWithAdsAvailability = withAdVideo.availability;
    giftParts.objFullGo = object;
    giftParts.imageFill = fill;
    giftParts.imageBack = back;
    giftParts.objAnimator = fillObject->GetComponent<Engine::Animator>();
    giftParts.giftFullGo = gift;
    giftParts.imageGift = picture;
    giftParts.prize = prize;
    giftParts.prizeRope = rope;
    giftParts.prizeSteps = steps;
    giftParts.prizeMoney = coins;
    widget->SetParts(giftParts);

    // The panel is returned hidden but with its root active: components on the root, such as the
    // widget, are live, while the card and its controller stay inactive until the content is
    // switched on.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
