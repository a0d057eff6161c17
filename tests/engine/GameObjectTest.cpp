/*
 * Checks the life of game objects: waking, updating, disabling and destroying, along with
 * hierarchy queries, transforms, instantiating and scenes. Recorder components append each
 * callback to one shared list, and the tests compare that list with the exact order expected.
 * Creation and destruction call back at once, while Start and the updates need
 * FrameLoop::RunFrame, and destroyed objects keep their memory until that frame ends. A test that
 * cares only about later callbacks therefore clears the list after building its objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// Shared by the recorders and the tests. It is at file scope so that the captureless lambdas in
// the scenario table can reach it.
std::vector<std::string> calls;

// Records every lifecycle callback as "name.Callback".
class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(std::string name = "r") : _name(std::move(name)) {}
    void Awake() override { calls.push_back(_name + ".Awake"); }
    void OnEnable() override { calls.push_back(_name + ".OnEnable"); }
    void Start() override { calls.push_back(_name + ".Start"); }
    void Update() override {
        calls.push_back(_name + ".Update");
        // The hook runs after the entry is added, so callbacks it triggers, such as those of an
        // object it destroys, appear after this Update in the list.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { calls.push_back(_name + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(_name + ".OnDisable"); }
    void OnDestroy() override {
        calls.push_back(_name + ".OnDestroy");
        if (onDestroy) onDestroy(this);
    }
    // Optional hooks that let a test act from inside a callback; an empty one is skipped. They
    // receive the recorder so that a lambda can reach its object without capturing it.
    std::function<void(Recorder*)> onUpdate;
    std::function<void(Recorder*)> onDestroy;

private:
    std::string _name;
};

class GameObjectTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        calls.clear();
    }
    // Hands over the list and leaves it empty, so the next call returns only what happened since.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

// One table of lifecycle scenarios: each runs actions and lists the callbacks expected.
struct LifecycleCase {
    const char* name;
    std::function<void()> act;
    Calls expected;
};

TEST_F(GameObjectTest, LifecycleCallbackOrder) {
    std::vector<LifecycleCase> cases = {
        {"add to active object, then two frames",
         [] {
             GameObject::Create("a")->AddComponent<Recorder>("a");
             FrameLoop::RunFrame();
             FrameLoop::RunFrame();
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}},
        {"add to inactive object wakes only on activation",
         [] {
             auto* o = GameObject::Create("a");
             // Switched off before the component is added, so even Awake has to wait for
             // activation.
             o->SetActive(false);
             o->AddComponent<Recorder>("a");
             FrameLoop::RunFrame();
             // A marker in the list that separates callbacks caused before this point from those
             // caused after it.
             calls.push_back("--");
             o->SetActive(true);
             FrameLoop::RunFrame();
         },
         {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"deactivating a parent disables the tree in order, reactivating enables it",
         [] {
             auto* p = GameObject::Create("p");
             p->AddComponent<Recorder>("p");
             auto* c = GameObject::Create("c", p);
             c->AddComponent<Recorder>("c1");
             c->AddComponent<Recorder>("c2");
             // Drops the Awake and OnEnable entries from building the tree. No frame runs in this
             // scenario, so Start never shows up.
             calls.clear();
             p->SetActive(false);
             p->SetActive(true);
         },
         {"p.OnDisable", "c1.OnDisable", "c2.OnDisable", "p.OnEnable", "c1.OnEnable", "c2.OnEnable"}},
        {"an inactive child stays quiet when its parent toggles",
         [] {
             auto* p = GameObject::Create("p");
             auto* c = GameObject::Create("c", p);
             c->AddComponent<Recorder>("c");
             c->SetActive(false);
             calls.clear();
             p->SetActive(false);
             p->SetActive(true);
         },
         {}},
        {"disabled component: Awake but no OnEnable or Start until enabled",
         [] {
             auto* o = GameObject::Create("a");
             auto* r = o->AddComponent<Recorder>("a");
             // AddComponent has already run Awake and OnEnable, so disabling adds OnDisable. Start
             // has not run yet and stays pending until a frame finds the component enabled.
             r->SetEnabled(false);
             FrameLoop::RunFrame();
             calls.push_back("--");
             r->SetEnabled(true);
             FrameLoop::RunFrame();
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "--", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"destroy runs disable then destroy, children included",
         [] {
             auto* p = GameObject::Create("p");
             p->AddComponent<Recorder>("p");
             GameObject::Create("c", p)->AddComponent<Recorder>("c");
             calls.clear();
             // The whole tree is disabled before anything in it is destroyed, parent before child
             // in both passes.
             GameObject::Destroy(p);
             FrameLoop::RunFrame();
         },
         {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        {"destroying a never-woken component calls nothing",
         [] {
             auto* o = GameObject::Create("a");
             o->SetActive(false);
             o->AddComponent<Recorder>("a");
             GameObject::Destroy(o);
         },
         {}},
        {"component added during Update starts next frame",
         [] {
             auto* o = GameObject::Create("a");
             auto* r = o->AddComponent<Recorder>("a");
             // The new component wakes inside this Update but gets neither Start, Update nor
             // LateUpdate in the same frame. In the next frame its Start comes before a.Update,
             // since pending starts run ahead of the updates. The hook clears itself so that only
             // one "b" is added.
             r->onUpdate = [](Recorder* self) {
                 self->GetGameObject()->AddComponent<Recorder>("b");
                 self->onUpdate = nullptr;
             };
             calls.clear();
             FrameLoop::RunFrame();
             calls.push_back("--");
             FrameLoop::RunFrame();
         },
         {"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "--", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate"}},
    };
    for (auto& c : cases) {
        // Run again for each case, because the cases share one test: the list must start empty,
        // and an object left from an earlier case would add its own updates to the frames run
        // here.
        SetUp();
        c.act();
        EXPECT_EQ(Take(), c.expected) << c.name;
    }
}

TEST_F(GameObjectTest, DestroyDetachesAtOnceAndFreesAtEndOfFrame) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    // Handles notice the destruction, while the raw child pointer does not. It can still be passed
    // to Destroy below only because no frame has ended yet.
    Handle<GameObject> handle = child;
    Handle<Recorder> component = child->AddComponent<Recorder>("c");
    GameObject::Destroy(child);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(handle.Get(), nullptr);
    // Access through a dead handle throws, whereas Get returns null and leaves the check to the
    // caller.
    EXPECT_THROW(handle->Name(), MissingReferenceException);
    GameObject::Destroy(child);  // twice is harmless: memory lives until the end of the frame
    FrameLoop::RunFrame();
    EXPECT_FALSE(handle);
    GameObject::Destroy(handle.Get());  // null is harmless too
}

TEST_F(GameObjectTest, DestroyDuringUpdateIterationSkipsTheDestroyed) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* ra = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    FrameLoop::RunFrame();
    calls.clear();
    // Object b is destroyed while the update pass is still on a. Its disable and destroy callbacks
    // run inside a's Update, and it gets no Update or LateUpdate of its own in that frame.
    ra->onUpdate = [b](Recorder*) { GameObject::Destroy(b); };
    FrameLoop::RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyFromOwnCallbacksIsSafe) {
    auto* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>("a");
    FrameLoop::RunFrame();
    calls.clear();
    r->onUpdate = [](Recorder* self) {
        GameObject::Destroy(self->GetGameObject());
        GameObject::Destroy(self);  // the object's destruction already covers it
    };
    // Destroys the object once more from its own OnDestroy. The expected list has a single
    // OnDestroy, so the repeated request must neither recurse nor queue a second one.
    r->onDestroy = [](Recorder* self) { GameObject::Destroy(self->GetGameObject()); };
    FrameLoop::RunFrame();
    // The first frame's end frees the object; a second frame shows that nothing still refers to
    // it.
    FrameLoop::RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyComponentOnly) {
    auto* o = GameObject::Create("a");
    auto* r = o->AddComponent<Recorder>("a");
    Handle<Recorder> h = r;
    // Passing the component removes it alone, and the object stays usable. The callbacks are
    // checked before a frame runs, which shows that they happen during this call.
    GameObject::Destroy(r);
    EXPECT_FALSE(h);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    FrameLoop::RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameObjectTest, ExceptionInCallbackIsLoggedAndOthersRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created ahead of the recorder, so the exception comes up before a.Update if updates follow
    // creation order, and the pass has to carry on past it.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Recorder>("a");
    Log::SetStderr(false);
    Log::ClearRecent();
    FrameLoop::RunFrame();
    Log::SetStderr(true);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.Update"), calls.end());
    bool logged = false;
    // Searches the entries instead of expecting exactly one, so other messages logged in the frame
    // do not matter.
    for (auto& e : Log::Recent()) logged |= e.level == LogLevel::Exception && e.text.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(GameObjectTest, QueriesFollowHierarchyAndSkipInactive) {
    struct Marker : Component {};
    struct IThing {
        virtual ~IThing() = default;
    };
    // IThing is not a Component, so GetComponent has to find it through the object's actual type.
    // The cast in the check below is needed because the IThing part can have a different address
    // from the component.
    struct Thing : Component, IThing {};
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* a1 = GameObject::Create("a1", a);
    auto* b = GameObject::Create("b", root);
    a1->AddComponent<Marker>();
    b->AddComponent<Marker>();
    auto* thing = b->AddComponent<Thing>();
    b->SetTag("Player");

    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), a1->GetComponent<Marker>());  // pre-order
    EXPECT_EQ(b->GetComponent<IThing>(), static_cast<IThing*>(thing));             // by interface
    // The search upwards starts at the object itself, not at its parent.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), a1->GetComponent<Marker>());
    EXPECT_EQ(GameObject::Find("a1"), a1);
    EXPECT_EQ(GameObject::Find("root/a/a1"), a1);
    EXPECT_EQ(root->FindChild("a/a1"), a1);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(a1->Path(), "root/a/a1");

    // Switching off a hides a1 as well, although a1 was not switched off itself. Of the two
    // markers only b's is left for the queries that skip inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);
    EXPECT_EQ(root->FindChild("a/a1"), a1);  // FindChild includes inactive objects
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(GameObjectTest, SiblingOrderAndReparenting) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    // Moving c to the front shifts the others without changing their order: a, b, c becomes c, a,
    // b.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->Children(), (std::vector<GameObject*>{c, a, b}));
    a->SetAsLastSibling();
    EXPECT_EQ(p->Children(), (std::vector<GameObject*>{c, b, a}));

    auto* q = GameObject::Create("q");
    q->SetActive(false);
    a->AddComponent<Recorder>("a");
    calls.clear();
    a->SetParent(q);  // into an inactive parent: disabled
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    EXPECT_EQ(p->ChildCount(), 2);
    // An object may not become its own parent or a child of its descendant, since either would
    // close the hierarchy into a loop.
    EXPECT_THROW(p->SetParent(p), std::invalid_argument);
    EXPECT_THROW(q->SetParent(a), std::invalid_argument);  // a is q's child
}

TEST_F(GameObjectTest, WorldPositionFollowsParents) {
    auto* p = GameObject::Create("p");
    p->GetTransform().SetLocalPosition({10, 0, 0});
    p->GetTransform().SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p);
    c->GetTransform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the child's offset before its position is added: 10 + 2 × 1 =
    // 12 and 0 + 2 × 1 = 2.
    EXPECT_NEAR(c->GetTransform().Position().x, 12.f, 1e-5);
    EXPECT_NEAR(c->GetTransform().Position().y, 2.f, 1e-5);
    p->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn about z takes the scaled offset (2, 2) to (-2, 2), so x is 10 - 2 = 8 and y
    // stays 2.
    EXPECT_NEAR(c->GetTransform().Position().x, 8.f, 1e-4);
    EXPECT_NEAR(c->GetTransform().Position().y, 2.f, 1e-4);
    // With true the world placement is kept. Without a parent, local and world values agree, so
    // the local position takes over 8 and the local scale takes over the parent's 2.
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->GetTransform().LocalPosition().x, 8.f, 1e-4);
    EXPECT_NEAR(c->GetTransform().LocalScale().x, 2.f, 1e-4);
}

TEST_F(GameObjectTest, InstantiateTemplateWakesAfterTreeIsBuilt) {
    struct Counter : Cloneable<Counter> {
        int value = 0;
        // Stays -1 until Awake runs, so it tells "never woken" apart from "woken with no
        // children".
        int childrenAtAwake = -1;
        void Awake() override { childrenAtAwake = GetGameObject()->ChildCount(); }
    };
    auto templ = GameObject::CreateDetached("Figure");
    auto* counter = templ->AddComponent<Counter>();
    counter->value = 7;
    EXPECT_EQ(counter->childrenAtAwake, -1);  // templates never wake

    auto* parent = GameObject::Create("level");
    GameObject::Factory factory = [&](GameObject* under) {
        auto* root = GameObject::Create("Figure", under);
        // Added before Body on purpose: waking at this point would record 0 children. The 1
        // expected below shows that Instantiate holds Awake back until the factory has returned
        // the finished tree.
        root->AddComponent<Counter>();
        GameObject::Create("Body", root);
        return root;
    };
    GameObject* built = GameObject::Instantiate(factory, parent, {3, 4, 0});
    EXPECT_EQ(built->Parent(), parent);
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(built->GetComponent<Counter>()->childrenAtAwake, 1);
    EXPECT_EQ(built->GetTransform().LocalPosition(), Vector3(3, 4, 0));

    // Added to the template after the first checks, so the clone must copy the child and have it
    // in place before its own Awake.
    GameObject::Create("Part", templ.get());
    GameObject* clone = GameObject::Instantiate(*templ, parent, {1, 0, 0});
    ASSERT_NE(clone->GetComponent<Counter>(), nullptr);
    // The 7 was set on the template's component and the default is 0, so this shows that field
    // values are copied too.
    EXPECT_EQ(clone->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(clone->GetComponent<Counter>()->childrenAtAwake, 1);
    EXPECT_EQ(clone->ChildCount(), 1);
    EXPECT_TRUE(clone->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ScenesLoadAdditivelyAndKeepAlive) {
    // Registering only stores the builder. It runs on load, and the objects it creates belong to
    // the scene being loaded, as the GetScene check below shows.
    SceneManager::Register("First", [] { GameObject::Create("first")->AddComponent<Recorder>("first"); });
    SceneManager::Register("Second", [] { GameObject::Create("second")->AddComponent<Recorder>("second"); });
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>("kept");
    // Kept is created while First is loaded and would go with it; this call lets it outlive the
    // LoadScene further down.
    GameObject::DontDestroyOnLoad(kept);

    ASSERT_TRUE(SceneManager::LoadSceneAdditive("Second"));
    EXPECT_NE(GameObject::Find("first"), nullptr);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "First");
    EXPECT_EQ(GameObject::Find("second")->GetScene()->Name(), "Second");

    calls.clear();
    // Unloading runs the callbacks straight away, with no frame in between. A second unload
    // returns false because the scene is no longer loaded.
    EXPECT_TRUE(SceneManager::UnloadScene("Second"));
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    EXPECT_EQ(Take(), (Calls{"second.OnDisable", "second.OnDestroy"}));
    EXPECT_FALSE(SceneManager::UnloadScene("Second"));

    // Unlike the additive load, this one replaces what is loaded: first is gone, and kept is still
    // the same object, not a copy.
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    FrameLoop::RunFrame();
}
