#pragma once
// The player's row lifted out of the climb strip: it stands over the strip while the player
// moves up, shows the old row and then the new one, pops up with its underlay fading in, bursts
// a few stars in the colour of the new league's cup, and sinks back into the strip.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "meta/leaderboard/UIWidgetLeaderboardEntry.h"

namespace Woolvane::Leaderboard {

class UIWidgetLeaderboardSpinnerPlayer : public Engine::Component {
public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float ShowScale = 1.3f;
    static constexpr int GoalStars = 8;

    void SetParts(UIWidgetLeaderboardEntry* entry, Engine::Graphic* underlay, Engine::GameObject* flyFxGoal) {
        _widgetEntry = entry;
        _underlay = underlay;
        _flyFxGoal = flyFxGoal;
    }
    UIWidgetLeaderboardEntry* Entry() const { return _widgetEntry.Get(); }

    // Stops its tweens, takes back its fade and scale at once and hides it.
    void ResetView();
    void SetVisible(bool status);
    void SetLocalPosition(Engine::Vector3 position);
    // The underlay fades in while the row grows (out-back).
    void PlayShow();
    // The underlay fades out while the row shrinks back (in-back).
    void PlayHide();
    // The stars burst from the row in that colour.
    void PlayGoal(Engine::Color color);

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<UIWidgetLeaderboardEntry> _widgetEntry;
    Engine::Handle<Engine::Graphic> _underlay;
    Engine::Handle<Engine::GameObject> _flyFxGoal;
};

}  // namespace Woolvane::Leaderboard
