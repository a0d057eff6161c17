#pragma once
// The SDK's modules, in the order in which they initialise.

namespace Tarvix {

enum class ModuleType { PrivacyPolicy = 0, Att = 1, Analytics = 2, Advertising = 3, WebPresenter = 4 };

// "PrivacyPolicy", "Att", ...
const char* ToString(ModuleType type);

}  // namespace Tarvix
