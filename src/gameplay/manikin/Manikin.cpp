/*
 * Turns the colour stack in _currentColors into what the player sees: base shells, edge lines,
 * question marks, unlock widgets and effects. Rules about the stack are delegated to ColorStack,
 * while thread drawing goes to the derived view through the Do... hooks. Setup comes first,
 * because it stores the palette, the locked materials and the view's rest pose that later calls
 * read back. SetupExtraManikinWidget then stores the helper and icons with which UnlockLayers
 * rebuilds the widgets after a use. Template parts are held by handles and looked up again at each
 * use, so a destroyed part simply drops out.
 */
#include "gameplay/manikin/Manikin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/ManikinCollider.h"
#include "gameplay/manikin/IExtraManikinService.h"
#include "gameplay/manikin/IExtraManikinWidgetHelper.h"
#include "framework/services/ISoundService.h"
#include "gameplay/rules/ColorStack.h"

namespace Woolvane {
namespace {

using Rules::LockedColorId;
constexpr float SelectedScale = 1.1f;
constexpr float SelectDuration = 0.2f;

// The service is resolved at each call and used without a null test, so ISoundService has to be
// registered before a manikin is selected or completed.
void PlaySound(const char* key) { ServiceLocator::Resolve<ISoundService>()->PlayOneShot(key); }

}  // namespace

bool Manikin::IsCompleted(bool interpretEmptyAsCompleted) const {
    return ColorStack::IsCompleted(_currentColors, interpretEmptyAsCompleted);
}

bool Manikin::IsEmpty() const { return ColorStack::IsEmpty(_currentColors); }

int32_t Manikin::TopNotEmptyLayer() const { return ColorStack::TopNotEmptyLayer(_currentColors); }

int32_t Manikin::GetTopNonZeroColor() const { return ColorStack::GetTopNonZeroColor(_currentColors); }

// Looks the view up through its handle each time; the result is null if no view was set or it has
// been destroyed, so callers should not keep the pointer.
Engine::Transform* Manikin::TrView() const {
    Engine::GameObject* view = _trView.Get();
    return view ? &view->GetTransform() : nullptr;
}

Engine::Vector3 Manikin::TopPoint() const {
    Engine::Vector3 position = GetTransform().Position();
    if (const Engine::Collider* collider = _collider.Get()) position.y = collider->Bounds().YMax();
    return position;
}

Engine::Vector3 Manikin::GetLayerPosition(int32_t layerIndex) const {
    const Engine::Vector3 position = GetTransform().Position();
    const Engine::Transform* view = TrView();
    const ManikinCollider* offsets = GetGameObject()->GetComponent<ManikinCollider>();
    return {view ? view->Position().x : position.x,
            position.y + (offsets ? offsets->GetRopeStartOffset(layerIndex).y : 0.f), 0.f};
}

Engine::Vector3 Manikin::BottomPoint() const {
    Engine::Vector3 position = GetTransform().Position();
    if (const Engine::Collider* collider = _collider.Get()) position.y = collider->Bounds().y;
    return position;
}

void Manikin::Setup(std::span<const int32_t> colors, const IColorPalette* palette,
                    const ExtraManikinLockedMaterial& lockedMaterial,
                    const ManikinShadersConfig* manikinShadersConfig) {
    // Palette and shader config are kept as plain pointers, so both must outlive this manikin or
    // be replaced by another Setup.
    _palette = palette;
    _manikinShadersConfig = manikinShadersConfig;
    _currentColors.assign(colors.begin(), colors.end());

    _animator = FindAnimator();
    if (Engine::Animator* animator = _animator.Get()) {
        // The animator stays off except while an effect plays; PlayVfxComplete and
        // PlayVfxCompleteLevel switch it on.
        animator->SetEnabled(false);
        // Subscribing only when no listener is active keeps a repeated Setup from handling the
        // same event twice.
        if (!_animatorListener.Active())
            _animatorListener = animator->SubscribeEvent(EventAnimCompleteFXFinished, [this] { AnimCompleteFXFinished(); });
    }

    if (Engine::Transform* view = TrView()) {
        // Records the rest pose that TransitionAnimationEnd restores, so the view must stand in
        // its resting place when Setup runs.
        _initialTrViewPosition = view->LocalPosition();
        _initialTrViewScale = view->LocalScale();
    }

    _lockedMaterial = lockedMaterial;
    SetBaseLayers(_palette, _lockedMaterial);

    for (size_t i = 0; i < _questionLayersMarks.size(); ++i) ShowQuestionMarks(static_cast<int32_t>(i), false);

    // Runs last, so the view hook already finds the colours, palette, locked materials and shader
    // config in place.
    DoSetupView();
}

// Derives every shell and edge line from the current colours, so it can be run again after any
// change to them. With colours {5, -1, -1, -1} in dotted mode, layer 0 gets the empty shell and a
// filled line, layer 1 the locked shell and a dotted line, and layers 2 and 3 the locked shell
// without a line.
void Manikin::SetBaseLayers(const IColorPalette* palette, const ExtraManikinLockedMaterial& lockedMaterial) {
    const bool dotted = lockedMaterial.IsApplyDottedLayer;
    // Starting as done when dotted mode is off means that no layer shows a line.
    bool lineDone = !dotted;
    const std::shared_ptr<Engine::Material> empty = palette ? palette->GetMaterial(0) : nullptr;
    for (size_t k = 0; k < _manikinBaseLayers.size(); ++k) {
        IManikinBaseLayer* layer = _manikinBaseLayers[k].Get();
        const bool locked = k < _currentColors.size() && _currentColors[k] == LockedColorId;
        if (!locked) {
            if (layer) {
                layer->SetShellMaterial(empty);
                layer->ShowLine(false);
            }
            continue;
        }
        if (layer) layer->SetShellMaterial(lockedMaterial.MaterialLayerLocked);
        if (lineDone) {
            if (layer) layer->ShowLine(false);
        } else {
            // The lowest locked slot in dotted mode: a dotted edge, and a filled edge below it.
            if (layer) {
                layer->SetLineMaterial(lockedMaterial.MaterialLineDotted);
                layer->ShowLine(true);
            }
            // The bottom-up walk matters here: layer k - 1 had its line hidden in the previous
            // pass, and this turns it back on. A locked slot at index 0 has no layer below to
            // mark.
            if (k > 0) {
                if (IManikinBaseLayer* below = _manikinBaseLayers[k - 1].Get()) {
                    below->SetLineMaterial(lockedMaterial.MaterialLineFilled);
                    below->ShowLine(true);
                }
            }
        }
        lineDone = true;
    }
}

void Manikin::SetupExtraManikinWidget(ManikinType manikinType, const ExtraManikinConfig& extraManikinConfig,
                                      IExtraManikinWidgetHelper* extraManikinWidgetHelper,
                                      std::shared_ptr<const ExtraManikinIconsConfig> extraManikinIconsConfig) {
    _manikinType = manikinType;
    _extraManikinWidgetHelper = extraManikinWidgetHelper;
    _extraManikinIconsConfig = std::move(extraManikinIconsConfig);
    TryCreateExtraWidget(extraManikinConfig, false);
    if (_extraManikinWidgetHelper && _extraManikinWidgetHelper->IsBarWidgetAvailable(extraManikinConfig)) {
        TryCreateExtraWidget(extraManikinConfig, true);
    }
}

void Manikin::TryCreateExtraWidget(const ExtraManikinConfig& config, bool isBarWidget) {
    // Once all four slots are open there is nothing left to unlock, so no widget is made.
    if (config.AcquiredLayersCount >= 4 || !_extraManikinWidgetHelper) return;
    Engine::GameObject* widget =
        _extraManikinWidgetHelper->CreateWidget(config, isBarWidget, *this, _manikinType, _extraManikinIconsConfig);
    if (widget) _extraWidgets.emplace_back(widget);
}

Engine::Vector3 Manikin::GetExtraWidgetByLayerSpotPosition(int32_t acquiredLayersCount) const {
    // Spots start at one open slot: a count of 1 reads spot 0, while 0 gives index -1 and so the
    // zero vector.
    const int32_t index = acquiredLayersCount - 1;
    if (index < 0 || static_cast<size_t>(index) >= _trExtraWidgetByLayerSpots.size()) return {};
    const Engine::GameObject* spot = _trExtraWidgetByLayerSpots[index].Get();
    return spot ? spot->GetTransform().LocalPosition() : Engine::Vector3{};
}

// Spends one use, opens the slots it grants and rebuilds all that depends on them. The service is
// checked before anything changes, so the throw leaves the manikin as it was.
void Manikin::UnlockLayers(bool isForAds) {
    IExtraManikinService* service = ServiceLocator::Resolve<IExtraManikinService>();
    if (!service) throw ServiceNotFoundException("IExtraManikinService is registered as null");
    const int32_t count = service->AcquireCurrentExtraManikinLayers(isForAds);
    ColorStack::UnlockLayers(_currentColors, count);
    // Must follow the change of the stack, since the shells and the dotted edge are read from it;
    // the edge moves up to the new lowest locked slot.
    SetBaseLayers(_palette, _lockedMaterial);

    for (auto it = _extraWidgets.rbegin(); it != _extraWidgets.rend(); ++it) {
        if (Engine::GameObject* widget = it->Get()) Engine::GameObject::Destroy(widget);
    }
    _extraWidgets.clear();

    // Asked for after the use is recorded, so that the new widgets are built from the offer as it
    // stands now, not the one given at set-up.
    const ExtraManikinConfig config = service->CreateCurrentExtraManikinConfig();
    TryCreateExtraWidget(config, false);
    if (_extraManikinWidgetHelper && _extraManikinWidgetHelper->IsBarWidgetAvailable(config)) {
        TryCreateExtraWidget(config, true);
    }

    PerformScale(0.3f, 0.f);
    // Sent last, so that listeners find the colours, shells and widgets already updated.
    MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinUpdatedLockedExtraLayers{});
}

