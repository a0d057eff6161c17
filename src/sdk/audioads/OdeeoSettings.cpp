#include "sdk/audioads/OdeeoSettings.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/LogStream.h"

namespace Woolvane {

OdeeoSettings OdeeoSettings::Load() {
    const std::string stream(LogStream::Odeeo);
    nlohmann::json json;
    try {
        json = Engine::Assets::LoadJson(AssetPath);
    } catch (const Engine::AssetError&) {
        // The parser's message may quote the text, and so the key: it stays out of the log.
        Engine::Log::Error(stream + ": " + AssetPath + " is missing or not valid JSON; audio ads stay off");
        return OdeeoSettings{};
    }
    OdeeoSettings settings;
    try {
        settings.AppKey = Tarvix::SecretSetting(Engine::Assets::Require<std::string>(json, "AppKey", AssetPath));
        settings.PlacementInterIcon =
            Tarvix::SecretSetting(Engine::Assets::Require<std::string>(json, "PlacementInterIcon", AssetPath));
    } catch (const Engine::AssetError& error) {
        // The checked reader names the file and the field, never the value.
        Engine::Log::Error(stream + ": " + error.what() + "; audio ads stay off");
        return OdeeoSettings{};
    }
    return settings;
}

}  // namespace Woolvane
