#pragma once
// The plain look that stand-ins draw in place of an outside service's own screen (a consent form,
// a web page): an overlay canvas above the game, cards, labels and buttons in one quiet style.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {
class Button;
class GameObject;
class RectLayout;
class Text;
class UIImage;
}  // namespace Engine

namespace Platform {

class PlaceholderUi {
public:
    static const Engine::Color Ink;
    static const Engine::Color Muted;
    static const Engine::Color Paper;
    static const Engine::Color Accent;

    // A root object with an overlay canvas (one canvas unit per pixel) at this sorting order.
    static Engine::GameObject* Canvas(const std::string& name, int sortingOrder);
    // A rectangle under parent: anchors and pivot at anchor, at a position, of a size.
    static Engine::RectLayout* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                                    Engine::Vector2 size, Engine::Vector2 anchor = {0.5f, 0.5f});
    // A rectangle stretched over its parent, inset by the margins (left, bottom, right, top).
    static Engine::RectLayout* Stretch(Engine::GameObject* parent, const std::string& name, float left = 0,
                                       float bottom = 0, float right = 0, float top = 0);
    static Engine::UIImage* Fill(Engine::RectLayout* rect, Engine::Color color, float cornerRadius = 0);
    // A label filling rect; it takes no touches.
    static Engine::Text* Label(Engine::RectLayout* rect, const std::string& text, int size, Engine::Color color,
                               bool bold = false, bool wrap = false);
    // A button filling rect, drawn as a rounded rectangle with a centred label; onClick runs on a
    // click while the returned subscription lives.
    [[nodiscard]] static Engine::Subscription Button(Engine::RectLayout* rect, const std::string& text,
                                                     Engine::Color fill, Engine::Color textColor,
                                                     std::function<void()> onClick);
};

}  // namespace Platform
