// The SDK's container: how each binding resolves, a type bound twice, and installers by priority.
#include "sdk/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/AbstractServiceInstaller.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::ServiceLocator;

// Exercises the container through one small interface and one implementation that counts how often
// it is made and resolved. The first tests bind and resolve under each strategy, then try a second
// binding of the same type. The last one adds installers that write their names into a shared
// list, so the list shows the order in which ProcessInstallers ran them.
struct IThing {
    virtual ~IThing() = default;
    virtual int Id() const = 0;
};

// Each instance takes the next number as its id, so two ids differ exactly when two objects were
// made. The resolved count is kept per object and shows how often its dependencies were filled in.
struct Thing final : IThing, Tarvix::IResolvable {
    static inline int made = 0;
    int id = ++made;
    int resolved = 0;
    int Id() const override { return id; }
    void ResolveDependencies(ServiceLocator&) override { ++resolved; }
};

class TarvixServiceLocatorTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The count is static and outlives a test, so it starts again here.
        Thing::made = 0;
    }
    ServiceLocator container;
};

TEST_F(TarvixServiceLocatorTest, EachStrategyResolvesAsItSays) {
    container.Bind<IThing>().AsSingleton<Thing>();
    auto first = container.Resolve<IThing>();
    EXPECT_EQ(first, container.Resolve<IThing>());
    // Two resolves, but the dependencies are filled in once, when the singleton is made.
    EXPECT_EQ(static_cast<Thing&>(*first).resolved, 1);

    ServiceLocator transient;
    transient.Bind<IThing>().AsTransient<Thing>();
    EXPECT_NE(transient.Resolve<IThing>()->Id(), transient.Resolve<IThing>()->Id());

    ServiceLocator eager;
    // One singleton and two transients make 3 so far; the eager binding must bring the count to 4
    // without any Resolve.
    const int before = Thing::made;
    eager.Bind<IThing>().AsSingleton<Thing>(false);
    EXPECT_EQ(Thing::made, before + 1) << "a singleton that is not lazy is made at once";

    ServiceLocator method;
    int calls = 0;
    method.Bind<IThing>().FromMethod([&] {
        ++calls;
        return std::make_shared<Thing>();
    });
    method.Resolve<IThing>();
    method.Resolve<IThing>();
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(container.Resolve<std::string>(), nullptr) << "an unbound type resolves as nothing";
    // The first call removes the binding and the second finds none, which the return value tells
    // apart.
    EXPECT_TRUE(container.UnBind<IThing>());
    EXPECT_FALSE(container.UnBind<IThing>());
    EXPECT_EQ(container.Resolve<IThing>(), nullptr);
}

TEST_F(TarvixServiceLocatorTest, ASecondBindingIsRefusedButCanBeUsedSafely) {
    auto kept = std::make_shared<Thing>();
    container.Bind<IThing>().FromInstance(kept);
    LogCapture log;
    auto second = container.Bind<IThing>();
    EXPECT_FALSE(second.IsStored());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"IThing is already binded! Skipped."}));
    // The caller goes on configuring and using it, as it would a stored binding: the settings
    // change nothing, make nothing, and it resolves the service that is bound.
    const int before = Thing::made;
    // The argument itself makes one Thing, so the count goes from 1 to 2. An eager singleton made
    // by the refused binding would bring it to 3.
    auto resolved = second.AsSingleton<Thing>(false).FromInstance(std::make_shared<Thing>()).Resolve();
    EXPECT_EQ(resolved, kept);
    EXPECT_EQ(Thing::made, before + 1) << "only the instance the caller made itself";
    EXPECT_EQ(container.Resolve<IThing>(), kept);
}

// Records the order in which installers install.
class Recording : public Tarvix::AbstractServiceInstaller {
public:
    // The list is held by reference, so it must still exist whenever ProcessInstallers runs.
    Recording(std::vector<std::string>& order, std::string name, Tarvix::InstallerPriority priority)
        : _order(order), _name(std::move(name)), _priority(priority) {}
    Tarvix::InstallerPriority Priority() const override { return _priority; }

protected:
    void Install() override { _order.push_back(_name); }

private:
    std::vector<std::string>& _order;
    std::string _name;
    Tarvix::InstallerPriority _priority;
};
// The number serves only to make distinct types: the container takes one installer per type, so a
// second Named<3> is refused although its name differs.
template <int N>
struct Named final : Recording {
    using Recording::Recording;
};

TEST_F(TarvixServiceLocatorTest, InstallersInstallByPriorityTiesInTheOrderAdded) {
    using P = Tarvix::InstallerPriority;
    std::vector<std::string> order;
    container.AddInstaller(std::make_unique<Named<0>>(order, "service-a", P::Service));
    container.AddInstaller(std::make_unique<Named<1>>(order, "module", P::Module));
    container.AddInstaller(std::make_unique<Named<2>>(order, "service-b", P::Service));
    container.AddInstaller(std::make_unique<Named<3>>(order, "instant", P::Instant));
    LogCapture log;
    container.AddInstaller(std::make_unique<Named<3>>(order, "again", P::Instant));
    container.AddInstaller(nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Installer already added: "}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Installer cannot be null."}));

    container.ProcessInstallers();
    // The two service installers keep the order they were added in, though the module added
    // between them goes first.
    EXPECT_EQ(order, (std::vector<std::string>{"instant", "module", "service-a", "service-b"}));

    // Adding alone installs nothing. Although its priority is the earliest, "late" comes last
    // because the other four have already run.
    container.AddInstaller(std::make_unique<Named<4>>(order, "late", P::Instant));
    EXPECT_FALSE(container.IsInstalled(typeid(Named<4>)));
    container.ProcessInstallers();
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(order.size(), 5u) << "installed ones are not installed again";
}

}  // namespace
