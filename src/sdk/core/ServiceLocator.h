#pragma once
// The SDK's own container of services, apart from the game's registry. A type is bound once,
// with one way to resolve it:
//   Bind<IFoo>().AsSingleton<Foo>()        one Foo, made on the first Resolve (lazyInitiate false:
//                                          at once)
//   Bind<IFoo>().AsTransient<Foo>()        a new Foo on every Resolve
//   Bind<IFoo>().FromMethod(getter)        whatever the getter gives, on every Resolve
//   Bind<IFoo>().FromInstance(shared)      that object
//   Bind<IFoo>().FromComponent(component)  that scene component while it lives (nothing after)
// A Foo the container makes that is IResolvable gets ResolveDependencies once, right after.
// Binding a bound type again logs the warning "<type> is already binded! Skipped.", keeps the
// first binding and hands back a read-only view of it: its settings change nothing (and make
// nothing), and its Resolve gives what the first binding gives, so a caller that goes on to use
// it gets the service that is bound rather than nothing. Resolving an unbound type gives nothing
// (null).
//
// Installers (IServiceInstaller) are kept until ProcessInstallers installs those not installed
// yet, by priority. Main thread only.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeName.h"
#include "sdk/core/IServiceInstaller.h"

namespace Tarvix {

class ServiceLocator;

namespace detail {
struct Binding {
    std::function<std::shared_ptr<void>()> resolve;  // null until a strategy is chosen
};
void WarnAlreadyBound(const std::string& typeName);
}  // namespace detail

template <class T>
class BindInfo {
public:
    BindInfo(ServiceLocator& container, std::shared_ptr<detail::Binding> binding, bool stored)
        : _container(&container), _binding(std::move(binding)), _stored(stored) {}

    // False for the read-only view handed back for a type bound before.
    bool IsStored() const { return _stored; }

    template <class Impl = T>
    BindInfo& AsSingleton(bool lazyInitiate = true) {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        if (!_stored) return *this;
        auto instance = std::make_shared<std::shared_ptr<T>>();
        ServiceLocator* container = _container;
        auto make = [instance, container] {
            if (!*instance) *instance = Create<Impl>(*container);
            return std::static_pointer_cast<void>(*instance);
        };
        _binding->resolve = make;
        if (!lazyInitiate) make();
        return *this;
    }

    template <class Impl = T>
    BindInfo& AsTransient() {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        if (!_stored) return *this;
        ServiceLocator* container = _container;
        _binding->resolve = [container] { return std::static_pointer_cast<void>(Create<Impl>(*container)); };
        return *this;
    }

    BindInfo& FromMethod(std::function<std::shared_ptr<T>()> getter) {
        if (!_stored) return *this;
        _binding->resolve = [getter = std::move(getter)] { return std::static_pointer_cast<void>(getter()); };
        return *this;
    }

    BindInfo& FromInstance(std::shared_ptr<T> instance) {
        if (!_stored) return *this;
        _binding->resolve = [instance = std::move(instance)] { return std::static_pointer_cast<void>(instance); };
        return *this;
    }

    // A scene component, held weakly: it resolves as nothing once destroyed.
    template <class C>
    BindInfo& FromComponent(C* component) {
        static_assert(std::is_base_of_v<T, C> || std::is_same_v<T, C>);
        static_assert(std::is_base_of_v<Engine::Object, C>);
        if (!_stored) return *this;
        Engine::Handle<C> handle(component);
        _binding->resolve = [handle] {
            C* alive = handle.Get();
            std::shared_ptr<T> unowned(std::shared_ptr<T>(), static_cast<T*>(alive));
            return std::static_pointer_cast<void>(unowned);
        };
        return *this;
    }

    std::shared_ptr<T> Resolve() const {
        if (!_binding->resolve) return nullptr;
        return std::static_pointer_cast<T>(_binding->resolve());
    }

private:
    template <class Impl>
    static std::shared_ptr<T> Create(ServiceLocator& container) {
        auto created = std::make_shared<Impl>();
        if constexpr (std::is_base_of_v<IResolvable, Impl>) created->ResolveDependencies(container);
        return created;
    }

    ServiceLocator* _container;
    std::shared_ptr<detail::Binding> _binding;
    bool _stored;
};

class ServiceLocator {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    template <class T>
    BindInfo<T> Bind() {
        std::type_index key(typeid(T));
        if (auto found = _bindings.find(key); found != _bindings.end()) {
            detail::WarnAlreadyBound(Engine::Demangle(typeid(T).name()));
            return BindInfo<T>(*this, found->second, false);
        }
        auto binding = std::make_shared<detail::Binding>();
        _bindings.emplace(key, binding);
        return BindInfo<T>(*this, binding, true);
    }

    // Whether a binding was removed.
    template <class T>
    bool UnBind() {
        return _bindings.erase(std::type_index(typeid(T))) > 0;
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        auto found = _bindings.find(std::type_index(typeid(T)));
        if (found == _bindings.end()) return nullptr;
        return BindInfo<T>(*this, found->second, true).Resolve();
    }

    // A null installer logs "Installer cannot be null.", a second installer of a type
    // "Installer already added: <type>"; either is refused.
    void AddInstaller(std::unique_ptr<IServiceInstaller> installer);
    // Installs, by priority, the installers not installed yet. One that throws is logged as an
    // error and counts as installed; the others go on.
    void ProcessInstallers();
    bool IsInstalled(const std::type_info& installerType) const;

    // Drops every binding.
    void Dispose() { _bindings.clear(); }

private:
    struct InstallerInfo {
        std::unique_ptr<IServiceInstaller> installer;
        bool installed = false;
    };
    std::unordered_map<std::type_index, std::shared_ptr<detail::Binding>> _bindings;
    std::vector<InstallerInfo> _installers;
};

}  // namespace Tarvix
