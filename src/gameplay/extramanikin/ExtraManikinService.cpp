/*
 * Keeps the extra manikin's stock and opened-layer count in the saved counters and turns them into
 * the offer a level shows. Load repairs the counters before anything reads them, then converts the
 * stock to the unit of the current mode, and a later arrival of remote values converts it again.
 * An offer is computed afresh from the counters on each request, while acquiring a use writes them
 * and announces the change by message. Challenge levels keep their opened layers in the session
 * context, but draw on the same stock.
 */
#include "gameplay/extramanikin/ExtraManikinService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/FeatureMessages.h"
#include "framework/GameplaySession.h"
#include "framework/LogStream.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

// Asked anew on each call, because the answer can change when remote values arrive. The switches
// service has to be registered before Load, which uses it directly.
bool ExtraManikinService::IsByLayersMode() {
    return ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsAcquireExtraManikinByLayers();
}

// Has to run before Load, which passes the templates by value to the helper; templates set later
// reach only the helper made by the next Load.
void ExtraManikinService::SetWidgetPrefabs(Engine::GameObject::Factory full, Engine::GameObject::Factory byLayers,
                                           Engine::GameObject::Factory byLayersBar) {
    _prefabWidgetExtraManikinFull = std::move(full);
    _prefabWidgetExtraManikinByLayers = std::move(byLayers);
    _prefabWidgetExtraManikinByLayersBar = std::move(byLayersBar);
}

void ExtraManikinService::ClampStoredCounters() {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    // A stored 7 becomes 4 and a stored -2 becomes 0.
    Saves::ClampCounter(Saves::ExtraManikinAcquiredLayersCount(), 0, LayersCount, LogStream::ExtraManikin);
    for (PrefsInt* stock : {&Saves::HasFreeExtraManikin(), &Saves::IsPremiumExtraManikin(),
                            &Saves::ExtraManikinLayersFree(), &Saves::ExtraManikinLayersPremium()})
        Saves::ClampCounter(*stock, 0, max, LogStream::ExtraManikin);
}

void ExtraManikinService::Load() {
    ClampStoredCounters();
    _extraManikinPrefabWidgetHelper = std::make_unique<ExtraManikinPrefabWidgetHelper>(
        _prefabWidgetExtraManikinFull, _prefabWidgetExtraManikinByLayers, _prefabWidgetExtraManikinByLayersBar,
        [] { return IsByLayersMode(); });
    ServiceLocator::Register<ExtraManikinService>(this);
    ServiceLocator::Register<IExtraManikinService>(this);
    // Until remote values have arrived the mode is not settled, so the stock stays in its stored
    // unit and the handler below converts it on arrival. Converting twice in one mode changes
    // nothing more, since the first pass leaves nothing to convert.
    if (ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsRemoteConfigReceived()) MigrateStock();
    MessageExt::RegisterHandler<AppMessages::MessageFirebaseRemoteConfigReceived>(this);
}

// Undoes the registrations in reverse order. The widget helper stays alive until the next Load
// replaces it or the service is destroyed.
void ExtraManikinService::UnLoad() {
    MessageExt::UnRegisterHandler<AppMessages::MessageFirebaseRemoteConfigReceived>(this);
    ServiceLocator::UnRegister<IExtraManikinService>(this);
    ServiceLocator::UnRegister<ExtraManikinService>(this);
}

void ExtraManikinService::Handle(const AppMessages::MessageFirebaseRemoteConfigReceived& /*message*/) {
    MigrateStock();
}

// Whole uses are counts: a whole use is four layer uses, and back. Turning layer uses into whole
// ones keeps the remainder of fewer than four as layer uses (which whole mode does not count).
void ExtraManikinService::MigrateStock() const {
    // Three whole uses become 12 layer uses. The product is taken in 64 bits because 600,000,000
    // whole uses would pass the 32-bit limit; the amount is capped there instead. The source is
    // zeroed last, as the credit is computed from it.
    auto toLayers = [](PrefsInt& whole, PrefsInt& layers) {
        if (whole.Value() <= 0) return;
        layers.Add(static_cast<int32_t>(std::min<int64_t>(int64_t{whole.Value()} * LayersCount,
                                                          std::numeric_limits<int32_t>::max())));
        whole.SetValue(0);
    };
    // Eleven layer uses become two whole uses with three left over. The quotient is added before
    // the remainder overwrites the value it comes from.
    auto toWhole = [](PrefsInt& layers, PrefsInt& whole) {
        if (layers.Value() < LayersCount) return;
        whole.Add(layers.Value() / LayersCount);
        layers.SetValue(layers.Value() % LayersCount);
    };
    if (IsByLayersMode()) {
        toLayers(Saves::IsPremiumExtraManikin(), Saves::ExtraManikinLayersPremium());
        toLayers(Saves::HasFreeExtraManikin(), Saves::ExtraManikinLayersFree());
    } else {
        toWhole(Saves::ExtraManikinLayersPremium(), Saves::IsPremiumExtraManikin());
        toWhole(Saves::ExtraManikinLayersFree(), Saves::HasFreeExtraManikin());
    }
}

