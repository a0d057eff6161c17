#pragma once
// A fresh data folder, frame loop and remote-configuration sequence per test, and a way to let
// frames run until the back end's answers have arrived on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/RemoteConfigDefaults.h"
#include "sdk/RemoteConfigService.h"
#include "support/ScratchDir.h"

class RemoteConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::FrameLoop::Reset();
        Engine::Time::Reset();
        Engine::MainThread::BindToCurrentThread();
        Engine::Files::SetDataDir(_dir.Path());
        Tarvix::RemoteConfigService::Reset();
        Tarvix::RemoteConfigDefaults::ResetInstance();
    }
    void TearDown() override {
        Tarvix::RemoteConfigService::Reset();
        Tarvix::RemoteConfigDefaults::ResetInstance();
        Engine::MainThread::RunPending();
        Engine::Files::SetDataDir("");
        Engine::FrameLoop::Reset();
        Engine::World::Reset();
    }

    // The "server": <data-dir>/platform/firebase-remote-config.json.
    void WriteServer(const std::string& json) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / "platform/firebase-remote-config.json") << json;
    }

    // Runs frames until done() holds (true) or five seconds of real time pass (false).
    static bool RunFramesUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::FrameLoop::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    ScratchDir _dir;
};
