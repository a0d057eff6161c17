/*
 * Combines canvas group settings by walking from an object up its parents, nearest first. The
 * alpha query multiplies over the groups it visits, while the two permission queries stop at the
 * first group that says no.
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
            // A disabled group was skipped above, so its flag cuts nothing off. The flag ends the
            // walk only after the rest of this object's groups have counted.
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    // The assignment's value is also the walk's continue flag, so the first false stays the
    // result.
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
