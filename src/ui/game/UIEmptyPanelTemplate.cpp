/*
 * Builds a panel of two nested, parent-filling objects without any graphic, giving UIPanel its id
 * and content while the root is still inactive.
 */
#include "ui/game/UIEmptyPanelTemplate.h"

#include "engine/ui/RectLayout.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"

namespace Woolvane {

Engine::GameObject* UIEmptyPanelTemplate::Build(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(ObjectName, parent);
    root->SetActive(false);
    Engine::RectLayout::Ensure(*root)->StretchToParent();
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::EmptyPanel);
    auto* content = Engine::GameObject::Create("Content", root);
    Engine::RectLayout::Ensure(*content)->StretchToParent();
    panel->SetContent(content);
    // Hidden before the root comes on, so activating the root does not bring the content up with
    // it.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
