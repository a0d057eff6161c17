/*
 * Turns presses, drags and releases into selections and thread moves between manikins, and
 * animates those moves. A press selects a manikin or tries a move from the selected one; a drag
 * stretches the preview rope, and its release tries a move to the manikin beneath. Both ways pass
 * through TryPerformAvailableTransition, which checks the rule, to PerformTransition, which
 * changes the stacks at once, announces the move and starts a routine that only shows it. Several
 * transfers can therefore run side by side, provided they share no manikin. The input flags carry
 * one gesture from its press to its release.
 */
#include "gameplay/modules/ManikinsInteractionModule.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Collider.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/RenderComponent.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/ICameraMainReference.h"
#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/modules/IRopeMaterialConfig.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinCollider.h"
#include "gameplay/modules/ManikinsTransferLock.h"
#include "gameplay/modules/ManikinsTransferScope.h"
#include "gameplay/modules/ManikinsTransitionShaderV3.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "framework/services/IVibrationManager.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageInputDown;
using Gameplay::GpMessageInputDrag;
using Gameplay::GpMessageInputUp;

// At 60 frames a second this is a little over 8 degrees a frame.
constexpr float ViewRotationSpeed = 500.f;  // degrees per second
// A new target element starts at three times its own size and shrinks back to it within the pop
// duration.
constexpr float ElementPopScale = 3.f;
constexpr float ElementPopDuration = 0.2f;

// Gives null for an index outside the list, and Show and PositionOf accept null, so the animation
// can walk index ranges without checking each part.
template <class T>
T* At(const std::vector<T*>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

void Show(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}

Engine::Vector3 PositionOf(const Engine::Component* part) {
    return part ? part->GetTransform().Position() : Engine::Vector3{};
}

void Place(Engine::Transform* transform, Engine::Vector3 position) {
    if (transform) transform->SetPosition(position);
}

void Turn(Engine::Transform& view, float degrees) {
    view.SetLocalRotation(view.LocalRotation() * Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::Up()));
}

// The local rotation about the up axis, folded into -180..180 degrees.
float FoldedUpAngle(const Engine::Transform& view) {
    // The remainder keeps its sign, so both folds are needed: 350 becomes -10 and -350 becomes 10.
    float angle = std::fmod(view.LocalEulerAngles().y, 360.f);
    if (angle > 180.f) angle -= 360.f;
    if (angle < -180.f) angle += 360.f;
    return angle;
}


}  // namespace

// ---- begin, end, pause ------------------------------------------------------------------------

void ManikinsInteractionModule::DoBegin() {
    if (_ropeMaterialConfig) _ropeMaterialConfig->Begin();
    _camera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    _selectedManikin = nullptr;
    _hitManikinCollider = nullptr;
    ShowPreviewRope(false);
    _flagPick = false;
    _flagProcessingDone = false;
    _flagDrag = false;
    _flagInputInProgress = false;
    _ignoreEnableCollidersOnTransitionEnded = false;
    MessageExt::RegisterHandler<GpMessageInputDown>(this);
    MessageExt::RegisterHandler<GpMessageInputUp>(this);
    MessageExt::RegisterHandler<GpMessageInputDrag>(this);
    ServiceLocator::Register<ManikinsInteractionModule>(this);
    // Tells DoEnd that the rope materials were begun, so that Begin and End stay paired even if
    // the module is ended twice.
    _isBegun = true;
}

void ManikinsInteractionModule::DoEnd() {
    // Every transfer of the session stops here, not only the latest: the ropes and (soon) the
    // manikins they drive are about to go.
    StopRoutine(_transitionRoutine);
    _transitionRoutine = {};
    // The list is needed because _transitionRoutine holds just the newest transfer, while older
    // ones may still be running.
    for (const Engine::RoutineHandle& routine : _transitionRoutines) StopRoutine(routine);
    _transitionRoutines.clear();

    ServiceLocator::UnRegister<ManikinsInteractionModule>(this);
    if (_ropeMaterialConfig && _isBegun) _ropeMaterialConfig->End();
    ShowPreviewRope(false);
    // Counts down from the last child, so a child that leaves the container on Destroy does not
    // shift those still to be visited.
    if (Engine::GameObject* container = _trRopesContainer.Get())
        for (int i = container->ChildCount(); i-- > 0;) Engine::GameObject::Destroy(container->Child(i));
    PlayRopeLoop(false);
    MessageExt::UnRegisterHandler<GpMessageInputDown>(this);
    MessageExt::UnRegisterHandler<GpMessageInputUp>(this);
    MessageExt::UnRegisterHandler<GpMessageInputDrag>(this);
    _isBegun = false;
}

