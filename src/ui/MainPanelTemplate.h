#pragma once
// The main panel (PanelId MainPanel), the menu between levels, as the panel manager builds it:
// the settings button at the top left, the game's title, the feature buttons down the right
// edge (shown as the remote switches allow), the knitting button on the left (while a suit is
// left to knit), the play button at the bottom, the tutorial's dimming, and the settings popup
// over everything. Everything stands in the screen's safe area.
//
//   MainPanel/Content/SafeArea/{SettingsButton, Title, NewChallengesButton, ChallengesButton,
//     DailyBonusButton, PlayButton}, MainPanel/Content/TutorialOverlay,
//   MainPanel/Content/SafeAreaFront/KnitButton (over the tutorial's dimming)
//   MainPanel/Content/SettingsPopup/Content/Card/{CloseButton, SoundRow/Switch,
//     VibrationRow/Switch, PrivacyPolicyButton, TermsOfUseButton, ButtonsContent/PrivacySettingsButton}
#include "engine/GameObject.h"

namespace Woolvane {

class MainPanelTemplate {
public:
    static constexpr const char* ObjectName = "MainPanel";
    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
