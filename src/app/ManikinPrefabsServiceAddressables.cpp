/*
 * Turns a manikin and rope pair into an asset address, loads the template behind it and keeps the
 * result in _currentManikinReference. Changes of the stored skins and direct calls for a template
 * meet in AsyncRequestLoadPrefab, which alone writes that record, _isLoadingAsset and
 * _upcomingRequest. AsyncGetManikinPrefab waits for the flag to drop, asks for a load if the
 * record is for another pair, then answers from the record. The flag must be up across the whole
 * asset wait, since other calls can run while the coroutine is suspended.
 */
#include "app/ManikinPrefabsServiceAddressables.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Routine.h"
#include "framework/AppMessages.h"
#include "framework/LogStream.h"
#include "framework/LogUtility.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"

namespace Woolvane {

namespace {

void ReportToCrashReporter(const std::string& message) {
    LogUtility::LogExceptionToCrashlytics(LogStream::ManikinPrefabs, message);
}

std::string TypeNames(ManikinType manikinType, RopeType ropeType) {
    return "(manikin " + std::string(ToString(manikinType)) + ", rope " + std::string(ToString(ropeType)) + ")";
}

}  // namespace

ManikinPrefabsServiceAddressables::ManikinPrefabsServiceAddressables(const AppConfig* appConfig)
    : _appConfig(appConfig) {}

ManikinPrefabsServiceAddressables::~ManikinPrefabsServiceAddressables() { DeInitialize(); }

void ManikinPrefabsServiceAddressables::Initialize() {
    // The returned task is not awaited, so Initialize does not wait for the load to finish.
    AsyncRequestLoadPrefab(AppConfig::ToManikinType(Saves::ManikinsSkin().Value()),
                           static_cast<RopeType>(Saves::RopeSkin().Value()));
    _manikinSkinSubscription = Saves::ManikinsSkin().OnChanged().Subscribe([this](int32_t skin) { OnManikinSkinChanged(skin); });
    _ropeSkinSubscription = Saves::RopeSkin().OnChanged().Subscribe([this](int32_t rope) { OnRopeSkinChanged(rope); });
}

// Ends the following of the skins only; the current template and a load in progress are left as
// they are.
void ManikinPrefabsServiceAddressables::DeInitialize() {
    _manikinSkinSubscription.Reset();
    _ropeSkinSubscription.Reset();
}

void ManikinPrefabsServiceAddressables::OnManikinSkinChanged(int skin) {
    // Takes the changed half of the pair from the callback and the other half from the saves.
    AsyncRequestLoadPrefab(AppConfig::ToManikinType(skin), static_cast<RopeType>(Saves::RopeSkin().Value()));
}

void ManikinPrefabsServiceAddressables::OnRopeSkinChanged(int rope) {
    AsyncRequestLoadPrefab(AppConfig::ToManikinType(Saves::ManikinsSkin().Value()), static_cast<RopeType>(rope));
}

std::string ManikinPrefabsServiceAddressables::AddressOf(ManikinType manikinType, RopeType ropeType) const {
    const ManikinConfig* config = _appConfig ? _appConfig->GetManikinConfig(manikinType) : nullptr;
    // The empty list must be ruled out here: the clamp below would get an upper bound of -1, under
    // its lower bound of 0.
    if (!config || config->prefabReferences.empty()) return {};
    const auto& references = config->prefabReferences;
    // With three references, a rope value of 1 gives entry 1 and a value of 5 gives entry 2, the
    // last.
    int index = std::clamp(static_cast<int>(ropeType), 0, static_cast<int>(references.size()) - 1);
    return references[static_cast<size_t>(index)];
}

Engine::Task<void> ManikinPrefabsServiceAddressables::AsyncRequestLoadPrefab(ManikinType manikinType,
                                                                              RopeType ropeType) {
    co_await Engine::BindTo(_lifetime);
    if (_isLoadingAsset) {
        _upcomingRequest = UpcomingRequest{manikinType, ropeType};
        co_return;
    }
    if (_currentManikinReference && _currentManikinReference->manikinType == manikinType &&
        _currentManikinReference->ropeType == ropeType) {
        co_return;
    }
    if (_currentManikinReference && _currentManikinReference->assetReference &&
        _currentManikinReference->assetReference->IsValid()) {
        // Sent while the template and its asset are still held, so that listeners can let go
        // before the release.
        MessageExt::DispatchMessage(this, AppMessages::MessageManikinPrefabWillBeReleased{});
        _currentManikinReference->manikinPrefab = {};
        _currentManikinReference->assetReference->ReleaseAsset();
    }
    // Raised before the first wait of the load, so that a request arriving meanwhile is parked
    // instead of starting a second load.
    _isLoadingAsset = true;
    _currentManikinReference.reset();

    auto reference = std::make_shared<Engine::AssetReference>(AddressOf(manikinType, ropeType));
    Engine::GameObject::Factory prefab;
    std::string failure;
    try {
        std::shared_ptr<Engine::GameObject::Factory> loaded =
            co_await reference->LoadAssetAsync<Engine::GameObject::Factory>();
        // A null result throws nothing and leaves prefab empty; it is reported when
        // AsyncGetManikinPrefab finds the empty template.
        if (loaded) prefab = *loaded;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        ReportToCrashReporter("failed to load manikin " + failure + " " + TypeNames(manikinType, ropeType));
    }
    // Recorded after a failure too, with an empty template, so a repeated request for the same
    // pair returns early.
    _currentManikinReference = ManikinReference{manikinType, ropeType, reference, prefab};
    // Has to drop before the nested call below, which would otherwise park its own request again
    // and return.
    _isLoadingAsset = false;

    if (_upcomingRequest) {
        // Copied and cleared before the call, so a request parked during the next load is not
        // wiped. If B and then C are requested while A loads, A is recorded first, then released,
        // and C is loaded; B never is.
        UpcomingRequest next = *_upcomingRequest;
        _upcomingRequest.reset();
        co_await AsyncRequestLoadPrefab(next.manikinType, next.ropeType);
    }
}

Engine::Task<Engine::GameObject::Factory> ManikinPrefabsServiceAddressables::AsyncGetManikinPrefab(
    ManikinType manikinType, RopeType ropeType) {
    // Waiting out a running load matters: a request made during one is only parked and returns at
    // once, before its template exists.
    co_await Engine::BindTo(_lifetime);
    while (_isLoadingAsset) co_await Engine::NextFrame{};
    if (!_currentManikinReference || _currentManikinReference->manikinType != manikinType ||
        _currentManikinReference->ropeType != ropeType) {
        co_await AsyncRequestLoadPrefab(manikinType, ropeType);
    }
    if (!_currentManikinReference) {
        ReportToCrashReporter("current manikin reference is null " + TypeNames(manikinType, ropeType) + ")");
        co_return Engine::GameObject::Factory{};
    }
    if (!_currentManikinReference->manikinPrefab) {
        ReportToCrashReporter("addressable manikin prefab is null " + TypeNames(manikinType, ropeType));
        co_return Engine::GameObject::Factory{};
    }
    co_return _currentManikinReference->manikinPrefab;
}

}  // namespace Woolvane
