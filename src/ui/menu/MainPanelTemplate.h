#pragma once
// The main panel (PanelId MainPanel), the menu between levels, as the panel manager builds it:
// the settings button at the top left, the game's title, the yarn cat, the feature buttons down the right
// edge (shown as the remote switches allow), the knitting button on the left (while a suit is
// left to knit), the play button at the bottom, the tutorial's dimming, and the settings popup
// over everything. Everything stands in the screen's safe area.
//
//   MainPanel/SafeArea/{SettingsButton, Title, Cat, NewChallengesButton, ChallengesButton,
//     DailyBonusButton, PlayButton}, MainPanel/TutorialOverlay,
//   MainPanel/SafeAreaFront/KnitButton (over the tutorial's dimming)
//   MainPanel/SettingsPopup/Content/SafeArea/Card/{CloseButton, SoundRow/End/Switch,
//     VibrationRow/End/Switch, LanguageRow/End/LanguageButton, PrivacyPolicyButton,
//     TermsOfUseButton, ButtonsContent/PrivacySettingsButton}
//   MainPanel/SettingsPopup/Content/SafeArea/LanguageList/{Dismiss, Card/Option_0..N-1} (the
//     language list the language button opens, one option a language of the terms file)
//
// The panel's content is its own object: hidden, the whole menu is switched off, so that its
// widget reads the remote switches at every opening.
#include "engine/GameObject.h"

namespace Woolvane {

class MainPanelTemplate {
public:
    static constexpr const char* ObjectName = "MainPanel";
    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
