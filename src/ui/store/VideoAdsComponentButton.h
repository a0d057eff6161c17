#pragma once
// The unlock-by-video button of a store cell whose skin takes a number of videos. It shows the
// views counted so far over the views needed ("1/3"). A press shows a rewarded advertisement
// through the application flow; only a rewarded view counts, and the view that reaches the
// number unlocks the skin (the count and the unlock in one commit) and has the cell show its
// unlock. Nothing is charged. A press while a video runs, or on a skin already unlocked, does
// nothing.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class IStoreItem;

class VideoAdsComponentButton : public Engine::Component {
public:
    static constexpr const char* RewardedPlacement = "shop_unlock_skin";

    // The cell is a component implementing IStoreItem.
    void SetParts(Engine::Component* storeItemComponent, Engine::Text* videoCount);

    void OnEnable() override;
    void OnClicked();
    Engine::Task<void> AsyncOnClicked();
    // Counts one rewarded view.
    void Success();
    void RefreshText();

    void DumpFields(nlohmann::json& fields) const override;

private:
    IStoreItem* Cell() const;

    Engine::Handle<Engine::Component> _storeItemComponent;
    Engine::Handle<Engine::Text> _videoCount;
    bool _isShowing = false;
};

}  // namespace Woolvane
