/*
 * Holds one layout's parts and carries out what the controller asks: fill, size, show, connect.
 * The parts are kept as handles and looked up at each use, so a missing one is skipped without an
 * error. SetParts therefore has to come before the other calls, which would otherwise do nothing
 * to the parts.
 */
#include "sdk/privacy/PrivacyWindowView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Tarvix {
namespace {

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* label = handle.Get()) label->SetText(text);
}

// A limit below 1 means no limit.
float Limited(float size, int limit) { return limit < 1 ? size : std::min(size, static_cast<float>(limit)); }

}  // namespace

void PrivacyWindowView::SetParts(const Parts& parts) {
    _acceptButton = parts.acceptButton;
    _privacyLinkButton = parts.privacyLinkButton;
    _termsLinkButton = parts.termsLinkButton;
    _popupRect = parts.popupRect;
    _headerText = parts.headerText;
    _descriptionText = parts.descriptionText;
    _privacyLinkText = parts.privacyLinkText;
    _termsLinkText = parts.termsLinkText;
    _acceptButtonText = parts.acceptButtonText;
    _iconSource = parts.iconSource;
}

void PrivacyWindowView::SetTexts(const std::string& header, const std::string& description,
                                 const std::string& privacyLink, const std::string& termsLink,
                                 const std::string& acceptButton) {
    SetText(_headerText, header);
    SetText(_descriptionText, description);
    SetText(_privacyLinkText, privacyLink);
    SetText(_termsLinkText, termsLink);
    SetText(_acceptButtonText, acceptButton);
}

void PrivacyWindowView::SetIcon(Engine::SpritePtr icon) {
    if (Engine::UIImage* image = _iconSource.Get()) image->SetSprite(std::move(icon));
}

// Sizes the popup from this object's own rectangle, which fills the safe area, so the safe area
// must be up to date first. A 411 x 914 area with shares 0.9 and 0.82 gives 369.9 x 749.5.
void PrivacyWindowView::UpdateSize() {
    Engine::RectLayout* popup = _popupRect.Get();
    auto* own = GetGameObject()->GetComponent<Engine::RectLayout>();
    if (!popup || !own) return;
    const Engine::Rect rect = own->GetRect();
    const float width = Limited(rect.width * _widthRelativeToScreen, _maxWidth);
    const float height = Limited(rect.height * _heightRelativeToScreen, _maxHeight);
    // The casts cut the fraction off, so the popup gets whole units: 369 x 749 in that case.
    popup->SetSizeDelta({static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height))});
}

void PrivacyWindowView::Show() { GetGameObject()->SetActive(true); }
void PrivacyWindowView::Hide() { GetGameObject()->SetActive(false); }

// Adds to the subscriptions already held instead of replacing them, so each call must be matched
// by RemoveListeners before the next.
void PrivacyWindowView::AddListeners(std::function<void()> accept, std::function<void()> privacyLink,
                                     std::function<void()> termsLink) {
    if (Engine::Button* button = _acceptButton.Get())
        _listeners.push_back(button->OnClick().Subscribe(std::move(accept)));
    if (Engine::Button* button = _privacyLinkButton.Get())
        _listeners.push_back(button->OnClick().Subscribe(std::move(privacyLink)));
    if (Engine::Button* button = _termsLinkButton.Get())
        _listeners.push_back(button->OnClick().Subscribe(std::move(termsLink)));
}

void PrivacyWindowView::RemoveListeners() { _listeners.clear(); }

// Fields whose part is missing are left out. The listener count shows whether this layout's accept
// button is connected.
void PrivacyWindowView::DumpFields(nlohmann::json& fields) const {
    if (Engine::RectLayout* popup = _popupRect.Get()) fields["popupSize"] = {popup->SizeDelta().x, popup->SizeDelta().y};
    if (Engine::Button* button = _acceptButton.Get()) fields["acceptListeners"] = button->OnClick().ListenerCount();
}

}  // namespace Tarvix
