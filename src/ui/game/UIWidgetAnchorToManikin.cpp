/*
 * Projects a world point above the manikin group into a UI rectangle and moves the content there.
 * Enabling the component and each manikins-generated message both start the same coroutine,
 * AsyncSetup, which hides the content, waits for the safe area, then shows and positions it. The
 * parts must be set before the component is enabled, or that run ends without placing anything.
 */
#include "ui/game/UIWidgetAnchorToManikin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ICameraMainReference.h"
#include "gameplay/manikin/ILevelManikinsGroup.h"
#include "kit/OffsetSafeArea.h"
#include "kit/UICameraReference.h"
#include "kit/UIUtility.h"

namespace Woolvane {

void UIWidgetAnchorToManikin::SetParts(const Parts& parts) {
    _offsetSafeArea = parts.offsetSafeArea;
    _targetContent = parts.targetContent;
    _rectParent = parts.rectParent;
    _trMaxTopPosition = parts.trMaxTopPosition;
}

Engine::Task<void> UIWidgetAnchorToManikin::AsyncSetup() {
    co_await Engine::BindTo(*this);
    Engine::RectLayout* content = _targetContent.Get();
    if (!content) co_return;
    content->GetGameObject()->SetActive(false);
    // A missing safe area counts as ready, so the wait cannot hang on an object that is gone.
    co_await Engine::WaitUntil{[this] {
        const OffsetSafeArea* safeArea = _offsetSafeArea.Get();
        return !safeArea || safeArea->IsCalculated();
    }};
    // Resolved again because the objects may have been destroyed while the coroutine was
    // suspended.
    content = _targetContent.Get();
    const Engine::RectLayout* parent = _rectParent.Get();
    if (!content || !parent) co_return;
    content->GetGameObject()->SetActive(true);
    // The raise is added in world space, before projection, so its size on screen follows the main
    // camera.
    const Engine::Vector3 top = ServiceLocator::Resolve<ILevelManikinsGroup>()->ManikinsGroupTopCenterPosition() +
                                Engine::Vector3{0, RaiseAboveManikins, 0};
    const Engine::Camera* worldCamera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    const Engine::Camera* uiCamera = ServiceLocator::Resolve<UICameraReference>()->UICamera();
    const Engine::Vector2 q = UIUtility::WorldToUILocalPoint(*parent, worldCamera, uiCamera, top);
    float y = q.y;
    // The spot's layout is applied first so that its local position is current when read. With a
    // projected y of 500 and a spot at 420 the content lands at 420; with 300 it stays at 300.
    // Both are compared as local values, so the spot and the content need the same parent space.
    if (const Engine::RectLayout* maxTop = _trMaxTopPosition.Get()) {
        maxTop->ApplyLayout();
        y = std::min(y, maxTop->GetGameObject()->GetTransform().LocalPosition().y);
    }
    content->GetGameObject()->GetTransform().SetLocalPosition({q.x, y, 0});
}

void UIWidgetAnchorToManikin::Handle(const AppMessages::MessageManikinsGenerated&) { AsyncSetup(); }

// Places at once as well as registering, since the manikins may have been built before this
// component began listening.
void UIWidgetAnchorToManikin::OnEnable() {
    AsyncSetup();
    MessageExt::RegisterHandler<AppMessages::MessageManikinsGenerated>(this);
}

void UIWidgetAnchorToManikin::OnDisable() { MessageExt::UnRegisterHandler<AppMessages::MessageManikinsGenerated>(this); }

void UIWidgetAnchorToManikin::DumpFields(nlohmann::json& fields) const {
    if (const Engine::RectLayout* content = _targetContent.Get()) {
        const Engine::Vector3 at = content->GetGameObject()->GetTransform().LocalPosition();
        fields["position"] = {at.x, at.y};
    }
}

}  // namespace Woolvane
