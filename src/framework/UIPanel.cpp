/*
 * A panel that shows by fading in its canvas group and switching its content on, and hides by
 * switching the content off. Much of the code serves cloning: references into the panel's own tree
 * are carried as paths and looked up again in the copy's tree, at Awake or at the first Show or
 * Hide, whichever comes first.
 */
#include "framework/UIPanel.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace Woolvane {

namespace {

// The path of target below root ("" for root itself), or none when target lies outside root's tree.
std::optional<std::string> PathBelow(const Engine::GameObject* root, const Engine::GameObject* target) {
    std::string path;
    for (const Engine::GameObject* o = target; o; o = o->Parent()) {
        if (o == root) return path;
        // Built from the target upwards: Text inside Body below the root gives "Text", then
        // "Body/Text".
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    return std::nullopt;
}

Engine::GameObject* FindBelow(Engine::GameObject* root, const std::string& path) {
    return path.empty() ? root : root->FindChild(path);
}

}  // namespace

// The pending paths are copied too, so cloning a panel that has not resolved its references yet
// still works.
UIPanel::UIPanel(const UIPanel& other)
    : Engine::Component(other),
      IPanel(other),
      _id(other._id),
      _content(other._content),
      _backFadeOutTime(other._backFadeOutTime),
      _cg(other._cg),
      _releaseOnDestroy(other._releaseOnDestroy),
      _clonedContentPath(other._clonedContentPath),
      _clonedCgPath(other._clonedCgPath) {}

void UIPanel::SetContent(Engine::GameObject* content) {
    _content = content;
    // Drops a pending path, which would otherwise replace this content at the next resolve.
    _clonedContentPath.reset();
}

void UIPanel::SetCg(Engine::CanvasGroup* group) {
    _cg = group;
    _clonedCgPath.reset();
}

std::unique_ptr<Engine::Component> UIPanel::Clone() const {
    auto copy = std::make_unique<UIPanel>(*this);
    const Engine::GameObject* root = GetGameObject();
    if (Engine::GameObject* content = _content.Get()) {
        // A target outside the panel's tree has no path; the copy then keeps the handle and shares
        // that object with the original.
        if (auto path = PathBelow(root, content)) {
            copy->_clonedContentPath = *path;
            copy->_content.Reset();
        }
    }
    if (Engine::CanvasGroup* group = _cg.Get()) {
        if (auto path = PathBelow(root, group->GetGameObject())) {
            copy->_clonedCgPath = *path;
            copy->_cg.Reset();
        }
    }
    return copy;
}

void UIPanel::ResolveClonedReferences() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    if (_clonedContentPath) {
        _content = FindBelow(self, *_clonedContentPath);
        if (!_content)
            Engine::Log::Warning("UIPanel " + self->Path() + ": content '" + *_clonedContentPath + "' not found");
        // Cleared even when nothing was found, so the search and its warning happen once.
        _clonedContentPath.reset();
    }
    if (_clonedCgPath) {
        Engine::GameObject* holder = FindBelow(self, *_clonedCgPath);
        _cg = holder ? holder->GetComponent<Engine::CanvasGroup>() : nullptr;
        _clonedCgPath.reset();
    }
}

void UIPanel::Awake() { ResolveClonedReferences(); }

Engine::Routine UIPanel::Show() {
    ResolveClonedReferences();
    if (Engine::CanvasGroup* group = _cg.Get()) {
        // A panel shown again while it still fades restarts its fade.
        Engine::Tweens::Kill(group);
        group->SetAlpha(0.f);
        Engine::Handle<Engine::CanvasGroup> target(group);
        // The callbacks hold a handle because the tween outlives this routine, which ends after
        // one frame and not with the fade. A destroyed group reads as 1, the end value.
        Engine::Tweens::To([target] { return target ? target->Alpha() : 1.f; },
                           [target](float a) {
                               if (target) target->SetAlpha(a);
                           },
                           1.f, _backFadeOutTime)
            .SetTarget(group)
            .SetLink(group->GetGameObject());
    }
    if (Engine::GameObject* content = _content.Get()) content->SetActive(true);
    co_await Engine::NextFrame{};
}

Engine::Routine UIPanel::Hide() {
    ResolveClonedReferences();
    // Only the content is switched off; the group's alpha and the panel's own object stay as they
    // are.
    if (Engine::GameObject* content = _content.Get()) content->SetActive(false);
    co_await Engine::NextFrame{};
}

void UIPanel::DumpFields(nlohmann::json& fields) const {
    fields["id"] = Id();
    fields["content"] = _content ? _content->Name() : "";
    fields["backFadeOutTime"] = _backFadeOutTime;
}

}  // namespace Woolvane
