#pragma once
// Random levels past the predefined list. The number of colours adapts to the player: a run of
// levels won with help (undo or the extra manikin) of the required length takes one colour
// away from the next generated level, a run without help adds one, within 5..9. The current
// generated level is stored until it is won or skipped, so restarts give the same level.
#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/rules/LevelConfig.h"

namespace Woolvane {

class LevelConfigGenerator {
public:
    static constexpr int32_t ColorsCountMin = 5;
    static constexpr int32_t ColorCountMax = 9;
    static constexpr int32_t RequiredBoostLevelsInRowMin = 2;
    static constexpr int32_t RequiredBoostLevelsInRowMax = 4;
    static constexpr int32_t EmptyManikinsCount = 2;
    static constexpr int32_t MaxAttempts = 100;
    // The colour ids a generated level draws from: 1..ColorIdsCount.
    static constexpr int32_t ColorIdsCount = 9;

    // The stored generated level, or a new one (stored at once).
    static LevelConfig GetLevelConfig();
    // The stored generated level; a stored text that is not a correct level is cleared (logged).
    static bool TryGetGeneratedLevelConfig(LevelConfig& levelConfig);
    static void SaveGeneratedLevelConfig(const LevelConfig& levelConfig);
    static void ClearGeneratedLevelConfig();

    // The colour count for a new generated level, updating the stored count and streaks.
    static int32_t CalculateColorsCount();
    // Stores the count, draws a new required streak length (2..4) and resets both streaks.
    static void UpdateColorsCount(int32_t value);
    // Deals colorsCount distinct colours, four layers each, over colorsCount manikins, then adds
    // two empty ones; redealt (up to 100 attempts) while a manikin starts complete.
    static LevelConfig GenerateLevelConfig(int32_t colorsCount);

    // Streak bookkeeping for every won or skipped ordinary level.
    static void HandleUsingBoost(int32_t completedLevel, bool isUsedRollbacks);
    // HandleUsingBoost, then ClearGeneratedLevelConfig.
    static void HandleEndSessionWin(int32_t completedLevel, bool isUsedRollbacks);

    static std::vector<int32_t> CreateSingleColorManikin(int32_t colorIndex);
    // Every layer equal to the next and non-zero.
    static bool IsFilledWithSingleNotEmptyColor(std::span<const int32_t> layers);
};

}  // namespace Woolvane