// Only the preview rope goes; the selected manikin stays selected through the pause.
void ManikinsInteractionModule::DoPause() { HideRopeEnd(); }

// ---- input --------------------------------------------------------------------------------------

void ManikinsInteractionModule::Handle(const GpMessageInputDown& message) { HandleClickDown(message.inputPosition); }

void ManikinsInteractionModule::Handle(const GpMessageInputUp& message) { HandleClickUp(message.inputPosition); }

void ManikinsInteractionModule::Handle(const GpMessageInputDrag& message) {
    HandleDrag(message.inputPosition, message.normalizedDeltaInput);
    // Runs after HandleDrag has moved the rope's end, so the length fits the position of this
    // frame.
    ChangeRopeLength();
}

// Finds the manikin collider under a screen point. The result is null without a camera, without a
// hit inside RaycastDistance, or when the object hit carries no ManikinCollider; callers treat all
// three as a press beside the manikins.
ManikinCollider* ManikinsInteractionModule::RaycastManikin(Engine::Vector2 inputPosition) const {
    const Engine::Camera* camera = _camera.Get();
    if (!camera) return nullptr;
    std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(camera->ScreenPointToRay(inputPosition),
                                                                     RaycastDistance);
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->GetGameObject()->GetComponent<ManikinCollider>();
}

// Handles a press in full where it can. _flagProcessingDone then tells the rest of the gesture
// that nothing is left to do; it stays false only when the press has just selected a manikin,
// since a drag or a tap may still follow from there.
void ManikinsInteractionModule::HandleClickDown(Engine::Vector2 inputPosition) {
    _flagInputInProgress = true;
    _inputStartPos = inputPosition;

    ManikinCollider* collider = RaycastManikin(inputPosition);
    // Kept for HandleClickUp, which hangs the preview rope from this collider when the gesture
    // turns out to be a tap.
    _hitManikinCollider = collider;
    Manikin* pressed = collider ? collider->Manikin() : nullptr;

    // A press beside the manikins drops the selection, except in the tap tutorial.
    if (!pressed) {
        TryUnSelectCurrentManikin();
        _flagPick = false;
        _flagProcessingDone = true;
    } else if (!pressed->CanBeSelected()) {
        // A complete manikin: both shake and the selection stays.
        TryShakeOnWrongSelection(_selectedManikin.Get(), pressed);
        _flagPick = false;
        _flagProcessingDone = true;
        ShowPreviewRope(false);
        return;
    } else {
        // Drops what the rope kept from its last use, before its start is moved to another
        // manikin.
        ClearPreviewRopeState();
        if (Manikin* selected = _selectedManikin.Get()) {
            // Pressing the selected manikin again is the way to put it down without a move.
            if (pressed == selected) {
                TryUnSelectCurrentManikin();
                _flagPick = false;
                _flagProcessingDone = true;
            } else {
                bool ok = TryPerformAvailableTransition(selected, pressed);
                // The selection is compared again because handlers of the move's message may have
                // changed it. It is dropped directly here, since TryUnSelectCurrentManikin would
                // keep it in the tap tutorial even after a move that was made.
                if (ok && _selectedManikin.Get() == selected) {
                    selected->UnSelect();
                    _selectedManikin = nullptr;
                    ShowPreviewRope(false);
                }
                // Drops a selection that a refused move left.
                TryUnSelectCurrentManikin();
                _flagPick = false;
                _flagProcessingDone = true;
                // Sent for a press on a second manikin whether or not the move was accepted.
                MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinSelected{});
            }
        } else {
            MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinSelected{});
            if (pressed->IsEmpty()) {
                // An empty manikin is never selected.
                TryUnSelectCurrentManikin();
                _flagPick = false;
                _flagProcessingDone = true;
            } else {
                _selectedManikin = pressed;
                pressed->Select();
                if (pressed->GetTopNonZeroColor() > 0) {
                    // The start and the solver share one point, given by the collider's offset
                    // from its manikin, so the rope begins at the place set for that manikin.
                    Engine::Vector3 start = pressed->GetTransform().Position() + collider->RopeStartOffset();
                    if (Engine::GameObject* ropeStart = _ropeStart.Get()) ropeStart->GetTransform().SetPosition(start);
                    if (Engine::GameObject* solver = _ropeSolver.Get()) solver->GetTransform().SetPosition(start);
                }
                _flagPick = true;
                // Leaves the gesture open, so HandleDrag may stretch the rope and HandleClickUp
                // decides between tap and drag.
                _flagProcessingDone = false;
            }
        }
    }

    // Read again because the branches above may have set or cleared it. A selection can also
    // survive a refused move in the tap tutorial, and its rope is then prepared anew.
    Manikin* selected = _selectedManikin.Get();
    if (selected && selected->GetTopNonZeroColor() > 0) {
        _flagDrag = false;
        // TopNotEmptyLayer counts from one here, hence the minus one: a result of 3 takes the
        // colour of layer 2, and the rope matches the thread that would move.
        if (_ropeMaterialConfig && _rope.Get())
            _rope->SetSharedMaterial(
                _ropeMaterialConfig->GetOverlayRopeMaterial(selected->GetLayerColor(selected->TopNotEmptyLayer() - 1)));
    }
    ChangeRopeLength();
}

