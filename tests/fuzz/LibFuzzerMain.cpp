// The fuzz binary under libFuzzer: the target comes from WOOLVANE_FUZZ_TARGET (scripts/fuzz sets
// it), and libFuzzer's own flags do the rest:
//   WOOLVANE_FUZZ_TARGET=level build-fuzz/woolvane_fuzz -max_total_time=10 tests/fuzz/corpus/level
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTargets.h"

namespace {
const Woolvane::Fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("WOOLVANE_FUZZ_TARGET");
    g_target = name ? Woolvane::Fuzz::FindTarget(name) : nullptr;
    if (!g_target) {
        std::fprintf(stderr, "woolvane_fuzz: set WOOLVANE_FUZZ_TARGET to one of:");
        for (const auto& target : Woolvane::Fuzz::Targets()) std::fprintf(stderr, " %s", std::string(target.name).c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    Woolvane::Fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->run({data, size});
    return 0;
}
