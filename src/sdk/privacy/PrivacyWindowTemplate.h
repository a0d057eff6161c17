#pragma once
// The consent window as the privacy settings' template builds it: an overlay canvas above the
// game (a backdrop that takes every touch) with the safe area and, in it, the portrait and the
// landscape layout, each a popup with the icon, header, description, link chips and the accept
// button. The window's objects:
//
//   PrivacyPolicyWindow                    canvas, scaler and PrivacyPolicyController
//     Backdrop
//     SafeArea
//       Portrait | Landscape               PrivacyWindowView
//         Popup
//           Icon, Header, Description
//           PrivacyLinkButton, TermsLinkButton, AcceptButton   (each with its Label)
//
// so that, for example, "PrivacyPolicyWindow/SafeArea/Portrait/Popup/AcceptButton" is the
// portrait layout's accept button. Both layouts start hidden; the controller shows one.
namespace Engine {
class GameObject;
}

namespace Tarvix {

class PrivacyWindowTemplate {
public:
    static constexpr const char* ObjectName = "PrivacyPolicyWindow";
    // Above the game's screens, below the consent platform's form and the web view.
    static constexpr int SortingOrder = 30000;

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Tarvix