void Manikin::SetupQuestionLayers(std::span<const int32_t> questionLayerIndexes,
                                  std::span<const std::shared_ptr<Engine::Material>> layerMaterials,
                                  const std::shared_ptr<Engine::Material>& baseLayerMaterial) {
    _questionLayerIndexes.assign(questionLayerIndexes.begin(), questionLayerIndexes.end());
    for (int32_t index : _questionLayerIndexes) {
        // An index without a matching material is still hidden; the view hook then receives null.
        const bool hasMaterial = index >= 0 && static_cast<size_t>(index) < layerMaterials.size();
        SetLayerAsQuestion(index, hasMaterial ? layerMaterials[index] : nullptr, baseLayerMaterial);
    }
}

void Manikin::SetLayerAsQuestion(int32_t index, const std::shared_ptr<Engine::Material>& layerMaterial,
                                 const std::shared_ptr<Engine::Material>& baseLayerMaterial) {
    // The ignore list spares only the base shell; the question marks and the view hook still run
    // for such a layer.
    const auto& ignored = _baseLayerIndexesToIgnoreForQuestions;
    if (std::find(ignored.begin(), ignored.end(), index) == ignored.end() && index >= 0 &&
        static_cast<size_t>(index) < _manikinBaseLayers.size()) {
        if (IManikinBaseLayer* layer = _manikinBaseLayers[index].Get()) layer->SetShellMaterial(baseLayerMaterial);
    }
    ShowQuestionMarks(index, true);
    DoSetLayerAsQuestion(index, layerMaterial);
}

