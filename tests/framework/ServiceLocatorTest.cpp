/*
 * Checks what the service registry answers when an entry is replaced, removed, missing, null or
 * backed by a fallback. Objects on the stack are registered by address under a type, and the tests
 * then compare the address that comes back, so they see which object is held and not merely that
 * one is. Entries are reached through ServiceLocator itself or through ServiceLocatorExt, and both
 * work on the same registrations. The type written at the call is the key, which is why an
 * interface and its implementation can hold different objects.
 */
#include "framework/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "framework/ServiceLocatorExt.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

// Virtual inheritance gives a class that implements several such interfaces a single IService
// base. It also means that a downcast from IService to this type cannot be a static_cast.
class ILevelSource : public virtual IService {
public:
    virtual int Level() const = 0;
};

class LevelSource final : public ILevelSource {
public:
    explicit LevelSource(int level) : _level(level) {}
    int Level() const override { return _level; }

private:
    int _level;
};

class ScoreService final : public virtual IService {};

class ServiceLocatorTest : public Testing::GameTest {};

TEST_F(ServiceLocatorTest, RegisteringAgainReplacesAndUnRegisterCarriesNoIdentity) {
    LevelSource a(1), b(2);
    ServiceLocator::Register<ILevelSource>(&a);
    ServiceLocator::Register<ILevelSource>(&b);
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &b);

    // a's own unregister removes b's entry, and says so on the debug log.
    std::vector<std::string> debug;
    auto logged = Engine::Log::Subscribe([&](const Engine::LogEntry& e) {
        if (e.level == Engine::LogLevel::Debug) debug.push_back(e.text);
    });
    // The entry holds &b at this point, yet passing &a still removes it: the argument does not
    // protect another object's entry.
    ServiceLocatorExt::UnRegisterService<ILevelSource>(&a);
    EXPECT_FALSE(ServiceLocator::IsRegistered<ILevelSource>());
    // ASSERT stops the test here if nothing was logged, so debug[0] below is never read from an
    // empty vector.
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_NE(debug[0].find("ILevelSource"), std::string::npos);

    // The holder's own unregister is quiet.
    ServiceLocator::Register<ILevelSource>(&b);
    ServiceLocatorExt::UnRegisterService<ILevelSource>(&b);
    EXPECT_FALSE(ServiceLocator::IsRegistered<ILevelSource>());
    EXPECT_EQ(debug.size(), 1u);
    logged.Reset();
}

TEST_F(ServiceLocatorTest, TheKeyIsTheTypeNamedAtRegistration) {
    LevelSource a(1);
    ServiceLocator::Register<ILevelSource>(&a);
    EXPECT_FALSE(ServiceLocator::IsRegistered<LevelSource>());
    EXPECT_THROW(ServiceLocator::Resolve<LevelSource>(), ServiceNotFoundException);

    LevelSource b(2);
    ServiceLocator::Register(&b);  // deduced: under LevelSource
    EXPECT_EQ(ServiceLocator::Resolve<LevelSource>(), &b);
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &a);

    // One object under several types; removing one key leaves the other.
    ServiceLocator::Register<ILevelSource>(&b);
    ServiceLocator::UnRegister<LevelSource>();
    // Level 2 can only come from b, so this shows both that b replaced a (level 1) and that the
    // entry outlived the removal of the other key.
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>()->Level(), 2);
}

TEST_F(ServiceLocatorTest, ResolvingAMissingTypeThrowsAndNamesIt) {
    try {
        ServiceLocatorExt::ResolveService<ScoreService>(this);
        FAIL() << "expected a throw";
    } catch (const ServiceNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("ScoreService"), std::string::npos) << e.what();
    }
}

TEST_F(ServiceLocatorTest, UnRegisteringAMissingTypeDoesNothing) {
    LevelSource a(1);
    ServiceLocator::Register<ILevelSource>(&a);
    EXPECT_NO_THROW(ServiceLocator::UnRegister<ScoreService>());
    EXPECT_NO_THROW(ServiceLocator::UnRegister<ScoreService>());
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &a);
}

TEST_F(ServiceLocatorTest, ANullEntryCountsAsRegistered) {
    ServiceLocatorExt::RegisterService<ScoreService>(this, nullptr);
    EXPECT_TRUE(ServiceLocatorExt::IsServiceRegistered<ScoreService>(this));
    ScoreService other;
    // Starts as a non-null address, so the null checked below must have come from Resolve.
    ScoreService* resolved = &other;
    EXPECT_NO_THROW(resolved = ServiceLocator::Resolve<ScoreService>());
    EXPECT_EQ(resolved, nullptr);

    ServiceLocator::UnRegister<ScoreService>();
    EXPECT_FALSE(ServiceLocator::IsRegistered<ScoreService>());
}

TEST_F(ServiceLocatorTest, TryResolveAnswersNullForAnAbsentService) {
    EXPECT_EQ(ServiceLocator::TryResolve<ScoreService>(), nullptr);
    ScoreService score;
    ServiceLocator::Register<ScoreService>(&score);
    EXPECT_EQ(ServiceLocator::TryResolve<ScoreService>(), &score);
}

TEST_F(ServiceLocatorTest, AFallbackStandsInWhileNothingIsRegistered) {
    LevelSource fallback(0), real(7);
    ServiceLocator::SetFallback<ILevelSource>(&fallback);
    // A fallback answers lookups but does not count as a registration.
    EXPECT_FALSE(ServiceLocator::IsRegistered<ILevelSource>());
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &fallback);
    EXPECT_EQ(ServiceLocator::TryResolve<ILevelSource>(), &fallback);

    // The real service wins from its registration to its unregistration, then the fallback is back.
    ServiceLocator::Register<ILevelSource>(&real);
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &real);
    ServiceLocator::UnRegister<ILevelSource>(&real);
    EXPECT_EQ(ServiceLocator::Resolve<ILevelSource>(), &fallback);

    // Cleared, the type is missing again.
    ServiceLocator::SetFallback<ILevelSource>(nullptr);
    // Null clears a fallback, whereas a null passed to RegisterService stays as an entry that
    // resolves to null.
    EXPECT_THROW(ServiceLocator::Resolve<ILevelSource>(), ServiceNotFoundException);
}

}  // namespace
}  // namespace Woolvane
