/*
 * Runs the knitting mode: its suit, coil, rope, tutorial hand and counters. SetParts comes before
 * Load, and EnterMode builds the suit from the stored index. During a press CoKnitStep asks the
 * suit for loops, a started loop comes back through Handle and is counted in _cachedRopesCount and
 * _cachedSuitFillAmount, and KnitEnd writes both to the saves, which until then hold the numbers
 * from before the press. The loop that fills a suit starts CoSwitchSuit, which stores the next
 * index and, by the animator's events or directly, leads to ChangeClothes and
 * CompleteSwitchAnimation.
 */
#include "meta/metaknit/MetaKnitService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Rope.h"
#include "engine/Time.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/LogStream.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMainPanelData.h"
#include "framework/FeatureMessages.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IUIWidgetTutorialPointer.h"
#include "framework/services/IVibrationManager.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "meta/metaknit/Coil.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "meta/metaknit/MetaSuit.h"
#include "meta/sound/SoundKeys.h"
#include "sdk/events/VeltricsEvents.h"

namespace Woolvane {

using Engine::GameObject;
using MetaKnit::MetaMessageCachedRopesCountUpdated;
using MetaKnit::MetaMessageDrawLoopStarted;
using MetaKnit::MetaMessageEnterMode;
using MetaKnit::MetaMessageSuitFillAmountUpdated;

namespace {

// The stored loops of the current suit; a damaged negative count is logged and read as none.
int StoredFill() {
    const int fill = Saves::MetaSuitFillAmount().Value();
    if (fill >= 0) return fill;
    Engine::Log::Warning(std::string(LogStream::MetaKnit) + ": the stored suit fill " + std::to_string(fill) +
                         " is below zero; the suit starts from its first loop");
    return 0;
}

constexpr float MaxRopes = static_cast<float>(CurrencyRopesConfig::MaxRopesInCoil);

// The loops of a suit, read from a look at its template; 0 when it has none.
int TemplateTotal(const MetaSuitConfig& config) {
    if (!config.Prefab) return 0;
    // The holder owns the trial suit and takes it along when this function returns. A call builds
    // a whole suit, so GetCurrentSuitFillPercentAsInt prefers to ask the one on show.
    auto holder = GameObject::CreateDetached("(suit total)");
    if (GameObject* root = config.Prefab(holder.get()))
        if (auto* template_ = root->GetComponent<MetaSuit>()) return template_->TotalFillAmount();
    return 0;
}

IUIWidgetTutorialPointer* TutorialHand() {
    return ServiceLocator::IsRegistered<IUIWidgetTutorialPointer>() ? ServiceLocator::Resolve<IUIWidgetTutorialPointer>()
                                                                     : nullptr;
}

}  // namespace

// Load reads the container, the rope material and the animator set here, so this has to run first.
void MetaKnitService::SetParts(Parts parts) {
    _trSuitContainer = parts.trSuitContainer;
    _contentAdditional = parts.contentAdditional;
    _goCoilContainer = parts.goCoilContainer;
    _coil = parts.coil;
    _trTutorialCoilSpot = parts.trTutorialCoilSpot;
    _prefabRopeDescriptor = std::move(parts.prefabRopeDescriptor);
    _metaKnitRopeMaterial = std::move(parts.metaKnitRopeMaterial);
    _fillingSpeedCurve = std::move(parts.fillingSpeedCurve);
    anim = parts.anim;
    _cameraPosition = parts.cameraPosition;
    _cameraOrthoSize = parts.cameraOrthoSize;
}

void MetaKnitService::ClampStoredCounters() const {
    Saves::ClampCounter(Saves::CurrencyRopes(), 0, CurrencyRopesConfig::MaxRopesInCoil, LogStream::MetaKnit);
    // The upper limit is the count itself and not the last index: with 3 suits a stored 3 means
    // that all are knitted. The suit is mended first because the limit of its loops depends on it.
    const int suit = Saves::ClampCounter(Saves::MetaSuit(), 0, _metaKnitConfig.SuitsCount(), LogStream::MetaKnit);
    const MetaSuitConfig* config = _metaKnitConfig.TryGetSuitConfig(suit);
    const int total = config ? TemplateTotal(*config) : 0;
    // Without a suit to knit (or a template to count) the loops mean nothing; only a negative
    // count is mended then.
    Saves::ClampCounter(Saves::MetaSuitFillAmount(), 0, total > 0 ? total : std::numeric_limits<int32_t>::max(),
                        LogStream::MetaKnit);
}

void MetaKnitService::Load() {
    ClampStoredCounters();
    // TryCreateCurrentSuit shifts the container by the suit's offset and starts from this
    // remembered place, so the offsets of successive suits do not add up.
    if (GameObject* container = _trSuitContainer.Get()) _suitContainerDefaultPosition = container->GetTransform().Position();
    ServiceLocator::Register<MetaKnitService>(this);
    ServiceLocator::Register<IMetaKnitService>(this);
    if (Engine::Camera* camera = Engine::Camera::Main()) _defaultCameraFarPlane = camera->FarClipPlane();
    // A copy of its own, as SetRopeMaterial recolours it; the given material keeps its colour.
    _cachedRopeMaterial = std::make_shared<Engine::Material>(_metaKnitRopeMaterial ? *_metaKnitRopeMaterial
                                                                                   : Engine::Material("Woolvane/Rope"));
    if (Engine::Animator* animator = anim.Get()) {
        // The listeners hold a handle and not this, so an event that comes after the service is
        // gone does nothing.
        Engine::Handle<MetaKnitService> self(this);
        _changeClothesListener = animator->SubscribeEvent(std::string(ChangeClothesEvent), [self] {
            if (MetaKnitService* service = self.Get()) service->ChangeClothes();
        });
        _completeSwitchListener = animator->SubscribeEvent(std::string(CompleteSwitchEvent), [self] {
            if (MetaKnitService* service = self.Get()) service->CompleteSwitchAnimation();
        });
    }
}

void MetaKnitService::UnLoad() {
    _changeClothesListener.Reset();
    _completeSwitchListener.Reset();
    ServiceLocator::UnRegister<IMetaKnitService>();
    ServiceLocator::UnRegister<MetaKnitService>();
}

bool MetaKnitService::HasSuit() const { return _metaKnitConfig.HasSuitConfigForIndex(Saves::MetaSuit().Value()); }

Engine::Camera* MetaKnitService::MetaKnitCamera() const { return Engine::Camera::Main(); }

// Takes the loops from the saves, so during a press the result stays at the value from before it
// until KnitEnd stores the new count.
int MetaKnitService::GetCurrentSuitFillPercentAsInt() const {
    const MetaSuitConfig* config = _metaKnitConfig.TryGetSuitConfig(Saves::MetaSuit().Value());
    if (!config || !config->Prefab) return 0;
    // The template's total: the suit shown now, else a look at the template.
    MetaSuit* suit = _currentSuit.Get();
    const int total = suit ? suit->TotalFillAmount() : TemplateTotal(*config);
    return FillPercentAsInt(Saves::MetaSuitFillAmount().Value(), total);
}

// Rounds down and multiplies in 64 bits, since the product with 100 would overflow an int from
// about 21 million loops. A missing total or an unstarted suit gives 0.
int MetaKnitService::FillPercentAsInt(int fillAmount, int totalFillAmount) {
    if (totalFillAmount <= 0 || fillAmount <= 0) return 0;
    // In whole numbers, so that every label shows the same value (15 of 28 is 53, never 52).
    const int64_t percent = static_cast<int64_t>(fillAmount) * 100 / totalFillAmount;
    // A started suit shows at least 1: one loop of 300 is 0 in whole numbers and becomes 1.
    return percent == 0 ? 1 : static_cast<int>(percent);
}

// ---- entering and leaving ----------------------------------------------------------------

void MetaKnitService::EnterMode() {
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        camera->GetTransform().SetPosition(_cameraPosition);
        camera->SetOrthographicSize(_cameraOrthoSize);
        // With the camera at z = -1 this ends the view at z = 1 and leaves out what lies farther
        // back; ExitMode restores the plane remembered in Load.
        camera->SetFarClipPlane(2.f);
    }
    if (GameObject* content = _contentAdditional.Get()) content->SetActive(true);
    DestroyCurrentSuit();  // entered again without leaving: still one suit on show
    // The suit comes before the coil: the coil shows only when there is something to knit, and
    // SetupCoil takes its colours from the suit.
    const bool created = TryCreateCurrentSuit(false);
    if (GameObject* coil = _goCoilContainer.Get()) coil->SetActive(created);
    SetupCoil();
    _isInMode = true;
    UI::TryOpen(PanelId::MetaKnitPanel);
    // This also ends the wait in AsyncForceKnitFlow, which listens for the message.
    MessageExt::DispatchMessage(this, MetaMessageEnterMode{true});
    MessageExt::DispatchMessage(this, ColorScheme::MessageColorSchemeShowCarouselBackground{true});
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->MetaEnterKnitMode();
    // Set before TryStartTutorial, which clears it when it reports the hand itself; the delayed
    // hand then reports nothing more.
    _tutorialAnalytics = true;
    Saves::IsForceEnterMetaTutorialCompleted().SetValue(1);
    TryStartTutorial(false);
}

