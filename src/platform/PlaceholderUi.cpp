/*
 * Builds simple screens from engine UI parts. Canvas makes the root object, Rect and Stretch add
 * child rectangles under a parent, and Fill, Label and Button put graphics on a rectangle made
 * that way. Nothing is kept between calls: the caller holds the returned objects, and for a button
 * the subscription that keeps its click alive.
 */
#include "platform/PlaceholderUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Platform {

const Engine::Color PlaceholderUi::Ink{0.13f, 0.13f, 0.15f};
const Engine::Color PlaceholderUi::Muted{0.42f, 0.42f, 0.46f};
const Engine::Color PlaceholderUi::Paper{1.f, 1.f, 1.f};
const Engine::Color PlaceholderUi::Accent{0.10f, 0.45f, 0.91f};

Engine::GameObject* PlaceholderUi::Canvas(const std::string& name, int sortingOrder) {
    auto* root = Engine::GameObject::Create(name);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    canvas->UpdateRect();
    return root;
}

Engine::RectLayout* PlaceholderUi::Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                                        Engine::Vector2 size, Engine::Vector2 anchor) {
    // One anchor serves as both anchors and as the pivot, so the position is measured from that
    // point of the parent to the same point of the rectangle.
    auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectLayout>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::RectLayout* PlaceholderUi::Stretch(Engine::GameObject* parent, const std::string& name, float left,
                                           float bottom, float right, float top) {
    auto* rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectLayout>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners the size is relative to the parent. Margins left 10
    // and right 30 make it 40 narrower and move its centre by -10.
    rect->SetSizeDelta({-(left + right), -(bottom + top)});
    rect->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rect;
}

Engine::UIImage* PlaceholderUi::Fill(Engine::RectLayout* rect, Engine::Color color, float cornerRadius) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Engine::Text* PlaceholderUi::Label(Engine::RectLayout* rect, const std::string& text, int size, Engine::Color color,
                                   bool bold, bool wrap) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFontName(bold ? Engine::Fonts::Bold : Engine::Fonts::Regular);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetWordWrap(wrap);
    label->SetRaycastTarget(false);
    return label;
}

Engine::Subscription PlaceholderUi::Button(Engine::RectLayout* rect, const std::string& text, Engine::Color fill,
                                      Engine::Color textColor, std::function<void()> onClick) {
    // The rounding and the font size come from the size delta, so rect needs a fixed height, as
    // Rect gives it. A height of 56 gives a radius of 28 and, cut to a whole number, font size 20.
    Engine::UIImage* image = Fill(rect, fill, rect->SizeDelta().y * 0.5f);
    auto* button = rect->GetGameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Label(Stretch(rect->GetGameObject(), "Label"), text, static_cast<int>(rect->SizeDelta().y * 0.36f), textColor, true);
    return button->OnClick().SubscribePersistent(std::move(onClick));
}

}  // namespace Platform