// Changes only the look; the caller takes the index out of _questionLayerIndexes, as
// UpdateQuestionLayers does.
void Manikin::SetLayerAsNoQuestion(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _manikinBaseLayers.size()) {
        if (IManikinBaseLayer* layer = _manikinBaseLayers[index].Get()) layer->SetShellMaterial(EmptyShellMaterial());
    }
    ShowQuestionMarks(index, false);
    DoSetLayerAsNoQuestion(index);
}

// fromBottomIndex is the number of layers counted from the bottom, so the top one is at
// fromBottomIndex - 1. With colours {2, 3, 3, 0} and 3, layers 2 and 1 are revealed if hidden, and
// the walk stops at layer 0 because its colour differs.
void Manikin::UpdateQuestionLayers(int32_t fromBottomIndex) {
    if (fromBottomIndex <= 0 || static_cast<size_t>(fromBottomIndex) > _currentColors.size()) return;
    const int32_t topColor = _currentColors[fromBottomIndex - 1];
    for (int32_t k = fromBottomIndex - 1; k >= 0 && _currentColors[k] == topColor; --k) {
        auto it = std::find(_questionLayerIndexes.begin(), _questionLayerIndexes.end(), k);
        // A layer that is already visible does not end the run; hidden ones of the same colour
        // below it are still reached.
        if (it == _questionLayerIndexes.end()) continue;
        _questionLayerIndexes.erase(it);
        SetLayerAsNoQuestion(k);
    }
}

