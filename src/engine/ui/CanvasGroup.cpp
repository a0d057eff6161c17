/*
 * Combines the canvas groups on an object and its ancestors into one alpha and two yes-or-no
 * answers. The walk goes from the object upwards, skips disabled groups and ends after an object
 * with a group that ignores its parents. Chain gives the same alpha from links cached until the
 * hierarchy changes.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace Engine {
namespace {

// Calls f on every group that counts for the object, nearest first; f returns false to stop.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!f(*g)) return;
            // Only noted here, so the other groups on the same object still count.
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Alphas multiply: 0.5 under 0.5 gives 0.25, and no group gives 1.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

float CanvasGroup::Chain::Alpha(const GameObject& object) {
    // The object is not part of the check, so one Chain must serve one object only.
    if (_version != GameObject::HierarchyVersion()) {
        _links.clear();
        for (const GameObject* o = &object; o; o = o->Parent()) {
            std::vector<CanvasGroup*> groups = o->GetComponents<CanvasGroup>();
            // Disabled groups are linked too, as their state is tested on each call.
            for (size_t i = 0; i < groups.size(); ++i) _links.push_back({groups[i], i + 1 == groups.size()});
        }
        _version = GameObject::HierarchyVersion();
    }
    float alpha = 1.f;
    bool stop = false;
    for (const Link& link : _links) {
        if (const CanvasGroup* g = link.group.Get(); g && g->IsActiveAndEnabled()) {
            alpha *= g->Alpha();
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop && link.lastOnObject) break;
    }
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the return value, so the first group that refuses ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

void CanvasGroup::DumpFields(nlohmann::json& fields) const {
    fields["alpha"] = _alpha;
    fields["interactable"] = _interactable;
    fields["blocksRaycasts"] = _blocksRaycasts;
    fields["ignoreParentGroups"] = _ignoreParentGroups;
}

}  // namespace Engine
