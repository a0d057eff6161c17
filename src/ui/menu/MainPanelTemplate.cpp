#include "ui/menu/MainPanelTemplate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Font.h"
#include "engine/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/PanelId.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/challenges/UIWidgetAvailableChallengeNotification.h"
#include "meta/newchallenges/UIWidgetNewChallengeGameplay.h"
#include "meta/dailybonus/UIWidgetAvailableDailyBonusNotification.h"
#include "kit/AddLocalizationResources.h"
#include "meta/localization/LanguageDropdown.h"
#include "meta/localization/ToggleLocalizationContainer.h"
#include "sdk/events/PanelAnalyticsHandlers.h"
#include "ui/menu/LoadingCatGraphic.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "meta/metaknit/UIWidgetCurrencyRopesNotification.h"
#include "meta/metaknit/UIWidgetCurrencyRopesValue.h"
#include "meta/metaknit/MetaSuitLockRenderer.h"
#include "meta/metaknit/MetaSuitTemplates.h"
#include "meta/metaknit/UIWidgetMetaSuitsCarousel.h"
#include "ui/menu/UIWidgetEnterMetaKnit.h"
#include "ui/menu/UIWidgetMainPanel.h"
#include "ui/menu/UIWidgetMetaKnitBeginGameplay.h"
#include "ui/menu/UIWidgetOpenSettingsPopup.h"
#include "ui/store/UIWidgetOpenStore.h"
#include "ui/store/StoreTemplate.h"
#include "ui/menu/UIWidgetSettingsPopup.h"
#include "ui/menu/UIWidgetSettingsSwitchToggleSound.h"
#include "ui/menu/UIWidgetSettingsSwitchToggleVibro.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
namespace M = UIKnitParts;

constexpr Color SwitchOn{0.42f, 0.72f, 0.48f, 1.f};
constexpr Color ChallengeYarn{0.55f, 0.47f, 0.78f, 1.f};
constexpr Color DailyYarn{0.98f, 0.72f, 0.33f, 1.f};
constexpr Color KnitYarn{0.4f, 0.66f, 0.78f, 1.f};
constexpr Color LinkYarn{0.96f, 0.87f, 0.8f, 1.f};
constexpr Vector2 FeatureButtonSize{96.f, 96.f};
// The cat's room: above the play button, below the title.
constexpr float CatBottom = 240.f;
constexpr float CatTop = 220.f;
// The carousel's suits stand in the world a little above the screen's middle, small enough to
// clear the buttons on both edges; its arrows and the fill below them, over the play button.
constexpr Engine::Vector3 CarouselSuitsPosition{0.f, 0.16f, 0.f};
constexpr float CarouselSuitsScale = 0.64f;
constexpr float CarouselRowY = 282.f;

// A round feature button with its caption under it, standing on the right or left edge.
GameObject* FeatureButton(GameObject* parent, const std::string& name, const std::string& captionTerm, KnitGlyph glyph,
                          Color yarn, Vector2 anchor, Vector2 position, std::function<void()> onClick) {
    RectLayout* slot = M::At(parent, name, anchor, position, {FeatureButtonSize.x + 24.f, FeatureButtonSize.y + 34.f});
    RectLayout* button = M::At(slot->GetGameObject(), "Button", {0.5f, 1.f}, {0, 0}, FeatureButtonSize);
    M::IconButton(button, glyph, yarn, UIStyle::Wool, std::move(onClick));
    M::Localize(M::Label(M::At(slot->GetGameObject(), "Caption", {0.5f, 0.f}, {0, 0}, {FeatureButtonSize.x + 24.f, 32.f}),
                         "", 22, UIStyle::Wool, true),
                captionTerm);
    return slot->GetGameObject();
}

