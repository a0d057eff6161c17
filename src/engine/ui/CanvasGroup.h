#pragma once
// A group setting of a part of the interface: its alpha multiplies the alpha of every graphic on the
// object and below it, and it can make that part stop taking touches (BlocksRaycasts off: presses go
// through to what lies beneath) or stop reacting (Interactable off: widgets ignore presses). Nested
// groups combine (alphas multiply, any off wins) up to and including a group with IgnoreParentGroups.
// Disabled groups and groups on inactive objects count for nothing.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Changes.h"
#include "engine/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) {
        _alpha = Mathf::Clamp01(a);
        Changes::Bump();
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) {
        _interactable = v;
        Changes::Bump();
    }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) {
        _blocksRaycasts = v;
        Changes::Bump();
    }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) {
        _ignoreParentGroups = v;
        Changes::Bump();
    }

    // The combined settings of the groups over an object.
    static float GroupAlpha(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

    // The groups over one object, kept as weak handles until the hierarchy next changes: what a graphic asks
    // for every frame it is drawn.
    class Chain {
    public:
        // GroupAlpha of the object.
        float Alpha(const GameObject& object);

    private:
        struct Link {
            Handle<CanvasGroup> group;
            bool lastOnObject = false;
        };
        std::vector<Link> _links;
        std::uint64_t _version = 0;
    };

    void DumpFields(nlohmann::json& fields) const override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
