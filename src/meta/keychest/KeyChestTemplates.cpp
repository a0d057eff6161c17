/*
 * Builds the key chest's object trees in code: a single chest, the whole panel with its claim
 * effect, and the key badge of the gameplay bar. Each builder places the objects, adds the
 * animators whose states move them, and hands the pieces to a widget through its Parts, so the
 * widget needs no lookup by name. The panel does not create its chests; it gives its widget a
 * function that calls BuildChest. Animation callbacks hold handles rather than pointers, since
 * they are kept after the builder returns. Pieces for a later moment are left inactive, for the
 * widgets to show.
 */
#include "meta/keychest/KeyChestTemplates.h"

#include <algorithm>
#include <string>

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "meta/keychest/UIWidgetChest.h"
#include "meta/keychest/UIWidgetGameplayKeyChest.h"
#include "meta/keychest/UIWidgetKeyChestPanel.h"
#include "meta/keychest/UIWidgetKeyChestPrizeClaimEffect.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane::KeyChestTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr Vector2 ChestSize{132, 132};
// The distance between chest centres: with chests 132 wide it leaves gaps of 16.
constexpr float ChestSpacing = 148.f;
constexpr Vector2 CardSize{480, 640};
constexpr Vector2 ButtonSize{300, 84};
constexpr int ButtonTextSize = 32;
const Color Ribbon = UIStyle::Accent;
const Color Brass{0.98f, 0.78f, 0.33f, 1.f};
const Color Glow{1.f, 0.93f, 0.6f, 0.55f};

// The colour tints only the key and the yarn; the chest and the coin take just its alpha. The
// picture is no raycast target, so a press reaches whatever lies beneath it, such as the chest's
// button.
KeyChestGraphic* Picture(RectLayout* rect, KeyChestPicture picture, Color color = Color::White()) {
    auto* graphic = rect->GetGameObject()->AddComponent<KeyChestGraphic>();
    graphic->SetPicture(picture);
    graphic->SetColor(color);
    graphic->SetRaycastTarget(false);
    return graphic;
}

// Rises from 0 at t = 0 to 1 at t = 1 and overshoots on the way: it is about 1.09 at t = 0.5 and
// peaks near 1.10 at t = 0.58. Whatever is scaled by it needs that much spare room.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.f;
    const float u = t - 1.f;
    return 1.f + c3 * u * u * u + c1 * u * u;
}

void SetScale(const Engine::Handle<GameObject>& object, float scale) {
    // The handle gives null once the object is gone, and the animation step then does nothing.
    if (GameObject* o = object.Get()) o->GetTransform().SetLocalScale({scale, scale, 1});
}

// The prize row under the chests: the state's text or buttons.
GameObject* Row(GameObject* parent, const char* name) {
    // Every row gets the same rectangle on its parent, so rows under one card overlap and are
    // meant to be shown one at a time.
    return Place(parent, name, {0.5f, 0.5f}, {0, -190}, {440, 200})->GetGameObject();
}

