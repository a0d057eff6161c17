// The SDK's start: nothing before the entry point asks, then the installers, the modules in the
// order of their types (those switched off left out), and OnInitialized once, also when a module
// fails.
#include "sdk/core/Tarvix.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "sdk/core/AbstractModuleInstaller.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/SdkFixture.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::ModuleType;

// One list shared by all the fakes of a test, so the order between modules can be compared as well
// as the order within one.
struct Journal {
    std::vector<std::string> lines;
};

// The module's type is a template argument, so one template stands in for any module and names
// itself in each journal line.
template <ModuleType Type>
class FakeModule final : public Tarvix::AbstractModuleInstaller {
public:
    FakeModule(Journal& journal, bool fails = false) : _journal(journal), _fails(fails) {}
    ModuleType Module() const override { return Type; }
    Engine::Routine Initialize() override {
        _journal.lines.push_back(std::string(ToString(Type)) + " begins");
        // Waiting a frame puts "begins" and "ends" in different frames: if two modules ran side by
        // side, their lines would interleave in the journal. A failing module throws after this
        // wait and so leaves "begins" without "ends".
        co_await Engine::NextFrame{};
        if (_fails) throw std::runtime_error("the platform said no");
        _journal.lines.push_back(std::string(ToString(Type)) + " ends");
    }
    void PostInitialize() override { _journal.lines.push_back(std::string(ToString(Type)) + " post"); }

protected:
    void InstallModule() override { _journal.lines.push_back(std::string(ToString(Type)) + " installed"); }

private:
    // Held by reference, so the journal must outlive the module.
    Journal& _journal;
    bool _fails;
};

class TarvixTest : public SdkFixture {
protected:
    template <ModuleType Type>
    void Add(bool fails = false) {
        Tarvix::Tarvix::ServiceLocator().AddInstaller(std::make_unique<FakeModule<Type>>(journal, fails));
    }
    // Leaves out the registration that BuildSdk does, so the SDK has just the modules a test adds.
    void MakeSdkObject() { Engine::GameObject::Create("TarvixSDK")->AddComponent<Tarvix::Tarvix>(); }

    Journal journal;
};

TEST_F(TarvixTest, ModulesStartInTheirTypesOrderOnlyOnceTheEntryPointAsks) {
    // Set before the SDK object is made, and it leaves Analytics out entirely: it is not even
    // installed. The modules are added as WebPresenter, Analytics, PrivacyPolicy; installing
    // follows that order, while initializing and the post step put PrivacyPolicy first.
    Tarvix::Tarvix::Settings().Core().SetModuleEnabled(ModuleType::Analytics, false);
    Add<ModuleType::WebPresenter>();
    Add<ModuleType::Analytics>();
    Add<ModuleType::PrivacyPolicy>();
    MakeSdkObject();
    int started = 0;
    auto startedListener = Tarvix::Tarvix::OnInitializationStarted.Subscribe([&] { ++started; });
    RunFrames(5);
    EXPECT_TRUE(journal.lines.empty()) << "the SDK waits for the entry point to subscribe and ask";
    EXPECT_EQ(started, 0);

    StartSdk();
    Tarvix::Tarvix::StartInitialization();  // a second ask changes nothing
    ASSERT_TRUE(RunUntil([&] { return initialized > 0; }));
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"WebPresenter installed", "PrivacyPolicy installed", "PrivacyPolicy begins",
                                        "PrivacyPolicy ends", "WebPresenter begins", "WebPresenter ends",
                                        "PrivacyPolicy post", "WebPresenter post"}));
    EXPECT_TRUE(Tarvix::Tarvix::IsInitialized());
    EXPECT_EQ(started, 1);

    int late = 0;
    // Subscribed after the event was raised: a late listener is not told of the past event, and
    // IsInitialized is how to ask.
    auto lateListener = Tarvix::Tarvix::OnInitialized.Subscribe([&] { ++late; });
    RunFrames(5);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(late, 0) << "OnInitialized is one-shot";
}

TEST_F(TarvixTest, AModuleThatThrowsIsLoggedAndTheOthersStillInitialize) {
    // The shipped settings have Att off, so without this line the second module would be left out
    // and there would be nothing to carry on after the failure.
    Tarvix::Tarvix::Settings().Core().SetModuleEnabled(ModuleType::Att, true);
    Add<ModuleType::PrivacyPolicy>(true);
    Add<ModuleType::Att>();
    MakeSdkObject();
    LogCapture log;
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return initialized > 0; })) << "a failed module must not hold up OnInitialized";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Tarvix:E: PrivacyPolicyModule initialization failed",
                                                  "the platform said no"}));
    // The failed module has no "ends", yet Att begins after it and both get their post step:
    // PostInitialize must cope with an Initialize that did not finish.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"PrivacyPolicy installed", "Att installed", "PrivacyPolicy begins",
                                        "Att begins", "Att ends", "PrivacyPolicy post", "Att post"}));
    auto modules = Tarvix::Tarvix::ModulesInitializer();
    ASSERT_NE(modules, nullptr);
    // Finishing the start does not mark each module as initialized: the one that threw stays
    // false, so callers have to ask per module.
    EXPECT_FALSE(modules->IsModuleInitialized(ModuleType::PrivacyPolicy));
    EXPECT_TRUE(modules->IsModuleInitialized(ModuleType::Att));
    // Too late for a module now.
    FakeModule<ModuleType::Analytics> late(journal);
    EXPECT_FALSE(modules->AddInitializer(&late));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Cannot add module initializer, when modules already initialized."}));
}

}  // namespace
