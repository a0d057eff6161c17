/*
 * Lays out a dialog card over the shared dialog frame: thread balls, title and text above, an
 * undo-for-video button and a restart button below. The frame supplies the root and content
 * objects, and everything visible here hangs under the card. Both buttons are handed to
 * UIWidgetNoMoves on the content, which is then hidden before the root is switched on.
 */
#include "ui/game/UINoMovesPanelTemplate.h"

#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIStyle.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "kit/KnitPatchGraphic.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/game/UIWidgetNoMoves.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

const Color RestartYarn = UIStyle::GreenYarn;
// Three balls of thread in the level's colours, side by side on the card.
const Color Threads[] = {{0.93f, 0.42f, 0.45f}, {0.98f, 0.78f, 0.33f}, {0.36f, 0.6f, 0.86f}};

// Positions on the card are measured from its centre, so the vertical range is -240 to 240; the
// lower button, centred at -178 and 84 high, ends at -220.
constexpr Vector2 CardSize{440, 480};
constexpr Vector2 ButtonSize{300, 84};
constexpr int ButtonTextSize = 32;

}  // namespace

GameObject* UINoMovesPanelTemplate::Build(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, ObjectName, PanelId::NoMovesPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;

    GameObject* card = Place(content, "Card", {0.5f, 0.5f}, {0, 0}, CardSize)->GetGameObject();
    Patch(card, UIStyle::Wool, 16, 0.1f)->SetRimShare(0.018f);
    // Index 1 sits on the card's middle line: the offsets come out as -66, 0 and 66, which leaves
    // 8 units between balls 58 wide.
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = Place(card, "Thread" + std::to_string(i), {0.5f, 1.f}, {(i - 1) * 66.f, -78}, {58, 58})
                               ->GetGameObject();
        Patch(ball, Threads[i], 3);
    }
    Localize(Label(Place(card, "Title", {0.5f, 0.5f}, {0, 62}, {380, 56}), "No moves left", 40, UIStyle::Ink, true),
             "NO_MOVES_TITLE");
    Engine::Text* text = Localize(Label(Place(card, "Text", {0.5f, 0.5f}, {0, 6}, {400, 60}),
                                        "Undo a move or start the level again.", 22, UIStyle::InkSoft),
                                  "NO_MOVES_TEXT");
    text->SetWordWrap(true);

    const VideoButton undoVideo =
        VideoPillButton(Place(card, "RollbackButton", {0.5f, 0.5f}, {0, -78}, ButtonSize), "UNDO", UIStyle::Accent,
                        ButtonTextSize);
    const KnitButton& undo = undoVideo.parts;
    Localize(undo.label, "UNDO");
    // The placement is the rollback module's own constant, so this button and that module name the
    // same rewarded video.
    undoVideo.availability->SetupAdsPlacement(StepRollbackModule::RewardedPlacement);

    // The glyph is passed by address, so it needs a named object that outlives the call.
    const KnitGlyph again = KnitGlyph::Restart;
    KnitButton restart = PillButton(Place(card, "RestartButton", {0.5f, 0.5f}, {0, -178}, ButtonSize), "RESTART",
                                    RestartYarn, UIStyle::Wool, ButtonTextSize, nullptr, &again);
    Localize(restart.label, "RESTART");

    // Restart goes first and undo second; both arguments have the same type, so a swap would not
    // show up as a type mismatch.
    content->AddComponent<UIWidgetNoMoves>()->SetButtons(restart.button, undo.button);
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
