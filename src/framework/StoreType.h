#pragma once
// The two stores: manikin skins and rope skins (stored as the number).
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"

namespace Woolvane {

enum class StoreType : int32_t {
    Items = 0,  // manikin skins
    Ropes = 1,  // rope skins
};

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

// "Items", "Ropes"; "" for a number that names neither.
template <>
struct Engine::EnumNames<Woolvane::StoreType> {
    using StoreType = Woolvane::StoreType;
    static constexpr const char* unknown = "";
    static constexpr std::pair<StoreType, const char*> rows[] = {
        {StoreType::Items, "Items"}, {StoreType::Ropes, "Ropes"},
    };
};
