#pragma once
// The maker's SDK in a test: the stand-ins' script files in the test's data folder, the SDK's
// object as the composition root builds it, and frames run until something holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "sdk/SdkConfiguration.h"
#include "sdk/core/Tarvix.h"
#include "support/GameTest.h"

class SdkFixture : public Woolvane::Testing::GameTest {
protected:
    // <data-dir>/platform/<name>.json
    void WriteScript(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / ("platform/" + name + ".json")) << json;
    }

    // The modules registered and the SDK's object made; the initialisation starts when asked.
    void BuildSdk() {
        Tarvix::SdkConfiguration::Configure();
        Engine::GameObject::Create("TarvixSDK")->AddComponent<Tarvix::Tarvix>();
    }

    // Starts the SDK and counts its OnInitialized.
    void StartSdk() {
        initializedListener = Tarvix::Tarvix::OnInitialized.Subscribe([this] { ++initialized; });
        Tarvix::Tarvix::StartInitialization();
    }

    static bool RunUntil(const std::function<bool()>& done, int budget = 120) {
        for (int frame = 0; frame < budget && !done(); ++frame) Engine::FrameLoop::RunFrame();
        return done();
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }

    static void StoreAccepted() { Engine::PreferenceStore::SetInt("TarvixGDPR", 1); }

    int initialized = 0;
    Engine::Subscription initializedListener;
};
