#pragma once
// The stored acceptance flags of the consent window (integer preferences, non-zero once accepted).
#include <string_view>

namespace Tarvix {

struct PrivacyPolicyConstants {
    static constexpr std::string_view GdprKey = "TarvixGDPR";
    static constexpr std::string_view TcfGdprKey = "TarvixTcfGDPR";
};

}  // namespace Tarvix
