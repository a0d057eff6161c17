#pragma once
// The data folder and the engine's file access. Game code names files inside
// the data folder ("WoolvaneLeaderboard.dat", "sinks/x.jsonl"); the engine may
// also pass absolute paths it built itself (such as DataPath results).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Files {
public:
    // Use this folder for the game's data ("" returns to the default). A relative folder is
    // taken from the current working folder and kept as an absolute path.
    static void SetDataDir(const std::string& path);
    // The data folder, created if missing: the one set, else $XDG_DATA_HOME/woolvane,
    // else ~/.local/share/woolvane.
    static std::string DataDir();
    // DataDir()/name. A name that is empty, absolute or climbs out with ".." is
    // rejected with a log line and gives "".
    static std::string DataPath(std::string_view name);

    // Replaces the file with these bytes: writes "<path>.tmp" in the same folder,
    // flushes it to disk and renames it into place. On failure the previous file
    // is untouched, a line is logged and it returns false.
    static bool WriteAtomic(std::string_view path, std::span<const uint8_t> bytes);
    static bool WriteAtomic(std::string_view path, std::string_view text);
    // The whole file, or nullopt when it is missing or unreadable (the latter is logged).
    static std::optional<std::vector<uint8_t>> Read(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    // Removes the file. True when it is gone afterwards (also when it never existed).
    static bool Delete(std::string_view path);
    static bool Exists(std::string_view path);

    // Absolute paths pass through; anything else is a name inside the data folder
    // (see DataPath). "" when rejected.
    static std::string Resolve(std::string_view path);
};

}  // namespace Engine
