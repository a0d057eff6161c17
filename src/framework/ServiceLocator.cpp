/*
 * Keeps the two type-keyed maps behind the header's templates and looks in registered entries
 * before fallbacks. Only untyped pointers are stored, so the templates must cast each one back to
 * the type that keyed it.
 */
#include "framework/ServiceLocator.h"
#include "engine/ProcessState.h"

#include "engine/Log.h"
#include "engine/TypeName.h"

namespace Woolvane {

std::unordered_map<std::type_index, void*>& ServiceLocator::Entries() {
    // Built on the first call, so use during another file's static initialization still finds a
    // constructed map.
    static std::unordered_map<std::type_index, void*> entries;
    return entries;
}

std::unordered_map<std::type_index, void*>& ServiceLocator::Fallbacks() {
    static std::unordered_map<std::type_index, void*> fallbacks;
    return fallbacks;
}

void* const* ServiceLocator::Find(std::type_index key) {
    // The slot's address is returned, not its value: an entry holding null gives a non-null result
    // and hides the fallback.
    if (auto it = Entries().find(key); it != Entries().end()) return &it->second;
    if (auto it = Fallbacks().find(key); it != Fallbacks().end()) return &it->second;
    return nullptr;
}

void ServiceLocator::Reset() {
    // Drops pointers only; no service is destroyed.
    Entries().clear();
    Fallbacks().clear();
}

void ServiceLocator::ThrowMissing(const std::type_info& type) {
    throw ServiceNotFoundException("ServiceLocator: no service is registered under " +
                                   Engine::ShortTypeName(type));
}

void ServiceLocator::LogForeignUnRegister(const std::type_info& type) {
    // Only logs; the calling UnRegister then erases the entry.
    Engine::Log::Debug("ServiceLocator: " + Engine::ShortTypeName(type) +
                       " was unregistered by an object that did not hold the entry");
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Registry, "ServiceLocator", &::Woolvane::ServiceLocator::Reset};
}  // namespace

}  // namespace Woolvane
