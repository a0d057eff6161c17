/*
 * Builds the consent window's object tree in code. Small helpers turn margins into anchored
 * rectangles, BuildView uses them to make one layout and hands its parts to a PrivacyWindowView,
 * and Build assembles both layouts under one safe area and gives them to the controller. Labels
 * are created empty and icons without a sprite; the controller fills them in. Popup contents are
 * placed relative to the popup's edges, so they follow when the view resizes it.
 */
#include "sdk/privacy/PrivacyWindowTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "kit/UIKnitParts.h"
#include "sdk/privacy/PrivacyPolicyController.h"
#include "sdk/privacy/PrivacyWindowGraphic.h"
#include "sdk/privacy/PrivacyWindowView.h"

namespace Tarvix {
namespace {

using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using P = PrivacyWindowPalette;

using Woolvane::UIKnitParts::Rect;

// Stretched over the parent, inset by the margins.
RectLayout* Inset(GameObject* parent, const std::string& name, float left, float bottom, float right, float top) {
    // The anchors span the parent, so the size is minus the summed margins and the centre moves by
    // half their difference. The portrait description (left 40, bottom 204, right 40, top 228)
    // gets offset (0, -12) and size (-80, -432): 480 x 388 in a 560 x 820 popup. Note the order
    // left, bottom, right, top.
    return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
                    {-(left + right), -(bottom + top)});
}

// A strip along the top, its height fixed, `top` below the parent's top edge.
RectLayout* TopStrip(GameObject* parent, const std::string& name, float left, float right, float top, float height) {
    // The pivot is on the top edge, so the offset is simply -top. The landscape header (left 144,
    // right 40) in an 860-wide popup is shifted by 52 and 676 wide, from 144 to 820.
    return Rect(parent, name, {0, 1}, {1, 1}, {0.5f, 1.f}, {(left - right) * 0.5f, -top}, {-(left + right), height});
}

// A piece standing on the bottom edge between two fractions of the width.
RectLayout* BottomPiece(GameObject* parent, const std::string& name, float from, float to, float bottom, float height) {
    // The width comes from the anchors alone: 0.14 to 0.86 of a 560-wide popup is about 403 units.
    // Bottom and height are fixed units.
    return Rect(parent, name, {from, 0}, {to, 0}, {0.5f, 0.f}, {0, bottom}, {0, height});
}

// Every label here sets its own smallest fitted size.
Engine::Text* Label(RectLayout* rect, int size, Engine::Color color, bool bold, Engine::TextAnchor alignment) {
    return Woolvane::UIKnitParts::Label(rect, "", size, color, bold, alignment);
}

// A button drawn as the shape, with a centred label on a child "Label".
std::pair<Engine::Button*, Engine::Text*> MakeButton(RectLayout* rect, PrivacyWindowGraphic::Shape shape, int textSize,
                                                     Engine::Color textColor) {
    GameObject* object = rect->GetGameObject();
    auto* graphic = object->AddComponent<PrivacyWindowGraphic>();
    graphic->SetShape(shape);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(graphic);
    // The raised button's label keeps 6 units free at the bottom, which moves its centre up by 3.
    const float lift = shape == PrivacyWindowGraphic::Shape::Button ? 6.f : 0.f;
    Engine::Text* text = Label(Inset(object, "Label", 8, lift, 8, 0), textSize, textColor, true,
                               Engine::TextAnchor::MiddleCenter);
    text->SetBestFitMinSize(10);
    return {button, text};
}

PrivacyWindowView* BuildView(GameObject* safeArea, bool landscape) {
    GameObject* object = Inset(safeArea, landscape ? "Landscape" : "Portrait", 0, 0, 0, 0)->GetGameObject();
    auto* view = object->AddComponent<PrivacyWindowView>();
    // The 400 x 600 size is only a start value: UpdateSize replaces it before the layout is shown.
    RectLayout* popup = Rect(object, "Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
    GameObject* inside = popup->GetGameObject();
    popup->GetGameObject()->AddComponent<PrivacyWindowGraphic>()->SetShape(PrivacyWindowGraphic::Shape::Panel);

    PrivacyWindowView::Parts parts;
    parts.popupRect = popup;
    RectLayout* icon;
    RectLayout* header;
    RectLayout* description;
    RectLayout* privacyLink;
    RectLayout* termsLink;
    RectLayout* accept;
    if (landscape) {
        // Wide: the icon beside the header, the links and the button below the description.
        icon = Rect(inside, "Icon", {0, 1}, {0, 1}, {0, 1}, {40, -32}, {88, 88});
        // The vertical bands must not overlap. The icon ends at 40 + 88 = 128 from the left, 16
        // before the header; the header ends at 36 + 88 = 124 from the top, 16 above the
        // description. From the bottom, the button covers 34 to 108, the links 128 to 176, and the
        // description starts at 196.
        header = TopStrip(inside, "Header", 144, 40, 36, 88);
        description = Inset(inside, "Description", 44, 196, 44, 140);
        privacyLink = BottomPiece(inside, "PrivacyLinkButton", 0.1f, 0.49f, 128, 48);
        termsLink = BottomPiece(inside, "TermsLinkButton", 0.51f, 0.9f, 128, 48);
        accept = BottomPiece(inside, "AcceptButton", 0.22f, 0.78f, 34, 74);
    } else {
        // Stacked from the top: icon 36 to 148, header 160 to 216, description from 228. From the
        // bottom: button 36 to 114, links 128 to 178, description from 204. Changing one height
        // means moving its neighbours.
        icon = Rect(inside, "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -36}, {112, 112});
        header = TopStrip(inside, "Header", 36, 36, 160, 56);
        description = Inset(inside, "Description", 40, 204, 40, 228);
        privacyLink = BottomPiece(inside, "PrivacyLinkButton", 0.07f, 0.485f, 128, 50);
        termsLink = BottomPiece(inside, "TermsLinkButton", 0.515f, 0.93f, 128, 50);
        accept = BottomPiece(inside, "AcceptButton", 0.14f, 0.86f, 36, 78);
    }
    auto* iconImage = icon->GetGameObject()->AddComponent<Engine::UIImage>();
    iconImage->SetRaycastTarget(false);
    parts.iconSource = iconImage;
    parts.headerText = Label(header, 30, P::Ink, true,
                             landscape ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleCenter);
    parts.headerText->SetWordWrap(true);
    parts.headerText->SetBestFitMinSize(18);
    parts.descriptionText = Label(description, 20, P::InkSoft, false, Engine::TextAnchor::MiddleCenter);
    parts.descriptionText->SetWordWrap(true);
    // The description takes what the fixed bands leave: a landscape popup 369 units high has only
    // 369 - 196 - 140 = 33 for it, so the text must be able to shrink far.
    parts.descriptionText->SetBestFitMinSize(9);
    std::tie(parts.privacyLinkButton, parts.privacyLinkText) =
        MakeButton(privacyLink, PrivacyWindowGraphic::Shape::Chip, 18, P::AccentDark);
    std::tie(parts.termsLinkButton, parts.termsLinkText) =
        MakeButton(termsLink, PrivacyWindowGraphic::Shape::Chip, 18, P::AccentDark);
    std::tie(parts.acceptButton, parts.acceptButtonText) =
        MakeButton(accept, PrivacyWindowGraphic::Shape::Button, 30, P::Wool);
    // Only after every part is set, since the view takes the whole struct at once.
    view->SetParts(parts);
    if (landscape) {
        // The size is a share of the layout's area up to a maximum: a 1280 x 800 area would give
        // 1100 x 720, which is limited to 860 x 640.
        view->SetRelativeSize(0.86f, 0.9f);
        view->SetMaxSize(860, 640);
    } else {
        view->SetRelativeSize(0.9f, 0.82f);
        view->SetMaxSize(560, 820);
    }
    object->SetActive(false);
    return view;
}

}  // namespace

GameObject* PrivacyWindowTemplate::Build(GameObject* parent) {
    auto* root = GameObject::Create(ObjectName, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    // A child of the root rather than of the safe area, so it also covers the strips beside
    // cutouts and system bars.
    auto* backdrop = Inset(root, "Backdrop", 0, 0, 0, 0)->GetGameObject()->AddComponent<Engine::UIImage>();
    backdrop->SetColor(P::Backdrop);
    GameObject* safeArea = Inset(root, "SafeArea", 0, 0, 0, 0)->GetGameObject();
    PrivacyWindowView* portrait = BuildView(safeArea, false);
    PrivacyWindowView* landscape = BuildView(safeArea, true);

    // Last, so that its Awake finds the parts in place.
    auto* controller = root->AddComponent<PrivacyPolicyController>();
    controller->SetSafeAreaRect(safeArea->GetComponent<RectLayout>());
    controller->SetCanvasScaler(scaler);
    // Portrait first: both arguments have the same type, so swapping them would still compile.
    controller->SetWindows(portrait, landscape);
    controller->SetDefaultIcon(Engine::Sprite::Create("AppIcon", "sprites/AppIcon.png", 256, 256));
    return root;
}

}  // namespace Tarvix
