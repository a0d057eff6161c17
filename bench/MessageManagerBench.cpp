/*
 * Times sending a message to N handlers, adding and removing one handler on a filled channel, and
 * resolving a service. The channel and the locator are static and hold pointers to locals, so each
 * benchmark clears its registrations before those locals are destroyed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/MessageManager.h"
#include "framework/ServiceLocator.h"

namespace {

struct BenchTick {
    static constexpr bool IsMessage = true;
};

class Counter final : public Woolvane::IMessageHandler<BenchTick> {
public:
    // Passing the new count to DoNotOptimize keeps the handler's work from being removed.
    void Handle(const BenchTick&) override { benchmark::DoNotOptimize(++calls); }
    long calls = 0;
};

// A dispatch over N handlers with the trace closed.
void BM_DispatchToHandlers(benchmark::State& state) {
    using Channel = Woolvane::MessageManager<BenchTick>;
    Channel::Reset();
    // Created at full size before registration, because the handlers are registered by address and
    // growing the vector would move them.
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (Counter& c : counters) Channel::Register(&c);
    for (auto _ : state) Channel::Dispatch(BenchTick{});
    Channel::Reset();
    // Counts handler calls rather than dispatches: with 50 handlers one iteration adds 50 items,
    // with none it adds 0.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToHandlers)->Arg(0)->Arg(1)->Arg(10)->Arg(50);

// One register and one unregister on a channel that already holds N handlers.
void BM_RegisterUnRegister(benchmark::State& state) {
    using Channel = Woolvane::MessageManager<BenchTick>;
    Channel::Reset();
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (Counter& c : counters) Channel::Register(&c);
    Counter extra;
    for (auto _ : state) {
        // Registering and removing in the same iteration brings the channel back to N handlers
        // each time.
        Channel::Register(&extra);
        Channel::UnRegister(&extra);
    }
    Channel::Reset();
}
BENCHMARK(BM_RegisterUnRegister)->Arg(1)->Arg(10)->Arg(50);

}  // namespace

namespace {

class BenchService final : public virtual Woolvane::IService {};

void BM_ResolveService(benchmark::State& state) {
    BenchService service;
    Woolvane::ServiceLocator::Register<BenchService>(&service);
    for (auto _ : state) benchmark::DoNotOptimize(Woolvane::ServiceLocator::Resolve<BenchService>());
    Woolvane::ServiceLocator::UnRegister<BenchService>();
}
BENCHMARK(BM_ResolveService);

}  // namespace
