/*
 * Reads the leaderboard settings from JSON with bounds checks, and answers the lookups made on
 * them: random names and flags, flag badges and league looks. Loading is all or nothing: a value
 * that fails its check throws out of Parse, and Load then returns the built-in settings. The
 * lookups do not throw on an odd enum value but clamp it, taking value - 1 as the list index, so
 * list order has to follow enum order. The league looks are not read from the asset; they keep
 * their built-in default.
 */
#include "meta/leaderboard/LeaderboardConfig.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/LogStream.h"

namespace Woolvane::Leaderboard {
namespace {

using Engine::Assets;

// A setting's value must lie within min..max.
int32_t Within(int32_t value, int32_t min, int32_t max, const std::string& field, std::string_view file) {
    // Both bounds are allowed. A RecalculateWinProbability of 101 throws with
    // "RecalculateWinProbability: 101 lies outside 0 to 100"; 100 passes. The value is returned so
    // that a check can stand inside an initialiser.
    if (value < min || value > max)
        throw Engine::AssetError(file, field + ": " + std::to_string(value) + " lies outside " + std::to_string(min) +
                                           " to " + std::to_string(max));
    return value;
}

// A range of points that a row gains or starts with: both ends within the points a setting may
// name, so sums of them stay far from the integer limit.
MinMaxConfigInt ReadPoints(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    // Negative points are valid, down to -1,000,000. At the largest setting, 2,147 values can be
    // summed before a 32-bit integer overflows.
    const MinMaxConfigInt range = Assets::Require<MinMaxConfigInt>(obj, field, file);
    const std::string name(field);
    Within(range.Min, -LeaderboardConfig::MaxSettingPoints, LeaderboardConfig::MaxSettingPoints, name + ".Min", file);
    Within(range.Max, -LeaderboardConfig::MaxSettingPoints, LeaderboardConfig::MaxSettingPoints, name + ".Max", file);
    return range;
}

RecalculateConfig ReadRecalculate(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    const nlohmann::json& value = Assets::RequireObject(obj, field, file);
    const std::string name(field);
    // The values are matched to RecalculateConfig by position, so they must keep the order of its
    // fields. Braces evaluate left to right, so a bad PlaysCountMax is reported before a bad
    // DiffTimeInSeconds.
    return {Within(Assets::Require<int32_t>(value, "PlaysCountMax", file), 0, LeaderboardConfig::MaxPlaysCount,
                   name + ".PlaysCountMax", file),
            Within(Assets::Require<int32_t>(value, "DiffTimeInSeconds", file), 0,
                   std::numeric_limits<int32_t>::max(), name + ".DiffTimeInSeconds", file)};
}

template <class Enum>
Enum ReadKind(const nlohmann::json& value, std::string_view field, std::string_view file, int32_t last) {
    // The number is checked before the cast, because the cast itself would accept a value that
    // names no enumerator. Here last is inclusive and 0 passes, so a caller that cannot use 0 has
    // to refuse it itself.
    const int32_t kind = Assets::As<int32_t>(value, field, file);
    if (kind < 0 || kind > last) throw Engine::AssetError(file, std::string(field) + ": unknown kind " + std::to_string(kind));
    return static_cast<Enum>(kind);
}

LeaderboardSettings Parse(const nlohmann::json& json, std::string_view file) {
    LeaderboardSettings settings;
    const nlohmann::json& board = Assets::RequireObject(json, "Leaderboard", file);
    LeaderboardConfig& c = settings.Leaderboard;
    c.PlayerName = Assets::Require<std::string>(board, "PlayerName", file);
    c.UsersCount = Assets::Require<int32_t>(board, "UsersCount", file);
    // The upper bound is half of MaxRows, rounded down, and the message prints the same bound. A
    // count of 0 is refused too.
    if (c.UsersCount < 1 || c.UsersCount > static_cast<int32_t>(LeaderboardData::MaxRows) / 2)
        throw Engine::AssetError(file, "UsersCount: expected 1 to " + std::to_string(LeaderboardData::MaxRows / 2));
    c.UserBasePointsOnCreate = ReadPoints(board, "UserBasePointsOnCreate", file);
    c.UserPointsRandomAdd = ReadPoints(board, "UserPointsRandomAdd", file);
    c.RecalculateConfigShort = ReadRecalculate(board, "RecalculateConfigShort", file);
    c.RecalculateConfigLong = ReadRecalculate(board, "RecalculateConfigLong", file);
    c.RecalculateWinProbability =
        Within(Assets::Require<int32_t>(board, "RecalculateWinProbability", file), 0, 100, "RecalculateWinProbability", file);
    c.RecalculatePointsLose = ReadPoints(board, "RecalculatePointsLose", file);
    c.RecalculatePointsWin = ReadPoints(board, "RecalculatePointsWin", file);
    // A new LeaderboardConfig already holds the seven default leagues; without the clear, the
    // asset's leagues would be appended after them.
    c.LeagueConfigs.clear();
    const nlohmann::json& leagues = Assets::RequireArray(board, "LeagueConfigs", file);
    for (size_t i = 0; i < leagues.size(); ++i) {
        // The index goes into the error text, so a bad third entry is reported as, for example,
        // "LeagueConfigs[2].RequiredPoints".
        const std::string at = "LeagueConfigs[" + std::to_string(i) + "]";
        const nlohmann::json& league = Assets::AsObject(leagues[i], at, file);
        // The raw JSON value is fetched first, so that ReadKind does the conversion and can name
        // the full path if it fails.
        const auto type = ReadKind<LeagueType>(Assets::Require<nlohmann::json>(league, "LeagueType", file),
                                               at + ".LeagueType", file, static_cast<int32_t>(LeagueType::Diamond));
        // ReadKind lets None through, but a league entry has to name a real league.
        if (type == LeagueType::None) throw Engine::AssetError(file, at + ".LeagueType: None is no league");
        c.LeagueConfigs.push_back({type, Within(Assets::Require<int32_t>(league, "RequiredPoints", file), 0,
                                                LeaderboardData::MaxPoints, at + ".RequiredPoints", file)});
    }

    // Names and Flags are read from the root of the asset, beside the Leaderboard object and not
    // inside it.
    settings.Names = NamesConfig(Assets::Require<std::vector<std::string>>(json, "Names", file));
    const nlohmann::json& flags = Assets::RequireObject(json, "Flags", file);
    // Vietnam serves as the last flag here and in the loop of LeaderboardSettings::BuiltIn. A flag
    // added after it needs both places changed, and a case in LookOf.
    const int32_t lastFlag = static_cast<int32_t>(FlagType::Vietnam);
    const auto player = ReadKind<FlagType>(Assets::Require<nlohmann::json>(flags, "Player", file), "Flags.Player",
                                           file, lastFlag);
    std::vector<FlagType> list;
    for (const nlohmann::json& flag : Assets::RequireArray(flags, "List", file))
        list.push_back(ReadKind<FlagType>(flag, "Flags.List", file, lastFlag));
    settings.Flags = FlagsConfig(player, std::move(list));
    return settings;
}

}  // namespace

std::string NamesConfig::GetRandomName() const {
    // An empty list has no index to draw, so it is answered first. The draw below counts on Range
    // leaving out its upper end: ten names need an index from 0 to 9.
    if (_namesList.empty()) return {};
    return _namesList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_namesList.size())))];
}

