#pragma once
// On-demand assets by address, loaded asynchronously and released when no longer needed. The
// game registers what each address loads (the catalogue); a load completes on a later frame on
// the main thread (after SetLoadFrames frames, 1 by default) and fails with AssetError when the
// address is unknown, its loader fails or it holds another type.
//
//   AssetReference ref("manikins/Cap_Knit");
//   std::shared_ptr<Template> t = co_await ref.LoadAssetAsync<Template>();
//   ...
//   ref.ReleaseAsset();
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/Assets.h"
#include "engine/Task.h"

namespace Engine {

class Addressables {
public:
    // What an address loads; a loader that returns null or throws makes the load fail.
    template <class T>
    static void Register(std::string address, std::function<std::shared_ptr<T>()> loader) {
        RegisterUntyped(std::move(address), typeid(T), [loader = std::move(loader)]() -> std::shared_ptr<void> {
            return loader();
        });
    }
    // Loads registered under other names resolve through this fallback (null: unknown address).
    using Resolver = std::function<std::function<std::shared_ptr<void>()>(std::string_view address,
                                                                          std::type_index type)>;
    static void SetResolver(Resolver resolver);
    static bool IsRegistered(std::string_view address);
    static void SetLoadFrames(int frames);
    // Assets loaded and not yet released.
    static int LoadedCount();
    // Forgets the catalogue, the resolver and the counts (tests).
    static void Reset();

    // The load of one address as type.
    static Task<std::shared_ptr<void>> LoadUntyped(std::string address, std::type_index type);

private:
    friend class AssetReference;
    static void RegisterUntyped(std::string address, std::type_index type,
                                std::function<std::shared_ptr<void>()> loader);
    static void CountLoaded(int delta);
};

// A reference to one addressable asset, holding it once loaded until released. A load still
// running when the reference goes ends with it (Task.h: OwnerDestroyedException).
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : _address(std::move(address)) {}
    AssetReference(const AssetReference&) = delete;
    AssetReference& operator=(const AssetReference&) = delete;
    AssetReference(AssetReference&& other) noexcept;
    AssetReference& operator=(AssetReference&& other) noexcept;
    ~AssetReference() { ReleaseAsset(); }

    const std::string& Address() const { return _address; }
    // A loaded asset is held.
    bool IsValid() const { return _asset != nullptr; }
    std::shared_ptr<void> AssetUntyped() const { return _asset; }
    template <class T>
    std::shared_ptr<T> Asset() const {
        return _asset && _type == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(_asset) : nullptr;
    }

    // Loads the asset (the held one when it is already loaded). Throws AssetError on failure.
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync() {
        co_await BindTo(_lifetime);
        if (!_asset) {
            std::shared_ptr<void> asset = co_await Addressables::LoadUntyped(_address, typeid(T));
            if (!_asset) {
                _asset = std::move(asset);
                _type = typeid(T);
                Addressables::CountLoaded(1);
            }
        }
        co_return Asset<T>();
    }
    void ReleaseAsset();

private:
    std::string _address;
    std::shared_ptr<void> _asset;
    std::type_index _type = typeid(void);
    Lifetime _lifetime;
};

}  // namespace Engine
