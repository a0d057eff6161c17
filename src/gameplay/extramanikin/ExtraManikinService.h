#pragma once
// The extra manikin: whether a level gets one, the stock of free uses, the layers opened on the
// current level, the materials of its locked slots and the choice of its unlock button. One use
// opens all four slots (whole mode) or one (by-layers mode, the remote "boost_ad_object").
// The stock is counted in whole uses (HasFreeExtraManikin, IsPremiumExtraManikin) or in layer
// uses (ExtraManikinLayersFree, ExtraManikinLayersPremium), by mode; a change of mode moves it
// over at four layer uses a whole use.
//
// A loadable service component, registered under its own type and under IExtraManikinService
// from Load to UnLoad. The remote switch and whether remote values have arrived come through
// IRemoteConfigSwitches, the level index through IAppFlow (level 0 while there is none).
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/AppMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/manikin/ExtraManikinConfig.h"
#include "gameplay/manikin/ExtraManikinLockedMaterial.h"
#include "gameplay/extramanikin/ExtraManikinPrefabWidgetHelper.h"
#include "gameplay/manikin/IExtraManikinService.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

class SessionContext;

class ExtraManikinService : public Engine::Component,
                            public IExtraManikinService,
                            public ILoadableAppService,
                            public IUnLoadableAppService,
                            public IMessageHandler<AppMessages::MessageFirebaseRemoteConfigReceived> {
public:
    static constexpr int32_t ExtraManikinMinAvailableLevel = 2;
    static constexpr int32_t LayersCount = Rules::ManikinLayersCount;

    void Load() override;
    void UnLoad() override;
    void Handle(const AppMessages::MessageFirebaseRemoteConfigReceived& message) override;

    // The locked-slot materials, with IsApplyDottedLayer set to the by-layers mode.
    ExtraManikinLockedMaterial GetExtraManikinLockedMaterial() const;
    ExtraManikinPrefabWidgetHelper* GetExtraManikinPrefabWidgetHelper() const { return _extraManikinPrefabWidgetHelper.get(); }

    // The offer of the running session (its challenge count or the stored count).
    ExtraManikinConfig CreateCurrentExtraManikinConfig() override;
    // The offer for a level about to begin.
    ExtraManikinConfig CreateCurrentExtraManikinConfig(int32_t acquiredLayersCount, bool isChallengeLevel) const;
    ExtraManikinConfig CreateExtraManikinConfig(bool isAvailableOnLevel, int32_t acquiredLayersCount) const;
    static ExtraManikinConfig CreateEmptyExtraManikinConfig() { return {}; }
    // Records one use; returns the slots it opens.
    int32_t AcquireCurrentExtraManikinLayers(bool isForAds) override;
    void AcquireFreeUse();

    static bool IsByLayersMode();

    // Template values.
    void SetWidgetPrefabs(Engine::GameObject::Factory full, Engine::GameObject::Factory byLayers,
                          Engine::GameObject::Factory byLayersBar);
    void SetExtraManikinLockedMaterial(ExtraManikinLockedMaterial material) { _extraManikinLockedMaterial = std::move(material); }

private:
    static SessionContext* CurrentSessionContext();
    static int32_t CurrentLevelIndex();
    void MigrateStock() const;
    // The stored layer count kept within 0..4 and the stocks at or above 0; a stored value
    // outside (a damaged or edited store) is logged and replaced by the nearer end.
    static void ClampStoredCounters();

    Engine::GameObject::Factory _prefabWidgetExtraManikinFull;
    Engine::GameObject::Factory _prefabWidgetExtraManikinByLayers;
    Engine::GameObject::Factory _prefabWidgetExtraManikinByLayersBar;
    ExtraManikinLockedMaterial _extraManikinLockedMaterial;
    std::unique_ptr<ExtraManikinPrefabWidgetHelper> _extraManikinPrefabWidgetHelper;
};

}  // namespace Woolvane
