#pragma once
// A shared, immutable value replaced by compare-and-swap: any thread may read it or install a
// new one, without a lock.
//
// Readers (and writers while they copy the current value) announce themselves in a counter.
// A value that was replaced goes onto a retired stack and is freed only when the retired
// stack has been taken and the counter then reads zero: whoever could still hold a retired
// value loaded it before it was replaced, so it raised the counter before the stack was taken.
// Values are therefore never freed under a reader, and a replaced address cannot come back
// while a writer compares against it.
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace Woolvane {

template <class T>
class AtomicSnapshot {
    struct Node;

public:
    constexpr AtomicSnapshot() noexcept = default;
    AtomicSnapshot(const AtomicSnapshot&) = delete;
    AtomicSnapshot& operator=(const AtomicSnapshot&) = delete;
    ~AtomicSnapshot() {
        delete _current.load();
        FreeChain(_retired.load());
    }

    // Holds the value read at construction alive until it goes out of scope.
    class Reader {
    public:
        explicit Reader(const AtomicSnapshot& owner) : _owner(owner) {
            _owner.Enter();
            _node = _owner._current.load();
        }
        ~Reader() { _owner.Leave(); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        // Null while nothing is stored.
        const T* Get() const { return _node ? &_node->value : nullptr; }

    private:
        const AtomicSnapshot& _owner;
        const Node* _node;
    };

    Reader Read() const { return Reader(*this); }

    // build(const T* current) returns std::nullopt to leave the value as it is, or the new
    // value (a null unique_ptr stores nothing). It is called again with the newer value when
    // another thread changed it in between.
    template <class Build>
    void Update(Build build) {
        Enter();
        struct Exit {
            const AtomicSnapshot& s;
            ~Exit() { s.Leave(); }
        } exit{*this};

        Node* current = _current.load();
        for (;;) {
            std::optional<std::unique_ptr<T>> next = build(current ? &current->value : nullptr);
            if (!next) return;
            Node* node = *next ? new Node{std::move(**next), nullptr} : nullptr;
            if (_current.compare_exchange_strong(current, node)) {
                if (current) Retire(current);
                return;
            }
            delete node;
        }
    }

private:
    struct Node {
        T value;
        Node* retiredNext;
    };

    void Enter() const { _readers.fetch_add(1); }

    void Leave() const {
        if (_readers.fetch_sub(1) == 1) Reclaim();
    }

    void Retire(Node* node) const { PushChain(node, node); }

    void PushChain(Node* first, Node* last) const {
        Node* head = _retired.load();
        do {
            last->retiredNext = head;
        } while (!_retired.compare_exchange_weak(head, first));
    }

    // Frees the retired values when nobody is inside any more.
    void Reclaim() const {
        Node* chain = _retired.exchange(nullptr);
        if (!chain) return;
        if (_readers.load() == 0) {
            FreeChain(chain);
            return;
        }
        // Someone is reading again; whoever leaves last frees these, or the next change does.
        Node* last = chain;
        while (last->retiredNext) last = last->retiredNext;
        PushChain(chain, last);
    }

    static void FreeChain(Node* node) {
        while (node) delete std::exchange(node, node->retiredNext);
    }

    std::atomic<Node*> _current{nullptr};
    mutable std::atomic<Node*> _retired{nullptr};
    mutable std::atomic<int> _readers{0};
};

}  // namespace Woolvane
