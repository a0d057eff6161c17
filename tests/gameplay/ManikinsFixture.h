#pragma once
// A headless level: manikins built from colour stacks (no view, no template parts), registered
// as the level builder's live list.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"
#include "support/GameTest.h"

namespace Woolvane::TestLevel {

// A manikin without a view; remembers which material each hidden layer got.
class HeadlessManikin : public Manikin {
public:
    std::vector<std::shared_ptr<Engine::Material>> hiddenMaterials = std::vector<std::shared_ptr<Engine::Material>>(4);

protected:
    void DoSetupView() override {}
    void DoSetLayerAsQuestion(int32_t index, const std::shared_ptr<Engine::Material>& material) override {
        if (index >= 0 && index < 4) hiddenMaterials[static_cast<size_t>(index)] = material;
    }
};

class LiveManikins : public ILevelManikins {
public:
    const std::vector<Engine::Handle<Manikin>>& Manikins() const override { return manikins; }
    std::vector<Engine::Handle<Manikin>> manikins;
};

class ManikinsFixture : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServiceLocator::Register<ILevelManikins>(&level);
    }

    // Replaces the level with manikins holding these stacks (bottom first), in list order.
    void Build(const std::vector<std::vector<int32_t>>& stacks) {
        for (const auto& m : level.manikins) Engine::GameObject::Destroy(m->GetGameObject());
        level.manikins.clear();
        for (size_t i = 0; i < stacks.size(); ++i) {
            auto* manikin =
                Engine::GameObject::Create("Manikin" + std::to_string(i))->AddComponent<HeadlessManikin>();
            manikin->Setup(stacks[i], nullptr, {}, nullptr);
            level.manikins.push_back(manikin);
        }
    }
    HeadlessManikin& At(size_t index) { return static_cast<HeadlessManikin&>(*level.manikins.at(index)); }
    std::vector<std::vector<int32_t>> CurrentStacks() const {
        std::vector<std::vector<int32_t>> stacks;
        for (const auto& m : level.manikins) stacks.push_back(m->CurrentColors());
        return stacks;
    }

    // Runs frames until that much game time has passed (the headless clock steps 1/60 s).
    static void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }

    LiveManikins level;
};

}  // namespace Woolvane::TestLevel