void ManikinsInteractionModule::HandleDrag(Engine::Vector2 inputPosition, Engine::Vector2 /*normalizedDeltaInput*/) {
    // Drag messages come on every frame of a held pointer, so those after a press that is already
    // dealt with must be ignored.
    if (!_flagInputInProgress || _flagProcessingDone) return;
    Engine::Vector3 end{};
    if (const Engine::Camera* camera = _camera.Get()) {
        Engine::Vector3 hit;
        float distance = 0.f;
        // The pointer's ray is cut with the plane z = 0, which gives the rope's end a place in the
        // world rather than on the screen.
        if (Engine::RaycastPlaneZ0(camera->ScreenPointToRay(inputPosition), hit, distance)) end = hit;
    }
    if (Engine::GameObject* ropeEnd = _ropeEnd.Get()) ropeEnd->GetTransform().SetPosition(end);

    Engine::Vector2 moved = inputPosition - _inputStartPos;
    // Compares squares and so needs no root: a move of 3 by 4 gives 25. Below the threshold the
    // gesture still counts as a tap; once above it, it stays a drag even if the pointer returns to
    // its start.
    if (moved.x * moved.x + moved.y * moved.y > DragThresholdSqr) {
        _flagDrag = true;
        if (!IsPreviewRopeVisible()) ShowPreviewRope(true);
    }
}

void ManikinsInteractionModule::HandleClickUp(Engine::Vector2 inputPosition) {
    // A release without a press seen by this module, for example one sent by other code, changes
    // nothing.
    if (!_flagInputInProgress) return;
    // The press did all the work, so the release just clears the flags for the next gesture.
    if (_flagProcessingDone) {
        _flagProcessingDone = false;
        _flagDrag = false;
    } else if (_flagDrag) {
        ManikinCollider* collider = RaycastManikin(inputPosition);
        Manikin* target = collider ? collider->Manikin() : nullptr;
        Manikin* selected = _selectedManikin.Get();
        // A release over empty space or over the selected manikin itself tries no move and causes
        // no shake.
        if (target && selected && target != selected) {
            if (target->CanBeSelected()) TryPerformAvailableTransition(selected, target);
            else TryShakeOnWrongSelection(selected, target);
        }
        // A drag released anywhere drops the selection.
        TryUnSelectCurrentManikin();
        _flagPick = false;
        _flagProcessingDone = false;
        _flagDrag = false;
    } else {
        // A tap that selected a manikin: the rope hangs from it until the second tap.
        _flagProcessingDone = false;
        _flagDrag = false;
        // The selection may have gone between press and release, and then there is nothing to hang
        // a rope from.
        if (_selectedManikin.Get())
            if (ManikinCollider* collider = _hitManikinCollider.Get()) ShowRopeEnd(*collider);
    }
    _flagInputInProgress = false;
}

// ---- helpers ------------------------------------------------------------------------------------

