/*
 * Takes and drops a non-blocking flock on one file in the data folder, with _fd at or above zero
 * exactly while this object holds the lock.
 */
#include "engine/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace Engine {

std::string DataDirLock::Path() { return Files::DataPath(FileName); }

DataDirLock::Result DataDirLock::Acquire() {
    // flock belongs to the open file, so opening it again here would clash with our own lock and
    // report HeldElsewhere.
    if (_fd >= 0) return Result::Held;
    const std::string path = Path();
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Data folder: cannot open " + path + " (" + std::strerror(errno) +
                     "); the game runs without guarding its data folder against a second instance");
        return Result::NotAvailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        _fd = fd;
        return Result::Held;
    }
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::HeldElsewhere;
    Log::Warning("Data folder: cannot lock " + path + " (" + std::strerror(error) +
                 "); the game runs without guarding its data folder against a second instance");
    return Result::NotAvailable;
}

// The file itself stays: were it removed, two processes could lock different files under one path.
void DataDirLock::Release() {
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace Engine
