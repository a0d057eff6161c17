#pragma once
// The on-demand template source: one manikin template loaded at a time through the addressable
// assets, following the stored manikin and rope skins. A request made while a load runs waits
// as the one upcoming request (a newer one replaces it); loading another template first
// announces MessageManikinPrefabWillBeReleased and releases the current one. Loads still in
// flight when the service goes end quietly; a request for a template still waiting then fails
// with Engine::OwnerDestroyedException.
//
// The skin's asset references are the "prefabReferences" of the application configuration,
// indexed by rope type (clamped to the list).
#include <memory>
#include <optional>

#include "app/AppConfig.h"
#include "app/IManikinPrefabsService.h"
#include "engine/Addressables.h"
#include "engine/Event.h"

namespace Woolvane {

class ManikinPrefabsServiceAddressables : public IManikinPrefabsService {
public:
    struct ManikinReference {
        ManikinType manikinType = ManikinType::None;
        RopeType ropeType = RopeType::Knit;
        std::shared_ptr<Engine::AssetReference> assetReference;
        Engine::GameObject::Factory manikinPrefab;
    };
    struct UpcomingRequest {
        ManikinType manikinType = ManikinType::None;
        RopeType ropeType = RopeType::Knit;
    };

    explicit ManikinPrefabsServiceAddressables(const AppConfig* appConfig);
    ~ManikinPrefabsServiceAddressables() override;

    bool IsUsingOldVersionFlow() const override { return false; }
    bool IsLoadingAsset() const override { return _isLoadingAsset; }
    bool IsLoadingOrHasUpcomingRequests() const override { return _isLoadingAsset || _upcomingRequest.has_value(); }
    // Requests the stored skins' template and follows the two skin preferences.
    void Initialize() override;
    void DeInitialize() override;
    Engine::Task<Engine::GameObject::Factory> AsyncGetManikinPrefab(ManikinType manikinType,
                                                                  RopeType ropeType) override;
    Engine::Task<void> AsyncRequestLoadPrefab(ManikinType manikinType, RopeType ropeType);
    void OnManikinSkinChanged(int skin);
    void OnRopeSkinChanged(int rope);

    const std::optional<ManikinReference>& CurrentManikinReference() const { return _currentManikinReference; }
    const std::optional<UpcomingRequest>& GetUpcomingRequest() const { return _upcomingRequest; }

private:
    std::string AddressOf(ManikinType manikinType, RopeType ropeType) const;

    const AppConfig* _appConfig;
    std::optional<ManikinReference> _currentManikinReference;
    bool _isLoadingAsset = false;
    std::optional<UpcomingRequest> _upcomingRequest;
    Engine::Subscription _manikinSkinSubscription;
    Engine::Subscription _ropeSkinSubscription;
    // Owns the loads: those still in flight when the service goes end quietly.
    Engine::Lifetime _lifetime;
};

}  // namespace Woolvane
