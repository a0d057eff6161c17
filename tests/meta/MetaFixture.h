#pragma once
// A fresh engine world, clock, routine scheduler, silent audio, service registry and
// preference store (in a scratch data folder) per test.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "platform/haptics/HapticsDevice.h"
#include "support/ScratchDir.h"

namespace Woolvane {

class MetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderr(false);
        Engine::Files::SetDataDir(_dir.Path());
        Engine::PreferenceStore::Reset();
        Saves::Reset();
        ServiceLocator::Reset();
        OptionalServices::Install();
        Engine::World::Reset();
        Engine::FrameLoop::Reset();
        Engine::Time::Reset();
        Engine::Routines::Reset();
        Engine::Routines::Install();
        Engine::Audio::Init(true);
        Platform::Haptics::HapticsDevice::ClearCalls();
    }
    void TearDown() override {
        Engine::Routines::Reset();
        Engine::World::Reset();
        Engine::FrameLoop::Reset();
        Engine::Time::Reset();
        Engine::Audio::Shutdown();
        Platform::Haptics::HapticsDevice::ClearCalls();
        ServiceLocator::Reset();
        OptionalServices::Install();
        Saves::Reset();
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
        Engine::Log::SetStderr(true);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }

    ScratchDir _dir;
};

}  // namespace Woolvane
