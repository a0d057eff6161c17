/*
 * Turns a block kind and step into the visible look of the gift block. SetState picks the strip,
 * header, main button and message through smaller setters that can also be called alone. The text
 * setters remember their term before writing its translation, and OnChangedLanguage uses those
 * terms to write the texts again. Delayed changes run as tagged routines; the methods that show or
 * hide such an element at once stop its waiting routine first, so a late change can't undo them.
 */
#include "ui/win/UIWidgetGiftElementsController.h"

#include <nlohmann/json.hpp>

#include "engine/Localization.h"
#include "engine/Routine.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"
#include "kit/UIUtility.h"

namespace Woolvane {
namespace {

using State = GiftElementsState;
using Button = UIWidgetGiftElementsController::ButtonState;
using Message = UIWidgetGiftElementsController::GiftMessageState;

bool IsObjectKind(WinType type) {
    return type == WinType::ObjectFilling || type == WinType::ObjectFillingComplete ||
           type == WinType::ObjectFillingCompleteWithAd;
}

bool IsGiftKind(WinType type) { return type == WinType::Gift || type == WinType::GiftWithAd; }

// The handle is copied into the routine and looked up only after the wait, so an object destroyed
// meanwhile is skipped. The decline button, the percentage and the gift message use this for their
// delays.
Engine::Routine CoActivateAfter(float seconds, Engine::Handle<Engine::GameObject> object, bool active) {
    co_await Engine::WaitForSeconds{seconds};
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void UIWidgetGiftElementsController::SetParts(const Parts& p) {
    _percents = p.percents;
    _headerStripGreen = p.headerStripGreen;
    _headerStripPink = p.headerStripPink;
    _textHeader = p.textHeader;
    _mainButton = p.mainButton;
    _textButton = p.textButton;
    _mainButtonWithAd = p.mainButtonWithAd;
    _textButtonWithAd = p.textButtonWithAd;
    _additionalButton = p.additionalButton;
    _skipButton = p.skipButton;
    _giftDescriptionObj = p.giftDescriptionObj;
    _giftDescriptionText = p.giftDescriptionText;
    _moneyIcon = p.moneyIcon;
}

// A term without a translation is shown as it is, which lets ready text such as "+35" pass through
// the text setters as if it were a term.
std::string UIWidgetGiftElementsController::Translate(const std::string& term) {
    if (term.empty()) return {};
    return Engine::Localization::Translate(term).value_or(term);
}

// Kinds other than the object and gift ones leave everything as it was. For the rest the strip is
// set before the step is looked at, so a step the kind has no look for, such as GiftWithAd with
// Start, changes only the strip. ObjectFillingCompleteWithAd with Start runs as ObjectFilling and
// gets the victory header, the skip button and the percentage.
void UIWidgetGiftElementsController::SetState(WinType screenType, GiftElementsState state, int32_t option) {
    if (!IsObjectKind(screenType) && !IsGiftKind(screenType)) return;
    SetGiftStripColor(IsObjectKind(screenType) ? GiftStripColor::Green : GiftStripColor::Pink);
    // The with-ad object kind starts with the look of a filling object.
    if (screenType == WinType::ObjectFillingCompleteWithAd && state == State::Start) screenType = WinType::ObjectFilling;
    // The gift box with a video ends like the free one.
    if (screenType == WinType::GiftWithAd && state == State::End) screenType = WinType::Gift;

    switch (screenType) {
        case WinType::ObjectFilling:
            if (state != State::Start && state != State::End) return;
            SetTextHeader(_terms._localizedVictory);
            SetMainButton(Button::Skip);
            HideLoseItButton();
            ShowPercents();
            SetGiftMessage(Message::None);
            return;
        case WinType::ObjectFillingComplete:
            if (state == State::Start) {
                SetTextHeader(_terms._localizedVictory);
                SetMainButton(Button::Empty);
                HideLoseItButton();
                ShowPercents();
            } else if (state == State::Mid) {
                // This step leaves the percentage alone, so the one put up by Start isn't cut off
                // here when the get-it button comes in.
                SetTextHeader(_terms._localizedVictory);
                SetMainButton(Button::GetIt);
                HideLoseItButton();
            } else {
                SetTextHeader(_terms._localizedItemUnlocked);
                // End and SkipContinue differ only in this button: End offers Continue,
                // SkipContinue the unlabelled skip button.
                SetMainButton(state == State::End ? Button::Continue : Button::Skip);
                HideLoseItButton();
                HidePercentsInstant();
            }
            SetGiftMessage(Message::None);
            return;
        case WinType::ObjectFillingCompleteWithAd:
            if (state == State::Mid) {
                SetTextHeader(_terms._localizedVictory);
                SetMainButton(Button::GetItAd);
                ShowLoseItButtonWithDelay();
            } else if (state == State::End) {
                SetTextHeader(_terms._localizedItemUnlocked);
                SetMainButton(Button::Skip);
                HideLoseItButton();
                HidePercentsInstant();
            } else {
                // Only SkipContinue gets here, since Start was turned into ObjectFilling above.
                return;
            }
            SetGiftMessage(Message::None);
            return;
        case WinType::Gift:
            if (state == State::Mid) {
                SetTextHeader(_terms._localizedSurpriseBox);
                SetMainButton(Button::Open);
                HideLoseItButton();
                HidePercentsInstant();
                SetGiftMessage(Message::None);
            } else if (state == State::End) {
                SetMainButton(Button::Skip);
                HideLoseItButton();
                HidePercentsInstant();
                // The prize decides the texts: 0 is a rope, 1 coins, 2 undo steps. With another
                // value the button and percentage have already changed, but the header and message
                // stay as they were.
                if (option == 0) {
                    SetTextHeader(_terms._localizedNewRopes);
                    SetGiftMessage(Message::Skins);
                } else if (option == 1) {
                    SetTextHeader(_terms._localizedBoost);
                    SetGiftMessage(Message::Money);
                } else if (option == 2) {
                    SetTextHeader(_terms._localizedBoost);
                    SetGiftMessage(Message::Steps);
                }
            }
            return;
        case WinType::GiftWithAd:
            if (state != State::Mid) return;
            SetTextHeader(_terms._localizedSurpriseBox);
            SetMainButton(Button::OpenAd);
            // Hiding first ends a delay left from an earlier state and keeps the decline button
            // off until the new delay has run.
            HideLoseItButton();
            ShowLoseItButtonWithDelay();
            HidePercentsInstant();
            SetGiftMessage(Message::None);
            return;
        default:
            return;
    }
}

void UIWidgetGiftElementsController::SetGiftStripColor(GiftStripColor color) {
    SetActive(_headerStripGreen, color == GiftStripColor::Green);
    SetActive(_headerStripPink, color == GiftStripColor::Pink);
}

void UIWidgetGiftElementsController::SetTextHeader(const std::string& term) {
    _currentLocalizedStringHeader = term;
    if (Engine::Text* text = _textHeader.Get()) text->SetText(Translate(term));
}

void UIWidgetGiftElementsController::ShowButton(const Engine::Handle<Engine::Button>& button, bool status,
                                                float duration) {
    if (Engine::Button* b = button.Get()) UIUtility::ShowButtonWithTween(*b, status, duration, _buttonCurve);
}

// Of the plain, with-ad and skip buttons at most one is asked to show, and Empty shows none.
// Labels not in use are emptied too, so a language change writes nothing visible into them.
// OpenAd, for example, clears the plain label, hides the plain button with duration 0 and brings
// in the with-ad button over 0.4 s.
void UIWidgetGiftElementsController::SetMainButton(ButtonState state) {
    const std::string& none = {};
    switch (state) {
        case Button::Empty:
            SetTextButton(none);
            ShowButton(_mainButton, false, 0);
            SetTextButtonWithAd(none);
            ShowButton(_mainButtonWithAd, false, 0);
            break;
        case Button::GetIt:
            SetTextButton(_terms._localizedGetIt);
            ShowButton(_mainButton, true, ButtonShowSeconds);
            SetTextButtonWithAd(none);
            ShowButton(_mainButtonWithAd, false, ButtonShowSeconds);
            break;
        case Button::GetItAd:
        case Button::OpenAd:
            SetTextButton(none);
            ShowButton(_mainButton, false, 0);
            SetTextButtonWithAd(state == Button::GetItAd ? _terms._localizedGetIt : _terms._localizedOpen);
            ShowButton(_mainButtonWithAd, true, ButtonShowSeconds);
            break;
        case Button::Open:
        case Button::Continue:
            SetTextButton(state == Button::Open ? _terms._localizedOpen : _terms._localizedContinue);
            ShowButton(_mainButton, true, ButtonShowSeconds);
            SetTextButtonWithAd(none);
            ShowButton(_mainButtonWithAd, false, 0);
            break;
        case Button::Skip:
            SetTextButton(none);
            ShowButton(_mainButton, false, 0);
            SetTextButtonWithAd(none);
            ShowButton(_mainButtonWithAd, false, 0);
            ShowButton(_skipButton, true, 0);
            // Returning here passes over the shared last line, which would hide the skip button
            // just shown.
            return;
    }
    ShowButton(_skipButton, false, 0);
}

void UIWidgetGiftElementsController::HideLoseItButton() {
    // Without the stop, a decline button still waiting for its delay would come up after this
    // hide.
    Engine::Routines::Stop(TagSkipAd);
    SetActive(_additionalButton, false);
}

void UIWidgetGiftElementsController::ShowLoseItButtonWithDelay() {
    Engine::Routines::Start(CoActivateAfter(_settings.SkipAdDelay, _additionalButton, true), TagSkipAd);
}

void UIWidgetGiftElementsController::ShowPercents() {
    // A hide still waiting from HidePercentsWithDelay would otherwise take the percentage away
    // after it is shown again.
    Engine::Routines::Stop(TagPercents);
    SetActive(_percents, true);
}

void UIWidgetGiftElementsController::HidePercentsInstant() {
    Engine::Routines::Stop(TagPercents);
    SetActive(_percents, false);
}

// Leaves the percentage as it is until the delay is over; ShowPercents or HidePercentsInstant
// called before then cancels the hide.
void UIWidgetGiftElementsController::HidePercentsWithDelay() {
    Engine::Routines::Start(CoActivateAfter(_settings.HidePercentsDelay, _percents, false), TagPercents);
}

// The text and the coin icon are set at once, but _giftDescriptionObj is switched on only after
// GiftMessageDelay. None returns early, so no delayed show follows its hide.
void UIWidgetGiftElementsController::SetGiftMessage(GiftMessageState state) {
    switch (state) {
        case Message::None:
            SetTextGiftDescription({});
            SetActive(_moneyIcon, false);
            HideGiftMessage();
            return;
        case Message::Skins:
            SetTextGiftDescription(_terms._localizedNewRope);
            SetActive(_moneyIcon, false);
            break;
        case Message::Money:
            // With the default amount of 35 this makes "+35". The finished text is remembered in
            // place of a term, so a later change of MoneyInGift doesn't alter it until the message
            // is set again.
            SetTextGiftDescription(LocalizationUtility::Format("+{0}", {std::to_string(_settings.MoneyInGift)}));
            SetActive(_moneyIcon, true);
            break;
        case Message::Steps:
            // The term goes in without its number; DescriptionText fills that in, both here and on
            // a language change.
            SetTextGiftDescription(_terms._localizedStepsBackParam);
            SetActive(_moneyIcon, false);
            break;
    }
    ShowGiftMessageWithDelay();
}

void UIWidgetGiftElementsController::ShowGiftMessageWithDelay() {
    Engine::Routines::Start(CoActivateAfter(_settings.GiftMessageDelay, _giftDescriptionObj, true), TagGiftMessage);
}

void UIWidgetGiftElementsController::HideGiftMessage() {
    Engine::Routines::Stop(TagGiftMessage);
    SetActive(_giftDescriptionObj, false);
}

void UIWidgetGiftElementsController::SetTextButton(const std::string& term) {
    _currentLocalizedStringButton = term;
    if (Engine::Text* text = _textButton.Get()) text->SetText(Translate(term));
}

void UIWidgetGiftElementsController::SetTextButtonWithAd(const std::string& term) {
    _currentLocalizedStringButtonWithAd = term;
    if (Engine::Text* text = _textButtonWithAd.Get()) text->SetText(Translate(term));
}

// The undo-steps message is recognised by its translated text, so another term with the same
// translation gets the number too. With RollbacksBonus 5, a translation "{0} steps" becomes "5
// steps"; texts that don't match are returned unchanged.
std::string UIWidgetGiftElementsController::DescriptionText(const std::string& term) const {
    const std::string translated = Translate(term);
    if (!term.empty() && translated == Translate(_terms._localizedStepsBackParam))
        return LocalizationUtility::Format(translated, {std::to_string(_settings.RollbacksBonus)});
    return translated;
}

void UIWidgetGiftElementsController::SetTextGiftDescription(const std::string& term) {
    _currentLocalizedStringGiftDescription = term;
    if (Engine::Text* text = _giftDescriptionText.Get()) text->SetText(DescriptionText(term));
}

// Changes neither the label nor the other buttons, so the caller has to keep two of them from
// showing together.
void UIWidgetGiftElementsController::SetMainButtonActive(bool status, float duration) {
    ShowButton(_mainButton, status, duration);
}

void UIWidgetGiftElementsController::SetMainButtonWithAdActive(bool status, float duration) {
    ShowButton(_mainButtonWithAd, status, duration);
}

void UIWidgetGiftElementsController::SetSkipButtonActive(bool status) { ShowButton(_skipButton, status, 0); }

// Stops the three waiting changes and leaves what is on screen as it stands; no starting look is
// brought back.
void UIWidgetGiftElementsController::CancelAndResetProcesses() {
    Engine::Routines::Stop(TagSkipAd);
    Engine::Routines::Stop(TagPercents);
    Engine::Routines::Stop(TagGiftMessage);
}

// The description goes through DescriptionText rather than Translate, or the undo-steps message
// would show its bare "{0}" after the change.
void UIWidgetGiftElementsController::OnChangedLanguage() {
    if (Engine::Text* text = _textHeader.Get()) text->SetText(Translate(_currentLocalizedStringHeader));
    if (Engine::Text* text = _textButton.Get()) text->SetText(Translate(_currentLocalizedStringButton));
    if (Engine::Text* text = _textButtonWithAd.Get()) text->SetText(Translate(_currentLocalizedStringButtonWithAd));
    if (Engine::Text* text = _giftDescriptionText.Get())
        text->SetText(DescriptionText(_currentLocalizedStringGiftDescription));
}

void UIWidgetGiftElementsController::OnEnable() {
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

// Pairs with OnEnable, so the handler is registered only while the component is enabled.
void UIWidgetGiftElementsController::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

// The waiting routines were started by tag through Engine::Routines, not on this component, so
// they are ended here by tag as well.
void UIWidgetGiftElementsController::OnDestroy() { CancelAndResetProcesses(); }

void UIWidgetGiftElementsController::Handle(const Localization::MessageLanguageChanged&) { OnChangedLanguage(); }

void UIWidgetGiftElementsController::DumpFields(nlohmann::json& fields) const {
    // The terms are written, not the translated texts, so these values don't follow the language.
    fields["header"] = _currentLocalizedStringHeader;
    fields["button"] = _currentLocalizedStringButton;
    fields["buttonWithAd"] = _currentLocalizedStringButtonWithAd;
    fields["description"] = _currentLocalizedStringGiftDescription;
}

}  // namespace Woolvane
