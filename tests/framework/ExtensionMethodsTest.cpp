/*
 * Checks the scalar remapping helpers, the setting of a world scale under a scaled parent, and the
 * swap of the y and z axes.
 */
#include "framework/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

class ExtensionMethodsTest : public Testing::GameTest {};

TEST_F(ExtensionMethodsTest, RemapAndRemapClamp) {
    struct Case {
        float value, from1, to1, from2, to2;
        float remap, clamped;
    };
    // For 15 in 0..10 the fraction is 1.5. Onto 100..0 that gives 100 - 150 = -50 unclamped, and
    // clamping brings it to 0, the lower of the two ends.
    const Case cases[] = {
        {15, 0, 10, 100, 0, -50, 0},  // the range 0..100 applies whichever end comes first
        {15, 0, 10, 0, 100, 150, 100},
        {-5, 0, 10, 0, 100, -50, 0},
        {5, 0, 10, 0, 100, 50, 50},
        {5, 0, 10, -10, -20, -15, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.remap);
        EXPECT_FLOAT_EQ(ExtensionMethods::RemapClamp(c.value, c.from1, c.to1, c.from2, c.to2), c.clamped);
    }
}

TEST_F(ExtensionMethodsTest, SetGlobalScaleDividesByTheParentsScale) {
    auto* parent = Engine::GameObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 4, 0.5f});
    auto* child = Engine::GameObject::Create("Child", parent);
    // This earlier scale must leave no trace in the result.
    child->GetTransform().SetLocalScale({7, 7, 7});
    ExtensionMethods::SetGlobalScale(child->GetTransform(), {1, 1, 1});
    // The wanted world scale is divided per axis by the parent's: 1/2, 1/4 and 1/0.5 give 0.5,
    // 0.25 and 2.
    EXPECT_EQ(child->GetTransform().LocalScale(), (Engine::Vector3{0.5f, 0.25f, 2}));
    Engine::Vector3 world = child->GetTransform().LossyScale();
    EXPECT_FLOAT_EQ(world.x, 1);
    EXPECT_FLOAT_EQ(world.y, 1);
    EXPECT_FLOAT_EQ(world.z, 1);
}

TEST_F(ExtensionMethodsTest, To2dSwapsYAndZ) {
    EXPECT_EQ(ExtensionMethods::To2d({1, 2, 3}), (Engine::Vector3{1, 3, 2}));
}

}  // namespace
}  // namespace Woolvane
