/*
 * Plays one transfer between two shader manikins as a coroutine that advances a frame at a time.
 * CoTransitionAnimation hands Run a copy of the data, and Run goes through preparation, display,
 * the knot loop, the final state and the end message. Manikins, module and rope can be destroyed
 * during a wait, so they are held as handles and looked up again after each one. A
 * ManikinsTransferScope covers every exit past the first check, while the end message is sent only
 * when the routine reaches its last line.
 */
#include "gameplay/modules/ManikinsTransitionShaderV3.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "gameplay/modules/IRopeMaterialConfig.h"
#include "gameplay/manikin/ManikinElementsShaderV3.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/ManikinsTransferLock.h"
#include "gameplay/modules/ManikinsTransferScope.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "framework/services/VibrationConfigType.h"

namespace Woolvane {
namespace {

// A null transform is skipped: RopeDescriptor's accessors return null once the child object is
// gone.
void Place(Engine::Transform* transform, Engine::Vector3 position) {
    if (transform) transform->SetPosition(position);
}

}  // namespace

Engine::Routine ManikinsTransitionShaderV3::CoTransitionAnimation() const { return Run(_data); }

// A value of true disables the colliders. A manikin that is gone or has no collider is passed
// over, and the other one is still switched.
void ManikinsTransitionShaderV3::ManikinsLock(const ManikinsTransitionData& data, bool value) {
    for (const Engine::Handle<Manikin>& manikin : {data.fromManikin, data.toManikin})
        if (Manikin* m = manikin.Get())
            if (Engine::Collider* collider = m->GetCollider()) collider->SetEnabled(!value);
}

// The data is taken by value so that it lives in the coroutine frame. The module and rope
// references below point into that copy and stay valid across every co_await.
Engine::Routine ManikinsTransitionShaderV3::Run(ManikinsTransitionData data) {
    const Engine::Handle<ManikinsInteractionModule>& module = data.ManikinsInteractionModule;
    const Engine::Handle<RopeDescriptor>& rope = data.RopeDescriptor;
    const int32_t fb = data.fromBottomIndex, ft = data.fromTopIndex;
    const int32_t tb = data.toBottomIndex, tt = data.toTopIndex;

    // These raw pointers hold only until the next co_await. Calling alive() fetches both again, so
    // each wait must be followed by it before source or target is used.
    ManikinElementsShaderV3* source = nullptr;
    ManikinElementsShaderV3* target = nullptr;
    auto alive = [&] {
        source = dynamic_cast<ManikinElementsShaderV3*>(data.fromManikin.Get());
        target = dynamic_cast<ManikinElementsShaderV3*>(data.toManikin.Get());
        return source && target && module.Get();
    };
    // The scope does not exist yet at this point, so the rope has to be destroyed by hand.
    if (!alive()) {
        Engine::Log::Warning("ManikinsTransitionShaderV3: both manikins of a transfer must be shader views");
        if (RopeDescriptor* r = rope.Get()) r->DestroyRope();
        co_return;
    }

    // 1. Buttons off, the rope's sound on, both manikins locked (the scope hands them back
    // however this routine ends); the target's layers ready, empty.
    ManikinsTransferScope scope(*module.Get(), *source, *target, rope.Get(), true);
    // The knot count and the colour are read while the source is still full; the loop below scales
    // this starting count down.
    const int fromKnots = source->GetKnotsCountOnLayers(fb, ft);
    const Engine::Color ropeColor = source->GetLayerColor(ft);
    for (int32_t layer = tb; layer <= tt; ++layer) target->SetupLayerMaterial(layer, data.toColorId, false, true);
    const int toKnots = target->GetKnotsCountOnLayers(tb, tt);
    if (RopeDescriptor* r = rope.Get()) {
        const Engine::Vector3 start = source->GetPositionFromFillState(ft);
        Place(r->RopeSolverTransform(), start);
        Place(r->RopeStartTransform(), start);
        Place(r->RopeEndTransform(), target->GetPositionFromFillState(tb));
        r->ChangeRopeLength();
    }
    co_await Engine::NextFrame{};
    if (!alive()) co_return;

    // 2. The rope shows in the thread's colour; the source turns once; uncovered hidden layers
    // show their colour; the arriving layers pulse.
    if (RopeDescriptor* r = rope.Get()) {
        // Without a material config the rope appears in the material it already has.
        if (data.ropeMaterialConfig) r->SetSharedMaterial(data.ropeMaterialConfig->GetRopeMaterial(ropeColor));
        r->RopeVisible(true);
    }
    // The tween runs on its own and is not awaited. It stays in step with the knots because both
    // are linear over the same duration.
    if (Engine::Transform* view = source->TrView())
        Engine::Tweens::LocalRotateAround(*view, Engine::Vector3::Up(), 360.f, data.duration)
            .SetEase(Engine::Ease::Linear);
    source->UpdateQuestionLayers(fb);
    target->EnableTransitionFxByLayers(true, tb, tt);

    // 3. Knot by knot, the source empties as the target fills.
    float t = 0.f;
    // With 30 knots on the source and 40 on the target, c = 0.25 leaves floor(22.5) = 22 on the
    // source and puts 10 on the target. Both counts round down, so the target is full only at c =
    // 1.
    while (t <= 1.f) {
        const float c = Engine::Mathf::Clamp01(t);
        const int sourceKnots = static_cast<int>(std::floor(static_cast<float>(fromKnots) * (1.f - c)));
        source->FillEmptyLayers(fb, sourceKnots);
        Engine::Vector3 sourceKnot;
        source->Fill(fb, sourceKnots, sourceKnot, false);
        Engine::Vector3 targetKnot;
        target->Fill(tb, static_cast<int>(std::floor(static_cast<float>(toKnots) * c)), targetKnot, true);
        if (RopeDescriptor* r = rope.Get()) {
            Place(r->RopeStartTransform(), sourceKnot);
            Place(r->RopeEndTransform(), targetKnot);
            r->ChangeRopeLength();
        }
        // A duration of zero or less adds 2, which ends the loop after a single pass and avoids a
        // division by zero.
        t += data.duration > 0.f ? Engine::Time::DeltaTime() / data.duration : 2.f;
        co_await Engine::NextFrame{};
        if (!alive()) co_return;
    }

    // 4. The source's layers are empty and hidden, the target's full; the rope goes.
    source->FillEmptyLayers(fb, 0);
    Engine::Vector3 targetKnot;
    target->Fill(tb, toKnots, targetKnot, false);
    for (int32_t layer = fb; layer <= ft; ++layer) source->SetupLayerMaterial(layer, 0, false, false);
    target->TransitionAnimationEnd();
    if (RopeDescriptor* r = rope.Get()) {
        r->RopeVisible(false);
        if (r->RopeEndTransform() && r->RopeStartTransform())
            r->RopeEndTransform()->SetPosition(r->RopeStartTransform()->Position());
    }
    // The rope goes before the frame wait, so it is no longer in flight when the end message is
    // sent.
    scope.DestroyRope();
    co_await Engine::NextFrame{};
    if (!alive()) co_return;

    // 5. A complete target celebrates; the manikins open again; the buttons come back once no
    // rope is in flight.
    ManikinsInteractionModule* owner = module.Get();
    if (target->IsCompleted(false)) {
        target->PlayVfxComplete();
        owner->Vibrate(VibrationConfigType::Easy);
    }
    // Closing the scope and releasing the lock come before the message, so its handlers run with
    // this transfer already finished.
    scope.Close();
    if (data.transferLock) data.transferLock->Release();
    MessageExt::DispatchMessage(owner, Gameplay::GpMessageManikinTransitionEnded{});
}

}  // namespace Woolvane
