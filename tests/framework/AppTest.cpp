/*
 * Builds small object trees with an App on the root, calls Setup, then destroys the root or the
 * App and compares what the services wrote with an exact expected list. The service doubles append
 * to one log held by the fixture, so both the order of calls and the choice of services show up in
 * a single vector comparison. App can be found through ServiceLocator as soon as it is added, but
 * nothing loads until Setup is called. Teardown has no call of its own: destroying the App
 * triggers it.
 */
#include "framework/App.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/PlainClassBootstrap.h"
#include "framework/ServiceLocator.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

using Log = std::vector<std::string>;

// A service component that writes its load and unload into a shared log.
class LoggingService : public Engine::Component, public ILoadableAppService, public IUnLoadableAppService {
public:
    // The log is borrowed and must outlive the component, because UnLoad still writes to it while
    // the hierarchy is being destroyed.
    LoggingService(std::string name, Log* log) : _name(std::move(name)), _log(log) {}
    void Load() override { _log->push_back("load " + _name); }
    void UnLoad() override { _log->push_back("unload " + _name); }

protected:
    std::string _name;
    Log* _log;
};

// Has no unload half, so a "load only" entry without a partner shows that App treats the two
// interfaces separately.
class LoadOnly : public Engine::Component, public ILoadableAppService {
public:
    explicit LoadOnly(Log* log) : _log(log) {}
    void Load() override { _log->push_back("load only"); }

private:
    Log* _log;
};

// Has no load half, yet its UnLoad is still expected at teardown.
class UnLoadOnly : public Engine::Component, public IUnLoadableAppService {
public:
    explicit UnLoadOnly(Log* log) : _log(log) {}
    void UnLoad() override { _log->push_back("unload only"); }

private:
    Log* _log;
};

// Registers itself on load and unregisters on unload, as the game's services do.
class LevelService final : public LoggingService, public virtual IService {
public:
    using LoggingService::LoggingService;
    // Registration happens inside Load, so a service loaded later already finds this one during
    // its own Load.
    void Load() override {
        LoggingService::Load();
        ServiceLocator::Register(this);
    }
    // Unregisters within its own turn, so services unloaded after it no longer find it.
    void UnLoad() override {
        LoggingService::UnLoad();
        ServiceLocator::UnRegister<LevelService>();
    }
};

// Looks for LevelService during its own load and unload.
class LevelUser final : public LoggingService {
public:
    using LoggingService::LoggingService;
    // Does not call the base, so the log holds the lookup's answer instead of the usual name
    // entry.
    void Load() override { _log->push_back(std::string("load sees level ") + Sees()); }
    void UnLoad() override { _log->push_back(std::string("unload sees level ") + Sees()); }

private:
    static const char* Sees() { return ServiceLocator::IsRegistered<LevelService>() ? "yes" : "no"; }
};

class FailingUnLoad final : public LoggingService {
public:
    using LoggingService::LoggingService;
    // Logs before throwing, so the test can tell an attempted unload from one that was skipped.
    void UnLoad() override {
        LoggingService::UnLoad();
        throw std::runtime_error("broken unload");
    }
};

class AppTest : public Testing::GameTest {
protected:
    // Fits types constructed from a name and a log; LoadOnly and UnLoadOnly take just the log and
    // are added directly.
    template <class T = LoggingService>
    T* Add(Engine::GameObject* o, const std::string& name) {
        return o->AddComponent<T>(name, &log);
    }

    // The tests destroy the App inside their bodies, so the unload entries arrive while this
    // vector still exists.
    Log log;
};

// Root [App, root]
// ├─ A [a1, a2]
// │  └─ A1 [a11]
// ├─ B (inactive) [b]
// │  └─ B1 [b1]
// └─ C [load-only, c, unload-only]
TEST_F(AppTest, LoadsActiveServicesInHierarchyOrderAndUnloadsInTheSameOrder) {
    auto* root = Engine::GameObject::Create("Root");
    auto* app = root->AddComponent<App>();
    Add(root, "root");
    auto* a = Engine::GameObject::Create("A", root);
    Add(a, "a1");
    Add(a, "a2");
    Add(Engine::GameObject::Create("A1", a), "a11");
    auto* b = Engine::GameObject::Create("B", root);
    Add(b, "b");
    Add(Engine::GameObject::Create("B1", b), "b1");
    // B1 stays switched on itself but sits under an inactive parent, so neither "b" nor "b1" may
    // appear in the log.
    b->SetActive(false);
    auto* c = Engine::GameObject::Create("C", root);
    c->AddComponent<LoadOnly>(&log);
    Add(c, "c");
    c->AddComponent<UnLoadOnly>(&log);

    EXPECT_TRUE(log.empty()) << "nothing loads before Setup";
    // App registers when it is added, before Setup has run.
    EXPECT_EQ(ServiceLocator::Resolve<IAppService>(), app);

    ServiceLocator::Resolve<IAppService>()->Setup();
    // Parents come before children and a whole subtree before the next sibling: a11 is logged
    // before C's components, which follow in the order they were added.
    EXPECT_EQ(log, (Log{"load root", "load a1", "load a2", "load a11", "load only", "load c"}));

    log.clear();
    Engine::GameObject::Destroy(root);
    EXPECT_EQ(log, (Log{"unload root", "unload a1", "unload a2", "unload a11", "unload c", "unload only"}));
    EXPECT_FALSE(ServiceLocator::IsRegistered<IAppService>());
}

