/*
 * Static calls reach the current scene component through one shared handle, so callers need no
 * reference of their own. Loading hides the listed objects only after the second scene has come
 * up, while unloading shows them first and then drops that scene. The recorded flags link the two
 * steps and are matched to the object list purely by position.
 */
#include "app/SceneControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace Woolvane {
namespace {

Engine::Handle<SceneControl>& InstanceHandle() {
    // A function-local static is created on first use, so it does not depend on the order of
    // static initialisation.
    static Engine::Handle<SceneControl> instance;
    return instance;
}

}  // namespace

SceneControl* SceneControl::Instance() { return InstanceHandle().Get(); }

void SceneControl::Awake() { InstanceHandle() = this; }

void SceneControl::LoadMeta() {
    if (!Engine::SceneManager::LoadSceneAdditive(MetaSceneName)) {
        Engine::Log::Error("Scene control: the scene \"" + std::string(MetaSceneName) +
                           "\" could not be loaded; the main scene stays as it is");
        return;
    }
    if (SceneControl* control = Instance()) control->MainSceneObjectsEnabled(false);
}

void SceneControl::UnloadMeta() {
    if (SceneControl* control = Instance()) control->MainSceneObjectsEnabled(true);
    Engine::SceneManager::UnloadScene(MetaSceneName);
}

void SceneControl::MainSceneObjectsEnabled(bool value) {
    if (!value) {
        _stateList.clear();
        for (const auto& handle : disableOnMetaLoad) {
            Engine::GameObject* object = handle.Get();
            // A destroyed object still gets an entry, which keeps the indexes aligned: on,
            // destroyed, off is recorded as true, false, false.
            _stateList.push_back(object && object->ActiveSelf());
            if (object) object->SetActive(false);
        }
        return;
    }
    const bool recorded = _stateList.size() == disableOnMetaLoad.size();
    for (size_t i = 0; i < disableOnMetaLoad.size(); ++i) {
        // The short circuit matters: without a matching record, _stateList[i] is not read, as it
        // could be out of range.
        if (Engine::GameObject* object = disableOnMetaLoad[i].Get()) object->SetActive(!recorded || _stateList[i]);
    }
}

void SceneControl::DumpFields(nlohmann::json& fields) const {
    fields["stateList"] = _stateList;
    nlohmann::json listed = nlohmann::json::array();
    for (const auto& handle : disableOnMetaLoad) {
        const Engine::GameObject* object = handle.Get();
        listed.push_back(object ? nlohmann::json(object->Path()) : nlohmann::json());
    }
    fields["disableOnMetaLoad"] = listed;
}

}  // namespace Woolvane
