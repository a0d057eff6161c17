#pragma once
// The gameplay module through which the player moves thread between manikins.
//
// Presses, drag steps and releases of the input module pick manikins with a ray from the main
// camera. A move is made by tap-tap (press the source, release, press the target) or by drag
// (press the source, move more than 20 pixels, release over the target). While a manikin is
// selected a preview rope hangs from it (and follows the pointer while dragging).
//
// PerformTransition changes both colour stacks at once, then announces the move with its record
// (GpMessageManikinTransitionStarted), then starts the rope animation that carries the thread
// across: the element pipeline for element views, the shader pipeline for shader views. Moves
// overlap: a move may start while others animate, as long as neither of its manikins takes part
// in one: each manikin counts the transfers it is in (Manikin::IsInTransfer, kept by a
// ManikinsTransferLock from the start of a transfer to just before its end message), and a move
// or undo that involves a manikin in a transfer is refused. Its colliders are off meanwhile too,
// unless a tutorial switches them on. Every transfer rope in flight lives
// under the rope container, from its creation until it is destroyed just before the transfer's
// GpMessageManikinTransitionEnded, so the container's child count is the number of transfers
// still animating. While any does, the screen's buttons are held back (IUIWidgetInput); the
// level's own presses are not, so moves overlap. A ManikinsTransferScope hands a transfer's
// rope, colliders and buttons back however its routine ends, a failure on the way included.
//
// Registered as the service ManikinsInteractionModule between begin and end. Ending the session
// stops every transfer still running and destroys their ropes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rope.h"
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"

