/*
 * Keeps one process-wide catalogue from address to loader and runs loads over it as coroutines. A
 * load waits its frames, then takes the catalogue's loader or asks the resolver, and throws
 * AssetError at the first step that fails. The catalogue keeps no assets: apart from Reset, the
 * count of loaded ones moves only when an AssetReference takes or drops one.
 */
#include "engine/Addressables.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Engine {

namespace {

struct Entry {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> loader;
};

struct State {
    // The transparent comparison lets find and count take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> catalogue;
    Addressables::Resolver resolver;
    int loadFrames = 1;
    int loaded = 0;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void Addressables::RegisterUntyped(std::string address, std::type_index type,
                                   std::function<std::shared_ptr<void>()> loader) {
    Get().catalogue[std::move(address)] = Entry{type, std::move(loader)};
}

void Addressables::SetResolver(Resolver resolver) { Get().resolver = std::move(resolver); }

bool Addressables::IsRegistered(std::string_view address) { return Get().catalogue.count(address) > 0; }

void Addressables::SetLoadFrames(int frames) { Get().loadFrames = std::max(0, frames); }

int Addressables::LoadedCount() { return Get().loaded; }

void Addressables::CountLoaded(int delta) { Get().loaded += delta; }

void Addressables::Reset() { Get() = State{}; }

Task<std::shared_ptr<void>> Addressables::LoadUntyped(std::string address, std::type_index type) {
    for (int i = Get().loadFrames; i > 0; --i) co_await NextFrame{};
    // Looked up only after the wait, so an address registered meanwhile is found.
    State& state = Get();
    std::function<std::shared_ptr<void>()> loader;
    if (auto it = state.catalogue.find(address); it != state.catalogue.end()) {
        // A registered address of the wrong type fails here and never reaches the resolver.
        if (it->second.type != type) throw AssetError(address, "the asset has another type");
        // A copy, so it survives a loader that changes the catalogue.
        loader = it->second.loader;
    } else if (state.resolver) {
        loader = state.resolver(address, type);
    }
    if (!loader) throw AssetError(address, "no such addressable asset");
    std::shared_ptr<void> asset = loader();
    if (!asset) throw AssetError(address, "the asset failed to load");
    co_return asset;
}

AssetReference::AssetReference(AssetReference&& other) noexcept
    : _address(std::move(other._address)), _asset(std::exchange(other._asset, nullptr)), _type(other._type) {}

AssetReference& AssetReference::operator=(AssetReference&& other) noexcept {
    if (this != &other) {
        ReleaseAsset();
        _address = std::move(other._address);
        // Emptying the other side leaves one holder per counted asset, so a move keeps the count.
        _asset = std::exchange(other._asset, nullptr);
        _type = other._type;
    }
    return *this;
}

void AssetReference::ReleaseAsset() {
    // Holding nothing returns early, so a second release does not lower the count again.
    if (!_asset) return;
    _asset.reset();
    _type = typeid(void);
    Addressables::CountLoaded(-1);
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Addressables", &::Engine::Addressables::Reset};
}  // namespace

}  // namespace Engine
