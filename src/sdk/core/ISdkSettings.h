#pragma once
// The SDK's settings as its core sees them: the core and logging sections. The combined settings
// (sdk/Settings) implement it and hand themselves to Tarvix::SetSettingsSource where they are
// defined, so the core reads them without knowing the modules' sections. Main thread only.
#include "sdk/core/CoreSettings.h"
#include "sdk/core/LoggingSettings.h"

namespace Tarvix {

class ISdkSettings {
public:
    virtual CoreSettings& Core() = 0;
    virtual LoggingSettings& Logging() = 0;

protected:
    ISdkSettings() = default;
    ISdkSettings(const ISdkSettings&) = default;
    ISdkSettings& operator=(const ISdkSettings&) = default;
    ~ISdkSettings() = default;
};

}  // namespace Tarvix
