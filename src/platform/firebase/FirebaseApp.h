#pragma once
// Stand-in for the Firebase app on this machine: the check of Firebase's dependencies, which every
// other Firebase service waits for, and the SDK's log level.
//
// The check answers on the next frame through the main-thread dispatcher, with the status scripted
// in <data-dir>/platform/firebase-app.json, key "dependency_status" (one of the DependencyStatus
// names, for example {"dependency_status": "UnavailableMissing"}); without the file or the key it
// answers Available. A status that names none is logged and answers UnavailableOther. Calls are
// recorded in <data-dir>/sinks/firebase.jsonl. Main thread only.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/EnumNames.h"

namespace Platform::Firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// ToString gives the member's name; "UnavailableOther" and "Info" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class FirebaseApp {
public:
    static constexpr std::string_view ScriptFileName = "platform/firebase-app.json";

    // done runs on the main thread, on the next frame, unless Reset comes first.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void SetLogLevel(FirebaseLogLevel level);
    static FirebaseLogLevel LogLevel();

    // Tests: drop answers not yet given and forget the log level.
    static void Reset();
};

}  // namespace Platform::Firebase

template <>
struct Engine::EnumNames<Platform::Firebase::DependencyStatus> {
    using DependencyStatus = Platform::Firebase::DependencyStatus;
    static constexpr const char* unknown = "UnavailableOther";
    static constexpr std::pair<DependencyStatus, const char*> rows[] = {
        {DependencyStatus::Available, "Available"}, {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
        {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
        {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
        {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
        {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
        {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
        {DependencyStatus::UnavailableOther, "UnavailableOther"},
    };
};

template <>
struct Engine::EnumNames<Platform::Firebase::FirebaseLogLevel> {
    using FirebaseLogLevel = Platform::Firebase::FirebaseLogLevel;
    static constexpr const char* unknown = "Info";
    static constexpr std::pair<FirebaseLogLevel, const char*> rows[] = {
        {FirebaseLogLevel::Verbose, "Verbose"}, {FirebaseLogLevel::Debug, "Debug"}, {FirebaseLogLevel::Info, "Info"},
        {FirebaseLogLevel::Warning, "Warning"}, {FirebaseLogLevel::Error, "Error"},
        {FirebaseLogLevel::Assert, "Assert"},
    };
};
