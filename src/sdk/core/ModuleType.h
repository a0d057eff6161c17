#pragma once
// The SDK's modules, in the order in which they initialise.
#include <utility>

#include "engine/EnumNames.h"

namespace Tarvix {

enum class ModuleType { PrivacyPolicy = 0, Att = 1, Analytics = 2, Advertising = 3, WebPresenter = 4 };

// ToString: "PrivacyPolicy", "Att", ...; "PrivacyPolicy" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

}  // namespace Tarvix

template <>
struct Engine::EnumNames<Tarvix::ModuleType> {
    using ModuleType = Tarvix::ModuleType;
    static constexpr const char* unknown = "PrivacyPolicy";
    static constexpr std::pair<ModuleType, const char*> rows[] = {
        {ModuleType::PrivacyPolicy, "PrivacyPolicy"}, {ModuleType::Att, "Att"}, {ModuleType::Analytics, "Analytics"},
        {ModuleType::Advertising, "Advertising"}, {ModuleType::WebPresenter, "WebPresenter"},
    };
};
