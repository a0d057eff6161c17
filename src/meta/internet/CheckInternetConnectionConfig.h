#pragma once
// Where the connectivity check sends its probes. The addresses are a setting, read once when the
// service is built:
//   assets config/CheckInternetConnectionConfig.json
//     {"urls": [...],          the probes of a game in a window: well-known public HTTPS sites
//      "headlessUrls": [...]}  the probes of a headless run (none in the shipped file, so a run
//                              without network repeats exactly)
//   <data-dir>/platform/connectivity.json, when present: {"urls": [...]} replaces them for this
//   run (a local server of a test, for instance).
// A list without addresses means nothing is probed: the check then reports connected at once.
// A broken asset is logged and the built-in public addresses are used (none when headless); a
// broken data-folder file is logged and ignored.
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

class CheckInternetConnectionConfig {
public:
    static constexpr std::string_view ConfigAsset = "config/CheckInternetConnectionConfig.json";
    static constexpr std::string_view ScriptFile = "platform/connectivity.json";

    // The public sites probed when the asset cannot be read.
    static std::vector<std::string> DefaultUrls();
    // The probe addresses of this run, headless or in a window.
    static std::vector<std::string> LoadUrls(bool headless);
};

}  // namespace Woolvane
