#pragma once
// The script file of a stand-in: <data-dir>/platform/<name>.json, one JSON object. A missing file
// is an empty object; a file that cannot be read as an object is logged (naming the file and what
// is wrong) and read as an empty object too, so the stand-in answers with its defaults. Main thread.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class ScriptFile {
public:
    // file: "platform/android.json".
    static nlohmann::json Load(std::string_view file);
    // The same for a file's text already read.
    static nlohmann::json Parse(std::string_view text, std::string_view file);
};

}  // namespace Platform
