#pragma once
// The audio-ad SDK's build settings: the application key the vendor issued and the one placement
// id of the icon ad, read from settings/OdeeoSettings.json. Both are kept out of the log, the
// scene dump and the stand-in's record. A missing or broken file, or a missing value, is logged
// (naming the file and the field, never a value) and leaves that value empty: audio ads stay off.
#include <string>

#include "sdk/core/SecretSetting.h"

namespace Woolvane {

struct OdeeoSettings {
    static constexpr const char* AssetPath = "settings/OdeeoSettings.json";

    Tarvix::SecretSetting AppKey;
    Tarvix::SecretSetting PlacementInterIcon;

    static OdeeoSettings Load();
};

}  // namespace Woolvane