namespace Woolvane {

class IRopeMaterialConfig;
class IVibrationManager;
class Manikin;
class ManikinCollider;
class ManikinsTransferLock;
class RopeDescriptor;
class SessionContext;
enum class VibrationConfigType;

class ManikinsInteractionModule : public GameplayModule,
                                  public virtual IService,
                                  public IMessageHandler<Gameplay::GpMessageInputDown>,
                                  public IMessageHandler<Gameplay::GpMessageInputUp>,
                                  public IMessageHandler<Gameplay::GpMessageInputDrag> {
public:
    static constexpr float RaycastDistance = 50.f;
    // Squared screen distance (pixels) a press must move to count as a drag.
    static constexpr float DragThresholdSqr = 400.f;
    static constexpr float MinRopeLength = 0.01f;
    static constexpr float MaxRopeLength = 10.f;
    static constexpr const char* SoundRope = "ROPE";
    static constexpr const char* TutorTapFlag = "tutor_tap";

    // Applies and announces a move and starts its animation; used by this module and by undo.
    // False (logged, nothing changed or sent) when either manikin is still in a transfer.
    bool PerformTransition(Manikin* fromManikin, Manikin* toManikin, int32_t fromBottomIndex, int32_t fromTopIndex,
                           int32_t toBottomIndex, int32_t toTopIndex, int32_t toColorId, bool isRollback);
    // True when either manikin takes part in a transfer that is still animating.
    static bool IsAnyInTransfer(const Manikin* a, const Manikin* b);
    // Seconds a transfer of that many layers lasts (entry layersCount - 1 of the list).
    float GetTransitionDuration(int32_t layersCount) const;
    // True while the rope container holds at least one rope.
    bool HasRopeTransitionsInProgress() const;

    // When set, transfers leave their manikins' colliders switched off at the end (the tap
    // tutorial); false after begin.
    bool IgnoreEnableCollidersOnTransitionEnded() const { return _ignoreEnableCollidersOnTransitionEnded; }
    void SetIgnoreEnableCollidersOnTransitionEnded(bool value) { _ignoreEnableCollidersOnTransitionEnded = value; }

    void Handle(const Gameplay::GpMessageInputDown& message) override;
    void Handle(const Gameplay::GpMessageInputUp& message) override;
    void Handle(const Gameplay::GpMessageInputDrag& message) override;

    // The press state, for the tests and the scene dump.
    Manikin* SelectedManikin() const { return _selectedManikin.Get(); }
    bool FlagPick() const { return _flagPick; }
    bool FlagProcessingDone() const { return _flagProcessingDone; }
    bool FlagDrag() const { return _flagDrag; }
    bool FlagInputInProgress() const { return _flagInputInProgress; }
    // Transfers whose routine still runs.
    int RunningTransitionsCount() const;

    // Scene values.
    void SetTransitionDurationList(std::vector<float> durations) { _transitionDurationList = std::move(durations); }
    // The preview rope: its visibility, length and texture scale (one simulated rope).
    void SetPreviewRope(Engine::Rope* rope) { _rope = rope; }
    Engine::Rope* PreviewRope() const { return _rope.Get(); }
    void SetLengthCurve(Engine::AnimationCurve curve) { _lenthCurve = std::move(curve); }
    void SetLengthToUvScaleCurve(Engine::AnimationCurve curve) { _lenthToUvScaleCurve = std::move(curve); }
    void SetRopeStart(Engine::GameObject* start) { _ropeStart = start; }
    void SetRopeEnd(Engine::GameObject* end) { _ropeEnd = end; }
    void SetRopeSolver(Engine::GameObject* anchor) { _ropeSolver = anchor; }
    Engine::GameObject* RopeStart() const { return _ropeStart.Get(); }
    Engine::GameObject* RopeEnd() const { return _ropeEnd.Get(); }
    // Not owned; must outlive the module's sessions.
    void SetRopeMaterialConfig(IRopeMaterialConfig* config) { _ropeMaterialConfig = config; }
    IRopeMaterialConfig* RopeMaterialConfig() const { return _ropeMaterialConfig; }
    // Template of the rope that carries a transfer: builds an object with a RopeDescriptor.
    void SetRopeForTransition(Engine::GameObject::Factory ropeTemplate) { _ropeForTransition = std::move(ropeTemplate); }
    // Parent of every transfer rope in flight.
    Engine::GameObject* RopesContainer() const { return _trRopesContainer.Get(); }
    void SetRopesContainer(Engine::GameObject* container) { _trRopesContainer = container; }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoBegin() override;
    void DoEnd() override;
    void DoPause() override;

private:
    friend class ManikinsTransitionShaderV3;
    friend class ManikinsTransferScope;

    void HandleClickDown(Engine::Vector2 inputPosition);
    void HandleDrag(Engine::Vector2 inputPosition, Engine::Vector2 normalizedDeltaInput);
    void HandleClickUp(Engine::Vector2 inputPosition);

    // The ManikinCollider under the screen point, or null.
    ManikinCollider* RaycastManikin(Engine::Vector2 inputPosition) const;
    bool TryPerformAvailableTransition(Manikin* from, Manikin* to);
    void TryShakeOnWrongSelection(Manikin* a, Manikin* b);
    void TryUnSelectCurrentManikin();
    void ShowRopeEnd(const ManikinCollider& collider);
    void HideRopeEnd();
    void ShowPreviewRope(bool visible);
    bool IsPreviewRopeVisible() const;
    void ClearPreviewRopeState();
    void ChangeRopeLength();

    // A new transfer rope under the rope container, or null without a template.
    RopeDescriptor* CreateTransferRope();
    SessionContext* CurrentSessionContext() const;
    bool IsTutorialTapFlow() const;
    void Vibrate(VibrationConfigType type) const;
    // Switches the screen interface's input, when a gameplay container is registered.
    static void EnableUIInput(bool value);
    static void PlayRopeLoop(bool play);
    static int32_t ManikinIndex(const Manikin* manikin);
    void ForgetFinishedTransitions();

    // The element pipeline.
    Engine::Routine CoTransitionAnimation(Engine::Handle<Manikin> from, Engine::Handle<Manikin> to, int32_t fb,
                                          int32_t ft, int32_t tb, int32_t tt, int32_t colorId,
                                          std::shared_ptr<ManikinsTransferLock> transferLock);

    // Scene values.
    std::vector<float> _transitionDurationList{0.4f, 0.55f, 0.7f, 0.85f};
    Engine::Handle<Engine::Rope> _rope;
    Engine::AnimationCurve _lenthCurve = Engine::AnimationCurve::Linear(0, 0, 10, 10);
    Engine::AnimationCurve _lenthToUvScaleCurve = Engine::AnimationCurve::Linear(0, 1, 10, 10);
    Engine::Handle<Engine::GameObject> _ropeStart;
    Engine::Handle<Engine::GameObject> _ropeEnd;
    Engine::Handle<Engine::GameObject> _ropeSolver;
    IRopeMaterialConfig* _ropeMaterialConfig = nullptr;
    Engine::GameObject::Factory _ropeForTransition;
    Engine::Handle<Engine::GameObject> _trRopesContainer;

    // Run-time state.
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<ManikinCollider> _hitManikinCollider;
    Engine::Handle<Manikin> _selectedManikin;
    // The most recently started transfer, and every transfer of the session still running.
    Engine::RoutineHandle _transitionRoutine;
    std::vector<Engine::RoutineHandle> _transitionRoutines;
    bool _flagPick = false;
    bool _flagProcessingDone = false;
    bool _flagDrag = false;
    bool _flagInputInProgress = false;
    Engine::Vector2 _inputStartPos;
    bool _ignoreEnableCollidersOnTransitionEnded = false;
    bool _isBegun = false;
};

}  // namespace Woolvane