// The red dot of a feature button's badge, switched off.
GameObject* BadgeDot(GameObject* button) {
    RectLayout* dot = M::Place(button, "Badge", {1.f, 1.f}, {-10, -10}, {30, 30});
    auto* image = dot->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(UIStyle::Accent);
    image->SetCornerRadius(15);
    image->SetRaycastTarget(false);
    auto* rim = M::Place(dot->GetGameObject(), "Dot", {0.5f, 0.5f}, {0, 0}, {16, 16})->GetGameObject()->AddComponent<Engine::UIImage>();
    rim->SetColor(UIStyle::Wool);
    rim->SetCornerRadius(8);
    rim->SetRaycastTarget(false);
    dot->GetGameObject()->SetActive(false);
    return dot->GetGameObject();
}

std::function<void()> OpenPanel(PanelId id) {
    return [id] { UI::TryOpen(id); };
}

// A round knitted arrow of the carousel: no click sound of its own, the slide plays the swoosh.
Engine::Button* ArrowButton(GameObject* parent, const std::string& name, const char* arrow, float x,
                            std::function<void()> onClick) {
    RectLayout* rect = M::Place(parent, name, {0.5f, 0.f}, {x, CarouselRowY}, {76, 76});
    GameObject* object = rect->GetGameObject();
    auto* patch = object->AddComponent<KnitPatchGraphic>();
    patch->SetColor(UIStyle::Wool);
    patch->SetRows(3);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(patch);
    auto* wrapper = object->AddComponent<UIWidgetButtonWrapper>();
    wrapper->Setup(button);
    M::OnClick(wrapper, std::move(onClick));
    object->AddComponent<Engine::CanvasGroup>();
    M::Label(M::Rect(object, "Arrow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {0, 0}), arrow, 48, UIStyle::Ink, true);
    return button;
}

// The world part of the carousel: two suit containers taken in turn, so that one suit slides out
// while the next slides in. It stands at the scene's root, beside the level.
std::vector<GameObject*> BuildCarouselContainers(GameObject* uiParent) {
    GameObject* root = uiParent;
    while (root && root->Parent()) root = root->Parent();
    if (root && root->GetComponent<Engine::Canvas>()) root = nullptr;  // a canvas of its own: the scene's root
    GameObject* suits = GameObject::Create("MainPanelSuits", root);
    suits->GetTransform().SetLocalPosition(CarouselSuitsPosition);
    std::vector<GameObject*> containers;
    for (const char* name : {"SuitContainer0", "SuitContainer1"}) {
        GameObject* container = GameObject::Create(name, suits);
        container->GetTransform().SetLocalScale({CarouselSuitsScale, CarouselSuitsScale, 1.f});
        containers.push_back(container);
    }
    return containers;
}

GameObject* BuildLock(GameObject* parent) {
    GameObject* lock = GameObject::Create("Lock", parent);
    lock->AddComponent<MetaSuitLockRenderer>()->SetSortingOrder(60);
    return lock;
}

// The carousel over the yarn cat's room: the arrows with the fill between them, and what shows
// once every suit is knitted.
GameObject* BuildCarousel(GameObject* safe, GameObject* panelParent, GameObject* knit, GameObject* ropesValue,
                          GameObject* ropesNotification) {
    GameObject* object = M::Stretch(safe, "SuitsCarousel")->GetGameObject();
    auto* carousel = object->AddComponent<UIWidgetMetaSuitsCarousel>();
    UIWidgetMetaSuitsCarousel::Parts parts;
    parts.buttonPrevious = ArrowButton(object, "PreviousButton", "<", -128,
                                       M::Call(carousel, &UIWidgetMetaSuitsCarousel::OnClickedPrevious));
    parts.buttonNext =
        ArrowButton(object, "NextButton", ">", 128, M::Call(carousel, &UIWidgetMetaSuitsCarousel::OnClickedNext));
    // The fill in bold ink between the arrows (it shows only for a suit begun or finished).
    parts.textFillPercent = M::Label(M::Place(object, "FillPercent", {0.5f, 0.f}, {0, CarouselRowY}, {150, 64}), "0%", 44,
                                     UIStyle::Ink, true);
    // Above the finished collection, the arrows kept free below it.
    GameObject* done = M::Place(object, "NoSuitContent", {0.5f, 0.f}, {0, CarouselRowY + 352}, {400, 64})->GetGameObject();
    M::Patch(done, UIStyle::GreenYarn, 2);
    M::Localize(M::Label(M::Stretch(done, "Text"), "Everything is knitted!", 32, UIStyle::Wool, true), "KNIT_ALL_DONE");
    done->SetActive(false);
    parts.goContentNoSuit = done;
    parts.trSuitContainers = BuildCarouselContainers(panelParent);
    parts.prefabLock = &BuildLock;
    parts.prefabNoSuit = [](GameObject* parent) {
        return MetaSuitTemplates::BuildCollection(MetaSuitTemplates::GameSuits(), parent);
    };
    GameObject* knitButton = knit->FindChild("Button");
    knitButton->AddComponent<Engine::CanvasGroup>();
    parts.buttonKnit = knitButton->GetComponent<UIWidgetButtonWrapper>();
    parts.goKnitNotificationContainer = ropesNotification;
    parts.goCurrencyRopesContainer = ropesValue;
    carousel->SetParts(std::move(parts));
    object->SetActive(false);  // the main panel's widget shows it once the knitting mode is there
    return object;
}

// The sliding switch at the right end of a settings row.
template <class Kind>
void BuildSwitch(GameObject* row) {
    RectLayout* root = M::At(row, "Switch", {1.f, 0.5f}, {0, 0}, {124, 60});
    GameObject* object = root->GetGameObject();
    auto* hit = object->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    auto pill = [&](const char* name, Color color) {
        auto* image = M::Stretch(object, name)->GetGameObject()->AddComponent<Engine::UIImage>();
        image->SetColor(color);
        image->SetCornerRadius(30);
        image->SetRaycastTarget(false);
        return image;
    };
    pill("Rim", UIStyle::Ink);
    RectLayout* inner = M::Rect(object, "Track", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
    auto* off = inner->GetGameObject()->AddComponent<Engine::UIImage>();
    off->SetColor(UIStyle::Stitch);
    off->SetCornerRadius(26);
    off->SetRaycastTarget(false);
    auto* on = M::Stretch(inner->GetGameObject(), "On")->GetGameObject()->AddComponent<Engine::UIImage>();
    on->SetColor(SwitchOn);
    on->SetCornerRadius(26);
    on->SetRaycastTarget(false);
    Engine::Text* onText = M::Localize(
        M::Label(M::At(object, "OnText", {0.3f, 0.5f}, {0, 1}, {56, 40}), "ON", 20, UIStyle::Wool, true), "SWITCH_ON");
    Engine::Text* offText = M::Localize(
        M::Label(M::At(object, "OffText", {0.7f, 0.5f}, {0, 1}, {56, 40}), "OFF", 20, UIStyle::InkSoft, true),
        "SWITCH_OFF");
    RectLayout* knob = M::At(object, "Knob", {0.5f, 0.5f}, {-32, 0}, {48, 48});
    knob->SetPivot({0.5f, 0.5f});
    auto* knobImage = knob->GetGameObject()->AddComponent<Engine::UIImage>();
    knobImage->SetColor(UIStyle::Wool);
    knobImage->SetCornerRadius(24);
    knobImage->SetRaycastTarget(false);
    auto* toggle = object->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(hit);
    UIWidgetSettingsSwitchToggle::Parts parts;
    parts.handle = knob;
    parts.toggle = toggle;
    parts.disabledImage = off;
    parts.enabledImage = on;
    parts.enabledText = onText;
    parts.disabledText = offText;
    object->AddComponent<Kind>()->SetParts(parts);
}

GameObject* SettingsRow(GameObject* card, const std::string& name, float y, KnitGlyph glyph, const std::string& text,
                        const char* term, Engine::Text** label) {
    RectLayout* row = M::At(card, name, {0.5f, 1.f}, {0, y}, {380, 80});
    GameObject* object = row->GetGameObject();
    auto* chip = M::Stretch(object, "Chip")->GetGameObject()->AddComponent<Engine::UIImage>();
    chip->SetColor(UIStyle::Stitch.WithAlpha(0.35f));
    chip->SetCornerRadius(40);
    chip->SetRaycastTarget(false);
    M::Glyph(M::At(object, "Icon", {0.f, 0.5f}, {14, 0}, {52, 52}), glyph, UIStyle::Ink);
    // Between the icon and the switch.
    Engine::Text* caption = M::Label(M::Rect(object, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-37, 0}, {-226, 0}), text, 28,
                                     UIStyle::Ink, true, Engine::TextAnchor::MiddleLeft);
    if (term) M::Localize(caption, term);
    if (label) *label = caption;
    // The switch stands a little in from the row's right end.
    RectLayout* end = M::Rect(object, "End", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-12, 0}, {-24, 0});
    return end->GetGameObject();
}

// The font of a language's own name: its script's title font (the one the term "FONT_TMP"
// names in that language), else the title font.
std::string LanguageNameFont(const std::string& language) {
    const std::string font = Engine::Localization::TranslateIn(AddLocalizationResources::FontTerm, language).value_or("");
    const std::string title = font + UIStyle::TitleSuffix;
    if (!font.empty() && Engine::Fonts::Exists(title)) return title;
    return font.empty() || !Engine::Fonts::Exists(font) ? UIStyle::FontTitle : font;
}

// The language row: its button shows the current language by its own name and opens the list of
// the game's languages over the card, each by its own name, a check on the current one. A choice
// (or a tap beside the list) closes the list.
void BuildLanguageSelector(GameObject* card, GameObject* safe) {
    Engine::Text* caption = nullptr;
    GameObject* end = SettingsRow(card, "LanguageRow", -296, KnitGlyph::Globe, "Language", "LANGUAGE", &caption);
    // The caption keeps clear of the button, which is wider than a switch.
    RectLayout* captionRect = caption->GetGameObject()->GetComponent<RectLayout>();
    captionRect->SetAnchoredPosition({-49, 0});
    captionRect->SetSizeDelta({-250, 0});
    GameObject* selector = M::Stretch(end, "Selector")->GetGameObject();
    auto* container = selector->AddComponent<ToggleLocalizationContainer>();
    auto* dropDown = selector->AddComponent<LanguageDropdown>();
    M::KnitButton current = M::PillButton(M::At(end, "LanguageButton", {1.f, 0.5f}, {0, 0}, {140, 60}), "English",
                                          UIStyle::Wool, UIStyle::Ink, 24, M::Call(container, &ToggleLocalizationContainer::Toggle));
    M::Localize(current.label, "LANGUAGE_NAME");

    GameObject* list = M::Stretch(safe, "LanguageList")->GetGameObject();
    // A tap beside the list closes it.
    auto* beside = M::Stretch(list, "Dismiss")->GetGameObject();
    auto* besideImage = beside->AddComponent<Engine::UIImage>();
    besideImage->SetColor(UIStyle::Backdrop);
    auto* besideButton = beside->AddComponent<Engine::Button>();
    besideButton->SetTargetGraphic(besideImage);
    M::OnClick(M::WrapButton(besideButton), M::Call(container, &ToggleLocalizationContainer::Hide));

    const std::vector<std::string> languages = Engine::Localization::EnabledLanguageNames();
    constexpr float OptionStep = 64.f;
    const float height = OptionStep * static_cast<float>(languages.size()) + 116.f;
    GameObject* listCard = M::Card(list, "Card", {0, 0}, {380, height})->GetGameObject();
    M::Localize(M::Label(M::At(listCard, "Title", {0.5f, 1.f}, {0, -22}, {300, 52}), "Language", 34, UIStyle::Ink, true),
                "LANGUAGE");
    std::vector<LanguageDropdown::Option> options;
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string& language = languages[i];
        RectLayout* rect =
            M::At(listCard, "Option_" + std::to_string(i), {0.5f, 1.f}, {0, -86.f - OptionStep * static_cast<float>(i)}, {320, 56});
        M::KnitButton option = M::PillButton(rect, Engine::Localization::TranslateIn("LANGUAGE_NAME", language).value_or(language),
                                             UIStyle::Stitch, UIStyle::Ink, 26,
                                             M::Call(container, &ToggleLocalizationContainer::Hide));
        option.label->SetFontName(LanguageNameFont(language));
        GameObject* mark = M::At(option.object, "Mark", {1.f, 0.5f}, {-14, 0}, {40, 40})->GetGameObject();
        M::Glyph(mark->GetComponent<RectLayout>(), KnitGlyph::Check, UIStyle::GreenYarn);
        options.push_back({option.button, mark});
    }
    dropDown->SetOptions(options);
    container->Setup(list, dropDown);
}

