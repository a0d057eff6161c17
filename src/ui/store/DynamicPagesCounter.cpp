#include "ui/store/DynamicPagesCounter.h"

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"

namespace Woolvane {

void DynamicPagesCounter::Init(int count) {
    DeInit();
    _count = count;
    if (count < 2) return;
    const float width = static_cast<float>(count) * DotSize + static_cast<float>(count - 1) * DotSpacing;
    for (int i = 0; i < count; ++i) {
        auto* dot = Engine::GameObject::Create("Dot" + std::to_string(i), GetGameObject());
        auto* rect = dot->AddComponent<Engine::RectLayout>();
        rect->SetSizeDelta({DotSize, DotSize});
        rect->SetAnchoredPosition({-width / 2 + DotSize / 2 + static_cast<float>(i) * (DotSize + DotSpacing), 0});
        auto* image = dot->AddComponent<Engine::UIImage>();
        image->SetCornerRadius(DotSize / 2);
        image->SetRaycastTarget(false);
    }
    SetCurrent(0);
}

void DynamicPagesCounter::SetCurrent(int index) {
    for (int i = 0; i < GetGameObject()->ChildCount(); ++i)
        if (auto* image = GetGameObject()->Child(i)->GetComponent<Engine::UIImage>())
            image->SetColor(i == index ? UIStyle::Accent : UIStyle::Stitch);
}

void DynamicPagesCounter::DeInit() {
    for (Engine::GameObject* dot : GetGameObject()->Children()) Engine::GameObject::Destroy(dot);
    _count = 0;
}

}  // namespace Woolvane