void BuildClaimEffect(GameObject* content, UIWidgetKeyChestPrizeClaimEffect::Parts& parts) {
    GameObject* effect = Stretch(content, "ClaimEffect")->GetGameObject();
    Engine::UIImage* background = Blocker(effect, "Background", Color::Clear());
    GameObject* shown = Stretch(effect, "Content")->GetGameObject();
    // The dim layer lets presses through to Background. Background lies outside Content, so it
    // stays active while Content is switched off, and the widget receives it as a part of its own.
    Blocker(shown, "Dim", UIStyle::Backdrop)->SetRaycastTarget(false);
    GameObject* burst = Place(shown, "Burst", {0.5f, 0.5f}, {0, 40}, {300, 300})->GetGameObject();
    GameObject* glow = Place(burst, "Glow", {0.5f, 0.5f}, {0, 0}, {300, 300})->GetGameObject();
    Patch(glow, Glow, 4, 0.5f)->SetRimShare(0.f);
    GameObject* disc = Place(burst, "Disc", {0.5f, 0.5f}, {0, 0}, {210, 210})->GetGameObject();
    Patch(disc, UIStyle::Wool, 6, 0.5f);
    KeyChestGraphic* rope = Picture(Place(burst, "IconRope", {0.5f, 0.5f}, {0, 0}, {150, 150}), KeyChestPicture::Yarn);
    GameObject* stepBack =
        Glyph(Place(burst, "StepBackIcon", {0.5f, 0.5f}, {0, 0}, {130, 130}), KnitGlyph::Undo, UIStyle::Accent)
            ->GetGameObject();
    Localize(Label(Place(shown, "Title", {0.5f, 0.5f}, {0, -160}, {420, 60}), "You got it!", 40, UIStyle::Wool, true),
             "KEY_CHEST_CLAIMED");
    // Only the visible content is switched off. The effect object keeps its animator and widget
    // active, so the play trigger can still be received.
    shown->SetActive(false);

    auto* animator = effect->AddComponent<Engine::Animator>();
    const Engine::Handle<GameObject> burstHandle(burst);
    animator->AddState("Idle", 1.f, true);
    animator->AddState(UIWidgetKeyChestPrizeClaimEffect::TriggerPlay, 1.3f, false, "Idle", [burstHandle](float t) {
        // The burst reaches full size at t = 0.3 and holds it for the rest of the state. At t =
        // 0.15 the easing gets 0.5 and the scale is about 1.09. The floor of 0 below stops a
        // rounding error at the very start from giving a negative scale, which would mirror the
        // burst.
        const float pop = t < 0.3f ? EaseOutBack(t / 0.3f) : 1.f;
        SetScale(burstHandle, std::max(pop, 0.f));
    });
    animator->AddAnyStateTransition(UIWidgetKeyChestPrizeClaimEffect::TriggerPlay,
                                    UIWidgetKeyChestPrizeClaimEffect::TriggerPlay);
    // The event sits at 1.3, the length of the play state, so completion is announced when the
    // state ends. Change both numbers together: a shorter state might never reach its event, a
    // longer one would be announced too early.
    animator->AddEvent(UIWidgetKeyChestPrizeClaimEffect::TriggerPlay, 1.3f, UIWidgetKeyChestPrizeClaimEffect::EventComplete);

    parts.animator = animator;
    parts.background = background;
    parts.goContent = shown;
    parts.iconRope = rope;
    parts.stepBackIcon = stepBack;
    effect->AddComponent<UIWidgetKeyChestPrizeClaimEffect>();
}

}  // namespace