FlagType FlagsConfig::GetRandomFlagType() const {
    if (_flagConfigList.empty()) return FlagType::None;
    return _flagConfigList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_flagConfigList.size())))];
}

int FlagsConfig::GetFlagIndex(FlagType flag) const {
    // The empty list must return before the clamp, whose upper bound would be -1, below its lower
    // one, which std::clamp does not allow.
    if (flag == _flagConfigPlayer || _flagConfigList.empty()) return -1;
    // The list's length matters here, not its contents. With five entries, a flag of value 9 gives
    // 8, clamped to 4, and a value of 0 gives -1, clamped to 0.
    return std::clamp(static_cast<int>(flag) - 1, 0, static_cast<int>(_flagConfigList.size()) - 1);
}

namespace {

// The code points to a string literal, so a FlagLook can be copied and returned without owning the
// text.
struct FlagLook {
    Engine::Color color;
    const char* code;
};

FlagLook LookOf(FlagType flag) {
    switch (flag) {
        case FlagType::China: return {{0.87f, 0.26f, 0.24f}, "CN"};
        case FlagType::England: return {{0.86f, 0.3f, 0.34f}, "EN"};
        case FlagType::France: return {{0.27f, 0.42f, 0.75f}, "FR"};
        case FlagType::Germany: return {{0.95f, 0.74f, 0.2f}, "DE"};
        case FlagType::India: return {{0.97f, 0.6f, 0.27f}, "IN"};
        case FlagType::Indonesia: return {{0.84f, 0.29f, 0.32f}, "ID"};
        case FlagType::Italy: return {{0.3f, 0.62f, 0.4f}, "IT"};
        case FlagType::Japan: return {{0.9f, 0.36f, 0.42f}, "JP"};
        case FlagType::Korea: return {{0.33f, 0.47f, 0.78f}, "KR"};
        case FlagType::Portugal: return {{0.28f, 0.58f, 0.38f}, "PT"};
        case FlagType::Russia: return {{0.32f, 0.45f, 0.76f}, "RU"};
        case FlagType::Spain: return {{0.96f, 0.7f, 0.24f}, "ES"};
        case FlagType::Thailand: return {{0.36f, 0.4f, 0.72f}, "TH"};
        case FlagType::Turkey: return {{0.85f, 0.27f, 0.3f}, "TR"};
        case FlagType::Vietnam: return {{0.88f, 0.33f, 0.27f}, "VN"};
        case FlagType::None: break;
    }
    // None and values without a case end up here, with a grey badge and an empty code. As the
    // switch has no default, a compiler's switch warning can point out a flag that was left out.
    return {{0.7f, 0.66f, 0.68f}, ""};
}

// Turns the index back into a flag value by adding 1, so with five entries flag 9 is shown as flag
// 5. An index of -1, which also stands for an empty list, gives the player's flag.
FlagType Shown(const FlagsConfig& config, FlagType flag) {
    const int index = config.GetFlagIndex(flag);
    return index < 0 ? config.GetPlayerFlagType() : static_cast<FlagType>(index + 1);
}

}  // namespace