void MetaKnitService::ExitMode(bool showMainPanel) {
    // A press still held stores what it knitted before the mode goes.
    if (_isKnitting) KnitEnd();
    if (Coil* coil = _coil.Get()) Engine::Tweens::Kill(&coil->GetTransform());
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->SetFarClipPlane(_defaultCameraFarPlane);
    _isInMode = false;
    MessageExt::DispatchMessage(this, MetaMessageEnterMode{false});
    EndRope();
    Engine::Routines::Stop(_knitRoutine);
    Engine::Routines::Stop(std::string(TutorialTag));
    MessageExt::DispatchMessage(this, ColorScheme::MessageColorSchemeShowCarouselBackground{false});
    if (showMainPanel) UI::TryOpen(PanelId::MainPanel);
    DestroyCurrentSuit();
    if (GameObject* content = _contentAdditional.Get()) content->SetActive(false);
    if (IUIWidgetTutorialPointer* hand = TutorialHand()) hand->Hide();
}

bool MetaKnitService::TryCreateCurrentSuit(bool hideSegments) {
    const MetaSuitConfig* config = _metaKnitConfig.TryGetSuitConfig(Saves::MetaSuit().Value());
    GameObject* container = _trSuitContainer.Get();
    // Having nothing to knit is a normal result: the index is past the last suit once all are
    // knitted. The cached loops then go to 0.
    if (!config || !config->Prefab || !container) {
        _cachedSuitFillAmount = 0;
        return false;
    }
    container->GetTransform().SetPosition(_suitContainerDefaultPosition + config->OffsetKnitMode);
    container->GetTransform().SetLocalScale({1, 1, 1});
    GameObject* root = GameObject::Instantiate(config->Prefab, container, {0, 0, 0});
    auto* suit = root ? root->GetComponent<MetaSuit>() : nullptr;
    if (!suit) {
        Engine::Log::Error(std::string(LogStream::MetaKnit) + ": the suit template of " + config->MetaSuitName +
                           " has no suit; nothing to knit");
        if (root) GameObject::Destroy(root);
        _cachedSuitFillAmount = 0;
        return false;
    }
    _currentSuit = suit;
    if (hideSegments) suit->EnableSegmentsMeshes(false);
    Engine::Handle<MetaKnitService> self(this);
    // The yarn can change while the rope is out, and the rope follows. Without a rope there is
    // nothing to colour, as StartRope fetches the current material itself.
    _suitMaterialSubscription = suit->EventKnitMaterialChanged().Subscribe([self](std::shared_ptr<Engine::Material> material) {
        if (MetaKnitService* service = self.Get())
            if (service->_currentRopeDescriptor.Get()) service->SetRopeMaterial(material);
    });
    // The new suit is brought up to the stored loops here, so leaving the mode and entering it
    // again goes on from the same row.
    const int fill = StoredFill();
    suit->Fill(fill);
    suit->SetupSpeedCurve(_fillingSpeedCurve, Saves::CurrencyRopes().Value(), suit->RopesPerLoopCount());
    _cachedSuitFillAmount = fill;
    return true;
}