GameObject* BuildChest(GameObject* parent) {
    auto* chest = Place(parent, "Chest", {0.5f, 0.5f}, {0, 0}, ChestSize)->GetGameObject();
    // Everything visible hangs under Root, which the entrance scales, while the outer chest object
    // carries the widget and keeps its own transform. A caller can therefore position the chest
    // without disturbing the animation.
    GameObject* root = Stretch(chest, "Root")->GetGameObject();

    GameObject* shadow = Place(root, "Shadow", {0.5f, 0.5f}, {0, -2}, {142, 142})->GetGameObject();
    Patch(shadow, Glow, 3, 0.5f)->SetRimShare(0.f);

    GameObject* body = Stretch(root, "Body")->GetGameObject();
    auto* hit = body->AddComponent<Engine::UIImage>();
    // The clear image covers the whole body and gives the button its area to press, as the chest's
    // picture does not take presses itself.
    hit->SetColor(Color::Clear());
    auto* button = body->AddComponent<Engine::Button>();
    WrapButton(button);
    KeyChestGraphic* picture = Picture(Stretch(body, "Picture"), KeyChestPicture::Chest);

    GameObject* prize = Place(body, "Prize", {0.5f, 0.5f}, {0, 40}, {80, 80})->GetGameObject();
    GameObject* money = Picture(Stretch(prize, "IconMoney"), KeyChestPicture::Coin)->GetGameObject();
    GameObject* rollback = Stretch(prize, "IconRollback")->GetGameObject();
    Patch(rollback, UIStyle::Accent, 3, 0.5f);
    Glyph(Place(rollback, "Glyph", {0.5f, 0.5f}, {0, 0}, {60, 60}), KnitGlyph::Undo, UIStyle::Wool);
    KeyChestGraphic* rope = Picture(Stretch(prize, "IconRope"), KeyChestPicture::Yarn);
    GameObject* underlay = Place(body, "TextUnderlay", {0.5f, 0.5f}, {0, -80}, {108, 44})->GetGameObject();
    Patch(underlay, UIStyle::Wool, 2, 0.5f);
    Engine::Text* count = Label(Place(underlay, "Count", {0.5f, 0.5f}, {0, 1}, {110, 42}), "", 28, UIStyle::Ink, true);
    // All prize icons and the count's plate start hidden, since a new chest has no prize yet. The
    // plate is a child of the body and not of Prize, so it keeps its place and size while the icon
    // rises.
    for (GameObject* o : {money, rollback, rope->GetGameObject(), underlay}) o->SetActive(false);
    prize->SetActive(false);

    // The entrance: a pop from nothing; the opening: the lid swings up and the prize rises out.
    const Engine::Handle<GameObject> rootHandle(root);
    const Engine::Handle<GameObject> prizeHandle(prize);
    const Engine::Handle<KeyChestGraphic> pictureHandle(picture);
    // Two animators keep the movements apart: this one scales the root for the entrance, the one
    // on the body drives the lid and the prize. Neither writes a value the other uses, so they can
    // overlap.
    auto* main = root->AddComponent<Engine::Animator>();
    main->AddState("Idle", 1.f, true);
    main->AddState("Begin", 0.3f, false, "Idle", [rootHandle](float t) { SetScale(rootHandle, EaseOutBack(t)); });
    main->AddAnyStateTransition("begin", "Begin");
    auto* lid = body->AddComponent<Engine::Animator>();
    // One function sets lid and prize from the same amount, so they cannot drift apart. The prize
    // appears above 0.3 and rises over the remaining 0.7: at 0.65, rise is 0.5, which gives y 29
    // and scale 0.7; at 1 it is y 48 and full size. The position written here replaces the one
    // Prize was placed with.
    auto setOpened = [pictureHandle, prizeHandle](float opened) {
        if (KeyChestGraphic* g = pictureHandle.Get()) g->SetOpened(opened);
        if (GameObject* p = prizeHandle.Get()) {
            p->SetActive(opened > 0.3f);
            const float rise = std::min(1.f, std::max(0.f, (opened - 0.3f) / 0.7f));
            p->GetTransform().SetLocalPosition({0, 10 + 38 * rise, 0});
            p->GetTransform().SetLocalScale({0.4f + 0.6f * rise, 0.4f + 0.6f * rise, 1});
        }
    };
    // Closed and Opened write the fixed ends 0 and 1, and Open moves between them before passing
    // on to Opened. No transition added here leads back to Closed. The trigger is "open" in lower
    // case, the state "Open".
    lid->AddState("Closed", 1.f, true, {}, [setOpened](float) { setOpened(0.f); });
    lid->AddState("Open", 0.4f, false, "Opened", [setOpened](float t) { setOpened(t); });
    lid->AddState("Opened", 1.f, true, {}, [setOpened](float) { setOpened(1.f); });
    lid->AddAnyStateTransition("open", "Open");

    UIWidgetChest::Parts parts;
    parts.animatorMain = main;
    parts.animatorRoot = lid;
    parts.rootObject = root;
    parts.button = button;
    parts.goShadow = shadow;
    parts.textCount = count;
    parts.goTextUnderlay = underlay;
    parts.goIconMoney = money;
    parts.goIconRollback = rollback;
    parts.iconRope = rope;
    chest->AddComponent<UIWidgetChest>()->SetParts(parts);
    return chest;
}

