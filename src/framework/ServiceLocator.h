#pragma once
// The process-wide registry of services: one entry per type named by the caller, holding a
// reference (never ownership). Main thread only; the map takes no lock.
//
// A service the game treats as optional has a fallback (SetFallback, see OptionalServices): it
// answers Resolve and TryResolve while nothing is registered under its type, so callers resolve
// it at use and never lose a feature that registers late or leaves early. IsRegistered and
// UnRegister see registered entries only.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/IService.h"

namespace Woolvane {

// Resolving a type that has no entry.
class ServiceNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ServiceLocator {
public:
    // True when T has an entry, also when that entry is null.
    template <class T>
    static bool IsRegistered() {
        return Entries().contains(Key<T>());
    }

    // Stores item under T (the type named here, not the item's dynamic type), replacing any
    // entry T had. The old holder is not told.
    template <class T>
    static void Register(T* item) {
        Entries().insert_or_assign(Key<T>(), static_cast<void*>(const_cast<std::remove_cv_t<T>*>(item)));
    }

    // The object stored under T (null when null was stored), else T's fallback. Throws
    // ServiceNotFoundException when T has neither.
    template <class T>
    static T* Resolve() {
        void* const* found = Find(Key<T>());
        if (!found) ThrowMissing(typeid(T));
        return static_cast<T*>(*found);
    }

    // The same for a service that may be absent at this moment: null when T has no entry and
    // no fallback.
    template <class T>
    static T* TryResolve() {
        void* const* found = Find(Key<T>());
        return found ? static_cast<T*>(*found) : nullptr;
    }

    // What Resolve answers for T while nothing is registered under it (null: no fallback).
    // The fallback is not an entry: IsRegistered stays false and UnRegister leaves it.
    template <class T>
    static void SetFallback(T* item) {
        if (item) Fallbacks().insert_or_assign(Key<T>(), static_cast<void*>(const_cast<std::remove_cv_t<T>*>(item)));
        else Fallbacks().erase(Key<T>());
    }

    // Removes T's entry, whoever registered it; nothing when there is none.
    template <class T>
    static void UnRegister() {
        Entries().erase(Key<T>());
    }
    // The same, from the object that believes it holds the entry: the entry goes whoever holds
    // it (callers rely on that), with a debug line when it was someone else's.
    template <class T>
    static void UnRegister(const T* caller) {
        auto& entries = Entries();
        auto it = entries.find(Key<T>());
        if (it == entries.end()) return;
        if (it->second != static_cast<const void*>(caller)) LogForeignUnRegister(typeid(T));
        entries.erase(it);
    }

    // Forgets every entry and fallback (tests only; the game never clears the registry).
    static void Reset();

private:
    template <class T>
    static std::type_index Key() {
        static_assert(std::is_base_of_v<IService, std::remove_cv_t<T>>,
                      "services are registered under types that implement IService");
        return std::type_index(typeid(std::remove_cv_t<T>));
    }
    static std::unordered_map<std::type_index, void*>& Entries();
    static std::unordered_map<std::type_index, void*>& Fallbacks();
    // The registered entry of the key, else its fallback; null when there is neither.
    static void* const* Find(std::type_index key);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    static void LogForeignUnRegister(const std::type_info& type);
};

}  // namespace Woolvane
