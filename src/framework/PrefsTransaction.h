#pragma once
// A group of preference changes that reach the disk together or not at all: a grant and the
// record that it was granted, a level's progress and its rewards, the saved level and its undo
// state. While a scope is open the preference objects cache and write as always, but nothing is
// committed and no change event is raised; the outermost scope's Commit commits the store once
// and then raises OnChanged once for every preference whose value changed, in the order in
// which they first changed (a value set back to what it was raises nothing).
//
// Scopes nest: an inner scope's Commit joins the outer one (nothing reaches the disk before the
// outer Commit); an inner scope left without Commit takes back only its own changes. A scope
// left without Commit, by an exception or a return, rolls back: the store and every cached
// value return to what they held when the scope began.
//
//     PrefsTransaction transaction;
//     Saves::HardCurrency().Add(coins);
//     Saves::DailyBonuses().SetValue(record);
//     transaction.Commit();
//
// or PrefsTransaction::Run([&] { ... }). A scope never spans a wait (a co_await or a frame):
// it is opened, filled and committed within one call. Preference objects must outlive every
// scope that changes them (those of Saves live for the whole run). Main thread only.
#include <functional>

namespace Woolvane {

class PrefsTransaction {
public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // The outermost scope commits the store and then raises the change events; a failure of a
    // subscriber reaches the caller after every other event was raised. Once per scope.
    void Commit();
    // Takes back this scope's changes now (the destructor's work, for a scope given up on purpose).
    void Rollback();

    // Runs the changes in one scope and commits; an exception rolls back and passes on.
    static void Run(const std::function<void()>& changes);
    static bool IsOpen();

    // For the preference objects: a change made while a scope is open. restore puts the cached
    // value back; differs tells whether the value now differs from the one before this change;
    // raise raises the change event with the value as it then is. Answers false (and keeps
    // nothing) when no scope is open: the object then commits and raises at once itself.
    struct Change {
        const void* owner = nullptr;
        std::function<void()> restore;
        std::function<bool()> differs;
        std::function<void()> raise;
    };
    static bool Track(Change change);

private:
    int _depth = 0;  // this scope's place, 1 for the outermost
    bool _done = false;
};

}  // namespace Woolvane
