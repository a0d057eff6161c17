/*
 * Drives a GameplaySession through load, begin, pause, resume, end and clear, using modules that
 * write each call into one shared list. Load collects the active modules below the session object
 * and hands them the session. Begin then asks each module's decorator about the context, switches
 * the module's object on or off and begins the accepted ones. Pause and resume reach the whole
 * list, while End reaches the switched-on modules. Tests compare the recorded calls and the
 * objects' active flags, clearing the list between phases.
 */
#include "framework/GameplaySession.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/ABModuleDecoratorTutorialDrag.h"
#include "framework/ABModuleDecoratorTutorialTap.h"
#include "framework/IsChallengeModuleDecorator.h"
#include "framework/IsChallengeTypeModuleDecorator.h"
#include "framework/ServiceLocator.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

using Calls = std::vector<std::string>;

// Writes every call of the session into a shared list.
class RecordingModule : public GameplayModule {
public:
    RecordingModule(std::string name, Calls* calls) : _name(std::move(name)), _calls(calls) {}
    const std::string& Name() const { return _name; }
    // Null until a session's Load has injected itself into this module.
    GameplaySession* Session() const { return _gameplaySession.Get(); }
    // Runs inside DoBegin, after the call is recorded, so a test can act while the session's Begin
    // is still going through its modules.
    std::function<void()> onBegin;

protected:
    void DoBegin() override {
        _calls->push_back("begin " + _name);
        if (onBegin) onBegin();
    }
    void DoEnd() override { _calls->push_back("end " + _name); }
    void DoPause() override { _calls->push_back("pause " + _name); }
    void DoResume() override { _calls->push_back("resume " + _name); }

private:
    std::string _name;
    Calls* _calls;
};

// Makes Begin fail in the middle of its module list.
class ThrowingDecorator : public ContextConditionModuleDecorator {
public:
    bool IsConditionMet(const SessionContext&) const override { throw std::runtime_error("broken condition"); }
};

// Leaves ChallengeContext null, which is what makes the level an ordinary one.
std::shared_ptr<SessionContext> Ordinary(const std::string& abFlag, int level = 3) {
    auto context = std::make_shared<SessionContext>();
    context->ABFlag = abFlag;
    context->LevelIndex = level;
    return context;
}

// The presence of a ChallengeContext makes this a challenge, whatever its type. ABFlag stays
// empty, so neither tutorial module accepts it.
std::shared_ptr<SessionContext> Challenge(ChallengeType type) {
    auto context = std::make_shared<SessionContext>();
    context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
    context->ChallengeContext->ChallengeType = type;
    return context;
}

