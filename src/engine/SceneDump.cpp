/*
 * Walks the objects of the loaded scenes and gathers them into one flat JSON array, with frame and
 * time beside it. ToJson visits each root's tree and DumpObject appends one entry per object;
 * Write puts the result in a file.
 */
#include "engine/SceneDump.h"

#include <cmath>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace Engine {
namespace {

void DumpObject(const GameObject& o, nlohmann::json& out) {
    nlohmann::json entry;
    entry["path"] = o.Path();
    entry["active"] = o.ActiveInHierarchy();
    nlohmann::json components = nlohmann::json::array();
    std::optional<Rect> rect;
    for (auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        nlohmann::json fields = nlohmann::json::object();
        try {
            c->DumpFields(fields);
            // The first component to report a rectangle decides the object's rect; with none, the
            // key is left out.
            if (!rect) rect = c->ScreenRect();
        } catch (...) {
            // A component that throws is still listed, with the fields it wrote before the throw.
            Log::CurrentException("scene dump of " + c->TypeName());
        }
        components.push_back({{"type", c->TypeName()}, {"fields", std::move(fields)}});
    }
    if (rect) entry["rect"] = {rect->x, rect->y, rect->width, rect->height};
    entry["components"] = std::move(components);
    out.push_back(std::move(entry));
}

}  // namespace

nlohmann::json SceneDump::ToJson() {
    nlohmann::json objects = nlohmann::json::array();
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->Roots())
            root->VisitPreOrder(true, [&](const GameObject& o) {
                DumpObject(o, objects);
                return true;
            });
    // Time is rounded to six decimals: 1.23456789 becomes 1.234568.
    return {{"frame", Time::FrameCount()}, {"time", std::round(Time::UnscaledTime() * 1e6) / 1e6}, {"objects", std::move(objects)}};
}

bool SceneDump::Write(const std::string& path) {
    // Opened before the scene is walked, so a bad path costs no dump; an existing file is emptied.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) {
        Log::Error("Cannot write the scene dump to " + path);
        return false;
    }
    file << ToJson().dump(1) << '\n';
    return static_cast<bool>(file);
}

}  // namespace Engine
