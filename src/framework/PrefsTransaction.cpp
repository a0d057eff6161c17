/*
 * Keeps one journal of changes for all open scopes, beside the store's own transaction. Preference
 * objects add to it through Track; Rollback undoes one scope's share, and the outermost Commit
 * saves the store, empties the journal and raises the events. Scopes must close in the reverse of
 * the order in which they opened.
 */
#include "framework/PrefsTransaction.h"

#include <exception>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Woolvane {
namespace {

struct Journal {
    std::vector<PrefsTransaction::Change> changes;
    // With two changes logged, a new inner scope gets mark 2, and its rollback undoes the entries
    // from index 2 on.
    std::vector<size_t> marks;  // where each open scope's changes begin
};

Journal& State() {
    static Journal journal;
    return journal;
}

}  // namespace

PrefsTransaction::PrefsTransaction() {
    Journal& j = State();
    Engine::PreferenceStore::BeginTransaction();
    j.marks.push_back(j.changes.size());
    _depth = static_cast<int>(j.marks.size());
}

PrefsTransaction::~PrefsTransaction() {
    if (_done) return;
    if (std::uncaught_exceptions() == 0)
        Engine::Log::Error("Prefs: a transaction was left without a commit; its changes are taken back");
    Rollback();
}

void PrefsTransaction::Commit() {
    Journal& j = State();
    if (_done || static_cast<int>(j.marks.size()) != _depth) {
        Engine::Log::Error("Prefs: a transaction commit out of turn is ignored");
        return;
    }
    // Set before any subscriber runs, so an exception from one cannot make the destructor roll
    // back what is committed.
    _done = true;
    j.marks.pop_back();
    Engine::PreferenceStore::CommitTransaction();
    if (!j.marks.empty()) return;  // joins the outer scope

    // One event per preference that ends up changed, in the order of their first change.
    std::vector<std::function<void()>> raises;
    std::unordered_set<const void*> seen;
    // Only an owner's first change is asked: for a PrefsInt going 5, 7, 5 it compares with the
    // first 5, finds no difference and raises nothing.
    for (Change& change : j.changes)
        if (seen.insert(change.owner).second && change.differs()) raises.push_back(std::move(change.raise));
    // Emptied before the events run, since a subscriber may open a scope of its own.
    j.changes.clear();
    std::exception_ptr failure;
    for (auto& raise : raises) {
        try {
            raise();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void PrefsTransaction::Rollback() {
    Journal& j = State();
    if (_done) return;
    _done = true;
    if (static_cast<int>(j.marks.size()) != _depth) {
        Engine::Log::Error("Prefs: a transaction rollback out of turn is ignored");
        return;
    }
    const size_t mark = j.marks.back();
    j.marks.pop_back();
    // Newest first: after 1, 2, 3 the cache goes back to 2 and then 1; the other order would end
    // at 2.
    for (size_t i = j.changes.size(); i > mark; --i) j.changes[i - 1].restore();
    j.changes.resize(mark);
    Engine::PreferenceStore::RollbackTransaction();
}

void PrefsTransaction::Run(const std::function<void()>& changes) {
    PrefsTransaction transaction;
    changes();
    transaction.Commit();
}

bool PrefsTransaction::IsOpen() { return !State().marks.empty(); }

bool PrefsTransaction::Track(Change change) {
    Journal& j = State();
    if (j.marks.empty()) return false;
    j.changes.push_back(std::move(change));
    return true;
}

}  // namespace Woolvane
