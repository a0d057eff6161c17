#include "gameplay/extramanikin/ExtraManikinService.h"

#include <algorithm>

#include "framework/FeatureMessages.h"
#include "framework/GameplaySession.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

bool ExtraManikinService::IsByLayersMode() {
    return ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsAcquireExtraManikinByLayers();
}

void ExtraManikinService::SetWidgetPrefabs(Engine::GameObject::Factory full, Engine::GameObject::Factory byLayers,
                                           Engine::GameObject::Factory byLayersBar) {
    _prefabWidgetExtraManikinFull = std::move(full);
    _prefabWidgetExtraManikinByLayers = std::move(byLayers);
    _prefabWidgetExtraManikinByLayersBar = std::move(byLayersBar);
}

void ExtraManikinService::Load() {
    _extraManikinPrefabWidgetHelper = std::make_unique<ExtraManikinPrefabWidgetHelper>(
        _prefabWidgetExtraManikinFull, _prefabWidgetExtraManikinByLayers, _prefabWidgetExtraManikinByLayersBar,
        [] { return IsByLayersMode(); });
    ServiceLocator::Register<ExtraManikinService>(this);
    ServiceLocator::Register<IExtraManikinService>(this);
    if (ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsRemoteConfigReceived()) MigrateStock();
    MessageExt::RegisterHandler<AppMessages::MessageFirebaseRemoteConfigReceived>(this);
}

void ExtraManikinService::UnLoad() {
    MessageExt::UnRegisterHandler<AppMessages::MessageFirebaseRemoteConfigReceived>(this);
    ServiceLocator::UnRegister<IExtraManikinService>(this);
    ServiceLocator::UnRegister<ExtraManikinService>(this);
}

void ExtraManikinService::Handle(const AppMessages::MessageFirebaseRemoteConfigReceived& /*message*/) {
    MigrateStock();
}

void ExtraManikinService::MigrateStock() const {
    if (IsByLayersMode()) {
        if (Saves::IsPremiumExtraManikin().Value() > 0) {
            Saves::IsPremiumExtraManikin().SetValue(0);
            Saves::ExtraManikinLayersPremium().Add(LayersCount);
        }
        if (Saves::HasFreeExtraManikin().Value() > 0) {
            Saves::HasFreeExtraManikin().SetValue(0);
            Saves::ExtraManikinLayersFree().Add(LayersCount);
        }
        return;
    }
    if (Saves::ExtraManikinLayersPremium().Value() > 3) {
        Saves::IsPremiumExtraManikin().SetValue(1);
        Saves::ExtraManikinLayersPremium().SetValue(0);
    }
    if (Saves::ExtraManikinLayersFree().Value() > 3) {
        Saves::HasFreeExtraManikin().SetValue(1);
        Saves::ExtraManikinLayersFree().SetValue(0);
    }
}

ExtraManikinLockedMaterial ExtraManikinService::GetExtraManikinLockedMaterial() const {
    ExtraManikinLockedMaterial material = _extraManikinLockedMaterial;
    material.IsApplyDottedLayer = IsByLayersMode();
    return material;
}

SessionContext* ExtraManikinService::CurrentSessionContext() {
    const GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    return session ? session->GetSessionContext() : nullptr;
}

int32_t ExtraManikinService::CurrentLevelIndex() {
    const IAppFlow* flow = ServiceLocator::TryResolve<IAppFlow>();
    return flow ? flow->CurrentLevelIndex() : 0;
}

ExtraManikinConfig ExtraManikinService::CreateCurrentExtraManikinConfig() {
    const SessionContext* context = CurrentSessionContext();
    const bool challenge = context && context->IsChallengeLevel();
    const int32_t acquired = challenge ? context->ChallengeContext->ExtraManikinAcquiredLayersCount
                                       : Saves::ExtraManikinAcquiredLayersCount().Value();
    return CreateCurrentExtraManikinConfig(acquired, challenge);
}

ExtraManikinConfig ExtraManikinService::CreateCurrentExtraManikinConfig(int32_t acquiredLayersCount,
                                                                        bool isChallengeLevel) const {
    bool available = isChallengeLevel ||
                     (CurrentLevelIndex() >= ExtraManikinMinAvailableLevel && !Saves::HasCachedLevelConfig());
    return CreateExtraManikinConfig(available, acquiredLayersCount);
}

ExtraManikinConfig ExtraManikinService::CreateExtraManikinConfig(bool isAvailableOnLevel,
                                                                 int32_t acquiredLayersCount) const {
    ExtraManikinConfig config;
    config.IsAvailable = isAvailableOnLevel;
    config.AcquiredLayersCount = acquiredLayersCount;
    int32_t free = Saves::ExtraManikinLastLevelAcquired().Value() == -1 ? 1 : 0;
    if (IsByLayersMode()) {
        free += Saves::ExtraManikinLayersPremium().Value() + Saves::ExtraManikinLayersFree().Value();
    } else {
        free += (Saves::IsPremiumExtraManikin().Value() > 0 ? 1 : 0) + (Saves::HasFreeExtraManikin().Value() > 0 ? 1 : 0);
    }
    config.IsFreeCount = free;
    return config;
}

int32_t ExtraManikinService::AcquireCurrentExtraManikinLayers(bool isForAds) {
    const bool byLayers = IsByLayersMode();
    const int32_t n = byLayers ? 1 : LayersCount;
    SessionContext* context = CurrentSessionContext();
    if (context && context->IsChallengeLevel()) {
        auto& count = context->ChallengeContext->ExtraManikinAcquiredLayersCount;
        count = std::min(count + n, LayersCount);
    } else {
        PrefsInt& count = Saves::ExtraManikinAcquiredLayersCount();
        count.SetValue(std::min(count.Value() + n, LayersCount));
    }
    const int32_t previous = Saves::ExtraManikinLastLevelAcquired().Value();
    Saves::ExtraManikinLastLevelAcquired().SetValue(CurrentLevelIndex());
    if (previous != -1) {
        if (byLayers) {
            if (Saves::ExtraManikinLayersFree().Value() > 0) Saves::ExtraManikinLayersFree().Add(-1);
            else if (Saves::ExtraManikinLayersPremium().Value() > 0) Saves::ExtraManikinLayersPremium().Add(-1);
        } else {
            if (Saves::HasFreeExtraManikin().Value() > 0) Saves::HasFreeExtraManikin().SetValue(0);
            else if (Saves::IsPremiumExtraManikin().Value() > 0) Saves::IsPremiumExtraManikin().SetValue(0);
        }
    }
    if (isForAds && context) ++context->RewardedExtraObjectClicks;
    MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinLayersAcquired{n});
    return n;
}

void ExtraManikinService::AcquireFreeUse() {
    if (IsByLayersMode()) Saves::ExtraManikinLayersFree().Add(LayersCount);
    else Saves::HasFreeExtraManikin().SetValue(1);
    MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinUseCountUpdated{});
}

}  // namespace Woolvane
