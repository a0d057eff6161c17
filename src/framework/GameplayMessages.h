#pragma once
// Messages of the running level.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace Woolvane::Gameplay {

// The primary pointer went down outside the screen controls.
struct GpMessageInputDown {
    static constexpr bool IsMessage = true;
    Engine::Vector2 inputPosition;  // screen pixels
    void ToJson(nlohmann::ordered_json& fields) const;
};

// Every frame while the pointer is held.
struct GpMessageInputDrag {
    static constexpr bool IsMessage = true;
    Engine::Vector2 inputPosition;         // screen pixels
    Engine::Vector2 normalizedDeltaInput;  // movement since the previous frame, over the screen's width and height
    void ToJson(nlohmann::ordered_json& fields) const;
};

// The pointer went up (and once more when the input module ends).
struct GpMessageInputUp {
    static constexpr bool IsMessage = true;
    Engine::Vector2 inputPosition;  // screen pixels
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageManikinSelected {
    static constexpr bool IsMessage = true;
};

// The move record: one instance per move or undo, sent once after both colour stacks changed.
// Handlers all receive the same instance (a std::shared_ptr) and may keep it.
struct GpMessageManikinTransitionStarted {
    static constexpr bool IsMessage = true;
    static constexpr bool IsReferenceRecord = true;
    int32_t FromManikinIndex = 0;  // the manikin the thread leaves
    int32_t ToManikinIndex = 0;    // the manikin that receives it
    int32_t FromBottomIndex = 0;   // source layers emptied, inclusive
    int32_t FromTopIndex = 0;
    int32_t ToBottomIndex = 0;     // target layers filled, inclusive
    int32_t ToTopIndex = 0;
    int32_t ToColorId = 0;         // the colour moved
    bool IsRollback = false;       // an undo replay
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageManikinTransitionEnded {
    static constexpr bool IsMessage = true;
};

struct GpMessageResultTrackingHasAnalyzedTransition {
    static constexpr bool IsMessage = true;
    bool IsLevelCompleted = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageAllManikinsCompleted {
    static constexpr bool IsMessage = true;
};

struct GpMessageLevelCompleted {
    static constexpr bool IsMessage = true;
};

struct GpMessageLevelChallengeCompleted {
    static constexpr bool IsMessage = true;
};

struct GpMessageLevelChallengeFailed {
    static constexpr bool IsMessage = true;
};

struct GpMessageChallengeMovesUpdated {
    static constexpr bool IsMessage = true;
    int32_t CurrentCount = 0;  // moves left after this move
    bool IsCloseToEnd = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageChallengeTimeUpdated {
    static constexpr bool IsMessage = true;
    float CurrentTimeInSec = 0.0f;  // seconds left
    bool IsCloseEnd = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageKeyChestFound {
    static constexpr bool IsMessage = true;
    float DelayInSec = 0.0f;        // until the moving run reaches the key's layer
    Engine::Vector3 WorldPosition;  // of the layer that hid the key
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageRollbacksStateUpdated {
    static constexpr bool IsMessage = true;
    int32_t CurrentCount = 0;  // undo steps left
    bool HasStepsBack = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct GpMessageRollbackPerformed {
    static constexpr bool IsMessage = true;
};

struct GpMessageManikinUpdatedLockedExtraLayers {
    static constexpr bool IsMessage = true;
};

struct GpMessageDebugForceCompleteLevel {
    static constexpr bool IsMessage = true;
};

struct GpMessageForceNoMoves {
    static constexpr bool IsMessage = true;
};

}  // namespace Woolvane::Gameplay
