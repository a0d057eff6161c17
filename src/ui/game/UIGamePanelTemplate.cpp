#include "ui/game/UIGamePanelTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "gameplay/modules/InputModule.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/keychest/KeyChestTemplates.h"
#include "sdk/events/PanelAnalyticsHandlers.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/game/UIWidgetAdsAvailabilitySkipLevel.h"
#include "ui/game/UIWidgetBannerInset.h"
#include "ui/game/UIWidgetContainerGameplay.h"
#include "ui/game/UIWidgetExitGameplay.h"
#include "ui/game/UIWidgetGridBarsService.h"
#include "ui/game/UIWidgetLevelNumber.h"
#include "ui/store/UIWidgetOpenStore.h"
#include "ui/store/StoreTemplate.h"
#include "ui/game/UIWidgetRestartGameplay.h"
#include "ui/game/UIWidgetRollback.h"
#include "ui/game/UIWidgetSkipLevel.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

const Color VideoYarn = UIStyle::VideoYarn;
const Color BadgeInactive = UIStyle::WaitingYarn;

constexpr float SmallButton = 96.f;
constexpr float UndoButton = 118.f;
constexpr float ButtonSpacing = 150.f;
constexpr float BadgeSize = 44.f;

// A strip of the given height along the top (top = true) or the bottom of the parent.
RectLayout* Bar(GameObject* parent, const char* name, bool top, float height) {
    const float y = top ? 1.f : 0.f;
    return Rect(parent, name, {0, y}, {1, y}, {0.5f, y}, {0, 0}, {0, height});
}

// A small round badge at the button's upper right.
GameObject* Badge(GameObject* button, const char* name, float diameter, Color yarn) {
    const float offset = diameter * 0.36f;
    GameObject* badge = Place(button, name, {0.5f, 0.5f}, {offset, offset}, {BadgeSize, BadgeSize})->GetGameObject();
    Patch(badge, yarn, 2);
    return badge;
}

// A pictogram of that size centred on the parent.
GameObject* BadgeGlyph(GameObject* parent, const char* name, KnitGlyph glyph, float size, Color ink, Color accent) {
    return Glyph(Place(parent, name, {0.5f, 0.5f}, {0, 0}, {size, size}), glyph, ink, accent)->GetGameObject();
}

// A round button of that diameter at the bar's point.
KnitButton RoundButton(GameObject* bar, const char* name, Vector2 anchor, Vector2 position, float diameter, Color yarn,
                       KnitGlyph glyph, Color ink) {
    return IconButton(Place(bar, name, anchor, position, {diameter, diameter}), glyph, yarn, ink);
}

void BuildTopBar(GameObject* safeArea, GameObject* content, UIWidgetContainerGameplay* container) {
    GameObject* bar = Bar(safeArea, "TopBar", true, UIGamePanelTemplate::TopBarHeight)->GetGameObject();

    KnitButton exit = RoundButton(bar, "ExitButton", {0, 0.5f}, {24 + SmallButton * 0.5f, 0}, SmallButton,
                                  UIStyle::Wool, KnitGlyph::Home, UIStyle::Ink);
    exit.object->AddComponent<UIWidgetExitGameplay>();
    container->SetGoButtonExit(exit.object);

    // The store: switched on and off with the level's other buttons.
    KnitButton store = RoundButton(bar, "StoreButton", {1, 0.5f}, {-24 - SmallButton * 0.5f, 0}, SmallButton,
                                   UIStyle::Wool, KnitGlyph::Store, UIStyle::Ink);
    store.object->AddComponent<UIWidgetOpenStore>();
    StoreTemplate::AddStoreButtonBadges(store.object);
    container->SetGoButtonStore(store.object);

    GameObject* level = Place(bar, "LevelNumber", {0.5f, 0.5f}, {0, 0}, {230, 76})->GetGameObject();
    Patch(level, UIStyle::Wool, 3);
    Engine::Text* text = Label(Place(level, "Text", {0.5f, 0.5f}, {0, 2}, {200, 60}), "", 34, UIStyle::Ink, true);
    auto* number = level->AddComponent<UIWidgetLevelNumber>();
    number->SetTextLevelNumber(text);

    // The key of a key level, under the level number; a found key flies there over the screen.
    KeyChestTemplates::BuildGameplayBadge(bar, {0.5f, 0.f}, {0, -34}, content);
}