class GameplaySessionTest : public Testing::GameTest {
protected:
    // Session
    // ├─ Input          (no decorator)
    // ├─ Interaction    (no decorator)
    // ├─ Moves          [IsChallengeType Moves]
    // ├─ Time           [IsChallengeType Time]
    // ├─ ChallengeOnly  [IsChallenge true]
    // ├─ OrdinaryOnly   [IsChallenge false]
    // ├─ TutorialA      [AB tap]
    // └─ TutorialB      [AB drag]
    void BuildGame() {
        // Modules are created in the order in which the tests expect their calls. Load comes last
        // so that it finds them all.
        _root = Engine::GameObject::Create("Session");
        _session = _root->AddComponent<GameplaySession>();
        AddModule("Input");
        AddModule("Interaction");
        AddModule("Moves")->GetGameObject()->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Moves);
        AddModule("Time")->GetGameObject()->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Time);
        AddModule("ChallengeOnly")->GetGameObject()->AddComponent<IsChallengeModuleDecorator>(true);
        AddModule("OrdinaryOnly")->GetGameObject()->AddComponent<IsChallengeModuleDecorator>(false);
        AddModule("TutorialA")->GetGameObject()->AddComponent<ABModuleDecoratorTutorialTap>();
        AddModule("TutorialB")->GetGameObject()->AddComponent<ABModuleDecoratorTutorialDrag>();
        _session->Load();
    }

    // Gives the object and the recorder the same name, so the map, the call list and the hierarchy
    // can be compared directly. Without a parent the module goes straight under the session
    // object.
    RecordingModule* AddModule(const std::string& name, Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent ? parent : _root);
        auto* module = object->AddComponent<RecordingModule>(name, &calls);
        _modules[name] = module;
        return module;
    }

    // Reads each object's own active flag for the modules made by AddModule. A module added
    // directly to the session object is not in the map and so does not show up here.
    std::set<std::string> SwitchedOn() const {
        std::set<std::string> on;
        for (const auto& [name, module] : _modules)
            if (module->GetGameObject()->ActiveSelf()) on.insert(name);
        return on;
    }

    // Keeps the calls of one verb, in order, and strips the verb: for "begin", the entry "begin
    // Input" becomes "Input". The space in the prefix makes the whole verb match.
    static Calls Only(const Calls& all, const std::string& verb) {
        Calls out;
        for (const auto& c : all)
            if (c.rfind(verb + " ", 0) == 0) out.push_back(c.substr(verb.size() + 1));
        return out;
    }

    Calls calls;
    Engine::GameObject* _root = nullptr;
    GameplaySession* _session = nullptr;
    std::map<std::string, RecordingModule*> _modules;
};

TEST_F(GameplaySessionTest, LoadCollectsActiveModulesInjectsAndRegisters) {
    _root = Engine::GameObject::Create("Session");
    _session = _root->AddComponent<GameplaySession>();
    auto* group = Engine::GameObject::Create("Group", _root);
    AddModule("Nested", group);
    auto* off = AddModule("Off");
    off->GetGameObject()->SetActive(false);
    AddModule("Last");
    // Added after the others but attached to the session object itself, so it comes first in the
    // list.
    _session->GetGameObject()->AddComponent<RecordingModule>("OnSession", &calls);

    _session->Load();
    EXPECT_EQ(ServiceLocator::Resolve<GameplaySession>(), _session);
    std::vector<std::string> names;
    // The cast holds because the tests add no other kind of module.
    for (const auto& m : _session->GameplayModules()) names.push_back(static_cast<RecordingModule*>(m.Get())->Name());
    // Parents come before their children and siblings keep creation order, so Nested precedes Last
    // although it sits one level deeper. Off is missing because it was inactive during Load.
    EXPECT_EQ(names, (std::vector<std::string>{"OnSession", "Nested", "Last"}));
    EXPECT_EQ(_modules["Nested"]->Session(), _session);
    EXPECT_EQ(off->Session(), nullptr);

    _session->Begin(Ordinary("tutor_tap"));
    _session->TryPause();
    EXPECT_EQ(Only(calls, "begin"), (Calls{"OnSession", "Nested", "Last"})) << "an inactive module is never part";
    EXPECT_EQ(Only(calls, "pause"), (Calls{"OnSession", "Nested", "Last"}));

    _session->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<GameplaySession>());
}