GameObject* BuildPanel(GameObject* parent, std::shared_ptr<const KeyChestConfig> config,
                       std::function<float()> skipAdDelay) {
    const DialogPanel dialog = BuildDialogPanel(parent, PanelObjectName, PanelId::KeyChestPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    // The entrance scales Window alone. The claim effect is added to the content beside it, so it
    // keeps its full size whatever the window is doing.
    GameObject* window = Stretch(content, "Window")->GetGameObject();

    GameObject* card = Place(window, "Card", {0.5f, 0.5f}, {0, -30}, CardSize)->GetGameObject();
    Patch(card, UIStyle::Wool, 18, 0.08f)->SetRimShare(0.016f);
    GameObject* ribbon = Place(card, "Ribbon", {0.5f, 1.f}, {0, 0}, {380, 86})->GetGameObject();
    Patch(ribbon, Ribbon, 3, 0.5f);
    Localize(Label(Place(ribbon, "Title", {0.5f, 0.5f}, {0, 2}, {340, 64}), "KEY CHEST", 40, UIStyle::Wool, true),
             "KEY_CHEST_TITLE");

    // The best prize: the rope skin on offer.
    GameObject* best = Place(card, "BestPrize", {0.5f, 1.f}, {0, -145}, {300, 110})->GetGameObject();
    Patch(best, UIStyle::Stitch, 4, 0.35f);
    KeyChestGraphic* bestIcon = Picture(Place(best, "Icon", {0.f, 0.5f}, {62, 0}, {88, 88}), KeyChestPicture::Yarn);
    Localize(Label(Place(best, "Label", {0.f, 0.5f}, {200, 14}, {180, 40}), "BEST PRIZE", 26, UIStyle::Ink, true),
             "KEY_CHEST_BEST_PRIZE");
    Localize(Label(Place(best, "Text", {0.f, 0.5f}, {200, -20}, {180, 34}), "New rope", 22, UIStyle::InkSoft),
             "KEY_CHEST_NEW_ROPE");

    // The row is 444 wide, room for three chests at their spacing inside the card's 480, and three
    // is also the number of draws in one opening. It stays empty until the widget fills it through
    // prefabChest.
    GameObject* chests = Place(card, "Chests", {0.5f, 0.5f}, {0, 20}, {3 * ChestSpacing, ChestSize.y})->GetGameObject();

    // Choosing: the key to use.
    GameObject* choose = Row(card, "ContainerChooseChest");
    GameObject* keyPlate = Place(choose, "KeyPlate", {0.5f, 0.5f}, {0, 36}, {360, 80})->GetGameObject();
    Patch(keyPlate, UIStyle::Stitch, 3, 0.5f);
    Picture(Place(keyPlate, "Key", {0.f, 0.5f}, {52, 0}, {62, 62}), KeyChestPicture::Key, Brass);
    Localize(Label(Place(keyPlate, "Text", {0.f, 0.5f}, {210, 0}, {250, 56}), "Pick a chest!", 30, UIStyle::Ink, true),
             "KEY_CHEST_PICK");

    // Waiting for a key: one more for a video, or leave.
    GameObject* getKey = Row(card, "ContainerGetKey");
    const VideoButton moreVideo = VideoPillButton(Place(getKey, "GetKeyButton", {0.5f, 0.5f}, {0, 50}, ButtonSize),
                                                  "+1 KEY", UIStyle::VideoYarn, ButtonTextSize);
    const KnitButton& more = moreVideo.parts;
    Localize(more.label, "KEY_CHEST_GET_KEY");
    KnitButton loseIt = PillButton(Place(getKey, "LoseItButton", {0.5f, 0.5f}, {0, -48}, {220, 60}), "No, thanks",
                                   UIStyle::Stitch, UIStyle::InkSoft, 26);
    Localize(loseIt.label, "KEY_CHEST_LOSE_IT");

    // Done: every chest open.
    GameObject* exit = Row(card, "ContainerExit");
    KnitButton next = PillButton(Place(exit, "ExitButton", {0.5f, 0.5f}, {0, 30}, ButtonSize), "CONTINUE",
                                 UIStyle::GreenYarn, UIStyle::Wool, ButtonTextSize);
    Localize(next.label, "CONTINUE");

    UIWidgetKeyChestPrizeClaimEffect::Parts effectParts;
    BuildClaimEffect(content, effectParts);
    // The effect is found again by its object's name, so "ClaimEffect" must match the name given
    // in BuildClaimEffect, and the call above must come first. A mismatch would dereference null
    // here.
    auto* effect = content->FindChild("ClaimEffect")->GetComponent<UIWidgetKeyChestPrizeClaimEffect>();
    effect->SetParts(effectParts);

    // The panel's entrance: the window pops in.
    const Engine::Handle<GameObject> windowHandle(window);
    auto* animator = window->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.f, true);
    animator->AddState("In", 0.35f, false, "Idle",
                       [windowHandle](float t) { SetScale(windowHandle, 0.6f + 0.4f * EaseOutBack(t)); });
    animator->AddAnyStateTransition("In", "In");

    auto* widget = content->AddComponent<UIWidgetKeyChestPanel>();
    UIWidgetKeyChestPanel::Parts parts;
    parts.animator = animator;
    // Each call builds a fresh, complete chest under the given parent, in its closed look and with
    // its Parts already set.
    parts.prefabChest = [](GameObject* under) { return BuildChest(under); };
    parts.trChestsParent = chests;
    parts.chestSpacing = ChestSpacing;
    parts.claimEffect = effect;
    parts.iconBestPrize = bestIcon;
    parts.goContainerChooseChest = choose;
    parts.goContainerGetKey = getKey;
    parts.goContainerExit = exit;
    parts.goButtonLoseIt = loseIt.object;
    parts.widgetAdsAvailabilityGetKey = moreVideo.availability;
    widget->SetParts(std::move(parts));
    widget->SetKeyChestConfig(std::move(config));
    widget->SetSkipAdDelay(std::move(skipAdDelay));
    const Engine::Handle<UIWidgetKeyChestPanel> self(widget);
    // The flow holds a handle to the panel's widget; if the widget is gone when the button is
    // pressed, the flow ends without doing anything.
    OnClickFlow(more.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncGetKeyForAds();
    });
    // Declining a further key and continuing after the last chest leave by the same method, so
    // whatever differs between the two has to come from the panel's own state.
    OnClick(loseIt.wrapper, Call(widget, &UIWidgetKeyChestPanel::OnClickedExit));
    OnClick(next.wrapper, Call(widget, &UIWidgetKeyChestPanel::OnClickedExit));

    // No row is chosen here. The panel is returned with its root active and its content inactive,
    // so building it shows nothing.
    for (GameObject* o : {choose, getKey, exit}) o->SetActive(false);
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

