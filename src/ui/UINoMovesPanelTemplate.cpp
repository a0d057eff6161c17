/*
 * Builds the out-of-moves panel as an object tree: a root with the UIPanel, and under it a content
 * object with a backdrop and a card that carries the title, the hint, an undo button and a restart
 * button. The tree is put together under a root that is switched off, and the widgets get the
 * objects they work with through setters along the way. At the end the panel takes the content and
 * its canvas group, the content is hidden and the root is switched on. The caller therefore gets a
 * live panel with nothing on show yet.
 */
#include "ui/UINoMovesPanelTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "gameplay/render/KnitPatchGraphic.h"
#include "ui/UIKnitParts.h"
#include "ui/UIWidgetAdsAvailabilityRollback.h"
#include "ui/UIWidgetNoMoves.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

const Color RestartYarn = UIStyle::GreenYarn;
const Color WaitingYarn = UIStyle::WaitingYarn;
// Three balls of thread in the level's colours, side by side on the card.
const Color Threads[] = {{0.93f, 0.42f, 0.45f}, {0.98f, 0.78f, 0.33f}, {0.36f, 0.6f, 0.86f}};

constexpr Vector2 CardSize{440, 480};
constexpr Vector2 ButtonSize{300, 84};

}  // namespace

GameObject* UINoMovesPanelTemplate::Build(GameObject* parent) {
    auto* root = GameObject::Create(ObjectName, parent);
    // Off while the tree is built, so that the components added below are not live before their
    // setters have run.
    root->SetActive(false);
    RectLayout::Ensure(*root)->StretchToParent();
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::NoMovesPanel);

    GameObject* content = Stretch(root, "Content")->GetGameObject();
    auto* group = content->AddComponent<Engine::CanvasGroup>();
    Blocker(content, "Backdrop", UIStyle::Backdrop);

    GameObject* card = Place(content, "Card", {0.5f, 0.5f}, {0, 0}, CardSize)->GetGameObject();
    Patch(card, UIStyle::Wool, 16, 0.1f)->SetRimShare(0.018f);
    // The middle ball stands on the card's centre line: x is -66, 0 and 66, and with balls 58 wide
    // that leaves gaps of 8.
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = Place(card, "Thread" + std::to_string(i), {0.5f, 1.f}, {(i - 1) * 66.f, -78}, {58, 58})
                               ->GetGameObject();
        Patch(ball, Threads[i], 3);
    }
    Label(card, "Title", "No moves left", {0, 62}, {380, 56}, 40, UIStyle::Ink, UIStyle::FontTitle);
    Engine::Text* text = Label(card, "Text", "Undo a move or start the level again.", {0, 6}, {400, 60}, 22,
                               UIStyle::InkSoft, UIStyle::FontText);
    text->SetWordWrap(true);

    PillButton undo = MakePillButton(card, "RollbackButton", {0, -78}, ButtonSize, UIStyle::Accent, KnitGlyph::Video,
                                     "UNDO", UIStyle::Wool);
    // The spinner takes the pictogram's own position, so that one can stand in for the other
    // without a shift. It starts hidden, as the pictogram is the one shown first.
    const Vector2 iconAt = undo.glyph->GetGameObject()->GetComponent<RectLayout>()->AnchoredPosition();
    GameObject* spinner =
        Glyph(undo.object, "Spinner", KnitGlyph::Spinner, iconAt, 40, UIStyle::Wool, UIStyle::Accent)->GetGameObject();
    spinner->SetActive(false);
    auto* availability = undo.object->AddComponent<UIWidgetAdsAvailabilityRollback>();
    availability->SetButton(undo.button);
    availability->SetGoIcon(undo.glyph->GetGameObject());
    availability->SetGoSpinner(spinner);
    availability->SetUnderlay(undo.patch, UIStyle::Accent, WaitingYarn);
    availability->SetupAdsPlacement(StepRollbackModule::RewardedPlacement);

    // 100 below the undo button; both are 84 tall, so 16 stays free between them.
    PillButton restart = MakePillButton(card, "RestartButton", {0, -178}, ButtonSize, RestartYarn, KnitGlyph::Restart,
                                        "RESTART", UIStyle::Wool);

    content->AddComponent<UIWidgetNoMoves>()->SetButtons(restart.button, undo.button);
    panel->SetContent(content);
    panel->SetCg(group);
    panel->SetBackFadeOutTime(0.25f);
    // The content goes off before the root goes on; in the other order the whole card would be
    // live for a moment.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