void MetaKnitService::DestroyCurrentSuit() {
    _suitMaterialSubscription.Reset();
    if (MetaSuit* suit = _currentSuit.Get()) {
        GameObject::Destroy(suit->GetGameObject());
    }
    _currentSuit = nullptr;
}

void MetaKnitService::SetupCoil() {
    Coil* coil = _coil.Get();
    if (!coil) return;
    // Reads the saved ropes and not the cached ones, so it belongs outside a press or after
    // KnitEnd.
    const int ropes = Saves::CurrencyRopes().Value();
    if (MetaSuit* suit = _currentSuit.Get()) coil->SetupColors(suit->GetColorsForCoil(ropes, CurrencyRopesConfig::MaxRopesInCoil));
    coil->SetTargetPercent(static_cast<float>(ropes) / MaxRopes, true);
    Engine::Transform& tr = coil->GetTransform();
    Engine::Tweens::Kill(&tr);
    // The coil's present scale is the target of the pop. A scale of 0 would pop to nothing and is
    // replaced by 1.
    const float size = tr.LocalScale().x > 0.f ? tr.LocalScale().x : 1.f;
    tr.SetLocalScale({0, 0, 0});
    Engine::Tweens::LocalScale(tr, size, 0.4f).SetEase(Engine::Ease::OutBack).SetLink(coil->GetGameObject());
}