Engine::Color FlagsConfig::GetFlagColor(FlagType flag) const { return LookOf(Shown(*this, flag)).color; }

std::string FlagsConfig::GetFlagCode(FlagType flag) const { return LookOf(Shown(*this, flag)).code; }

UILeaderboardConfig UILeaderboardConfig::BuiltIn() {
    // The parameters take the cup before the underlay, while UILeagueConfig has the underlay
    // first, so the two swap places in the initialiser. The title colour is shared by the leagues,
    // and the glow is the cup's colour at 0.45 alpha.
    auto look = [](LeagueType type, const char* term, Engine::Color cup, Engine::Color underlay) {
        return UILeagueConfig{type, term, {0.23f, 0.20f, 0.30f, 1.f}, underlay, cup, cup.WithAlpha(0.45f)};
    };
    // GetLeagueConfig finds a look by position, so a new league must be inserted where its enum
    // value puts it.
    return UILeaderboardConfig({
        look(LeagueType::Bronze, "LEAGUE_BRONZE", {0.8f, 0.52f, 0.33f}, {0.96f, 0.84f, 0.74f}),
        look(LeagueType::Silver, "LEAGUE_SILVER", {0.64f, 0.68f, 0.75f}, {0.88f, 0.9f, 0.94f}),
        look(LeagueType::Gold, "LEAGUE_GOLD", {0.96f, 0.76f, 0.26f}, {0.99f, 0.91f, 0.68f}),
        look(LeagueType::Platinum, "LEAGUE_PLATINUM", {0.45f, 0.74f, 0.8f}, {0.8f, 0.93f, 0.95f}),
        look(LeagueType::Ruby, "LEAGUE_RUBY", {0.85f, 0.3f, 0.42f}, {0.98f, 0.8f, 0.84f}),
        look(LeagueType::Emerald, "LEAGUE_EMERALD", {0.3f, 0.7f, 0.5f}, {0.8f, 0.94f, 0.85f}),
        look(LeagueType::Diamond, "LEAGUE_DIAMOND", {0.55f, 0.6f, 0.95f}, {0.86f, 0.87f, 0.99f}),
    });
}

const UILeagueConfig& UILeaderboardConfig::GetLeagueConfig(LeagueType league) const {
    // The fallback is static because a reference to it is returned and must outlive the call.
    // References to list entries last only as long as this config and its list.
    static const UILeagueConfig none;
    if (_leagueConfigList.empty()) return none;
    const int index = std::clamp(static_cast<int>(league) - 1, 0, static_cast<int>(_leagueConfigList.size()) - 1);
    return _leagueConfigList[static_cast<size_t>(index)];
}

// Names and flags are filled in here; the remaining settings come from the member initialisers in
// the header.
LeaderboardSettings LeaderboardSettings::BuiltIn() {
    LeaderboardSettings settings;
    settings.Names = NamesConfig({"Alex", "Maria", "Kenji", "Priya", "Lukas", "Chloe", "Mateo", "Anya", "Minh", "Sofia"});
    std::vector<FlagType> list;
    // Starting at 1 leaves None out and puts flag f at index f - 1, which is the place
    // GetFlagIndex computes: flag 4 is at index 3.
    for (int32_t f = 1; f <= static_cast<int32_t>(FlagType::Vietnam); ++f) list.push_back(static_cast<FlagType>(f));
    settings.Flags = FlagsConfig(FlagType::England, std::move(list));
    return settings;
}

LeaderboardSettings LeaderboardSettings::Load(std::string_view asset) {
    try {
        // Parse fills its own local settings, so when it throws, the values already read are
        // dropped and do not mix with the built-in ones. Errors from reading the asset are caught
        // here as well.
        return Parse(Assets::LoadJson(asset), asset);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(LogStream::Leaderboard) + ": " + e.what() + "; using the built-in settings");
        return BuiltIn();
    }
}

}  // namespace Woolvane::Leaderboard
