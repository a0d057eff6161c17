/*
 * Collects work under a mutex and runs it in the order posted when RunPending is called, on
 * whichever thread calls it.
 */
#include "engine/MainThread.h"
#include "engine/ProcessState.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
// Until BindToCurrentThread is called, the first thread to ask counts as the main one.
std::thread::id& MainId() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(work));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        // Taking the whole queue frees the mutex before any work runs. Work may therefore call
        // Post without deadlocking, and what it posts waits for the next call instead of
        // prolonging this one.
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            Log::CurrentException("main-thread work");
        }
    }
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == MainId(); }
void MainThread::BindToCurrentThread() { MainId() = std::this_thread::get_id(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// Leftover work is run, not dropped, and binding first lets it see itself on the main thread.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::MainThread, "MainThread", [] {
    ::Engine::MainThread::BindToCurrentThread();
    ::Engine::MainThread::RunPending();
}};
}  // namespace

}  // namespace Engine
