/*
 * Builds the panel's object tree under the given parent and returns its root still inactive. The
 * root is switched off before any component is added, so the cat is already in the service's hands
 * when the panel is first shown. The cat has a switch of its own, apart from the panel's.
 */
#include "ui/menu/LoadingPanelTemplate.h"

#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "ui/menu/LoadingCatGraphic.h"
#include "ui/menu/LoadingCatService.h"
#include "kit/UIKnitParts.h"
#include "ui/menu/UIWidgetLoadingCat.h"

namespace Woolvane {

namespace {

namespace M = UIKnitParts;
using Engine::GameObject;

constexpr float TitleTop = 110.f;
constexpr float TextBottom = 90.f;
constexpr float CatBottom = TextBottom + 70.f;
// The two insets, 160 below and 260 above, become a centre offset of -50 and a height 420 less
// than the safe area's: at a height of 800 the cat's rectangle runs from 160 to 540.
constexpr float CatTop = TitleTop + 150.f;

}  // namespace

GameObject* LoadingPanelTemplate::Build(GameObject* parent) {
    GameObject* root = M::Stretch(parent, ObjectName)->GetGameObject();
    root->SetActive(false);  // the widgets wake with their parts in place; the panel manager shows it
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::LoadingPanel);
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    panel->SetContent(content);
    auto* background = M::Stretch(content, "Background")->GetGameObject()->AddComponent<Engine::UIImage>();
    background->SetColor(UIStyle::Wool);
    GameObject* safe = M::SafeArea(content, "SafeArea");

    GameObject* title = M::At(safe, "Title", {0.5f, 1.f}, {0, -TitleTop}, {480, 130})->GetGameObject();
    // Same text, size and box as the label after it, shifted 3 right and 6 down; change both
    // together or the shadow no longer fits.
    M::Label(M::At(title, "Shadow", {0.5f, 0.5f}, {3, -6}, {480, 130}), "Woolvane", 84, UIStyle::Stitch, true);
    M::Label(M::At(title, "Text", {0.5f, 0.5f}, {0, 0}, {480, 130}), "Woolvane", 84, UIStyle::Accent, true);

    // Between the title and the text; it keeps itself square.
    GameObject* cat = M::Rect(safe, "Cat", {0.5f, 0.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {0, (CatBottom - CatTop) * 0.5f},
                              {300, -(CatBottom + CatTop)})
                          ->GetGameObject();
    cat->AddComponent<LoadingCatGraphic>();
    // Starts hidden, so showing the panel alone does not bring up the cat; that takes
    // ShowContent(true) on the service.
    cat->SetActive(false);
    M::Localize(
        M::Label(M::At(safe, "Text", {0.5f, 0.f}, {0, TextBottom}, {400, 60}), "Loading\u2026", 32, UIStyle::InkSoft, true),
        "LOADING");

    root->AddComponent<LoadingCatService>()->SetContent(cat);
    content->AddComponent<UIWidgetLoadingCat>();
    return root;
}

}  // namespace Woolvane
