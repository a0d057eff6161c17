#pragma once
// A service of a module that starts with the player's tracking permission and reports its start:
// Initialize raises OnServiceInitializationStart; the service reports the end through
// InvokeOnServiceInitialized (at once or later). Services are held by shared pointer.
#include <memory>
#include <utility>

#include "engine/EnumNames.h"
#include "engine/Event.h"

namespace Tarvix {

enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3 };

// ToString gives the status's name ("Success"); "None" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class AbstractInitializable : public std::enable_shared_from_this<AbstractInitializable> {
public:
    virtual ~AbstractInitializable() = default;

    Engine::Event<AbstractInitializable&> OnServiceInitializationStart;
    Engine::Event<AbstractInitializable&, InitializationStatus> OnServiceInitialized;

    virtual int Priority() const { return 0; }
    virtual void Initialize(bool isTrackingEnabled);

protected:
    void InvokeOnServiceInitialized(InitializationStatus status);
};

}  // namespace Tarvix

template <>
struct Engine::EnumNames<Tarvix::InitializationStatus> {
    using InitializationStatus = Tarvix::InitializationStatus;
    static constexpr const char* unknown = "None";
    static constexpr std::pair<InitializationStatus, const char*> rows[] = {
        {InitializationStatus::None, "None"}, {InitializationStatus::Success, "Success"},
        {InitializationStatus::Failed, "Failed"}, {InitializationStatus::Warning, "Warning"},
    };
};
