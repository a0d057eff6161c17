#pragma once
// The feature tests' engine: the shared fresh start, and frames run by the headless clock.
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
#include "support/GameTest.h"

namespace Woolvane {

class MetaFixture : public Testing::GameTest {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
};

}  // namespace Woolvane