bool ManikinsInteractionModule::TryPerformAvailableTransition(Manikin* from, Manikin* to) {
    // A manikin whose thread is still on its way takes part in nothing else, not even a shake.
    if (IsAnyInTransfer(from, to)) return false;
    // Filled by the rule check and meaningful only when that check returns true.
    ManikinTransitionParam param;
    if (!ManikinsUtility::CalculateCanPerformTransition(*from, *to, param)) {
        TryShakeOnWrongSelection(from, to);
        return false;
    }
    return PerformTransition(from, to, param.FromBottomIndex, param.FromTopIndex, param.ToBottomIndex,
                             param.ToTopIndex, param.ToColorId, false);
}

// A null manikin counts as not in a transfer.
bool ManikinsInteractionModule::IsAnyInTransfer(const Manikin* a, const Manikin* b) {
    return (a && a->IsInTransfer()) || (b && b->IsInTransfer());
}

// Either manikin may be null: a press on a complete manikin with nothing selected shakes just that
// one, and the vibration comes in any case.
void ManikinsInteractionModule::TryShakeOnWrongSelection(Manikin* a, Manikin* b) {
    if (a) a->Shake();
    if (b) b->Shake();
    Vibrate(VibrationConfigType::FastImpact);
}

void ManikinsInteractionModule::TryUnSelectCurrentManikin() {
    Manikin* selected = _selectedManikin.Get();
    if (!selected) return;
    // The tap tutorial keeps its selection.
    if (IsTutorialTapFlow()) return;
    // The manikin is told before the handle is cleared, and the preview rope goes with the
    // selection it belonged to.
    selected->UnSelect();
    _selectedManikin = nullptr;
    HideRopeEnd();
}

void ManikinsInteractionModule::ShowRopeEnd(const ManikinCollider& collider) {
    const SessionContext* context = CurrentSessionContext();
    // In every tutorial flow, not only the tap one, a tap shows no hanging rope.
    if (context && context->IsTutorialFlow) return;
    Engine::GameObject* start = _ropeStart.Get();
    Engine::GameObject* end = _ropeEnd.Get();
    if (start && end) end->GetTransform().SetPosition(start->GetTransform().Position() + collider.RopeEndOffset());
    // Length and old state are settled while the rope may still be hidden, so it appears already
    // fitted to its new ends.
    ChangeRopeLength();
    ClearPreviewRopeState();
    if (!IsPreviewRopeVisible()) ShowPreviewRope(true);
}

void ManikinsInteractionModule::HideRopeEnd() {
    if (IsPreviewRopeVisible()) ShowPreviewRope(false);
    // Goes back to the shortest length, so the rope does not keep its last stretch while it is out
    // of use.
    if (Engine::Rope* rope = _rope.Get()) rope->SetLength(MinRopeLength);
    ClearPreviewRopeState();
}

void ManikinsInteractionModule::ShowPreviewRope(bool visible) {
    if (Engine::Rope* rope = _rope.Get()) rope->SetEnabled(visible);
}

bool ManikinsInteractionModule::IsPreviewRopeVisible() const {
    const Engine::Rope* rope = _rope.Get();
    return rope && rope->Enabled();
}

void ManikinsInteractionModule::ClearPreviewRopeState() {
    if (Engine::Rope* rope = _rope.Get()) rope->ClearState();
}

// Fits the preview rope to the straight distance between its two ends. It has to run after either
// end moves. One curve turns the distance into a length, which is clamped, and another into the
// texture scale, which is used as the curve gives it.
void ManikinsInteractionModule::ChangeRopeLength() {
    Engine::Rope* rope = _rope.Get();
    const Engine::GameObject* start = _ropeStart.Get();
    const Engine::GameObject* end = _ropeEnd.Get();
    if (!rope || !start || !end) return;
    float distance = Engine::Vector3::Distance(start->GetTransform().Position(), end->GetTransform().Position());
    rope->SetLength(Engine::Mathf::Clamp(_lenthCurve.Evaluate(distance), MinRopeLength, MaxRopeLength));
    rope->SetTextureScale(_lenthToUvScaleCurve.Evaluate(distance));
}

SessionContext* ManikinsInteractionModule::CurrentSessionContext() const {
    const GameplaySession* session = _gameplaySession.Get();
    return session ? session->GetSessionContext() : nullptr;
}

