#pragma once
// Stand-in for the device's report of network reachability (whether any network is reachable,
// not whether a site answers). Off the phone the device is reachable unless
// <data-dir>/platform/connectivity.json says "reachable": false; the file is read again at most
// once a frame, so a run or a test can go offline and back. Each change of the answer (and the
// first) is recorded in <data-dir>/sinks/connectivity.jsonl as "InternetReachability"
// ("reachable"). Main thread only.
#include <string_view>

namespace Platform::Network {

class NetworkReachability {
public:
    static constexpr std::string_view Vendor = "connectivity";
    static constexpr std::string_view ScriptFileName = "platform/connectivity.json";

    static bool IsReachable();
    // Tests: forget the last answer.
    static void Reset();
};

}  // namespace Platform::Network