void BuildSettingsPopup(GameObject* parent) {
    GameObject* root = M::Stretch(parent, "SettingsPopup")->GetGameObject();
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    M::Blocker(content, "Backdrop", UIStyle::Backdrop);
    GameObject* safe = M::SafeArea(content, "SafeArea");
    GameObject* card = M::Card(safe, "Card", {0, 0}, {440, 520})->GetGameObject();
    auto* popup = root->AddComponent<UIWidgetSettingsPopup>();

    M::Localize(M::Label(M::At(card, "Title", {0.5f, 1.f}, {0, -34}, {300, 64}), "Settings", 42, UIStyle::Ink, true),
                "SETTINGS");
    M::IconButton(M::At(card, "CloseButton", {1.f, 1.f}, {18, 18}, {72, 72}), KnitGlyph::Close, UIStyle::Accent,
                  UIStyle::Wool, M::Call(popup, &UIWidgetSettingsPopup::OnCloseButtonClicked));

    BuildSwitch<UIWidgetSettingsSwitchToggleSound>(
        SettingsRow(card, "SoundRow", -116, KnitGlyph::Sound, "Sound", "SOUND", nullptr));
    Engine::Text* vibroText = nullptr;
    BuildSwitch<UIWidgetSettingsSwitchToggleVibro>(
        SettingsRow(card, "VibrationRow", -206, KnitGlyph::Vibration, UIWidgetSettingsPopup::VibroTextDefault, nullptr,
                    &vibroText));

    // The privacy-settings row only stands where a consent form can be shown; the links keep
    // the bottom of the card.
    BuildLanguageSelector(card, safe);

    GameObject* buttons = M::At(card, "ButtonsContent", {0.5f, 1.f}, {0, -374}, {380, 60})->GetGameObject();
    RectLayout* privacy = M::Stretch(buttons, "PrivacySettingsButton");
    M::Localize(M::PillButton(privacy, "Privacy settings", UIStyle::InkSoft, UIStyle::Wool, 24,
                              M::Call(popup, &UIWidgetSettingsPopup::OnClickedPrivacySettings))
                    .label,
                "PRIVACY_SETTINGS");
    M::Localize(M::PillButton(M::At(card, "PrivacyPolicyButton", {0.5f, 0.f}, {-96, 28}, {184, 56}), "Privacy Policy",
                              LinkYarn, UIStyle::AccentDark, 20,
                              M::Call(popup, &UIWidgetSettingsPopup::OpenPrivacyPolicyLink))
                    .label,
                "PRIVACY_POLICY_LINK");
    M::Localize(M::PillButton(M::At(card, "TermsOfUseButton", {0.5f, 0.f}, {96, 28}, {184, 56}), "Terms of Use",
                              LinkYarn, UIStyle::AccentDark, 20, M::Call(popup, &UIWidgetSettingsPopup::OpenTermsOfUseLink))
                    .label,
                "TERMS_OF_USE_LINK");

    popup->SetContent(content);
    popup->SetButtonsContent(buttons);
    popup->SetPrivacySettings(privacy->GetGameObject());
    popup->SetVibroText(vibroText, "VIBRATION");
}

}  // namespace