// ---- knitting ----------------------------------------------------------------------------

void MetaKnitService::KnitStart() {
    Engine::Routines::Stop(_knitRoutine);
    _isKnitting = true;
    _cachedRopesCount = Saves::CurrencyRopes().Value();
    _cachedSuitFillAmount = StoredFill();
    // The end event counts from this balance, also for a press without ropes.
    VeltricsEvents::RememberMetaKnitStartRopes(_cachedRopesCount);
    MessageExt::RegisterHandler<MetaMessageDrawLoopStarted>(this);
    StartRope();
    // A press without ropes still starts the rope, sound and vibration; CoKnitStep ends it on the
    // next frame.
    if (_cachedRopesCount > 0) {
        TryCompleteTutorial(true);
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->MetaStartKnit();
        VeltricsEvents::NotifyMetaStartKnitting();
    }
    ServiceLocator::Resolve<ISoundService>()->PlayLoop(SoundKeys::ROPE);
    ServiceLocator::Resolve<IVibrationManager>()->PlayLoop(VibrationConfigType::Easy);
    _knitRoutine = Engine::Routines::Start(CoKnitStep(), {}, GetGameObject());
}

// Asks for a loop frame after frame and leaves the pacing to the pieces, as KnittingDraw2D::Draw
// ignores calls while its loop plays. The wait comes before the work, so KnitStart has stored the
// routine by the time KnitEnd stops it.
Engine::Routine MetaKnitService::CoKnitStep() {
    while (true) {
        co_await Engine::NextFrame{};
        if (_cachedRopesCount <= 0) {
            KnitEnd();
            co_return;
        }
        if (MetaSuit* suit = _currentSuit.Get()) suit->Draw();
    }
}

void MetaKnitService::KnitEnd() {
    // An empty coil, lost focus, leaving the mode and the suit switch all end up here, so a second
    // call must not store or report again.
    if (!_isKnitting) return;
    _isKnitting = false;
    Engine::Routines::Stop(_knitRoutine);
    // A loop is paid for when it starts, so one still playing at this point is already in both
    // counts.
    MessageExt::UnRegisterHandler<MetaMessageDrawLoopStarted>(this);
    // The ropes spent and the loops they knitted reach the disk together.
    PrefsTransaction::Run([this] {
        Saves::CurrencyRopes().SetValue(_cachedRopesCount);
        Saves::MetaSuitFillAmount().SetValue(_cachedSuitFillAmount);
    });
    if (Coil* coil = _coil.Get()) coil->SetTargetPercent(static_cast<float>(Saves::CurrencyRopes().Value()) / MaxRopes, true);
    // Comes after the write, as it reads the saved ropes to decide whether the hand comes back.
    TryCompleteTutorial(false);
    EndRope();
    VeltricsEvents::NotifyMetaKnittingEnd();
    ServiceLocator::Resolve<ISoundService>()->StopLoop(SoundKeys::ROPE);
    ServiceLocator::Resolve<IVibrationManager>()->StopLoop(VibrationConfigType::Easy);
}

