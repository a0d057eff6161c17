/*
 * Deals shuffled colour stacks and keeps the result in the saves, so repeated requests return the
 * same level until it is cleared. The number of colours is saved too: it drops by one after a
 * required run of boosted wins and rises by one after an equal run without boosts. A win updates
 * the run counters and clears the stored level; the next GetLevelConfig call then reads those
 * counters, adjusts the number of colours and deals again.
 */
#include "gameplay/rules/LevelConfigGenerator.h"

#include <algorithm>
#include <array>

#include "gameplay/rules/LevelConfigExt.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/Saves.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

LevelConfig LevelConfigGenerator::GetLevelConfig() {
    LevelConfig level;
    if (TryGetGeneratedLevelConfig(level)) {
        Engine::Log::Info("Return saved generated level config");
        return level;
    }
    // Reached only when no usable level is stored, including when unreadable text has just been
    // cleared. Calculating the count can also change the saved counters, so it is not a plain
    // read.
    level = GenerateLevelConfig(CalculateColorsCount());
    SaveGeneratedLevelConfig(level);
    Engine::Log::Info("Return new generated level config");
    return level;
}

bool LevelConfigGenerator::TryGetGeneratedLevelConfig(LevelConfig& levelConfig) {
    return LevelConfigExt::TryReadStored(Saves::GeneratedLevelConfig(), levelConfig, "Stored generated level");
}

void LevelConfigGenerator::SaveGeneratedLevelConfig(const LevelConfig& levelConfig) {
    Saves::GeneratedLevelConfig().SetValue(levelConfig.ToJson());
}

void LevelConfigGenerator::ClearGeneratedLevelConfig() { Saves::GeneratedLevelConfig().SetValue(""); }

int32_t LevelConfigGenerator::CalculateColorsCount() {
    PrefsInt& stored = Saves::ColorsCountToGenerate();
    int32_t count = stored.Value();
    // Zero means no count has been set up yet. Going through UpdateColorsCount also draws the
    // first required run length.
    if (count == 0) {
        UpdateColorsCount(ColorsCountMin);
        return stored.Value();
    }
    if (count < ColorsCountMin || count > ColorCountMax) {
        const int32_t clamped = std::clamp(count, ColorsCountMin, ColorCountMax);
        Engine::Log::Warning("Stored colours count " + std::to_string(count) + " is outside " +
                             std::to_string(ColorsCountMin) + ".." + std::to_string(ColorCountMax) + "; using " +
                             std::to_string(clamped));
        // Writing the clamped value back stops the warning from repeating, and the run checks
        // below continue from it.
        stored.SetValue(clamped);
        count = clamped;
    }
    const int32_t required = Saves::RequiredBoostLevelsInRowCount().Value();
    // With a required run of 3, three boosted wins in a row lower the count by one. At either
    // limit the clamp keeps the count, but UpdateColorsCount still starts a new run.
    if (Saves::UsedBoostLevelsInRowCount().Value() == required) {
        UpdateColorsCount(std::clamp(count - 1, ColorsCountMin, ColorCountMax));
    } else if (Saves::NoBoostLevelsInRowCount().Value() == required) {
        UpdateColorsCount(std::clamp(count + 1, ColorsCountMin, ColorCountMax));
    }
    return stored.Value();
}

// The four values change together: if a finished run kept its counter, the next calculation could
// shift the count again.
void LevelConfigGenerator::UpdateColorsCount(int32_t value) {
    Saves::ColorsCountToGenerate().SetValue(value);
    Saves::RequiredBoostLevelsInRowCount().SetValue(
        Engine::Random::Range(RequiredBoostLevelsInRowMin, RequiredBoostLevelsInRowMax + 1));
    Saves::UsedBoostLevelsInRowCount().SetValue(0);
    Saves::NoBoostLevelsInRowCount().SetValue(0);
}

