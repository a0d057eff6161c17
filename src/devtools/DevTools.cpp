#include "devtools/DevTools.h"

#include "app/GameRoot.h"
#include "devtools/DebugConsole.h"
#include "devtools/LeaderboardScene.h"
#include "devtools/SandboxScene.h"
#include "devtools/SuitcaseScene.h"
#include "devtools/TestScenes.h"
#include "devtools/WidgetsScene.h"
#include "devtools/console/ConsoleMessages.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Woolvane::DevTools {

void Setup(Engine::GameSetup& setup) {
    setup.extraFlags.insert(setup.extraFlags.end(), {SandboxScene::LevelFlag, SandboxScene::LevelIndexFlag,
                                                     LeaderboardScene::PanelFlag, LeaderboardScene::LeaderPointsFlag});
    setup.developerScenesHelp = R"(Developer scenes (--scene NAME):
  widgets                  the screen widgets
  leaderboard              the leaderboard panels over the stored level
  suitcase                 the suitcase prize screen over the main panel
  sandbox                  the game without the maker's SDK, beginning a level at once
  composer                 the vibration composer
  knots                    a knitted figure revealed knot by knot (keys A and S)
  knitting                 the first suit knitted piece by piece while A is held
  assets                   templates created and destroyed (keys T, A, D, R)

Options of the developer scenes:
  --level '{"Manikins":[[1,2,1,3],...]}'
                           sandbox: these stacks in place of the level's own
  --level-index N          sandbox: level N as the game chooses it (also the stored progress)
  --panel board|win|win-free
                           leaderboard: which panel opens over the stored level
  --leader-points N        leaderboard: the stored leader points before it opens

The main scene carries the debug console (the DBG button); input-script lines
"T debug ACTION [ARGS]" run its actions: open [TAB], close, LoadLevel N, ...
)";
    setup.debugCommand = [](const std::string& words, int line) {
        DebugConsole* console = DebugConsole::Find();
        if (!console) {
            Engine::Log::Error("input script line " + std::to_string(line) + ": debug " + words +
                               ": no debug console in this scene");
            return;
        }
        Engine::Log::Info("input script line " + std::to_string(line) + ": debug " + words);
        console->Run(words);
    };
}

void RegisterScenes() {
    Engine::SceneManager::Register(GameRoot::MainSceneName, [] {
        GameRoot::Build();
        DebugConsole::Build();
    });
    WidgetsScene::Register();
    SandboxScene::Register();
    LeaderboardScene::Register();
    SuitcaseScene::Register();
    TestScenes::Register();
}

}  // namespace Woolvane::DevTools