// Charges a loop at its start: the piece is in the middle of Draw and begins its tweens once this
// returns.
void MetaKnitService::Handle(const MetaMessageDrawLoopStarted& message) {
    MetaSuit* suit = _currentSuit.Get();
    const int ropesPerLoop = suit ? suit->RopesPerLoopCount() : 1;
    const int old = _cachedRopesCount;
    // A loop is knitted whole even when fewer ropes are left than it costs: 2 ropes at 3 per loop
    // go to 0, not to -1.
    const int now = std::max(0, old - ropesPerLoop);
    _cachedRopesCount = now;
    if (Coil* coil = _coil.Get()) coil->SetTargetPercent(static_cast<float>(now) / MaxRopes, false);
    MessageExt::DispatchMessage(this, MetaMessageCachedRopesCountUpdated{now, old, message.LoopTime});
    _cachedSuitFillAmount += 1;
    const int total = suit ? suit->TotalFillAmount() : 0;
    MessageExt::DispatchMessage(this, MetaMessageSuitFillAmountUpdated{_cachedSuitFillAmount, total});
    // At 28 of 28 the last loop has only just begun, so the switch is given its time and waits for
    // it.
    if (suit && _cachedSuitFillAmount >= total) Engine::Routines::Start(CoSwitchSuit(message.LoopTime), {}, GetGameObject());
}

void MetaKnitService::OnApplicationFocus(bool hasFocus) {
    // The rope on show marks a press. Until KnitEnd the spent ropes and new loops are in memory
    // alone and would be lost if the app were closed in the background.
    if (!hasFocus && _currentRopeDescriptor.Get()) KnitEnd();
}

// ---- the rope ----------------------------------------------------------------------------

void MetaKnitService::StartRope() {
    if (_currentRopeDescriptor.Get() || !_prefabRopeDescriptor) return;
    GameObject* parent = _contentAdditional.Get();
    GameObject* root = GameObject::Instantiate(_prefabRopeDescriptor, parent, {0, 0, 0});
    auto* rope = root ? root->GetComponent<RopeDescriptor>() : nullptr;
    if (!rope) {
        if (root) GameObject::Destroy(root);
        return;
    }
    _currentRopeDescriptor = rope;
    const Engine::Vector3 from = _coil.Get() ? _coil.Get()->TrPointer() : GetTransform().Position();
    // Start and end both begin at the coil, so the rope has no length until CoRope moves its end
    // to the needle.
    for (Engine::Transform* tr : {rope->RopeSolverTransform(), rope->RopeStartTransform(), rope->RopeEndTransform()})
        if (tr) tr->SetPosition(from);
    rope->ChangeRopeLength();
    if (MetaSuit* suit = _currentSuit.Get()) SetRopeMaterial(suit->CurrentSegmentMaterial());
    rope->RopeVisible(true);
    Engine::Routines::Stop(_ropeRoutine);
    _ropeRoutine = Engine::Routines::Start(CoRope(), {}, GetGameObject());
}

// Moves both ends frame by frame and finishes by itself once the rope is gone. ChangeRopeLength
// comes after the moves so that it works on this frame's ends.
Engine::Routine MetaKnitService::CoRope() {
    while (true) {
        RopeDescriptor* rope = _currentRopeDescriptor.Get();
        if (!rope) co_return;
        if (Engine::Transform* start = rope->RopeStartTransform())
            if (Coil* coil = _coil.Get()) start->SetPosition(coil->TrPointer());
        if (Engine::Transform* end = rope->RopeEndTransform())
            if (MetaSuit* suit = _currentSuit.Get()) end->SetPosition(suit->KnitPointerPosition());
        rope->ChangeRopeLength();
        co_await Engine::NextFrame{};
    }
}

