/*
 * Builds the consent card from placeholder widgets and turns a button click into a decision. Show
 * stores the callback and creates the view; a click goes to Close, which removes the view, reports
 * the choice to ConsentPlatform::CloseForm and passes its result to the callback. The _view handle
 * marks whether the form is open, and both Show and Close test it first.
 */
#include "platform/consent/ConsentForm.h"

#include "engine/CallSink.h"
#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "platform/PlaceholderUi.h"

namespace Platform::Consent {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(ConsentPlatform::Vendor));
    return sink;
}

}  // namespace

ConsentForm::~ConsentForm() {
    // Destroying an open form removes its view without making a choice: neither CloseForm nor the
    // callback is called.
    if (Engine::GameObject* view = _view.Get()) Engine::GameObject::Destroy(view);
}

bool ConsentForm::IsShowing() const { return static_cast<bool>(_view); }

void ConsentForm::Show(Closed closed) {
    Sink().Record("ConsentForm.Show");
    // The call has been recorded by now, so a second Show appears in the log though it changes
    // nothing and leaves the first callback in place.
    if (_view) return;
    _closed = std::move(closed);

    using UI = PlaceholderUi;
    Engine::GameObject* root = UI::Canvas("ConsentForm", SortingOrder);
    _view = root;
    UI::Fill(UI::Stretch(root, "Backdrop"), {0.f, 0.f, 0.f, 0.55f});
    Engine::RectLayout* card = UI::Rect(root, "Card", {0, 0}, {460, 400});
    UI::Fill(card, UI::Paper, 14);
    Engine::GameObject* cardObject = card->GetGameObject();
    UI::Label(UI::Rect(cardObject, "Title", {0, -30}, {400, 44}, {0.5f, 1.f}), "Your privacy choices", 26, UI::Ink,
              true);
    UI::Label(UI::Rect(cardObject, "Body", {0, -86}, {400, 150}, {0.5f, 1.f}),
              "We and our partners store and access information on your device to show personalised "
              "advertising and to measure how the game is used. You can change your choices at any time in "
              "the settings.",
              17, UI::Muted, false, true);
    // Both handlers capture this and differ only in the choice text that Close passes on. The
    // subscriptions are kept as members and replaced at the next Show.
    _consentClick = UI::Button(UI::Rect(cardObject, "ConsentButton", {0, 92}, {360, 60}, {0.5f, 0.f}), "Consent",
                               UI::Accent, UI::Paper, [this] { Close("consent"); });
    _doNotConsentClick = UI::Button(UI::Rect(cardObject, "DoNotConsentButton", {0, 22}, {360, 56}, {0.5f, 0.f}),
                                    "Do not consent", {0.92f, 0.93f, 0.95f}, UI::Accent,
                                    [this] { Close("do_not_consent"); });
}

void ConsentForm::Close(const char* choice) {
    Engine::GameObject* view = _view.Get();
    if (!view) return;
    Engine::GameObject::Destroy(view);
    // Cleared before the callback runs, so that IsShowing is already false there and the callback
    // can show the form again.
    _view.Reset();
    std::optional<FormError> error = ConsentPlatform::CloseForm(choice);
    // The callback is moved out before it is called, so one close calls it once, and a Show made
    // from inside it can store a new callback without it being overwritten.
    if (Closed closed = std::exchange(_closed, nullptr)) closed(error);
}

}  // namespace Platform::Consent
