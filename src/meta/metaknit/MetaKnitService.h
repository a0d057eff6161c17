#pragma once
// The knitting mode. Won levels fill the coil with ropes ("CurrencyRopes", at most 120); in the
// mode the player holds a finger on the coil and the ropes run off it into the current suit
// ("MetaSuit", its loops so far "MetaSuitFillAmount"), one loop at a time, a rope running from
// the coil to the needle. While the finger is down the counts live in the cache and are stored
// when knitting ends (finger up, coil empty, suit complete, focus lost, the mode left). A
// complete suit plays the switch animation (its events call ChangeClothes and
// CompleteSwitchAnimation) and is replaced by the next one; after the last the mode closes on
// the main panel.
//
// Knitting is either idle (no step, no rope) or knitting; KnitEnd does nothing while idle, so a
// finger lifted during the suit switch cannot store the old suit's loops on the new one.
//
// After a level the way to the menu is EnterMainPanelFlow: the main panel, or, while the remote
// switch "new_meta_enter" is on and the coil is full, the mode itself (the first time through
// the main panel's tutorial pointing at the knitting button).
//
// A component loaded by the application object: Load keeps the stored counters within their
// ranges and registers it under its own type and under IMetaKnitService; UnLoad unregisters
// both. Main thread only.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/MetaKnitMessages.h"
#include "framework/services/IMetaKnitService.h"
#include "meta/metaknit/MetaKnitConfig.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Woolvane {

class Coil;
class MetaSuit;
class RopeDescriptor;

class MetaKnitService : public Engine::Component,
                        public IMetaKnitService,
                        public ILoadableAppService,
                        public IUnLoadableAppService,
                        public IMessageHandler<MetaKnit::MetaMessageDrawLoopStarted>,
                        public IMessageHandler<MetaKnit::MetaMessageEnterMode> {
public:
    static constexpr std::string_view SwitchTrigger = "Play";
    static constexpr std::string_view ChangeClothesEvent = "ChangeClothes";
    static constexpr std::string_view CompleteSwitchEvent = "CompleteSwitchAnimation";
    static constexpr std::string_view TutorialTag = "MetaKnitTutorial";

    // Scene values, set before Load.
    struct Parts {
        Engine::GameObject* trSuitContainer = nullptr;
        Engine::GameObject* contentAdditional = nullptr;
        Engine::GameObject* goCoilContainer = nullptr;
        Coil* coil = nullptr;
        Engine::GameObject* trTutorialCoilSpot = nullptr;
        Engine::GameObject::Factory prefabRopeDescriptor;
        std::shared_ptr<Engine::Material> metaKnitRopeMaterial;
        Engine::AnimationCurve fillingSpeedCurve = Engine::AnimationCurve::Linear(0, 3, 1, 6);
        Engine::Animator* anim = nullptr;
        Engine::Vector3 cameraPosition{0, 0, -1};
        float cameraOrthoSize = 1.6f;
    };
    void SetParts(Parts parts);
    void SetMetaKnitConfig(Woolvane::MetaKnitConfig config) { _metaKnitConfig = std::move(config); }
    // Knitting speed in ropes per second over the share of the coil left.
    void SetFillingSpeedCurve(Engine::AnimationCurve curve) { _fillingSpeedCurve = std::move(curve); }

    void Load() override;
    void UnLoad() override;

    void EnterMainPanelFlow() override;
    void EnterMode() override;
    void ExitMode(bool showMainPanel) override;
    bool HasSuit() const override;
    void KnitStart();
    void KnitEnd();
    // The current suit's knitted share in whole percent (FillPercentAsInt of the stored fill and
    // the suit's total); 0 without a current suit.
    int GetCurrentSuitFillPercentAsInt() const;
    // The one percentage rule of every knitting label: fill * 100 / total rounded down in whole
    // numbers, but 1 for a suit with a loop knitted that would show 0; 0 for no total or no fill.
    static int FillPercentAsInt(int fillAmount, int totalFillAmount);
    Engine::Camera* MetaKnitCamera() const;
    const Woolvane::MetaKnitConfig& MetaKnitConfig() const { return _metaKnitConfig; }
    void ChangeClothes();
    void CompleteSwitchAnimation();
    // Developer tools.
    void ForceSwitch();
    void ForceStartTutorial() { TryStartTutorial(true); }

    bool IsKnitting() const { return _isKnitting; }
    bool IsInMode() const { return _isInMode; }
    MetaSuit* CurrentSuit() const { return _currentSuit.Get(); }
    int CachedRopesCount() const { return _cachedRopesCount; }
    int CachedSuitFillAmount() const { return _cachedSuitFillAmount; }
    Coil* GetCoil() const { return _coil.Get(); }

    void Handle(const MetaKnit::MetaMessageDrawLoopStarted& message) override;
    void Handle(const MetaKnit::MetaMessageEnterMode& message) override;

    void OnApplicationFocus(bool hasFocus) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    // Keeps the stored counters within what they can be: ropes 0..120, the suit 0..the list's
    // length (every suit knitted), its loops 0..the suit's total. A stored value outside (a
    // damaged or edited store) is logged and replaced by the nearer end.
    void ClampStoredCounters() const;
    bool TryCreateCurrentSuit(bool hideSegments);
    void DestroyCurrentSuit();
    void SetupCoil();
    void StartRope();
    void EndRope();
    void SetRopeMaterial(const std::shared_ptr<Engine::Material>& suitMaterial);
    void TryStartTutorial(bool force);
    void TryCompleteTutorial(bool isKnittingInProgress);
    void ShowTutorialAfterDelay(float seconds);
    Engine::Routine CoKnitStep();
    Engine::Routine CoRope();
    Engine::Routine CoSwitchSuit(float loopTime);
    Engine::Routine CoShowTutorialAfterDelay(float seconds);
    Engine::Task<void> AsyncForceKnitFlow();

    Woolvane::MetaKnitConfig _metaKnitConfig;
    Engine::Handle<Engine::GameObject> _trSuitContainer;
    Engine::Handle<Engine::GameObject> _contentAdditional;
    Engine::Handle<Engine::GameObject> _goCoilContainer;
    Engine::Handle<Coil> _coil;
    Engine::Handle<Engine::GameObject> _trTutorialCoilSpot;
    Engine::GameObject::Factory _prefabRopeDescriptor;
    std::shared_ptr<Engine::Material> _metaKnitRopeMaterial;
    Engine::AnimationCurve _fillingSpeedCurve = Engine::AnimationCurve::Linear(0, 3, 1, 6);
    Engine::Handle<Engine::Animator> anim;
    Engine::Vector3 _cameraPosition{0, 0, -1};
    float _cameraOrthoSize = 1.6f;

    float _defaultCameraFarPlane = 1000.f;
    std::shared_ptr<Engine::Material> _cachedRopeMaterial;
    Engine::Vector3 _suitContainerDefaultPosition;
    Engine::Handle<MetaSuit> _currentSuit;
    Engine::Subscription _suitMaterialSubscription;
    Engine::Handle<RopeDescriptor> _currentRopeDescriptor;
    int _cachedRopesCount = 0;
    int _cachedSuitFillAmount = 0;
    bool _isEnteredKnitMode = false;
    bool _isKnitting = false;
    bool _isInMode = false;
    bool _tutorialAnalytics = false;
    Engine::RoutineHandle _knitRoutine;
    Engine::RoutineHandle _ropeRoutine;
    Engine::Subscription _changeClothesListener;
    Engine::Subscription _completeSwitchListener;
    Engine::Lifetime _lifetime;
};

}  // namespace Woolvane
