/*
 * Reads, writes and deletes files, with relative names placed under one data folder. Each
 * operation first passes its path through Resolve, where an empty result means the name was
 * refused. File errors come back as false or an empty optional rather than as exceptions. A write
 * goes to a temporary file that replaces the target only once it is complete, so a reader finds
 * the old content or the new, never a mixture.
 */
#include "engine/Files.h"
#include "engine/ProcessState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Created on first use, so code that runs during static initialisation can call it too. Empty
// means no folder was chosen, and DataDir then takes the default.
std::string& ChosenDir() {
    static std::string dir;
    return dir;
}

std::string DefaultDataDir() {
    // A relative XDG_DATA_HOME is ignored, as it would depend on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return (fs::path(xdg) / "woolvane").string();
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') home = "/tmp";
    return (fs::path(home) / ".local" / "share" / "woolvane").string();
}

std::string ErrnoText(int error) { return std::string(std::strerror(error)); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On failure
// errno is left for the caller to read.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A rename is a change to the folder, so the folder needs its own fsync for the new name to
// outlast a power cut. Errors are ignored because the file is already in place by then.
void SyncFolderOf(const std::string& path) {
    // Built in one go rather than assigned "." afterwards: g++ 12 at -O3 reports a false
    // overlap (-Wrestrict) inside std::string for the assignment.
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Files::SetDataDir(const std::string& path) {
    // Made absolute once, here: DataPath results are absolute and pass through Resolve as they are.
    std::error_code ec;
    // An empty path skips fs::absolute and stores an empty folder, which brings the default back.
    fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
    if (ec) Log::Error("Files: cannot make the data folder " + path + " absolute: " + ec.message());
    ChosenDir() = ec ? path : absolute.lexically_normal().string();
}

// Checks on each call, so a folder removed during the run is made again. If that fails the path is
// returned all the same, and the caller's own open then fails.
std::string Files::DataDir() {
    std::string dir = ChosenDir().empty() ? DefaultDataDir() : ChosenDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) Log::Error("Files: cannot create data folder " + dir + ": " + ec.message());
    }
    return dir;
}

std::string Files::DataPath(std::string_view name) {
    fs::path relative(name);
    bool bad = name.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
    // Any ".." part is refused, even in "a/../b", which would end up inside; "saves/a.json"
    // passes.
    for (const auto& part : relative) {
        if (part == "..") bad = true;
    }
    if (bad) {
        Log::Error("Files: rejected file name \"" + std::string(name) + "\" (must stay inside the data folder)");
        return {};
    }
    return (fs::path(DataDir()) / relative).lexically_normal().string();
}

std::string Files::Resolve(std::string_view path) {
    // Results of DataPath start with a slash when the data folder is absolute, so they are not
    // joined to it a second time.
    if (!path.empty() && path.front() == '/') return std::string(path);
    return DataPath(path);
}

bool Files::WriteAtomic(std::string_view path, std::span<const uint8_t> bytes) {
    std::string target = Resolve(path);
    if (target.empty()) return false;
    std::error_code ec;
    fs::path parent = fs::path(target).parent_path();
    // The name may hold subfolders that do not exist yet. An error here is not looked at, as the
    // open below would fail and log it.
    if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);

    // Kept beside the target because rename replaces a file in one step only within a single file
    // system.
    std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot write " + target + " (temporary file " + temp + ": " + ErrnoText(errno) + ")");
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    // Copied at once, since close and unlink may change errno before the message is written.
    int error = errno;
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on an empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    // close can report a late write error. The test of ok comes second so that the descriptor is
    // closed in every case and an earlier error is not replaced.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Files: cannot write " + target + ": " + ErrnoText(error) + "; the previous file is kept");
        return false;
    }
    SyncFolderOf(target);
    return true;
}

bool Files::WriteAtomic(std::string_view path, std::string_view text) {
    return WriteAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Files::Read(std::string_view path) {
    std::string target = Resolve(path);
    if (target.empty()) return std::nullopt;
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is not there is an ordinary answer, so it is not logged.
        if (errno != ENOENT) Log::Error("Files: cannot read " + target + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    struct stat info {};
    // The size only saves reallocations. The loop reads until read returns 0, so a file that grows
    // meanwhile is still read to its end.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) data.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Error("Files: cannot read " + target + ": " + ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    ::close(fd);
    return data;
}

std::optional<std::string> Files::ReadText(std::string_view path) {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::Delete(std::string_view path) {
    std::string target = Resolve(path);
    if (target.empty()) return false;
    // A file already gone counts as deleted.
    if (::unlink(target.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Files: cannot delete " + target + ": " + ErrnoText(errno));
    return false;
}

bool Files::Exists(std::string_view path) {
    std::string target = Resolve(path);
    if (target.empty()) return false;
    struct stat info {};
    // True for a folder as well as a file; a failing stat, whatever its cause, counts as absent.
    return ::stat(target.c_str(), &info) == 0;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::DataFolder, "Files", [] { ::Engine::Files::SetDataDir(""); }};
}  // namespace

}  // namespace Engine
