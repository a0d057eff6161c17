/*
 * Times preference writes and reads against a store file in a temporary folder. Each benchmark
 * first creates a BenchStore, which opens and fills the static PreferenceStore outside the timed
 * loop, and then works through the static calls until the destructor cleans up.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

using Engine::PreferenceStore;

namespace {

// A store in a fresh temporary folder for one benchmark run.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "woolvane-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the folder's name is read
        // from pattern after the call.
        if (mkdtemp(pattern.data()) != nullptr) _dir = pattern;
        PreferenceStore::Open(_dir + "/prefs.sqlite");
        for (int i = 0; i < 200; ++i) PreferenceStore::SetInt("Key" + std::to_string(i), i);  // a realistic store size
        PreferenceStore::Save();
    }
    ~BenchStore() {
        // The store is reset before the folder that holds its file is deleted.
        PreferenceStore::Reset();
        // With an error code remove_all reports a failed deletion without throwing from the
        // destructor.
        std::error_code ec;
        if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
    }

private:
    std::string _dir;
};

// One preference write with its commit, as the game does on every change.
void BM_PrefsSetIntAndSave(benchmark::State& state) {
    BenchStore store;
    int value = 0;
    for (auto _ : state) {
        PreferenceStore::SetInt("RollbacksCount", ++value);
        PreferenceStore::Save();
    }
}
BENCHMARK(BM_PrefsSetIntAndSave);

void BM_PrefsSetStringAndSave(benchmark::State& state) {
    BenchStore store;
    std::string record(2000, 'x');
    int value = 0;
    for (auto _ : state) {
        // Changes the first letter so that successive records differ: value 1 gives 'b', 26 gives
        // 'a'.
        record[0] = static_cast<char>('a' + (++value % 26));
        PreferenceStore::SetString("CachedLevelConfig", record);
        PreferenceStore::Save();
    }
}
BENCHMARK(BM_PrefsSetStringAndSave);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceStore::GetInt("Key100"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
