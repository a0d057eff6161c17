/*
 * Turns relative asset paths into files under one root, and JSON text into checked values.
 * ReadText goes through Locate, which refuses absolute paths and "..", and LoadJson parses what
 * ReadText returns. The field helpers build on each other: Field finds a member, RequireArray and
 * RequireObject check its type, and Fail throws. Bad paths, JSON and fields surface as AssetError,
 * so callers have one type to catch.
 */
#include "engine/Assets.h"
#include "engine/ProcessState.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

#ifndef WOOLVANE_ASSET_DIR
// Relative, so without a build setting it depends on the working directory.
#define WOOLVANE_ASSET_DIR "assets"
#endif

// Empty means that none was chosen and the default applies.
std::string& ChosenRoot() {
    static std::string root;
    return root;
}

// Worked out once: an assets directory beside the executable wins, otherwise the built-in path,
// also when the link in /proc cannot be read.
const std::string& DefaultRoot() {
    static const std::string root = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            fs::path beside = exe.parent_path() / "assets";
            if (fs::is_directory(beside, ec)) return beside.string();
        }
        return std::string(WOOLVANE_ASSET_DIR);
    }();
    return root;
}

bool IsPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Compares whole parts: "a/../b" is refused while "a..b/c" passes.
    for (const auto& part : fs::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::string Locate(std::string_view path) {
    if (!IsPlainRelative(path)) {
        throw AssetError(path, "not a valid asset path (it must be relative and must not use \"..\")");
    }
    return (fs::path(Assets::Root()) / fs::path(path)).string();
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view detail)
    : std::runtime_error(std::string(file) + ": " + std::string(detail)), _file(file) {}

void Assets::SetRoot(const std::string& dir) { ChosenRoot() = dir; }

std::string Assets::Root() { return ChosenRoot().empty() ? DefaultRoot() : ChosenRoot(); }

bool Assets::Exists(std::string_view path) {
    // A malformed path is simply absent here, where ReadText would throw.
    if (!IsPlainRelative(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(Root()) / fs::path(path), ec);
}

std::string Assets::ReadText(std::string_view path) {
    std::string full = Locate(path);
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) throw AssetError(path, "no such asset file (looked for " + full + ")");
    std::ifstream in(full, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it reads as an empty string.
    text << in.rdbuf();
    if (in.bad() || !in.is_open()) throw AssetError(path, "cannot read " + full);
    return text.str();
}

nlohmann::json Assets::LoadJson(std::string_view path) { return ParseJson(ReadText(path), path); }

nlohmann::json Assets::ParseJson(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number beyond a double (1e999) and bad UTF-8 are the library's
        // other errors, and no caller should have to know them.
        throw AssetError(source, "invalid JSON: " + JsonMessage(e));
    }
}

// The reference points into obj and lives no longer than it. A member holding null counts as
// present.
const nlohmann::json& Assets::Field(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    // find would report a non-object as merely missing, so that case gets its own message.
    if (!obj.is_object()) throw AssetError(file, "expected an object holding field \"" + std::string(field) + "\"");
    auto it = obj.find(field);
    if (it == obj.end()) Fail(field, "missing", file);
    return *it;
}

const nlohmann::json& Assets::RequireArray(const nlohmann::json& obj, std::string_view field,
                                           std::string_view file) {
    const nlohmann::json& value = Field(obj, field, file);
    if (!value.is_array()) Fail(field, "expected array", file);
    return value;
}

const nlohmann::json& Assets::RequireObject(const nlohmann::json& obj, std::string_view field,
                                            std::string_view file) {
    return AsObject(Field(obj, field, file), field, file);
}

// field only names the value in the message; nothing is looked up by it.
const nlohmann::json& Assets::AsObject(const nlohmann::json& value, std::string_view field, std::string_view file) {
    if (!value.is_object()) Fail(field, "expected object", file);
    return value;
}

// Must not return: Field dereferences the iterator right after calling it on a miss.
void Assets::Fail(std::string_view field, std::string_view problem, std::string_view file) {
    throw AssetError(file, "field \"" + std::string(field) + "\": " + std::string(problem));
}

// Cuts the library's tag: "[json.exception.type_error.302] type must be string" becomes "type must
// be string". Other text comes back whole.
std::string Assets::JsonMessage(const std::exception& e) {
    std::string text = e.what();
    if (text.starts_with("[json.exception.")) {
        if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

Color Assets::ParseColor(std::string_view text, std::string_view field, std::string_view file) {
    Color color;
    // The copy supplies the terminating zero that a string_view does not promise.
    if (!Color::FromHex(std::string(text).c_str(), color)) Fail(field, "expected a colour such as #3A7BD5", file);
    return color;
}

Color Assets::RequireColor(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    return ParseColor(Require<std::string>(obj, field, file), field, file);
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// An empty root brings back the default, which is not worked out again.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Assets", [] { ::Engine::Assets::SetRoot(""); }};
}  // namespace

}  // namespace Engine
