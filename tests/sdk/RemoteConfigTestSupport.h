#pragma once
// The remote-configuration server file of the test's data folder, and a way to let frames run
// until the back end's answers have arrived on the main thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/RemoteConfigDefaults.h"
#include "sdk/RemoteConfigService.h"
#include "support/GameTest.h"

class RemoteConfigFixture : public Woolvane::Testing::GameTest {
protected:
    // The "server": <data-dir>/platform/firebase-remote-config.json.
    void WriteServer(const std::string& json) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / "platform/firebase-remote-config.json") << json;
    }

    // Runs frames until done() holds (true) or kFrameBudget frames have run (false). The whole
    // start-up takes six frames: each of the back end's three answers comes a frame after its
    // call, and the SDK takes it up a frame after that.
    static constexpr int kFrameBudget = 12;
    static bool RunFramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < kFrameBudget && !done(); ++frame) Engine::FrameLoop::RunFrame();
        return done();
    }
};
