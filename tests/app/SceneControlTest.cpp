// Scene switching: hiding the listed main-scene objects while the second scene stands on top and
// restoring each object's own state, the second scene loaded and unloaded, the main camera
// reference and the camera switched off while the store is open.
#include "app/SceneControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CameraHandleOnStore.h"
#include "app/CameraMainReference.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Engine::GameObject;

// Checks how the scene control hides a list of main-scene objects and later brings them back.
// Hiding records each listed object's own on/off state and then switches it off; restoring applies
// that record, so the order of the two calls decides the result. Loading and unloading the second
// scene go through the same pair of steps. The camera tests further down use a fixture of their
// own, with cameras made per test.
class SceneControlTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = GameObject::Create("Main");
        control = GameObject::Create("SceneControl", root)->AddComponent<SceneControl>();
    }
    void TearDown() override {
        // The scene registration is not tied to the objects of one test, so it is taken back here
        // to keep it from reaching the next. This also runs after tests that never registered the
        // scene.
        Engine::SceneManager::Unregister(SceneControl::MetaSceneName);
        GameTest::TearDown();
    }

    // Listed objects a, b, c under the root, each switched on or off as given.
    std::vector<GameObject*> List(std::vector<bool> active) {
        std::vector<GameObject*> objects;
        for (size_t i = 0; i < active.size(); ++i) {
            objects.push_back(GameObject::Create(std::string(1, static_cast<char>('a' + i)), root));
            objects.back()->SetActive(active[i]);
        }
        // Assigning replaces the whole list, so one call to List leaves no objects from an earlier
        // one.
        control->disableOnMetaLoad.assign(objects.begin(), objects.end());
        return objects;
    }
    static std::vector<bool> States(const std::vector<GameObject*>& objects) {
        std::vector<bool> states;
        // Reads the object's own switch and not its state in the hierarchy, so a parent that is
        // off does not hide what was set on the object.
        for (GameObject* o : objects) states.push_back(o->ActiveSelf());
        return states;
    }

    GameObject* root = nullptr;
    SceneControl* control = nullptr;
};

