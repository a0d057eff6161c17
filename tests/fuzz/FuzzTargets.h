#pragma once
// The fuzz targets: one per reader of outside data (level texts, the saved level with its undo
// state, question layers, the daily-bonus and skin-switch records, the leaderboard file, the
// platform script files, input scripts and the command line). Each takes any bytes, reads them
// as the game reads that data and uses what it read as the game would (writes it back, counts
// with it); it may reject the bytes, never crash or let an exception out. Built with sanitizers
// by `make fuzz` (scripts/fuzz): under libFuzzer where clang has it, else by the loop driver.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Woolvane::Fuzz {

struct Target {
    std::string_view name;
    void (*run)(std::span<const uint8_t> data);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);
// Process-wide set-up before the first input: a scratch data folder, a fixed time zone, the
// log kept off stderr (a rejected input logs a line, which is no finding).
void Setup();

}  // namespace Woolvane::Fuzz
