#pragma once
// Messages of single features, each in its feature's namespace.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane::ColorScheme {

// Whether the carousel background is to show.
struct MessageColorSchemeShowCarouselBackground {
    static constexpr bool IsMessage = true;
    bool Status = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::ColorScheme

namespace Woolvane::ExtraManikin {

struct MessageExtraManikinLayersAcquired {
    static constexpr bool IsMessage = true;
    int32_t AcquiredLayersCount = 0;  // 1 when acquired layer by layer, else 4
    void ToJson(nlohmann::ordered_json& fields) const;
};

// A free use of the extra manikin was acquired.
struct MessageExtraManikinUseCountUpdated {
    static constexpr bool IsMessage = true;
};

}  // namespace Woolvane::ExtraManikin

namespace Woolvane::InternetConnection {

// The end of each connectivity probe.
struct MessageInternetConnectionCheckCompleted {
    static constexpr bool IsMessage = true;
    bool IsConnected = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::InternetConnection

namespace Woolvane::Localization {

struct MessageLanguageChanged {
    static constexpr bool IsMessage = true;
    int32_t LanguageIndex = 0;  // index of the chosen language in the language list
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::Localization

namespace Woolvane::NewChallenges {

struct MessageDebugNewChallengesUpdated {
    static constexpr bool IsMessage = true;
};

}  // namespace Woolvane::NewChallenges

namespace Woolvane::SkipLevel {

struct MessageSkipLevelIsEnabled {
    static constexpr bool IsMessage = true;
    bool IsAfterRestart = false;  // the message follows a restart
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::SkipLevel

namespace Woolvane::Modules::Store {

struct MessageStoreOpened {
    static constexpr bool IsMessage = true;
};

struct MessageStoreClosed {
    static constexpr bool IsMessage = true;
};

}  // namespace Woolvane::Modules::Store

namespace Woolvane {

// Sent by the developer tools only; nothing registers for it.
struct MessageDebugMetaSuitUpdateFillAmount {
    static constexpr bool IsMessage = true;
    int32_t FillAmount = 0;  // the current suit's fill amount after the reset
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane
