/*
 * Builds the list of probe addresses in layers: built-in defaults, then the asset's list for the
 * run mode, then an optional file in the data folder. Each layer replaces the whole list, and only
 * after it has parsed completely.
 */
#include "meta/internet/CheckInternetConnectionConfig.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/LogStream.h"

namespace Woolvane {
namespace {

void LogError(const std::string& text) {
    Engine::Log::Error(std::string(LogStream::CheckInternetConnection) + ": " + text);
}

}  // namespace

std::vector<std::string> CheckInternetConnectionConfig::DefaultUrls() {
    return {"https://www.google.com/", "https://www.wikipedia.org/"};
}

std::vector<std::string> CheckInternetConnectionConfig::LoadUrls(bool headless) {
    const std::string_view field = headless ? "headlessUrls" : "urls";
    // Set before the try so that a throw from the asset read leaves this fallback in place: two
    // addresses in a window, none when headless.
    std::vector<std::string> urls = headless ? std::vector<std::string>{} : DefaultUrls();
    try {
        urls = Engine::Assets::Require<std::vector<std::string>>(Engine::Assets::LoadJson(ConfigAsset), field,
                                                                 ConfigAsset);
    } catch (const std::exception& e) {
        LogError(std::string(e.what()) + "; probing the built-in addresses (" + std::to_string(urls.size()) + ")");
    }

    const std::string path = Engine::Files::DataPath(ScriptFile);
    if (path.empty() || !Engine::Files::Exists(path)) return urls;
    std::optional<std::string> text = Engine::Files::ReadText(path);
    if (!text) return urls;
    try {
        // This file has one "urls" field for both run modes. An empty array here also replaces the
        // list, which leaves nothing to probe.
        urls = Engine::Assets::Require<std::vector<std::string>>(Engine::Assets::ParseJson(*text, ScriptFile),
                                                                 "urls", ScriptFile);
    } catch (const std::exception& e) {
        LogError(std::string(e.what()) + "; the file is ignored");
    }
    return urls;
}

}  // namespace Woolvane