void BuildRollback(GameObject* bar, UIWidgetContainerGameplay* container) {
    KnitButton undo = RoundButton(bar, "RollbackButton", {0.5f, 0.5f}, {0, 0}, UndoButton, UIStyle::Accent,
                                  KnitGlyph::Undo, UIStyle::Wool);
    undo.button->SetInteractable(false);
    container->SetGoButtonRollback(undo.object);

    GameObject* counter = Badge(undo.object, "ContentCounter", UndoButton, UIStyle::AccentDark);
    Engine::Text* count =
        Label(Place(counter, "Count", {0.5f, 0.5f}, {0, 1}, {BadgeSize, BadgeSize}), "0", 24, UIStyle::Wool, true);

    GameObject* ads = Badge(undo.object, "ContentAds", UndoButton, VideoYarn);
    GameObject* adsIcon = BadgeGlyph(ads, "AdsIcon", KnitGlyph::Video, 30, UIStyle::Wool, VideoYarn);
    GameObject* spinner = BadgeGlyph(ads, "Spinner", KnitGlyph::Spinner, 28, UIStyle::Wool, VideoYarn);
    spinner->SetActive(false);
    ads->SetActive(false);

    // The availability widget first, so that the undo widget finds it when it wakes.
    auto* availability = undo.object->AddComponent<UIWidgetAdsAvailabilityRollback>();
    availability->SetButton(undo.wrapper);
    availability->SetGoIcon(adsIcon);
    availability->SetGoSpinner(spinner);
    availability->SetUnderlay(ads->GetComponent<KnitPatchGraphic>(), VideoYarn, BadgeInactive);
    availability->SetEnabled(false);

    UIWidgetRollback::Parts parts;
    parts.buttonRollback = undo.wrapper;
    parts.textCounter = count;
    parts.contentCounter = counter;
    parts.counterUnderlay = counter->GetComponent<KnitPatchGraphic>();
    parts.contentAds = ads;
    parts.underlayActive = UIStyle::AccentDark;
    parts.underlayInactive = BadgeInactive;
    parts.colorCounterTextActive = UIStyle::Wool;
    parts.colorCounterTextInactive = UIStyle::Wool.WithAlpha(0.85f);
    undo.object->AddComponent<UIWidgetRollback>()->SetParts(parts);
}

void BuildSkipLevel(GameObject* bar) {
    GameObject* holder = Place(bar, "SkipLevel", {0.5f, 0.5f}, {0, 0}, {0, 0})->GetGameObject();
    GameObject* shown = Place(holder, "SpotShown", {0.5f, 0.5f}, {ButtonSpacing, 0}, {0, 0})->GetGameObject();
    // Off the right edge of any screen the panel is laid out for.
    GameObject* hidden = Place(holder, "SpotHidden", {0.5f, 0.5f}, {ButtonSpacing + 1200, 0}, {0, 0})->GetGameObject();

    KnitButton skip = RoundButton(holder, "SkipButton", {0.5f, 0.5f}, {ButtonSpacing, 0}, SmallButton, VideoYarn,
                                  KnitGlyph::Skip, UIStyle::Wool);
    GameObject* badge = Badge(skip.object, "VideoBadge", SmallButton, UIStyle::Wool);
    GameObject* adsIcon = BadgeGlyph(badge, "AdsIcon", KnitGlyph::Video, 30, VideoYarn, UIStyle::Wool);
    GameObject* spinner = BadgeGlyph(badge, "Spinner", KnitGlyph::Spinner, 28, VideoYarn, UIStyle::Wool);
    spinner->SetActive(false);
    skip.object->SetActive(false);

    auto* availability = holder->AddComponent<UIWidgetAdsAvailabilitySkipLevel>();
    availability->SetButton(skip.wrapper);
    availability->SetGoAdsIcon(adsIcon);
    availability->SetGoSpinner(spinner);
    availability->SetEnabled(false);
    auto* widget = holder->AddComponent<UIWidgetSkipLevel>();
    widget->SetGoContentSkip(skip.object);
    widget->SetSpots(shown, hidden);
    widget->SetButton(skip.button);
}

