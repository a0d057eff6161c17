#pragma once
// The base of every test that touches process-wide state: each test starts from a fresh process's
// state (ResetGlobalState) with a scratch data folder, the routine and tween schedulers hooked
// into the frame loop, silent audio, the optional services' fallbacks and the log kept off
// stderr; afterwards the same reset leaves nothing behind for the next test. A fixture derived
// from it adds only what its tests build; its own SetUp and TearDown call these first and last.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "support/GlobalState.h"
#include "support/ScratchDir.h"

namespace Woolvane::Testing {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalState();
        Engine::Log::SetStderr(false);
        Engine::Files::SetDataDir(_dir.Path());
        Engine::Routines::Install();
        Engine::Tweens::Install();
    }
    void TearDown() override { ResetGlobalState(); }

    ScratchDir _dir;  // the data folder of the test
};

}  // namespace Woolvane::Testing