void MetaKnitService::EndRope() {
    Engine::Routines::Stop(_ropeRoutine);
    if (RopeDescriptor* rope = _currentRopeDescriptor.Get()) GameObject::Destroy(rope->GetGameObject());
    _currentRopeDescriptor = nullptr;
}

void MetaKnitService::SetRopeMaterial(const std::shared_ptr<Engine::Material>& suitMaterial) {
    if (!_cachedRopeMaterial) return;
    // Only the colour is taken over; with no suit material the rope keeps the colour it had.
    if (suitMaterial) _cachedRopeMaterial->SetColor("_Color", suitMaterial->GetColor("_Color"));
    if (RopeDescriptor* rope = _currentRopeDescriptor.Get()) {
        rope->SetSharedMaterial(_cachedRopeMaterial);
        if (Engine::Rope* line = rope->Rope()) line->SetColor(_cachedRopeMaterial->GetColor("_Color"));
    }
}

// ---- the suit switch ---------------------------------------------------------------------

Engine::Routine MetaKnitService::CoSwitchSuit(float loopTime) {
    // The last loop's ropes and the next suit reach the disk together.
    PrefsTransaction transaction;
    // Runs inside the open transaction, so the counts it stores go out with the new index below.
    // It also closes the press, so a later KnitEnd cannot write the old counts over the reset
    // ones.
    KnitEnd();
    UI::TryOpen(PanelId::EmptyPanel);
    if (GameObject* coil = _goCoilContainer.Get()) coil->SetActive(false);
    const int completed = Saves::MetaSuit().Value();
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->MetaSuitCompleted(completed);
    VeltricsEvents::NotifyMetaNewObjectUnlocked(completed);
    Saves::MetaSuit().Add(1);
    Saves::MetaSuitFillAmount().SetValue(0);
    // Committed before the waits, so an app closed during the animation comes back with the next
    // suit and not with the finished one.
    transaction.Commit();
    _cachedSuitFillAmount = 0;
    // Lets the last loop play out; a frame later the cut is pushed far past the top.
    co_await Engine::WaitForSeconds{loopTime};
    co_await Engine::NextFrame{};
    if (MetaSuit* suit = _currentSuit.Get()) suit->ForceFillMultiMax();
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundKeys::COMPLETELY_COLLECTED_ITEM);
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::Complete);
    if (Engine::Animator* animator = anim.Get()) {
        animator->SetTrigger(std::string(SwitchTrigger));
    } else {
        // Without the animation the switch runs at once.
        ChangeClothes();
        CompleteSwitchAnimation();
    }
}

// The stored index already points to the next suit, so that one is built, with its meshes hidden
// until CompleteSwitchAnimation. After the last suit none is built.
void MetaKnitService::ChangeClothes() {
    DestroyCurrentSuit();
    TryCreateCurrentSuit(true);
}

void MetaKnitService::CompleteSwitchAnimation() {
    MetaSuit* suit = _currentSuit.Get();
    // With no suit to go on with, as after the last one, the mode closes to the main panel.
    if (!suit) {
        ExitMode(true);
        return;
    }
    suit->EnableSegmentsMeshes(true);
    SetupCoil();
    UI::TryOpen(PanelId::MetaKnitPanel);
    if (GameObject* coil = _goCoilContainer.Get()) coil->SetActive(true);
    TryStartTutorial(false);
}

void MetaKnitService::ForceSwitch() { Engine::Routines::Start(CoSwitchSuit(0.f), {}, GetGameObject()); }

// ---- the coil tutorial -------------------------------------------------------------------

void MetaKnitService::TryStartTutorial(bool force) {
    IUIWidgetTutorialPointer* hand = TutorialHand();
    if (!hand || (Saves::CurrencyRopes().Value() <= 0 && !force)) return;
    GameObject* spot = _trTutorialCoilSpot.Get();
    const Engine::Vector3 at = spot ? spot->GetTransform().Position() : GetTransform().Position();
    hand->Show(at);
    // Before the tutorial is done the hand stays; afterwards ShowTutorialAfterDelay hides it at
    // once and brings it back after the delay.
    if (Saves::IsMetaKnitTutorialCompleted().Value() == 1) {
        ShowTutorialAfterDelay(_metaKnitConfig.TutorialDelay());
    } else {
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->MetaTutorialShow();
        _tutorialAnalytics = false;
    }
}