ExtraManikinLockedMaterial ExtraManikinService::GetExtraManikinLockedMaterial() const {
    // The mode is stamped on a copy, so the template value stays as it was set.
    ExtraManikinLockedMaterial material = _extraManikinLockedMaterial;
    material.IsApplyDottedLayer = IsByLayersMode();
    return material;
}

SessionContext* ExtraManikinService::CurrentSessionContext() {
    const GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    return session ? session->GetSessionContext() : nullptr;
}

// Without an app flow the 0 falls below ExtraManikinMinAvailableLevel, so an ordinary level gets
// no offer.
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
    // A challenge level skips both the level minimum and the check for a cached level config.
    bool available = isChallengeLevel ||
                     (CurrentLevelIndex() >= ExtraManikinMinAvailableLevel && !Saves::HasCachedLevelConfig());
    return CreateExtraManikinConfig(available, acquiredLayersCount);
}

ExtraManikinConfig ExtraManikinService::CreateExtraManikinConfig(bool isAvailableOnLevel,
                                                                 int32_t acquiredLayersCount) const {
    ExtraManikinConfig config;
    config.IsAvailable = isAvailableOnLevel;
    config.AcquiredLayersCount = acquiredLayersCount;
    // Summed wide: stocks near the integer limit add up to the limit, not round to negative.
    int64_t free = Saves::ExtraManikinLastLevelAcquired().Value() == -1 ? 1 : 0;
    auto stock = [](PrefsInt& counter) { return int64_t{std::max(counter.Value(), 0)}; };
    if (IsByLayersMode()) {
        free += stock(Saves::ExtraManikinLayersPremium()) + stock(Saves::ExtraManikinLayersFree());
    } else {
        free += stock(Saves::IsPremiumExtraManikin()) + stock(Saves::HasFreeExtraManikin());
    }
    config.IsFreeCount = static_cast<int32_t>(std::min<int64_t>(free, std::numeric_limits<int32_t>::max()));
    return config;
}

int32_t ExtraManikinService::AcquireCurrentExtraManikinLayers(bool isForAds) {
    const bool byLayers = IsByLayersMode();
    // The steps below work in this unit: slots opened by one use, 1 by layers or all 4 at once.
    const int32_t n = byLayers ? 1 : LayersCount;
    SessionContext* context = CurrentSessionContext();
    if (context && context->IsChallengeLevel()) {
        auto& count = context->ChallengeContext->ExtraManikinAcquiredLayersCount;
        // Clamping to LayersCount - n before adding keeps the result within 4: by layers, 2 gives
        // 3 and 4 stays 4; in whole mode every count gives 4.
        count = std::clamp(count, 0, LayersCount - n) + n;
    } else {
        PrefsInt& count = Saves::ExtraManikinAcquiredLayersCount();
        count.SetValue(std::clamp(count.Value(), 0, LayersCount - n) + n);
    }
    // Read before it is overwritten, since the old value tells whether this is the first use,
    // which is not charged to the stock.
    const int32_t previous = Saves::ExtraManikinLastLevelAcquired().Value();
    Saves::ExtraManikinLastLevelAcquired().SetValue(CurrentLevelIndex());
    if (previous != -1) {
        if (byLayers) {
            // Free uses go before premium ones. With both at zero nothing is taken, so the
            // counters do not turn negative.
            if (Saves::ExtraManikinLayersFree().Value() > 0) Saves::ExtraManikinLayersFree().Add(-1);
            else if (Saves::ExtraManikinLayersPremium().Value() > 0) Saves::ExtraManikinLayersPremium().Add(-1);
        } else {
            if (Saves::HasFreeExtraManikin().Value() > 0) Saves::HasFreeExtraManikin().Add(-1);
            else if (Saves::IsPremiumExtraManikin().Value() > 0) Saves::IsPremiumExtraManikin().Add(-1);
        }
    }
    if (isForAds && context) ++context->RewardedExtraObjectClicks;
    // Sent after all counters are written, so a handler that asks for a new offer gets the updated
    // one.
    MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinLayersAcquired{n});
    return n;
}

void ExtraManikinService::AcquireFreeUse() {
    // One whole use is granted in the unit of the current mode, the unit CreateExtraManikinConfig
    // sums.
    if (IsByLayersMode()) Saves::ExtraManikinLayersFree().Add(LayersCount);
    else Saves::HasFreeExtraManikin().Add(1);
    MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinUseCountUpdated{});
}

}  // namespace Woolvane