bool ManikinsInteractionModule::IsTutorialTapFlow() const {
    const SessionContext* context = CurrentSessionContext();
    // Both conditions count: other tutorial flows drop the selection as normal play does.
    return context && context->IsTutorialFlow && context->ABFlag == TutorTapFlag;
}

void ManikinsInteractionModule::Vibrate(VibrationConfigType type) const {
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(type);
}

void ManikinsInteractionModule::EnableUIInput(bool value) {
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(value);
}

void ManikinsInteractionModule::PlayRopeLoop(bool play) {
    ISoundService* sound = ServiceLocator::Resolve<ISoundService>();
    if (play) sound->PlayLoop(SoundRope);
    else sound->StopLoop(SoundRope);
}

// Looks up the position in the level's live list, the number that messages and the scene dump use
// for a manikin. It is -1 for null, without a live level, or for a manikin outside the list.
int32_t ManikinsInteractionModule::ManikinIndex(const Manikin* manikin) {
    const ILevelManikins* level = manikin ? ServiceLocator::TryResolve<ILevelManikins>() : nullptr;
    if (!level) return -1;
    const std::vector<Engine::Handle<Manikin>>& manikins = level->Manikins();
    auto it = std::find(manikins.begin(), manikins.end(), manikin);
    return it == manikins.end() ? -1 : static_cast<int32_t>(it - manikins.begin());
}

float ManikinsInteractionModule::GetTransitionDuration(int32_t layersCount) const {
    // The list has one entry for each number of layers, starting with one layer: three layers read
    // entry 2. A count outside the list is an error rather than a guess, so longer stacks need
    // more entries.
    if (layersCount < 1 || static_cast<size_t>(layersCount) > _transitionDurationList.size())
        throw std::out_of_range("ManikinsInteractionModule: no transfer duration for " + std::to_string(layersCount) +
                                " layers");
    return _transitionDurationList[static_cast<size_t>(layersCount - 1)];
}

// Looks at the rope objects, not at the routines: a transfer that got no rope is not counted here,
// but it is in RunningTransitionsCount.
bool ManikinsInteractionModule::HasRopeTransitionsInProgress() const {
    const Engine::GameObject* container = _trRopesContainer.Get();
    return container && container->ChildCount() > 0;
}

int ManikinsInteractionModule::RunningTransitionsCount() const {
    return static_cast<int>(std::count_if(_transitionRoutines.begin(), _transitionRoutines.end(),
                                          [](const Engine::RoutineHandle& h) { return Engine::Routines::IsRunning(h); }));
}

void ManikinsInteractionModule::ForgetFinishedTransitions() {
    std::erase_if(_transitionRoutines, [](const Engine::RoutineHandle& h) { return !Engine::Routines::IsRunning(h); });
}

RopeDescriptor* ManikinsInteractionModule::CreateTransferRope() {
    Engine::GameObject* container = _trRopesContainer.Get();
    // Without a prefab, a container or a RopeDescriptor on the new object the result is null. The
    // element animation tests for that at each use and runs on without a rope.
    if (!_ropeForTransition || !container) return nullptr;
    Engine::GameObject* rope = Engine::GameObject::Instantiate(_ropeForTransition, container, {});
    return rope ? rope->GetComponent<RopeDescriptor>() : nullptr;
}

// ---- moves --------------------------------------------------------------------------------------