// Called with true as a press with ropes begins and with false as a press ends. The hand stays
// away during the press and when no ropes are left; otherwise its delay starts again.
void MetaKnitService::TryCompleteTutorial(bool isKnittingInProgress) {
    if (Saves::IsMetaKnitTutorialCompleted().Value() == 0) Saves::IsMetaKnitTutorialCompleted().SetValue(1);
    IUIWidgetTutorialPointer* hand = TutorialHand();
    if (!hand) return;
    if (Saves::CurrencyRopes().Value() <= 0 || isKnittingInProgress) {
        Engine::Routines::Stop(std::string(TutorialTag));
        hand->Hide();
    } else {
        ShowTutorialAfterDelay(_metaKnitConfig.TutorialDelay());
    }
}

void MetaKnitService::ShowTutorialAfterDelay(float seconds) {
    if (IUIWidgetTutorialPointer* hand = TutorialHand()) hand->Hide();
    // Stopping by tag restarts the wait, so two presses in a row leave one pending hand.
    Engine::Routines::Stop(std::string(TutorialTag));
    Engine::Routines::Start(CoShowTutorialAfterDelay(seconds), std::string(TutorialTag), GetGameObject());
}

Engine::Routine MetaKnitService::CoShowTutorialAfterDelay(float seconds) {
    float waited = 0.f;
    while (waited < seconds) {
        co_await Engine::NextFrame{};
        if (_isInMode) waited += Engine::Time::DeltaTime();
    }
    IUIWidgetTutorialPointer* hand = TutorialHand();
    if (!hand || !_isInMode) co_return;
    GameObject* spot = _trTutorialCoilSpot.Get();
    hand->Show(spot ? spot->GetTransform().Position() : GetTransform().Position());
    if (_tutorialAnalytics) {
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->MetaTutorialShow();
        _tutorialAnalytics = false;
    }
}

// ---- after a level -----------------------------------------------------------------------

void MetaKnitService::EnterMainPanelFlow() {
    if (!ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsForceKnitFlow()) {
        UI::TryOpen(PanelId::MainPanel);
        return;
    }
    AsyncForceKnitFlow();  // runs on by itself
}

Engine::Task<void> MetaKnitService::AsyncForceKnitFlow() {
    co_await Engine::BindTo(_lifetime);
    // For whole ropes this asks for a full coil. Anything less, or no suit left, goes to the main
    // panel.
    if (!(Saves::CurrencyRopes().Value() > CurrencyRopesConfig::MaxRopesInCoil - 1) || !HasSuit()) {
        UI::TryOpen(PanelId::MainPanel);
        co_return;
    }
    // The first time, the main panel opens and this waits until the mode is entered from there;
    // later a full coil goes straight to EnterMode.
    if (Saves::IsForceEnterMetaTutorialCompleted().Value() == 0) {
        UI::TryOpen(PanelId::MainPanel, std::make_shared<UIMainPanelData>(true));
        // Cleared before the wait, or an earlier entry would end it at once.
        _isEnteredKnitMode = false;
        MessageExt::RegisterHandler<MetaMessageEnterMode>(this);
        while (!_isEnteredKnitMode) co_await Engine::NextFrame{};
        MessageExt::UnRegisterHandler<MetaMessageEnterMode>(this);
        Saves::IsForceEnterMetaTutorialCompleted().SetValue(1);
        co_return;
    }
    EnterMode();
}

void MetaKnitService::Handle(const MetaMessageEnterMode& /*message*/) { _isEnteredKnitMode = true; }

void MetaKnitService::DumpFields(nlohmann::json& fields) const {
    fields["IsInMode"] = _isInMode;
    fields["IsKnitting"] = _isKnitting;
    fields["CachedRopesCount"] = _cachedRopesCount;
    fields["CachedSuitFillAmount"] = _cachedSuitFillAmount;
    fields["HasCurrentSuit"] = _currentSuit.Get() != nullptr;
}

}  // namespace Woolvane