GameObject* BuildGameplayBadge(GameObject* bar, Vector2 anchor, Vector2 position, GameObject* flightParent) {
    GameObject* holder = Place(bar, BadgeObjectName, anchor, position, {72, 72})->GetGameObject();
    // The widget sits on the holder, which stays active, and only this inner badge is hidden.
    // Hiding the holder instead would disable the widget along with the picture.
    GameObject* badge = Stretch(holder, "ContentBadge")->GetGameObject();
    KnitPatchGraphic* underlay = Patch(badge, UIStyle::Wool, 3, 0.5f);
    KeyChestGraphic* hidden = Picture(Place(badge, "IconKeyHidden", {0.5f, 0.5f}, {0, 0}, {50, 50}),
                                      KeyChestPicture::Key, UIStyle::InkSoft);
    // The found key lies over the muted one at the same spot and is slightly larger, 54 against
    // 50, so it covers it once shown.
    GameObject* found =
        Picture(Place(badge, "IconKeyFound", {0.5f, 0.5f}, {0, 0}, {54, 54}), KeyChestPicture::Key, Brass)->GetGameObject();
    found->SetActive(false);
    badge->SetActive(false);

    // The flying key and its glow belong to flightParent and not to the bar, so the key can travel
    // outside the badge, with this rectangle handed on as its parent's. Its RectLayout is looked
    // up, not added, so flightParent must already have one. Hiding or destroying the returned
    // holder does not reach these two objects.
    RectLayout* parentRect = flightParent->GetComponent<RectLayout>();
    RectLayout* flying = Place(flightParent, "KeyFlying", {0.5f, 0.5f}, {0, 0}, {54, 54});
    Picture(flying, KeyChestPicture::Key, Brass);
    flying->GetGameObject()->SetActive(false);
    GameObject* fx = Place(flightParent, "KeyFX", {0.5f, 0.5f}, {0, 0}, {110, 110})->GetGameObject();
    Patch(fx, Glow, 2, 0.5f)->SetRimShare(0.f);
    fx->SetActive(false);

    UIWidgetGameplayKeyChest::Parts parts;
    parts.contentBadge = badge;
    parts.badgeUnderlay = underlay;
    parts.iconKeyHidden = hidden;
    parts.goIconKeyFound = found;
    parts.keyFx = fx;
    parts.rectParent = parentRect;
    parts.rectKeyToMove = flying;
    holder->AddComponent<UIWidgetGameplayKeyChest>()->SetParts(parts);
    return holder;
}

}  // namespace Woolvane::KeyChestTemplates
