/*
 * Creates one named object without a fixture, so it resets the world itself.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

TEST(Smoke, CreatesObject) {
    auto* o = Engine::GameObject::Create("a");
    EXPECT_EQ(o->Name(), "a");
    Engine::World::Reset();
}
