#pragma once
// The registry's operations as helpers any object can call with itself as the first argument
// (UnRegisterService checks it): ServiceLocatorExt::ResolveService<LevelGridService>(this).
#include <type_traits>

#include "framework/ServiceLocator.h"

namespace Woolvane {

class ServiceLocatorExt {
public:
    template <class T>
    static bool IsServiceRegistered(const void* /*caller*/) {
        return ServiceLocator::IsRegistered<T>();
    }
    template <class T>
    static void RegisterService(const void* /*caller*/, T* item) {
        ServiceLocator::Register<T>(item);
    }
    template <class T>
    static T* ResolveService(const void* /*caller*/) {
        return ServiceLocator::Resolve<T>();
    }
    // The caller's own entry is expected; another object's entry goes too, with a debug line.
    template <class T, class Caller>
    static void UnRegisterService(const Caller* caller) {
        if constexpr (std::is_convertible_v<const Caller*, const T*>) ServiceLocator::UnRegister<T>(caller);
        else ServiceLocator::UnRegister<T>();
    }
};

}  // namespace Woolvane
