#pragma once
// The second scene on top of the main one. LoadMeta loads the scene registered as MetaSceneName
// additively and hides the main-scene objects listed in disableOnMetaLoad; UnloadMeta shows them
// again as they were and unloads that scene. One instance, Instance(), set when it is created.
//
// Hiding records each listed object's own active flag (not whether it is active in the
// hierarchy, which a listed parent hidden just before would turn false), so a restore brings
// back exactly what was switched on: objects switched off before stay off. A restore without a
// record of the same length (nothing hidden yet, or the list changed) switches every listed
// object on; a restore keeps the record, so a second one repeats it. A listed object that has
// been destroyed is skipped (recorded as off). When the second scene cannot be loaded nothing
// is hidden, so the player is never left without the main scene.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class SceneControl : public Engine::Component {
public:
    static constexpr std::string_view MetaSceneName = "Meta";

    // The component created last, or null once it is destroyed.
    static SceneControl* Instance();

    static void LoadMeta();
    static void UnloadMeta();

    // Set on the scene: the main-scene objects hidden while the second scene is loaded.
    std::vector<Engine::Handle<Engine::GameObject>> disableOnMetaLoad;

    // false: record each listed object's own state and switch it off; true: restore (above).
    void MainSceneObjectsEnabled(bool value);
    // The recorded states, in list order.
    const std::vector<bool>& StateList() const { return _stateList; }

    void Awake() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    std::vector<bool> _stateList;
};

}  // namespace Woolvane
