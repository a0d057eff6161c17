#pragma once
// One game per data folder. A run holds an exclusive lock on <data-dir>/woolvane.lock (flock)
// from its start to its end, so that a second process on the same folder cannot overwrite the
// first one's grants or play a session whose saves never land. The kernel drops the lock when
// the holder ends, however it ends (a crash or a kill leaves no stale lock behind).
#include <string>

namespace Engine {

class DataDirLock {
public:
    static constexpr const char* FileName = "woolvane.lock";

    enum class Result {
        Held,            // this run holds the lock
        HeldElsewhere,   // another process holds it: the game is already running on this folder
        NotAvailable,    // the folder takes no lock (a read-only folder, a file system without locks)
    };

    DataDirLock() = default;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock() { Release(); }

    // Takes the lock of the current data folder (Files::DataDir) without waiting. NotAvailable is
    // logged; the caller decides what HeldElsewhere means.
    Result Acquire();
    void Release();
    // The lock file's path, for messages.
    static std::string Path();

private:
    int _fd = -1;
};

}  // namespace Engine