LevelConfig LevelConfigGenerator::GenerateLevelConfig(int32_t colorsCount) {
    // The pool and bag arrays are sized for ColorIdsCount colours, so a larger count would overrun
    // them.
    if (colorsCount < 1 || colorsCount > ColorIdsCount) {
        const int32_t clamped = std::clamp(colorsCount, 1, ColorIdsCount);
        Engine::Log::Warning("Cannot deal " + std::to_string(colorsCount) + " colours; dealing " +
                             std::to_string(clamped));
        colorsCount = clamped;
    }
    constexpr int32_t layers = Rules::ManikinLayersCount;
    LevelConfig level;
    // Each attempt draws new colours and deals again. If every attempt contains a finished stack,
    // the last deal is returned anyway; with one colour this is certain, as all its layers land in
    // one stack.
    for (int32_t attempt = 0; attempt < MaxAttempts; ++attempt) {
        level.Manikins.clear();
        level.Manikins.reserve(static_cast<size_t>(colorsCount + EmptyManikinsCount));

        std::array<int32_t, ColorIdsCount> pool{};
        for (int32_t i = 0; i < ColorIdsCount; ++i) pool[i] = i + 1;
        int32_t poolCount = ColorIdsCount;
        std::array<int32_t, ColorIdsCount * layers> bag{};
        int32_t bagCount = 0;
        for (int32_t c = 0; c < colorsCount; ++c) {
            const int32_t at = Engine::Random::Range(0, poolCount);
            const int32_t color = pool[at];
            // Closing the gap keeps the undrawn ids at the front, so no colour is picked twice:
            // 1,2,3,4 with at = 1 leaves 1,3,4.
            std::copy(pool.begin() + at + 1, pool.begin() + poolCount, pool.begin() + at);
            --poolCount;
            for (int32_t k = 0; k < layers; ++k) bag[bagCount++] = color;
        }

        // The bag holds one stack's worth of layers per colour, so these draws empty it exactly: 5
        // colours give 20 entries for 5 stacks of 4.
        for (int32_t m = 0; m < colorsCount; ++m) {
            std::vector<int32_t> stack(layers);
            for (int32_t k = 0; k < layers; ++k) {
                const int32_t at = Engine::Random::Range(0, bagCount);
                stack[k] = bag[at];
                std::copy(bag.begin() + at + 1, bag.begin() + bagCount, bag.begin() + at);
                --bagCount;
            }
            level.Manikins.push_back(std::move(stack));
        }
        for (int32_t e = 0; e < EmptyManikinsCount; ++e) level.Manikins.emplace_back(layers, Rules::EmptyColorId);

        const bool anyComplete =
            std::any_of(level.Manikins.begin(), level.Manikins.end(),
                        [](const std::vector<int32_t>& stack) { return IsFilledWithSingleNotEmptyColor(stack); });
        if (!anyComplete) break;
    }
    return level;
}

void LevelConfigGenerator::HandleUsingBoost(int32_t completedLevel, bool isUsedRollbacks) {
    const bool boosted = completedLevel == Saves::ExtraManikinLastLevelAcquired().Value() || isUsedRollbacks;
    if (boosted) {
        Saves::UsedBoostLevelsInRowCount().Add(1);
        // Resetting the opposite counter makes both measure wins in a row, so one boosted win ends
        // a run without boosts.
        Saves::NoBoostLevelsInRowCount().SetValue(0);
    } else {
        Saves::NoBoostLevelsInRowCount().Add(1);
        Saves::UsedBoostLevelsInRowCount().SetValue(0);
    }
}

void LevelConfigGenerator::HandleEndSessionWin(int32_t completedLevel, bool isUsedRollbacks) {
    HandleUsingBoost(completedLevel, isUsedRollbacks);
    ClearGeneratedLevelConfig();
}

std::vector<int32_t> LevelConfigGenerator::CreateSingleColorManikin(int32_t colorIndex) {
    return std::vector<int32_t>(Rules::ManikinLayersCount, colorIndex);
}

// Comparing neighbours is enough to prove all layers equal. Four zeros fail at the first pair, so
// the empty manikins don't force a new deal; a list of fewer than two layers passes.
bool LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(std::span<const int32_t> layers) {
    for (size_t i = 0; i + 1 < layers.size(); ++i) {
        if (layers[i] != layers[i + 1] || layers[i] == 0) return false;
    }
    return true;
}

}  // namespace Woolvane