// The record is written on each hide and survives a restore. Hiding {true, true} twice overwrites
// the record with {false, false}, so the restore leaves both off. Restoring with no record at all
// switches everything on, even what was off before.
TEST_F(SceneControlTest, HidingAndRestoringKeepWhatWasOff) {
    struct Case {
        const char* name;
        std::vector<bool> before;
        std::vector<bool> steps;  // the MainSceneObjectsEnabled calls in order
        std::vector<bool> after;
    };
    const Case cases[] = {
        {"the second of three was off", {true, false, true}, {false, true}, {true, false, true}},
        {"restore without a hide", {false, true, false}, {true}, {true, true, true}},
        {"hidden twice: the second record sees them off", {true, true}, {false, false, true}, {false, false}},
        {"a restore repeats the record", {true, false}, {false, true, true}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control starts without a record; with the old one, the case that restores without
        // a hide would apply the states of the case before it.
        control = GameObject::Create("SceneControl", root)->AddComponent<SceneControl>();
        auto objects = List(c.before);
        for (bool step : c.steps) {
            control->MainSceneObjectsEnabled(step);
            if (!step) {
                // Whatever the states were before, a hide must leave the whole list off.
                EXPECT_EQ(States(objects), std::vector<bool>(objects.size(), false));
            }
        }
        EXPECT_EQ(States(objects), c.after);
        for (GameObject* o : objects) GameObject::Destroy(o);
    }
}

TEST_F(SceneControlTest, AChildListedAfterItsParentComesBack) {
    auto objects = List({true});
    GameObject* child = GameObject::Create("child", objects[0]);
    control->disableOnMetaLoad.push_back(child);
    control->MainSceneObjectsEnabled(false);
    // The parent is listed first and is already off when the child's turn comes. The child is
    // still recorded as on because its own switch is read; its state in the hierarchy would be
    // false, and it would stay off after the restore.
    EXPECT_EQ(control->StateList(), (std::vector<bool>{true, true}));
    control->MainSceneObjectsEnabled(true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(SceneControlTest, AListedObjectDestroyedMeanwhileIsSkipped) {
    auto objects = List({true, true, true});
    GameObject::Destroy(objects[1]);
    control->MainSceneObjectsEnabled(false);
    // The destroyed object keeps its place with a false entry. If it were left out, the third
    // object's state would move to index 1 and the restore would pair states with the wrong
    // objects.
    EXPECT_EQ(control->StateList(), (std::vector<bool>{true, false, true}));
    control->MainSceneObjectsEnabled(true);
    // The two survivors are checked one by one, since States would read through the pointer to the
    // destroyed object.
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_TRUE(objects[2]->ActiveSelf());
}

TEST_F(SceneControlTest, TheSecondSceneComesOnTopAndGoesAgain) {
    // The registered function builds the scene's content, so finding MetaRoot shows that the scene
    // was really built and not just listed.
    Engine::SceneManager::Register(std::string(SceneControl::MetaSceneName), [] { GameObject::Create("MetaRoot"); });
    auto objects = List({true, false});
    SceneControl::LoadMeta();
    ASSERT_NE(Engine::SceneManager::GetScene(SceneControl::MetaSceneName), nullptr);
    EXPECT_NE(GameObject::Find("MetaRoot"), nullptr);
    // No frame runs after LoadMeta, so both the load and the hiding must be done when it returns.
    EXPECT_EQ(States(objects), (std::vector<bool>{false, false}));
    SceneControl::UnloadMeta();
    EXPECT_EQ(Engine::SceneManager::GetScene(SceneControl::MetaSceneName), nullptr);
    EXPECT_EQ(States(objects), (std::vector<bool>{true, false}));
    EXPECT_EQ(SceneControl::Instance(), control);
}

// The scene is not registered here, so the load fails. The main objects must then stay on, or the
// player would be left with neither scene.
TEST_F(SceneControlTest, WithoutASecondSceneTheMainSceneStays) {
    auto objects = List({true, true});
    LogCapture log;
    SceneControl::LoadMeta();
    EXPECT_EQ(States(objects), (std::vector<bool>{true, true}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Meta", "could not be loaded"}));
}

// ---- cameras ------------------------------------------------------------------------------

class CameraReferencesTest : public Testing::GameTest {
protected:
    static Engine::Camera* MakeCamera(const char* name, bool main) {
        auto* object = GameObject::Create(name);
        // The tag is set before the camera component is added, so the camera is already tagged as
        // main when it comes into being.
        if (main) object->SetTag("MainCamera");
        return object->AddComponent<Engine::Camera>();
    }
};

TEST_F(CameraReferencesTest, TheReferenceKeepsTheMainCameraOfItsLoad) {
    Engine::Camera* main = MakeCamera("Main Camera", true);
    auto* reference = GameObject::Create("CameraMainReference")->AddComponent<CameraMainReference>();
    reference->Load();
    // Load registers the same object under the interface and under its own type, so callers may
    // resolve either.
    EXPECT_EQ(ServiceLocator::Resolve<ICameraMainReference>(), reference);
    EXPECT_EQ(ServiceLocator::Resolve<CameraMainReference>(), reference);
    main->SetEnabled(false);  // e.g. while the store is open
    // The camera found at load is kept, so switching it off does not make callers lose it.
    EXPECT_EQ(ServiceLocator::Resolve<ICameraMainReference>()->MainCamera(), main);
    GameObject::Destroy(main->GetGameObject());
    // A destroyed camera reads as null, so callers must be ready for that while the reference is
    // loaded.
    EXPECT_EQ(reference->MainCamera(), nullptr);

    // Unloaded, callers get the engine's main camera of the moment.
    reference->UnLoad();
    Engine::Camera* other = MakeCamera("Other Camera", true);
    EXPECT_FALSE(ServiceLocator::IsRegistered<ICameraMainReference>());
    // Resolve still answers although nothing is registered, and the answer finds a camera that was
    // created after UnLoad, so it is looked up at the time of the call.
    EXPECT_EQ(ServiceLocator::Resolve<ICameraMainReference>()->MainCamera(), other);
}

TEST_F(CameraReferencesTest, TheStoreSwitchesItsCameraOffWhileOpenAndOnlyWhileEnabled) {
    Engine::Camera* camera = MakeCamera("Main Camera", true);
    // The handle acts on the camera of the object it is attached to.
    auto* handle = camera->GetGameObject()->AddComponent<CameraHandleOnStore>();
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    EXPECT_FALSE(camera->Enabled());
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    EXPECT_TRUE(camera->Enabled());

    // A disabled handle must ignore the store messages, so the camera stays on when the store
    // opens.
    handle->SetEnabled(false);
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    EXPECT_TRUE(camera->Enabled());

    // Without a camera beside it, nothing happens.
    GameObject::Create("NoCamera")->AddComponent<CameraHandleOnStore>();
    // The first handle is still disabled, so the camera staying on also shows that the new handle
    // does not reach for a camera on another object.
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    EXPECT_TRUE(camera->Enabled());
}

}  // namespace
}  // namespace Woolvane
