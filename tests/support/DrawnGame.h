#pragma once
// The game's own scene, built through the composition root in this process and drawn every frame by the software
// renderer as the window draws it (recorded, then presented only where it differs from the frame on screen), on
// the headless clock. For the tests and benchmarks of drawing: the preferences given are stored before the scene
// loads; the scene and everything it touched are reset when the object goes.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRoot.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/GlobalState.h"
#include "support/ScratchDir.h"

namespace TestSupport {

class DrawnGame {
public:
    using Prefs = std::vector<std::pair<std::string, int>>;

    explicit DrawnGame(const Prefs& prefs, int width = 540, int height = 960) {
        Woolvane::Testing::ResetGlobalState();
        Engine::Log::SetStderr(false);
        Engine::Files::SetDataDir(_dir.Path());
        for (const auto& [key, value] : prefs) Engine::PreferenceStore::SetInt(key, value);
        Engine::PreferenceStore::Save();
        Engine::Application::SetHeadless(true);
        Engine::Screen::SetSize(width, height);
        Engine::FrameLoop::SetClock(std::make_unique<Engine::HeadlessClock>());
        Engine::Graphics::SetRenderer(std::make_unique<Engine::SoftwareRenderer>(width, height));
        Engine::Routines::Install();
        Engine::Tweens::Install();
        Engine::EventSystem::Install();
        Engine::Canvas::InstallDrawers();
        Engine::Audio::Init(true);
        Engine::FrameLoop::AddHook(Engine::FramePhase::Draw, [this] {
            Engine::Graphics::Render();
            if (Engine::Graphics::Current()->EndFrame()) ++_presented;
        });
        Woolvane::GameRoot::RegisterMainScene();
        Engine::SceneManager::LoadScene(Woolvane::GameRoot::MainSceneName);
    }
    ~DrawnGame() { Woolvane::Testing::ResetGlobalState(); }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    static Engine::Renderer& GetRenderer() { return *Engine::Graphics::Current(); }
    // Frames presented since the scene loaded.
    int Presented() const { return _presented; }

    void RunFor(double seconds) {
        double end = Engine::Time::UnscaledTime() + seconds;
        while (Engine::Time::UnscaledTime() < end - 1e-9) Engine::FrameLoop::RunFrame();
    }
    // A press in one frame and the release in the next, on the middle of the object's screen rectangle.
    bool Tap(const std::string& path) {
        std::optional<Engine::Rect> rect = ScreenRectOf(path);
        if (!rect) return false;
        Engine::Input::QueuePointerDown(rect->Center());
        Engine::FrameLoop::RunFrame();
        Engine::Input::QueuePointerUp(rect->Center());
        Engine::FrameLoop::RunFrame();
        return true;
    }
    static std::optional<Engine::Rect> ScreenRectOf(const std::string& path) {
        Engine::GameObject* o = Engine::GameObject::Find(path);
        if (!o) return std::nullopt;
        for (auto& c : o->Components())
            if (auto rect = c->ScreenRect()) return rect;
        return std::nullopt;
    }

    static constexpr const char* PlayButton = "Main/UI/MainPanel/SafeArea/PlayButton";
    static constexpr const char* KnitButton = "Main/UI/MainPanel/SafeAreaFront/KnitButton/Button";
    // Where a finger holds the knitting screen's coil at 540x960.
    static constexpr Engine::Vector2 Coil{270.f, 156.f};

    // The main panel standing (progress at level 12, privacy accepted).
    static std::unique_ptr<DrawnGame> MainPanel(int width = 540, int height = 960) {
        auto game = std::make_unique<DrawnGame>(Prefs{{"Level", 12}, {"TarvixGDPR", 1}}, width, height);
        game->RunFor(3.0);
        return game;
    }
    // Level `index` begun from the main panel and standing.
    static std::unique_ptr<DrawnGame> Level(int index, int width = 540, int height = 960) {
        auto game = std::make_unique<DrawnGame>(Prefs{{"Level", index}, {"TarvixGDPR", 1}}, width, height);
        game->RunFor(2.0);
        game->Tap(PlayButton);
        game->RunFor(3.0);
        return game;
    }
    // The knitting screen, entered from the main panel with a full coil.
    static std::unique_ptr<DrawnGame> Knitting() {
        auto game =
            std::make_unique<DrawnGame>(Prefs{{"Level", 12}, {"TarvixGDPR", 1}, {"CurrencyRopes", 120}});
        game->RunFor(1.0);
        game->Tap(KnitButton);
        game->RunFor(1.5);
        return game;
    }

private:
    ScratchDir _dir;
    int _presented = 0;
};

}  // namespace TestSupport
