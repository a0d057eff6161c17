// One headless frame of a level in play: twelve knitted manikins with four transfers in flight
// (knots filling and emptying, four ropes simulated, the source views turning).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Rope.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "framework/GameplaySession.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "framework/SessionContext.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "meta/colorschemes/ColorPaletteGroup.h"

namespace {

using namespace Woolvane;

// Owns the manikin list of the benchmark and exposes it through the interface under which it is
// registered below.
class Level : public ILevelManikins {
public:
    const std::vector<Engine::Handle<Manikin>>& Manikins() const override { return manikins; }
    std::vector<Engine::Handle<Manikin>> manikins;
};

// Returns the static engine systems and the service locator to their starting state, before and
// after the run. The optional services are installed last, into a locator that has already been
// reset.
void Reset() {
    Engine::Routines::Reset();
    Engine::Tweens::Reset();
    Engine::World::Reset();
    Engine::FrameLoop::Reset();
    Engine::Time::Reset();
    ServiceLocator::Reset();
    OptionalServices::Install();
}

}  // namespace

static void BM_FrameTwelveManikinsFourTransfersInFlight(benchmark::State& state) {
    Reset();
    Engine::Tweens::Install();
    Engine::Routines::Install();
    Engine::Screen::SetSize(540, 960);
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5.f);

    auto group = ColorPaletteGroup::CreateDefault();
    // The pointer is taken from a reference returned by the group, so the group is kept in a local
    // for the whole benchmark.
    const ColorPalette* palette = &group->GetColorPaletteByRopeSkin(0);
    Level level;
    // Registered by address although it lives on the stack; the Reset at the end of the function
    // clears the locator before the level goes out of scope.
    ServiceLocator::Register<ILevelManikins>(&level);
    // Sources 0..3, empty targets 4..7, bystanders 8..11.
    const std::vector<std::vector<int32_t>> stacks{
        {1, 2, 2, 0}, {3, 4, 4, 4}, {5, 5, 0, 0}, {6, 7, 7, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
        {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 3, 5, 7}, {2, 4, 6, 8}, {8, 8, 1, 0}, {9, 9, 9, 0}};
    for (size_t i = 0; i < stacks.size(); ++i) {
        Engine::GameObject* root = ManikinTemplates::Build(nullptr, ManikinType::Cap, RopeType::Knit);
        // Lays the manikins out in four columns and three rows; the integer division picks the
        // row. For i = 6 the column is 2 and the row is 1, which gives x = -2.4 + 3.2 = 0.8 and y
        // = 0.
        root->GetTransform().SetLocalPosition({-2.4f + 1.6f * static_cast<float>(i % 4),
                                               2.5f - 2.5f * static_cast<float>(i / 4), 0});
        auto* manikin = root->GetComponent<Manikin>();
        manikin->Setup(stacks[i], palette, {}, nullptr);
        level.manikins.push_back(manikin);
    }

    auto* sessionObject = Engine::GameObject::Create("Session");
    auto* session = sessionObject->AddComponent<GameplaySession>();
    auto* moduleObject = Engine::GameObject::Create("Interaction", sessionObject);
    auto* module = moduleObject->AddComponent<ManikinsInteractionModule>();
    // Transfers that outlast any run of the benchmark.
    module->SetTransitionDurationList({1e6f, 1e6f, 1e6f, 1e6f});
    // The module gets its durations, rope container and rope builder before the session is loaded
    // and begun.
    module->SetRopesContainer(Engine::GameObject::Create("Ropes", moduleObject));
    module->SetRopeForTransition(&RopeDescriptor::BuildDefault);
    session->Load();
    session->Begin(std::make_shared<SessionContext>());

    // Source i pours its top run into the empty manikin i + 4: 2 2, then 4 4 4, 5 5 and 7 7. The
    // rule check is called for the slot indexes and colour it writes into p, which
    // PerformTransition then takes.
    for (size_t i = 0; i < 4; ++i) {
        ManikinTransitionParam p;
        ManikinsUtility::CalculateCanPerformTransition(*level.manikins[i], *level.manikins[i + 4], p);
        module->PerformTransition(level.manikins[i].Get(), level.manikins[i + 4].Get(), p.FromBottomIndex,
                                  p.FromTopIndex, p.ToBottomIndex, p.ToTopIndex, p.ToColorId, false);
    }
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::RunFrame();  // past the first steps: ropes shown
    // With fewer ropes the timed frames would be lighter than the benchmark's name says, so the
    // run is reported as an error.
    if (module->RopesContainer()->ChildCount() != 4) state.SkipWithError("four ropes should be in flight");

    for (auto _ : state) Engine::FrameLoop::RunFrame();
    // Read after the timed loop, so the report shows how many ropes were still there at the end.
    state.counters["ropes"] = module->RopesContainer()->ChildCount();

    // The session ends while its objects still exist, since the Reset that follows clears the
    // world.
    session->End();
    Reset();
    // The screen size is not covered by the local Reset, so it is restored separately.
    Engine::Screen::Reset();
}
BENCHMARK(BM_FrameTwelveManikinsFourTransfersInFlight)->Unit(benchmark::kMicrosecond);
