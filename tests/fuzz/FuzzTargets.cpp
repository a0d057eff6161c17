/*
 * Turns raw bytes into the values that the game's readers produce, uses those values, and aborts
 * when one of the checks on the result fails. A driver finds a function by name through FindTarget
 * or lists them through Targets, calls Setup once, then passes inputs to the function's run
 * pointer. Rejected input ends a run quietly, through a false return or one caught exception type;
 * an exception of another type travels on to the driver. Most functions keep nothing between
 * inputs, but the leaderboard one writes into the data folder that Setup creates, so Setup has to
 * come first.
 */
#include "FuzzTargets.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "framework/DailyBonusesSaveData.h"
#include "framework/ObjectReader.h"
#include "framework/ObjectWriter.h"
#include "framework/Serializer.h"
#include "gameplay/modules/StepRollbackState.h"
#include "gameplay/questions/LevelQuestionLayersConfig.h"
#include "gameplay/rules/ColorStack.h"
#include "gameplay/rules/LevelConfig.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "meta/autoskin/AutoSkinSwitcherData.h"
#include "meta/dailybonus/DailyBonusDays.h"
#include "meta/leaderboard/LeaderboardData.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidScript.h"
#include "platform/consent/ConsentScript.h"

namespace Woolvane::Fuzz {
namespace {

// Makes a view without copying: it is valid only while the input bytes are, and no NUL byte ends
// it.
std::string_view Text(std::span<const uint8_t> data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// A level text: the predefined lists, the generated level and the saved level all read so.
void LevelText(std::span<const uint8_t> data) {
    LevelConfig level;
    std::string error;
    if (!LevelConfig::TryFromJson(Text(data), level, error)) return;
    // The answer is ignored on purpose, so a level that cannot be played still goes through the
    // calls and the round trip below.
    LevelConfig::IsPlayable(level, error);
    LevelConfigExt::GetColorsCount(level);
    ColorStack::HasAvailableTransition(level.Manikins);
    LevelConfig again;
    // Two conditions in one: the written text must read again, and the level read from it must
    // equal the first.
    if (!LevelConfig::TryFromJson(level.ToJson(), again, error) || !(again == level)) abort();
}

// The saved unfinished level and its undo state, as the flow resumes them: the level text up to
// the first newline, the undo state after it.
void SavedLevel(std::span<const uint8_t> data) {
    const std::string_view text = Text(data);
    // For "ab\ncd" split is 2, which gives "ab" and "cd". Without a newline split is npos: substr
    // then takes the whole input as the level, and the undo text is empty. The npos test below is
    // needed because npos + 1 wraps to 0 and would pass the whole input as undo text too.
    const size_t split = text.find('\n');
    const std::string_view levelText = text.substr(0, split);
    const std::string_view undoText = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    LevelConfig level;
    std::string error;
    // A level that fails here does not end the run. The undo text is still read, so both halves
    // get exercised on their own.
    const bool levelReads = LevelConfig::TryFromJson(levelText, level, error) && LevelConfig::IsPlayable(level, error);
    StepRollbackState state;
    if (!StepRollbackState::TryFromJson(undoText, state, error)) return;
    // The records can only be matched against a level that was read and is playable; otherwise the
    // state is written back as it came.
    if (levelReads) state.DropRecordsThatDoNotFit(level.Manikins);
    StepRollbackState again;
    // Asks only that the written state reads again. Unlike the level's round trip it does not
    // compare the two.
    if (!StepRollbackState::TryFromJson(state.ToJson(), again, error)) abort();
}

void QuestionLayers(std::span<const uint8_t> data) {
    LevelQuestionLayersConfig config;
    std::string error;
    if (!LevelQuestionLayersConfig::TryFromJson(Text(data), config, error)) return;
    LevelQuestionLayersConfig again;
    // A config that was accepted must be accepted again after writing; equality is not checked
    // here.
    if (!LevelQuestionLayersConfig::TryFromJson(config.ToJson(), again, error)) abort();
}

void DailyBonusRecord(std::span<const uint8_t> data) {
    DailyBonusesSaveData record;
    try {
        record = DailyBonusesSaveData::FromJson(Text(data), "DailyBonuses");
    } catch (const Engine::AssetError&) {
        return;
    }
    // Days counted from the stored claim to moments as far as the clock reaches either way.
    using namespace std::chrono;
    // Where the clock counts 64-bit nanoseconds it ends about 9.22e9 seconds from its epoch, so
    // 9e9 seconds either way still converts without overflow, yet leaves little room for sums made
    // on top of it.
    for (const auto now : {system_clock::time_point(seconds(1'800'000'000)), system_clock::time_point(seconds(-9'000'000'000)),
                           system_clock::time_point(seconds(9'000'000'000))}) {
        DailyBonusDays::DaysSinceLastClaim(record.PreviousBonusClaimTimestamp, now);
        DailyBonusDays::IsNewCycleDue(record.PreviousBonusClaimTimestamp, record.PreviouslyClaimedDayNumber, 6, now);
        DailyBonusDays::ClaimTimestamp(now);
    }
    // Stands outside the try block: if the reader throws on the record's own output, the exception
    // leaves this function and counts as a failure, not as rejected input.
    if (!(DailyBonusesSaveData::FromJson(record.ToJson(), "again") == record)) abort();
}

void SkinSwitchRecord(std::span<const uint8_t> data) {
    AutoSkinSwitcherData record;
    try {
        record = AutoSkinSwitcherData::FromJson(Text(data), "AutoSkinSwitcherData");
    } catch (const Engine::AssetError&) {
        return;
    }
    // Calling front() on an empty list is undefined, so a record without manikins skips the
    // exclusion.
    if (!record._manikins.empty()) record.ExcludeManikinFromPool(record._manikins.front());
    // Overwrites what the record holds, so the question below and the text written after it work
    // with 2 whatever the input gave.
    record._levelsToPlayBeforeSwitch = 2;
    record.IsNeedToSwitchManikin();
    // The result is dropped. What matters is that reading the record's own output does not throw,
    // since nothing catches it here.
    AutoSkinSwitcherData::FromJson(record.ToJson(), "again");
}

// The leaderboard file: the whole file as the serializer reads it, then the bytes as the board's
// own fields (past the file's check sum, which random bytes seldom pass).
void LeaderboardFile(std::span<const uint8_t> data) {
    using Leaderboard::LeaderboardData;
    {
        // The inner block closes the stream, so the bytes are on disk before Load opens the file.
        // Truncating matters as well: after a longer input, a shorter one would otherwise keep the
        // old tail.
        std::ofstream file(Engine::Files::DataPath("Fuzz.dat"), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    // Not inside a try block, so Load has to deal with a broken file itself instead of throwing.
    Serializer::Load<LeaderboardData>("Fuzz");
    ObjectReader reader(data);
    LeaderboardData board;
    try {
        board = LeaderboardData::Deserialize(reader);
    } catch (const SerializationException&) {
        return;
    }
    // What the service does with a board: the time since its last recalculation, and a save.
    using Seconds = std::chrono::duration<double>;
    // Each time becomes a double before the subtraction. In 64-bit nanoseconds, a now of about
    // 1.7e18 minus a stored -9e18 would give 1.07e19, past the limit of 9.22e18.
    const auto now = std::chrono::system_clock::now();
    (void)(Seconds(now.time_since_epoch()).count() - Seconds(board.LastRecalculationTime.time_since_epoch()).count());
    ObjectWriter writer;
    board.Serialize(writer);
    ObjectReader back(writer.Bytes());
    // Only the first read may reject. A board that was accepted has to survive its own writing, so
    // an exception from this read is left to escape.
    if (!(LeaderboardData::Deserialize(back) == board)) abort();
}

// A stand-in's script file, and the two the game's start depends on read from it.
void PlatformScript(std::span<const uint8_t> data) {
    const nlohmann::json script = Platform::ScriptFile::Parse(Text(data), "platform/fuzz.json");
    // Whatever the bytes hold, Parse must hand back an object; the three readers below are given
    // it without a further check.
    if (!script.is_object()) abort();
    Platform::Android::AndroidScript::ReadSharedPreferences(script);
    Platform::Android::AndroidScript::ReadWindowInsets(script);
    Platform::Consent::ConsentScript::Read(script);
}

void InputScriptText(std::span<const uint8_t> data) {
    try {
        Engine::InputScript script = Engine::InputScript::Parse(std::string(Text(data)), "fuzz");
        // Steps the script to the time of each parsed command, so odd time values are used and not
        // just stored.
        for (const Engine::ScriptCommand& command : script.Commands()) script.Advance(command.time);
    } catch (const Engine::InputScriptError&) {
    }
}

// The command line: arguments separated by NUL bytes or newlines, with the developer scenes' flags.
void CommandLineArgs(std::span<const uint8_t> data) {
    // Starts with one empty argument so that back() is valid for the first byte. "--level\n3"
    // becomes "--level" and "3"; empty input stays one empty argument, and a trailing separator
    // adds another.
    std::vector<std::string> args(1);
    for (uint8_t byte : data) {
        if (byte == 0 || byte == '\n') args.emplace_back();
        else args.back().push_back(static_cast<char>(byte));
    }
    try {
        Engine::CommandLine::Parse(args, {"--level", "--level-index", "--panel", "--leader-points"});
    } catch (const Engine::CommandLineError&) {
    }
}

// The names are what a user passes to select a target, and the loop driver also builds its crash
// file name from them. The table lives as long as the process, so the span and pointers given out
// below stay valid.
constexpr Target kTargets[] = {
    {"level", LevelText},
    {"saved-level", SavedLevel},
    {"question-layers", QuestionLayers},
    {"daily-bonus", DailyBonusRecord},
    {"skin-switch", SkinSwitchRecord},
    {"leaderboard", LeaderboardFile},
    {"platform-script", PlatformScript},
    {"input-script", InputScriptText},
    {"command-line", CommandLineArgs},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

// Matches the whole name exactly and returns null for an unknown one, which both drivers test
// before they call Setup.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (target.name == name) return &target;
    return nullptr;
}

namespace {
// std::atexit accepts only a function without captures, so the path is kept here, where the exit
// handler can reach it without Setup's locals.
std::string& ScratchFolder() {
    static std::string dir;
    return dir;
}
}  // namespace

void Setup() {
    // A repeated call returns at once; otherwise it would create a second folder and register a
    // second exit handler.
    static bool done = false;
    if (done) return;
    done = true;
    // The C library takes up the changed TZ through tzset, so this pair comes before any input is
    // read.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    Engine::Log::SetStderr(false);
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer and dir holds the real path afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "woolvane-fuzz-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        std::perror("mkdtemp");
        abort();
    }
    Engine::Files::SetDataDir(dir);
    // Has to come before std::atexit: exit runs things in reverse order, so the string built by
    // this first call is destroyed only after the handler has used it.
    ScratchFolder() = dir;
    std::atexit([] {
        // With an error_code a failed removal is not thrown; an exception leaving an exit handler
        // would terminate the process.
        std::error_code ec;
        std::filesystem::remove_all(ScratchFolder(), ec);
    });
}

}  // namespace Woolvane::Fuzz
