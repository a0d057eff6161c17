#include "framework/ServiceLocator.h"

#include "engine/TypeName.h"

namespace Woolvane {

std::unordered_map<std::type_index, void*>& ServiceLocator::Entries() {
    static std::unordered_map<std::type_index, void*> entries;
    return entries;
}

void ServiceLocator::Reset() { Entries().clear(); }

void ServiceLocator::ThrowMissing(const std::type_info& type) {
    throw ServiceNotFoundException("ServiceLocator: no service is registered under " +
                                   Engine::ShortTypeName(type));
}

}  // namespace Woolvane