bool ManikinsInteractionModule::PerformTransition(Manikin* fromManikin, Manikin* toManikin, int32_t fromBottomIndex,
                                                  int32_t fromTopIndex, int32_t toBottomIndex, int32_t toTopIndex,
                                                  int32_t toColorId, bool isRollback) {
    // A missing manikin is a caller's error and throws, while a busy one is an ordinary refusal:
    // it returns false before anything has changed.
    if (!fromManikin || !toManikin) throw std::invalid_argument("ManikinsInteractionModule: a transfer needs two manikins");
    if (IsAnyInTransfer(fromManikin, toManikin)) {
        Engine::Log::Info(std::string(isRollback ? "Undo" : "Move") + " from manikin " +
                          std::to_string(ManikinIndex(fromManikin)) + " to manikin " +
                          std::to_string(ManikinIndex(toManikin)) + " refused: a manikin is still in a transfer");
        return false;
    }

    // The model changes first: every later move is judged on the stacks as they will be.
    ManikinsUtility::ApplyTransition(*fromManikin, *toManikin,
                                     ManikinTransitionParam{fromBottomIndex, fromTopIndex, toBottomIndex, toTopIndex,
                                                            toColorId});

    // Describes the move in full, so a handler needs no look at the stacks, which already hold the
    // result. KeyChestModule uses it to see whether the run covers its key.
    auto record = std::make_shared<Gameplay::GpMessageManikinTransitionStarted>();
    record->FromManikinIndex = ManikinIndex(fromManikin);
    record->ToManikinIndex = ManikinIndex(toManikin);
    record->FromBottomIndex = fromBottomIndex;
    record->FromTopIndex = fromTopIndex;
    record->ToBottomIndex = toBottomIndex;
    record->ToTopIndex = toTopIndex;
    record->ToColorId = toColorId;
    record->IsRollback = isRollback;
    MessageExt::DispatchMessage(this, record);

    // An undo is not counted as a move of the player.
    if (!isRollback)
        if (SessionContext* context = CurrentSessionContext()) ++context->TransitionsCount;

    // Clears ended handles on each new move, so the list does not grow with the length of the
    // session.
    ForgetFinishedTransitions();
    const float duration = GetTransitionDuration(fromTopIndex - fromBottomIndex + 1);
    // Shared, because it must outlive this call: it is handed to the routine, which keeps it until
    // the thread has arrived.
    auto transferLock = std::make_shared<ManikinsTransferLock>(*fromManikin, *toManikin);
    Engine::RoutineHandle routine;
    // The source manikin alone decides which animation runs for the pair.
    if (fromManikin->IsShaderPipelineV3()) {
        ManikinsTransitionData data;
        data.fromManikin = fromManikin;
        data.toManikin = toManikin;
        data.fromBottomIndex = fromBottomIndex;
        data.fromTopIndex = fromTopIndex;
        data.toBottomIndex = toBottomIndex;
        data.toTopIndex = toTopIndex;
        data.toColorId = toColorId;
        data.duration = duration;
        data.ropeMaterialConfig = _ropeMaterialConfig;
        data.RopeDescriptor = CreateTransferRope();
        data.ManikinsInteractionModule = this;
        data.transferLock = std::move(transferLock);
        routine = StartRoutine(ManikinsTransitionShaderV3(std::move(data)).CoTransitionAnimation());
    } else {
        routine = StartRoutine(CoTransitionAnimation(fromManikin, toManikin, fromBottomIndex, fromTopIndex,
                                                     toBottomIndex, toTopIndex, toColorId, std::move(transferLock)));
    }
    _transitionRoutine = routine;
    // A routine can end before its first wait, as the element one does when a manikin is gone, and
    // then there is nothing to keep track of.
    if (Engine::Routines::IsRunning(routine)) _transitionRoutines.push_back(routine);
    return true;
}