GameObject* MainPanelTemplate::Build(GameObject* parent) {
    GameObject* root = M::Stretch(parent, ObjectName)->GetGameObject();
    root->SetActive(false);  // the widgets wake with their parts in place; the panel manager shows it
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::MainPanel);
    GameObject* content = root;  // shown and hidden whole
    panel->SetContent(content);
    GameObject* safe = M::SafeArea(content, "SafeArea");

    auto* settings = M::At(safe, "SettingsButton", {0.f, 1.f}, {20, -20}, {84, 84})->GetGameObject();
    auto* openSettings = settings->AddComponent<UIWidgetOpenSettingsPopup>();
    M::IconButton(settings->GetComponent<RectLayout>(), KnitGlyph::Settings, UIStyle::Wool, UIStyle::Ink,
                  M::Call(openSettings, &UIWidgetOpenSettingsPopup::OnClicked));

    // The store, mirroring the settings button.
    GameObject* store = M::At(safe, "StoreButton", {1.f, 1.f}, {-20, -20}, {84, 84})->GetGameObject();
    M::IconButton(store->GetComponent<RectLayout>(), KnitGlyph::Store, UIStyle::Wool, UIStyle::Ink);
    store->AddComponent<UIWidgetOpenStore>();
    StoreTemplate::AddStoreButtonBadges(store);

    // The title with a stitched shadow.
    RectLayout* title = M::At(safe, "Title", {0.5f, 1.f}, {0, -80}, {480, 130});
    M::Label(M::At(title->GetGameObject(), "Shadow", {0.5f, 0.5f}, {3, -6}, {480, 130}), "Woolvane", 84, UIStyle::Ink,
             true);
    M::Label(M::At(title->GetGameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {480, 130}), "Woolvane", 84, UIStyle::Wool, true);

    // The yarn cat keeps the player company between the title and the play button (it keeps
    // itself square, so a wide screen shows it smaller).
    GameObject* cat = M::Rect(safe, "Cat", {0.5f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {0, (CatBottom - CatTop) * 0.5f},
            {340, -(CatBottom + CatTop)})
        ->GetGameObject();
    cat->AddComponent<LoadingCatGraphic>();

    // The ladder stands over the knitting button, on the other side from the challenges (the
    // new-challenge mode shows both).
    GameObject* newChallenges = FeatureButton(safe, "NewChallengesButton", "NEW_CHALLENGES", KnitGlyph::Star, UIStyle::Accent,
                                              {0.f, 0.5f}, {14, 150}, OpenPanel(PanelId::NewChallengesPanel));
    GameObject* challenges = FeatureButton(safe, "ChallengesButton", "CHALLENGES", KnitGlyph::Star, ChallengeYarn,
                                           {1.f, 0.5f}, {-14, 150}, OpenPanel(PanelId::ChallengesPanel));
    GameObject* daily = FeatureButton(safe, "DailyBonusButton", "DAILY", KnitGlyph::Star, DailyYarn, {1.f, 0.5f},
                                      {-14, 0}, OpenPanel(PanelId::DailyBonusesPanel));
    // A red dot on the button's corner while today's bonus waits, and while a challenge has
    // unlocked since the challenges were last looked at.
    daily->AddComponent<UIWidgetAvailableDailyBonusNotification>()->SetGoIndicator(BadgeDot(daily->FindChild("Button")));
    challenges->AddComponent<UIWidgetAvailableChallengeNotification>()->SetGoIndicator(
        BadgeDot(challenges->FindChild("Button")));
    // And on the ladder's, once a lock has ended unseen.
    newChallenges->AddComponent<UIWidgetAvailableNewChallengeNotification>()->SetGoIndicator(
        BadgeDot(newChallenges->FindChild("Button")));

    const KnitGlyph play = KnitGlyph::Play;
    RectLayout* playRect = M::At(safe, "PlayButton", {0.5f, 0.f}, {0, 110}, {320, 120});
    auto* begin = playRect->GetGameObject()->AddComponent<UIWidgetMetaKnitBeginGameplay>();
    const M::KnitButton playButton = M::PillButton(playRect, "Play", UIStyle::Accent, UIStyle::Wool, 56, nullptr, &play);
    M::Localize(playButton.label, "PLAY");
    begin->SetButton(playButton.wrapper);

    // The tutorial dims everything but the knitting button, which stands over it.
    auto* overlay = M::Stretch(content, "TutorialOverlay")->GetGameObject()->AddComponent<Engine::UIImage>();
    overlay->SetColor(Color(0.08f, 0.06f, 0.12f, 0.f));
    overlay->GetGameObject()->SetActive(false);
    GameObject* front = M::SafeArea(content, "SafeAreaFront");
    GameObject* knit = FeatureButton(front, "KnitButton", "KNIT", KnitGlyph::Plus, KnitYarn, {0.f, 0.5f}, {14, 0}, nullptr);
    auto* enterKnit = knit->AddComponent<UIWidgetEnterMetaKnit>();
    M::OnClick(knit->FindChild("Button")->GetComponent<UIWidgetButtonWrapper>(),
               M::Call(enterKnit, &UIWidgetEnterMetaKnit::OnClicked));
    // The coil's ropes under the knitting button, and a badge on it once the coil is half full.
    RectLayout* ropesValue = M::At(knit, "CurrencyRopes", {0.5f, 0.f}, {0, -38}, {124, 36});
    M::Patch(ropesValue->GetGameObject(), UIStyle::Wool, 2);
    M::Glyph(M::Place(ropesValue->GetGameObject(), "Yarn", {0.f, 0.5f}, {20, 0}, {28, 28}), KnitGlyph::Yarn,
             DailyYarn, UIStyle::AccentDark);
    knit->AddComponent<UIWidgetCurrencyRopesValue>()->SetText(M::Label(
        M::Rect(ropesValue->GetGameObject(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {13, 0}, {-30, 0}), "0/120", 22,
        UIStyle::Ink, true));
    // The badge's container is the carousel's to show (a suit being knitted), the badge the coil's.
    GameObject* badgeContainer = M::Stretch(knit->FindChild("Button"), "RopesNotification")->GetGameObject();
    GameObject* ropesBadge = M::Place(badgeContainer, "RopesBadge", {1.f, 1.f}, {-8, -8}, {32, 32})->GetGameObject();
    M::Patch(ropesBadge, UIStyle::Accent, 1);
    M::Label(M::Stretch(ropesBadge, "Mark"), "!", 24, UIStyle::Wool, true);
    knit->AddComponent<UIWidgetCurrencyRopesNotification>()->SetBadge(ropesBadge);
    GameObject* carousel = BuildCarousel(safe, parent, knit, ropesValue->GetGameObject(), badgeContainer);

    BuildSettingsPopup(content);

    auto* analytics = root->AddComponent<MainPanelAnalyticsHandler>();
    BindAnalytics(settings, analytics, &MainPanelAnalyticsHandler::OnSettingsClicked);
    BindAnalytics(store, analytics, &MainPanelAnalyticsHandler::OnStoreClicked);
    BindAnalytics(challenges->FindChild("Button"), analytics, &MainPanelAnalyticsHandler::OnChallengeClicked);
    BindAnalytics(daily->FindChild("Button"), analytics, &MainPanelAnalyticsHandler::OnDailyBonusClicked);
    BindAnalytics(playRect->GetGameObject(), analytics, &MainPanelAnalyticsHandler::OnPlayClicked);
    BindAnalytics(knit->FindChild("Button"), analytics, &MainPanelAnalyticsHandler::OnMetaClicked);

    UIWidgetMainPanel::Parts parts;
    parts.dailyBonusButton = daily;
    parts.challengesButton = challenges;
    parts.newChallengesButton = newChallenges;
    parts.knitButton = knit;
    parts.cat = cat;
    parts.carousel = carousel;
    parts.tutorialOverlay = overlay;
    parts.buttonKnitTutorialSpot = knit->FindChild("Button")->GetComponent<RectLayout>();
    root->AddComponent<UIWidgetMainPanel>()->SetParts(parts);
    return root;
}

}  // namespace Woolvane
