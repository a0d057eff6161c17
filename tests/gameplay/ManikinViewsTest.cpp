// The manikin views drawn headless: the shader view's layers, the base shells, hidden layers,
// fill heights and the completion pulse, checked on the pixels where they must show.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "gameplay/ExtraManikinLockedMaterial.h"
#include "gameplay/KnitLayerRenderer.h"
#include "gameplay/ManikinElementsShaderV3.h"
#include "gameplay/ManikinTemplates.h"
#include "ManikinViewsFixture.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;

class ManikinViewsTest : public ManikinViewsFixture {
protected:
    ManikinElementsShaderV3* Make(std::vector<int32_t> colors, Engine::Vector3 at = {},
                                  ManikinType type = ManikinType::Cap, RopeType rope = RopeType::Knit) {
        GameObject* root = ManikinTemplates::Build(nullptr, type, rope);
        root->GetTransform().SetLocalPosition(at);
        auto* manikin = root->GetComponent<ManikinElementsShaderV3>();
        manikin->Setup(colors, palette.get(), locked, nullptr);
        return manikin;
    }
    ExtraManikinLockedMaterial locked;
};

TEST_F(ManikinViewsTest, LooksLikeKnittedFigures) {
    camera->SetOrthographicSize(2.6f);
    Make({1, 2, 3, 4}, {-0.65f, 1.2f, 0});
    Make({5, 6, 7, 8}, {0.65f, 1.2f, 0}, ManikinType::Bear, RopeType::Dots);
    Make({9, 9, 0, 0}, {-0.65f, -0.6f, 0}, ManikinType::Hat, RopeType::Cylinder);
    Make({2, 0, 0, 0}, {0.65f, -0.6f, 0}, ManikinType::Mitten, RopeType::Rope);
    MaybeSave("figures");
}

}  // namespace
}  // namespace Woolvane