// The element pipeline: the source's knot elements vanish one by one from its top while the
// target's appear one by one from its bottom, the rope running between the last of each.
Engine::Routine ManikinsInteractionModule::CoTransitionAnimation(Engine::Handle<Manikin> from,
                                                                 Engine::Handle<Manikin> to, int32_t fb, int32_t ft,
                                                                 int32_t tb, int32_t tt, int32_t colorId,
                                                                 std::shared_ptr<ManikinsTransferLock> transferLock) {
    // The routine takes handles because a manikin may be destroyed between two frames; these plain
    // pointers hold only until the next wait.
    Manikin* source = from.Get();
    Manikin* target = to.Get();
    if (!source || !target) co_return;

    // 1. Lock both manikins; a rope for the transfer; the screen's buttons off. The scope hands
    // them back however this routine ends.
    Engine::Handle<RopeDescriptor> rope = CreateTransferRope();
    ManikinsTransferScope scope(*this, *source, *target, rope.Get(), false);
    // Fetches both pointers again and tells whether both manikins still exist. It must follow each
    // co_await before either is used, because the element and layer lists point into the same
    // objects.
    auto alive = [&] {
        source = from.Get();
        target = to.Get();
        return source && target;
    };

    // 2. The source's layers give way to their elements.
    const IColorPalette* palette = target->Palette();
    std::vector<Engine::RenderComponent*> sourceElements = source->GetElements();
    std::vector<Engine::RenderComponent*> sourceLayers = source->GetLayers();
    int32_t fA = 0, fB = 0, tA = 0, tB = 0;
    // Turns the run of layers into a range of elements. The source's range is walked with fB
    // included, the target's stops before tB, and the later steps keep to the same bounds.
    source->GetIndexes(fb, ft, fA, fB);
    for (int32_t layer = fb; layer <= ft; ++layer) Show(At(sourceLayers, layer), false);
    // Layers and elements change places without a wait in between, so no frame shows the source
    // without its thread.
    for (int32_t e = fA; e <= fB; ++e) Show(At(sourceElements, e), true);
    std::vector<Engine::RenderComponent*> targetElements = target->GetElements();
    target->GetIndexes(tb, tt, tA, tB);
    // Without a palette or a material the elements and layers appear in whatever material they
    // already have.
    const std::shared_ptr<Engine::Material> material = palette ? palette->GetMaterial(colorId) : nullptr;

    // 3. The source's view turns while the thread leaves it.
    const int32_t length = std::max(tB - tA, fB - fA);
    Engine::Handle<Engine::GameObject> view =
        source->TrView() ? source->TrView()->GetGameObject() : static_cast<Engine::GameObject*>(nullptr);
    // Kept for the end: turning by frame time does not add up to whole turns, so the exact
    // rotation has to be put back.
    const Engine::Quaternion rememberedRotation = view.Get() ? view->GetTransform().LocalRotation()
                                                             : Engine::Quaternion::Identity();

    // 4. The rope from the top source element to the first target element.
    if (RopeDescriptor* r = rope.Get()) {
        Place(r->RopeSolverTransform(), PositionOf(At(sourceElements, fB)));
        Place(r->RopeStartTransform(), PositionOf(At(sourceElements, fB)));
        Place(r->RopeEndTransform(), PositionOf(At(targetElements, tA)));
        // The length depends on both ends, so it is worked out after they are placed.
        r->ChangeRopeLength();
    }
    co_await Engine::NextFrame{};
    if (!alive()) co_return;

    // 5. Show the rope; the hidden layers the move uncovered show their colour.
    if (RopeDescriptor* r = rope.Get()) r->RopeVisible(true);
    // The stack has already lost the run, so the layer under fb may now be the top one and has to
    // show its colour.
    source->UpdateQuestionLayers(fb);
    const float duration = GetTransitionDuration(ft - fb + 1);
    float timer = 0.f;
    int32_t pace = 1;
    // Works out the element to be reached by now from the share of the duration that has passed,
    // rounded to the nearest and at least 1. With a length of 10, a duration of 0.5 s and 0.1 s
    // passed, 0.1 / 0.5 * 10 + 0.5 is 2.5, which gives 2.
    auto advancePacing = [&] {
        timer += Engine::Time::DeltaTime();
        pace = static_cast<int32_t>(std::floor(timer / duration * static_cast<float>(length) + 0.5f));
        if (pace == 0) pace = 1;
    };
    advancePacing();

    // 6. Element by element, as many a frame as the pacing asks.
    for (int32_t e = 0; e <= length; ++e) {
        // Source and target ranges may differ in size, and each side simply stops when its own is
        // used up. With fA = 0, fB = 5, tA = 4 and tB = 12 the length is 8: source elements vanish
        // for e from 0 to 5, target elements appear for e from 0 to 7.
        if (fB - e >= fA) {
            Engine::RenderComponent* element = At(sourceElements, fB - e);
            Show(element, false);
            if (RopeDescriptor* r = rope.Get()) Place(r->RopeStartTransform(), PositionOf(element));
        }
        if (tA + e < tB) {
            if (Engine::RenderComponent* element = At(targetElements, tA + e)) {
                Show(element, true);
                // Coloured in the same step in which it is shown, so it is never drawn in the
                // colour of an earlier thread.
                if (material) element->SetSharedMaterial(material);
                Engine::Transform& transform = element->GetTransform();
                // Read before the scale is enlarged, because this is the size the tween has to
                // come back to.
                const Engine::Vector3 scale = transform.LocalScale();
                transform.SetLocalScale(scale * ElementPopScale);
                Engine::Tweens::LocalScale(transform, scale, ElementPopDuration).SetEase(Engine::Ease::OutSine);
                if (RopeDescriptor* r = rope.Get()) Place(r->RopeEndTransform(), PositionOf(element));
            }
        }
        // Both ends may have moved in this step, so the rope is fitted once after the two.
        if (RopeDescriptor* r = rope.Get()) r->ChangeRopeLength();
        // Ends the work of one frame. As the pace is at least 1, the first batch always covers
        // steps 0 and 1.
        if (e == pace) {
            if (Engine::GameObject* v = view.Get())
                Turn(v->GetTransform(), ViewRotationSpeed * Engine::Time::DeltaTime());
            co_await Engine::NextFrame{};
            if (!alive()) co_return;
            advancePacing();
        }
    }

    // 7. The target's layers take over from its elements.
    for (int32_t e = tA; e < tB; ++e) Show(At(targetElements, e), false);
    std::vector<Engine::RenderComponent*> targetLayers = target->GetLayers();
    for (int32_t layer = tb; layer <= tt; ++layer) {
        if (Engine::RenderComponent* mesh = At(targetLayers, layer)) {
            // The material is set while the layer is still hidden, so it does not flash in its
            // former colour.
            if (material) mesh->SetSharedMaterial(material);
            Show(mesh, true);
        }
    }
    target->TransitionAnimationEnd();
    if (RopeDescriptor* r = rope.Get()) r->RopeVisible(false);

    // 8. The source's view turns on until it is back where it was.
    while (Engine::GameObject* v = view.Get()) {
        const float step = ViewRotationSpeed * Engine::Time::DeltaTime();
        const float magnitude = std::fabs(FoldedUpAngle(v->GetTransform()));
        // The angle is measured from zero. Within one step of it the loop stops and the line after
        // it sets the exact rotation; at -5 degrees with a step of 8, for example, one more turn
        // would overshoot.
        if (magnitude <= step) break;
        // The turn always goes the same way: from 90 it climbs past 180, is folded to -180 and
        // closes in on zero from below.
        Turn(v->GetTransform(), std::min(step, magnitude));
        co_await Engine::NextFrame{};
        if (!alive()) co_return;
    }
    // Also covers the loop that ends at once, so the view never keeps a remainder of the turning.
    if (Engine::GameObject* v = view.Get()) v->GetTransform().SetLocalRotation(rememberedRotation);

    // 9. A target that is now complete celebrates.
    if (target->IsCompleted(false)) {
        // Comes after the target's layers are back in place, so the effect plays on the finished
        // manikin.
        target->PlayVfxComplete();
        Vibrate(VibrationConfigType::Easy);
    }

    // 10. The rope goes; the manikins open again; the buttons come back once no rope is in flight.
    if (RopeDescriptor* r = rope.Get())
        if (r->RopeEndTransform() && r->RopeStartTransform())
            r->RopeEndTransform()->SetPosition(r->RopeStartTransform()->Position());
    // The order matters: screen input, rope and manikins are given back before the end is
    // announced, so a handler can start the next move at once. The early co_return paths above
    // skip this message, so nothing may rely on one end for every start.
    scope.Close();
    transferLock->Release();
    MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinTransitionEnded{});
}

// ---- scene dump ---------------------------------------------------------------------------------

void ManikinsInteractionModule::DumpFields(nlohmann::json& fields) const {
    const Manikin* selected = _selectedManikin.Get();
    // Null means that nothing is selected, while -1 stands for a selected manikin that is not in
    // the level's list.
    fields["SelectedManikin"] = selected ? nlohmann::json(ManikinIndex(selected)) : nlohmann::json(nullptr);
    fields["FlagPick"] = _flagPick;
    fields["FlagProcessingDone"] = _flagProcessingDone;
    fields["FlagDrag"] = _flagDrag;
    fields["FlagInputInProgress"] = _flagInputInProgress;
    // Given beside the number of running routines because the two can differ, for example when a
    // transfer runs without a rope.
    fields["RopesInFlight"] = RopesContainer() ? RopesContainer()->ChildCount() : 0;
    fields["RunningTransitions"] = RunningTransitionsCount();
    fields["IgnoreEnableCollidersOnTransitionEnded"] = _ignoreEnableCollidersOnTransitionEnded;
}

}  // namespace Woolvane