void BuildBottomBar(GameObject* safeArea, UIWidgetContainerGameplay* container) {
    GameObject* bar = Bar(safeArea, "BottomBar", false, UIGamePanelTemplate::BottomBarHeight)->GetGameObject();

    KnitButton restart = RoundButton(bar, "RestartButton", {0.5f, 0.5f}, {-ButtonSpacing, 0}, SmallButton,
                                     UIStyle::Wool, KnitGlyph::Restart, UIStyle::Ink);
    restart.object->AddComponent<UIWidgetRestartGameplay>();
    container->SetGoButtonRestart(restart.object);

    BuildRollback(bar, container);
    BuildSkipLevel(bar);
}

}  // namespace

GameObject* UIGamePanelTemplate::Build(GameObject* parent) {
    auto* root = GameObject::Create(ObjectName, parent);
    // Built switched off: its components wake up, with every part in place, when it first shows.
    root->SetActive(false);
    RectLayout::Ensure(*root)->StretchToParent();
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::GamePanel);
    auto* container = root->AddComponent<UIWidgetContainerGameplay>();

    GameObject* content = Stretch(root, "Content")->GetGameObject();
    GameObject* safeArea = SafeArea(content, "SafeArea");
    safeArea->AddComponent<UIWidgetBannerInset>();  // the bottom bar stands above a banner
    BuildTopBar(safeArea, content, container);
    BuildBottomBar(safeArea, container);
    auto* analytics = root->AddComponent<GamePanelAnalyticsHandler>();
    BindAnalytics(safeArea->FindChild("TopBar/ExitButton"), analytics, &GamePanelAnalyticsHandler::OnHomeClicked);
    BindAnalytics(safeArea->FindChild("TopBar/StoreButton"), analytics, &GamePanelAnalyticsHandler::OnStoreClicked);
    BindAnalytics(safeArea->FindChild("BottomBar/RollbackButton"), analytics,
                  &GamePanelAnalyticsHandler::OnStepBackClicked);

    // The blocker holds back the panel's buttons, never the level: the input module lets a press
    // through it to the manikins, so a move can start while other transfers still animate.
    GameObject* blocker = Blocker(content, "Blocker", Color::Clear())->GetGameObject();
    blocker->SetTag(std::string(InputModule::IgnoreGpInputRaycastTag));
    container->SetGoBlocker(blocker);

    // The panel shows and hides as a whole, so that its container opens input and registers
    // itself each time the panel shows, and leaves while another panel stands.
    panel->SetContent(root);
    return root;
}

GameObject* UIGamePanelTemplate::BuildGridBars(GameObject* canvas) {
    auto* root = GameObject::Create("GridBars", canvas);
    root->SetActive(false);
    RectLayout::Ensure(*root)->StretchToParent();
    GameObject* safeArea = SafeArea(root, "SafeArea");
    safeArea->AddComponent<UIWidgetBannerInset>();
    GameObject* top = Place(safeArea, "SpotTopBar", {0.5f, 1.f}, {0, -TopBarHeight}, {0, 0})->GetGameObject();
    GameObject* bottom = Place(safeArea, "SpotBottomBar", {0.5f, 0.f}, {0, BottomBarHeight}, {0, 0})->GetGameObject();
    root->AddComponent<UIWidgetGridBarsService>()->SetSpots(top, bottom);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