// Begin switches on exactly the modules whose decorator accepts the context.
TEST_F(GameplaySessionTest, BeginSwitchesOnTheModulesWhoseConditionHolds) {
    BuildGame();
    struct Case {
        const char* what;
        std::shared_ptr<SessionContext> context;
        std::set<std::string> on;
    };
    const std::set<std::string> always = {"Input", "Interaction"};
    // Takes the set by value, so each case gets a copy with the two undecorated modules added.
    auto with = [&](std::set<std::string> extra) {
        extra.insert(always.begin(), always.end());
        return extra;
    };
    // The flags are compared with case: "Tutor_Tap" matches neither tutorial. The question
    // challenge satisfies ChallengeOnly but neither of the two type conditions.
    const std::vector<Case> cases = {
        {"ordinary, tap", Ordinary("tutor_tap"), with({"OrdinaryOnly", "TutorialA"})},
        {"ordinary, drag", Ordinary("tutor_drag"), with({"OrdinaryOnly", "TutorialB"})},
        {"ordinary, other flag", Ordinary("Tutor_Tap"), with({"OrdinaryOnly"})},
        {"moves challenge", Challenge(ChallengeType::Moves), with({"Moves", "ChallengeOnly"})},
        {"time challenge", Challenge(ChallengeType::Time), with({"Time", "ChallengeOnly"})},
        {"question challenge", Challenge(ChallengeType::QuestionLayers), with({"ChallengeOnly"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        // The same session is reused, so each case also proves that modules left on by the one
        // before are switched off when their condition fails.
        _session->Begin(c.context);
        EXPECT_EQ(SwitchedOn(), c.on);
        Calls begun = Only(calls, "begin");
        EXPECT_EQ(std::set<std::string>(begun.begin(), begun.end()), c.on);
        // The set comparison hides duplicates; the equal size proves that each module began
        // exactly once.
        EXPECT_EQ(begun.size(), c.on.size());
        // The session holds the very object passed to Begin, not a copy.
        EXPECT_EQ(_session->GetSessionContext(), c.context.get());

        calls.clear();
        _session->End();
        Calls ended = Only(calls, "end");
        EXPECT_EQ(ended, begun) << "End ends the switched-on modules, in list order";
        // Drops the context, which End leaves in place.
        _session->ClearSessionContext();
    }
}

TEST_F(GameplaySessionTest, PauseAndResumeReachEveryModuleSwitchedOnOrNot) {
    BuildGame();
    // Seven of these orders matter beyond the first: the later comparison is by position, not as a
    // set.
    const Calls all = {"Input",        "Interaction",  "Moves",     "Time",
                       "ChallengeOnly", "OrdinaryOnly", "TutorialA", "TutorialB"};

    _session->TryPause();  // no context: nothing
    _session->TryResume();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(_session->IsPaused());

    _session->Begin(Ordinary("tutor_tap"));
    calls.clear();
    _session->TryPause();
    EXPECT_TRUE(_session->IsPaused());
    // A second pause while already paused is passed on again, hence two rounds of pause calls
    // below.
    _session->TryPause();
    _session->TryResume();
    // One resume undoes both pauses.
    EXPECT_FALSE(_session->IsPaused()) << "no pause count";
    Calls paused = Only(calls, "pause");
    ASSERT_EQ(paused.size(), 2 * all.size());
    // The first 8 of the 16 recorded pauses form one full round over the list.
    EXPECT_EQ(Calls(paused.begin(), paused.begin() + 8), all) << "in list order, switched off ones included";
    EXPECT_EQ(Only(calls, "resume"), all);
}

TEST_F(GameplaySessionTest, StatesFromBeginToClear) {
    BuildGame();
    EXPECT_FALSE(_session->HasActiveSession());
    EXPECT_EQ(_session->GetSessionContext(), nullptr);

    _session->Begin(Ordinary("tutor_tap"));
    EXPECT_TRUE(_session->HasActiveSession());
    EXPECT_FALSE(_session->IsPaused());
    _session->TryPause();
    EXPECT_TRUE(_session->IsPaused());

    _session->End();
    EXPECT_TRUE(_session->HasActiveSession()) << "the context stays until it is cleared";
    EXPECT_TRUE(_session->IsPaused()) << "End keeps the pause flag";
    // The active flags change in Begin; End just calls the modules that are on.
    EXPECT_EQ(SwitchedOn().count("TutorialA"), 1u) << "End leaves the objects as they are";
    calls.clear();
    // The context is still set, and that is what lets pause and resume through, even after End.
    _session->TryResume();
    EXPECT_EQ(Only(calls, "resume").size(), 8u) << "an ended session still reaches its modules";
    EXPECT_FALSE(_session->IsPaused());

    _session->ClearSessionContext();
    EXPECT_FALSE(_session->HasActiveSession());
    calls.clear();
    // Without a context the call reaches no module and leaves the flag alone.
    _session->TryPause();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(_session->IsPaused());

    // There is no session yet, so this does nothing. The pause after the first Begin does take
    // effect, and the second Begin, without an End in between, clears it.
    _session->TryPause();
    _session->Begin(Ordinary("tutor_drag"));
    _session->TryPause();
    _session->Begin(Ordinary("tutor_drag"));
    EXPECT_FALSE(_session->IsPaused()) << "Begin starts unpaused";
}

// Each module is decided and begun before the next one's condition is asked.
TEST_F(GameplaySessionTest, AModuleBegunEarlierCanChangeTheContextForLaterOnes) {
    BuildGame();
    // Input is first in the list, so its callback changes the flag before the tutorial conditions
    // are asked. Deciding all modules up front would switch on TutorialA instead.
    _modules["Input"]->onBegin = [this] { _session->GetSessionContext()->ABFlag = "tutor_drag"; };
    _session->Begin(Ordinary("tutor_tap"));
    EXPECT_EQ(SwitchedOn().count("TutorialA"), 0u);
    EXPECT_EQ(SwitchedOn().count("TutorialB"), 1u);
}

TEST_F(GameplaySessionTest, AFailingConditionStopsBeginThere) {
    BuildGame();
    _session->Begin(Ordinary("tutor_drag"));  // OrdinaryOnly and TutorialB on, TutorialA off
    _session->End();
    // ChallengeOnly keeps its first decorator, which turns an ordinary level down, so the throwing
    // one is not consulted here.
    _modules["ChallengeOnly"]->GetGameObject()->AddComponent<ThrowingDecorator>();  // second: ignored
    // With its original decorator gone, the throwing one becomes the first on OrdinaryOnly and is
    // the one asked.
    Engine::GameObject::Destroy(_modules["OrdinaryOnly"]->GetGameObject()->GetComponent<IsChallengeModuleDecorator>());
    _modules["OrdinaryOnly"]->GetGameObject()->AddComponent<ThrowingDecorator>();

    calls.clear();
    EXPECT_THROW(_session->Begin(Ordinary("tutor_tap")), std::runtime_error);
    // Moves, Time and ChallengeOnly are turned down before OrdinaryOnly throws, so no further
    // begin is recorded.
    EXPECT_EQ(Only(calls, "begin"), (Calls{"Input", "Interaction"}));
    // OrdinaryOnly and TutorialB are still on from the earlier session. TutorialA would accept
    // this context but stays off because Begin never gets to it.
    EXPECT_EQ(SwitchedOn(), (std::set<std::string>{"Input", "Interaction", "OrdinaryOnly", "TutorialB"}))
        << "the failing module and those after it keep their previous state";
}

TEST_F(GameplaySessionTest, ADestroyedModuleIsLeftOut) {
    BuildGame();
    // Destroyed after Load, so the session had already collected it and must skip it in every
    // later call.
    Engine::GameObject::Destroy(_modules["Interaction"]->GetGameObject());
    // The map holds raw pointers, so the entry has to go before anything walks the map.
    _modules.erase("Interaction");
    _session->Begin(Ordinary("tutor_tap"));
    _session->TryPause();
    _session->End();
    for (const auto& c : calls) EXPECT_EQ(c.find("Interaction"), std::string::npos) << c;
}

TEST_F(GameplaySessionTest, IsChallengeLevelFollowsTheChallengeContext) {
    EXPECT_FALSE(Ordinary("tutor_tap")->IsChallengeLevel());
    // A type without a module of its own still counts as a challenge.
    EXPECT_TRUE(Challenge(ChallengeType::QuestionLayers)->IsChallengeLevel());
    SessionContext fresh;
    EXPECT_TRUE(fresh.ManikinTransitionStack.empty());
    EXPECT_TRUE(fresh.ABFlag.empty());
}

}  // namespace
}  // namespace Woolvane
