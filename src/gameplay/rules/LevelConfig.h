#pragma once
// A level as data: the colour stacks of its manikins, in manikin order, each of four layers
// bottom first (0 empty, -1 a locked slot of the extra manikin, 1 to 9 a colour id).
// JSON form, written without indentation:
//   {"Manikins":[[1,2,1,3],[2,3,2,1],[3,1,3,2],[0,0,0,0],[0,0,0,0]]}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

struct LevelConfig {
    std::vector<std::vector<int32_t>> Manikins;

    bool operator==(const LevelConfig&) const = default;

    std::string ToJson() const;

    // Reads a level text and checks its shape: an object whose "Manikins" is a list of stacks
    // of exactly four integers from -1 to 9. False with a reason naming the field in error
    // otherwise (level: field "Manikins[1]": expected array); out is left untouched then.
    static bool TryFromJson(std::string_view text, LevelConfig& out, std::string& error);
    // The same check for a level held in memory.
    static bool IsWellFormed(const LevelConfig& level, std::string& error);
    // Also requires every colour id to appear exactly 4 times (the rule of designed levels).
    static bool HasFullColorSets(const LevelConfig& level, std::string& error);
    // What the generator deals and a resumed level must be too: at least one manikin, full
    // colour sets, and not solved already (some manikin still mixed or partly filled).
    static bool IsPlayable(const LevelConfig& level, std::string& error);
};

}  // namespace Woolvane
