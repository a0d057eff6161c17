#pragma once
// One layout of the consent window (portrait or landscape): the popup with the game's icon, the
// header, the description, the two policy links and the accept button. The controller fills its
// texts, sizes the popup to a share of the view's own rectangle (each side no larger than its
// limit; a limit below 1 means none), shows or hides it, and binds the buttons while it is the
// active layout.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Button;
class RectLayout;
class Text;
class UIImage;
}  // namespace Engine

namespace Tarvix {

class PrivacyWindowView final : public Engine::Component {
public:
    struct Parts {
        Engine::Button* acceptButton = nullptr;
        Engine::Button* privacyLinkButton = nullptr;
        Engine::Button* termsLinkButton = nullptr;
        Engine::RectLayout* popupRect = nullptr;
        Engine::Text* headerText = nullptr;
        Engine::Text* descriptionText = nullptr;
        Engine::Text* privacyLinkText = nullptr;
        Engine::Text* termsLinkText = nullptr;
        Engine::Text* acceptButtonText = nullptr;
        Engine::UIImage* iconSource = nullptr;
    };
    // Set by the window's template.
    void SetParts(const Parts& parts);
    void SetRelativeSize(float width, float height) {
        _widthRelativeToScreen = width;
        _heightRelativeToScreen = height;
    }
    void SetMaxSize(int width, int height) {
        _maxWidth = width;
        _maxHeight = height;
    }

    void SetTexts(const std::string& header, const std::string& description, const std::string& privacyLink,
                  const std::string& termsLink, const std::string& acceptButton);
    void SetIcon(Engine::SpritePtr icon);
    // The popup's size from the view's own rectangle, truncated to whole units.
    void UpdateSize();
    void Show();
    void Hide();
    void AddListeners(std::function<void()> accept, std::function<void()> privacyLink,
                      std::function<void()> termsLink);
    void RemoveListeners();

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::Button> _acceptButton;
    Engine::Handle<Engine::Button> _privacyLinkButton;
    Engine::Handle<Engine::Button> _termsLinkButton;
    Engine::Handle<Engine::RectLayout> _popupRect;
    Engine::Handle<Engine::Text> _headerText;
    Engine::Handle<Engine::Text> _descriptionText;
    Engine::Handle<Engine::Text> _privacyLinkText;
    Engine::Handle<Engine::Text> _termsLinkText;
    Engine::Handle<Engine::Text> _acceptButtonText;
    Engine::Handle<Engine::UIImage> _iconSource;
    float _widthRelativeToScreen = 0.9f;
    float _heightRelativeToScreen = 0.8f;
    int _maxWidth = 0;
    int _maxHeight = 0;
    std::vector<Engine::Subscription> _listeners;
};

}  // namespace Tarvix