void Manikin::ShowQuestionMarks(int32_t index, bool status) {
    if (index < 0 || static_cast<size_t>(index) >= _questionLayersMarks.size()) return;
    if (IManikinQuestionLayerMarks* marks = _questionLayersMarks[index].Get()) marks->Show(status);
}

std::shared_ptr<Engine::Material> Manikin::EmptyShellMaterial() const {
    return _palette ? _palette->GetMaterial(0) : nullptr;
}

void Manikin::Select() {
    Engine::Transform& transform = GetTransform();
    // Drops a tween still running on this transform, so that quick selecting and unselecting do
    // not pull the scale towards 1.1 and 1 at once.
    Engine::Tweens::Kill(&transform);
    Engine::Tweens::LocalScale(transform, SelectedScale, SelectDuration).SetEase(Engine::Ease::OutCubic);
    DoSelect();
    PlaySound(SoundSelection);
}

void Manikin::UnSelect() {
    Engine::Transform& transform = GetTransform();
    Engine::Tweens::Kill(&transform);
    Engine::Tweens::LocalScale(transform, 1.f, SelectDuration).SetEase(Engine::Ease::OutCubic);
    DoUnSelect();
}

void Manikin::Shake() {
    Engine::GameObject* part = _trToShake.Get();
    if (!part) return;
    Engine::Tweens::ShakePosition(part->GetTransform(), 0.5f, 0.015f, 10, 90.f, true);
}

void Manikin::PerformScale(float duration, float delay) {
    Engine::Transform& transform = GetTransform();
    // The scale drops to zero at once, before the delay, so the manikin stays invisible until its
    // tween starts.
    transform.SetLocalScale({0, 0, 0});
    Engine::Tweens::LocalScale(transform, 1.f, duration).SetEase(Engine::Ease::OutBack).SetDelay(delay);
}

void Manikin::PlayVfxComplete() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger(TriggerPlay);
    }
    PlaySound(SoundCollected);
}

void Manikin::PlayVfxCompleteLevel() {
    // A manikin that still has a locked slot takes no part in the level effect.
    if (std::find(_currentColors.begin(), _currentColors.end(), LockedColorId) != _currentColors.end()) return;
    // Set before the trigger so that AnimCompleteFXFinished no longer switches the animator off in
    // the middle of the level effect. Nothing in this class clears it again.
    _isIgnoreAnimationEvents = true;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger(TriggerCompleteLevel);
    }
}

void Manikin::AnimCompleteFXFinished() {
    if (_isIgnoreAnimationEvents) return;
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void Manikin::TransitionAnimationStart(int32_t /*layersCount*/) {}

void Manikin::TransitionAnimationEnd() {
    // The animator goes off first, as it could otherwise write over the pose restored below.
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    // The delayed call captures a handle and copies of the pose instead of this, so it can still
    // run after the manikin or its view is destroyed.
    Engine::Handle<Engine::GameObject> view = _trView;
    const Engine::Vector3 position = _initialTrViewPosition;
    const Engine::Vector3 scale = _initialTrViewScale;
    Engine::Tweens::DelayedCall(
        0.025f,
        [view, position, scale] {
            if (Engine::GameObject* object = view.Get()) {
                object->GetTransform().SetLocalPosition(position);
                object->GetTransform().SetLocalScale(scale);
            }
        },
        true);
}

void Manikin::EnableCollider(bool status) {
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(status);
}

// Default for views without segments of their own: both results are set to element 0, so the
// caller never reads unset values.
void Manikin::GetIndexes(int32_t /*bottomSegmentIndex*/, int32_t /*topSegmentIndex*/, int32_t& resultElementIndexA,
                         int32_t& resultElementIndexB) const {
    resultElementIndexA = 0;
    resultElementIndexB = 0;
}

Engine::Color Manikin::GetLayerColor(int32_t /*layerIndex*/) const { return Engine::Color::White(); }

Engine::Animator* Manikin::FindAnimator() const {
    Engine::GameObject* object = GetGameObject();
    return object ? object->GetComponent<Engine::Animator>() : nullptr;
}

void Manikin::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    _animatorListener.Reset();
}

void Manikin::DumpFields(nlohmann::json& fields) const {
    fields["currentColors"] = _currentColors;
    fields["questionLayerIndexes"] = _questionLayerIndexes;
    fields["isCompleted"] = IsCompleted(false);
}

}  // namespace Woolvane
