/*
 * Owns a uniquely named directory from construction to destruction and hands out paths inside it,
 * without creating the files they name.
 */
#pragma once
// A fresh temporary directory per test, removed afterwards.
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace TestSupport {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "woolvane-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        _path = made ? made : pattern;
    }
    ~TempDir() {
        // With an error code given, remove_all reports a file system error there instead of
        // throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
