#pragma once
// The registry's operations as helpers any object can call with itself as the first argument
// (the caller is not used): ServiceLocatorExt::ResolveService<LevelGridService>(this).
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
    template <class T>
    static void UnRegisterService(const void* /*caller*/) {
        ServiceLocator::UnRegister<T>();
    }
};

}  // namespace Woolvane
