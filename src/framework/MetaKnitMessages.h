#pragma once
// Messages of the knitting mode.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane::MetaKnit {

// True when the knitting mode is entered, false when it is left.
struct MetaMessageEnterMode {
    static constexpr bool IsMessage = true;
    bool Status = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

// The drawing of a loop starts.
struct MetaMessageDrawLoopStarted {
    static constexpr bool IsMessage = true;
    float LoopTime = 0.0f;  // seconds
    void ToJson(nlohmann::ordered_json& fields) const;
};

// Once per knitted loop.
struct MetaMessageCachedRopesCountUpdated {
    static constexpr bool IsMessage = true;
    int32_t RopesCountNew = 0;  // ropes left in the coil after this loop
    int32_t RopesCountOld = 0;  // ropes before it
    float LoopTime = 0.0f;      // the loop's duration in seconds
    void ToJson(nlohmann::ordered_json& fields) const;
};

// Once per knitted loop.
struct MetaMessageSuitFillAmountUpdated {
    static constexpr bool IsMessage = true;
    int32_t CurrentFillAmount = 0;  // loops knitted into the current suit
    int32_t TotalFillAmount = 0;    // loops the suit needs
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::MetaKnit
