#pragma once
// The two stores: manikin skins and rope skins (stored as the number).
#include <cstdint>

namespace Woolvane {

enum class StoreType : int32_t {
    Items = 0,  // manikin skins
    Ropes = 1,  // rope skins
};

}  // namespace Woolvane