TEST_F(AppTest, AServiceUnloadedFirstIsGoneForTheOnesAfterIt) {
    auto* root = Engine::GameObject::Create("Root");
    root->AddComponent<App>();
    // Level is created before User, so it comes first in both directions. A reversed teardown
    // would give "unload sees level yes".
    Add<LevelService>(Engine::GameObject::Create("Level", root), "level");
    Add<LevelUser>(Engine::GameObject::Create("User", root), "user");

    ServiceLocator::Resolve<IAppService>()->Setup();
    Engine::GameObject::Destroy(root);
    EXPECT_EQ(log, (Log{"load level", "load sees level yes", "unload level", "unload sees level no"}));
}

TEST_F(AppTest, DestroyingOnlyTheAppComponentUnloadsToo) {
    auto* root = Engine::GameObject::Create("Root");
    auto* app = root->AddComponent<App>();
    Add(Engine::GameObject::Create("S", root), "s");
    app->Setup();
    // The root and S stay alive here, so the unload must come from the App's own removal.
    Engine::GameObject::Destroy(app);
    EXPECT_EQ(log, (Log{"load s", "unload s"}));
    EXPECT_FALSE(ServiceLocator::IsRegistered<IAppService>());
}

// Tear-down looks again at which objects are active; a service that was loaded is unloaded
// even when its object was switched off since, so that nothing it registered outlives it.
TEST_F(AppTest, TearDownReachesServicesWhoseObjectChangedActivity) {
    auto* root = Engine::GameObject::Create("Root");
    auto* app = root->AddComponent<App>();
    auto* early = Engine::GameObject::Create("Early", root);
    Add(early, "early");
    auto* late = Engine::GameObject::Create("Late", root);
    Add(late, "late");
    late->SetActive(false);
    auto* never = Engine::GameObject::Create("Never", root);
    Add(never, "never");
    never->SetActive(false);

    app->Setup();
    // Swaps the two activities after Setup. Early was loaded and is unloaded although now
    // inactive; Late was never loaded but is active at teardown, so it is unloaded too; Never is
    // inactive both times and stays out of the log.
    early->SetActive(false);
    late->SetActive(true);
    Engine::GameObject::Destroy(root);
    EXPECT_EQ(log, (Log{"load early", "unload early", "unload late"}));
}

TEST_F(AppTest, AFailingUnloadIsLoggedAndTheOthersStillUnload) {
    auto* root = Engine::GameObject::Create("Root");
    auto* app = root->AddComponent<App>();
    Add<FailingUnLoad>(root, "broken");
    Add(root, "next");
    app->Setup();

    std::vector<std::string> errors;
    // Subscribes just before the destruction, so the collected messages belong to the teardown and
    // not to Setup.
    auto logged = Engine::Log::Subscribe([&](const Engine::LogEntry& e) {
        if (e.level != Engine::LogLevel::Info) errors.push_back(e.text);
    });
    Engine::GameObject::Destroy(root);
    logged.Reset();

    EXPECT_EQ(log, (Log{"load broken", "load next", "unload broken", "unload next"}));
    // Has to be an ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("broken unload"), std::string::npos) << errors.front();
    EXPECT_FALSE(ServiceLocator::IsRegistered<IAppService>());
}

// Overrides just the two registration hooks; the base class calls them when App loads and unloads
// it.
class CountingBootstrap final : public PlainClassBootstrap {
public:
    explicit CountingBootstrap(Log* log) : _log(log) {}

protected:
    void DoRegisterPlainClassServices() override { _log->push_back("register plain services"); }
    void DoUnRegisterPlainClassServices() override { _log->push_back("unregister plain services"); }

private:
    Log* _log;
};

TEST_F(AppTest, ABootstrapRegistersOnLoadAndUnregistersOnUnload) {
    auto* root = Engine::GameObject::Create("Root");
    root->AddComponent<App>();
    Engine::GameObject::Create("Bootstrap", root)->AddComponent<CountingBootstrap>(&log);
    Add(Engine::GameObject::Create("After", root), "after");

    ServiceLocator::Resolve<IAppService>()->Setup();
    Engine::GameObject::Destroy(root);
    // The bootstrap precedes After in the tree, so its plain services are registered before After
    // loads and are gone before After unloads.
    EXPECT_EQ(log, (Log{"register plain services", "load after", "unregister plain services", "unload after"}));
}

}  // namespace
}  // namespace Woolvane
