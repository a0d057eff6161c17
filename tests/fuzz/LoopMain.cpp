// The fuzz binary where the compiler has no libFuzzer: a loop driver. It runs the target on every
// file of the seed corpus, then on random mutations of them (bytes flipped, inserted, dropped,
// copied from another input, interesting numbers spliced in) until the time is up. A crash or a
// sanitizer report ends the process; an input that does is written to crash-<target>.bin first.
//   build-fuzz/woolvane_fuzz level 10 tests/fuzz/corpus/level
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A signal handler receives only the signal number, so the file name and the input must be
// globals. main fills in the name before it installs the handlers.
std::string g_crashFile;
Bytes g_current;

void SaveCurrent() {
    std::ofstream out(g_crashFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(g_current.data()), static_cast<std::streamsize>(g_current.size()));
}

// Puts the default action back before raising the signal again. The process then ends by that
// signal, which the caller can see, instead of coming back into this handler.
void OnFatalSignal(int signal) {
    SaveCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The first ten entries must stay plain numbers: the digit replacement in Mutate picks from them
// by index, while the plain insertion draws from the whole list.
const char* const kInteresting[] = {"1e999", "-1", "0", "2147483647", "2147483648", "-2147483649", "9223372036854775807",
                                    "-9223372036854775808", "18446744073709551616", "1e308", "null", "[]", "{}", "\"\"",
                                    "true", "4294967295", "9999-12-31T23:59:59", "\xff\xfe", "\n"};

// Works on a copy and applies one to four random steps. The corpus must not be empty, because its
// size is used as a divisor; main makes sure of that.
Bytes Mutate(const Bytes& seed, const std::vector<Bytes>& corpus, std::mt19937_64& rng) {
    Bytes out = seed;
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        // Ranges from 0 to the size itself, where the size means inserting at the end. Cases that
        // touch an existing byte therefore reduce it again: with 5 bytes, an at of 5 becomes index
        // 0.
        const size_t at = out.empty() ? 0 : rng() % (out.size() + 1);
        switch (rng() % 6) {
            case 0:
                if (!out.empty()) out[at % out.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1: out.insert(out.begin() + static_cast<ptrdiff_t>(at), static_cast<uint8_t>(rng())); break;
            case 2:
                if (!out.empty()) out.erase(out.begin() + static_cast<ptrdiff_t>(at % out.size()));
                break;
            case 3: {
                const std::string word = kInteresting[rng() % std::size(kInteresting)];
                out.insert(out.begin() + static_cast<ptrdiff_t>(at), word.begin(), word.end());
                break;
            }
            case 4: {  // a run of digits replaced by an interesting number
                // Searches forward only and may start inside a number: for "a12b" with at 2, just
                // the "2" is replaced, so "-1" gives "a1-1b". If no digit follows, start and end
                // are both the size, and the word is appended.
                size_t start = at;
                while (start < out.size() && !(out[start] >= '0' && out[start] <= '9')) ++start;
                size_t end = start;
                while (end < out.size() && out[end] >= '0' && out[end] <= '9') ++end;
                const std::string word = kInteresting[rng() % 10];
                out.erase(out.begin() + static_cast<ptrdiff_t>(start), out.begin() + static_cast<ptrdiff_t>(end));
                out.insert(out.begin() + static_cast<ptrdiff_t>(start), word.begin(), word.end());
                break;
            }
            default: {
                const Bytes& other = corpus[rng() % corpus.size()];
                if (other.empty()) break;
                const size_t from = rng() % other.size();
                // The divisor is at least 1 because from is below the size. With 5 bytes and from
                // 3 the length is 1 or 2, so the copied piece never runs past the end.
                const size_t length = 1 + rng() % (other.size() - from);
                out.insert(out.begin() + static_cast<ptrdiff_t>(at), other.begin() + static_cast<ptrdiff_t>(from),
                           other.begin() + static_cast<ptrdiff_t>(from + length));
                break;
            }
        }
        // Checked after each step, so spliced pieces cannot make an input grow without bound.
        if (out.size() > 4096) out.resize(4096);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TARGET SECONDS CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const Woolvane::Fuzz::Target* target = Woolvane::Fuzz::FindTarget(argv[1]);
    if (!target) {
        std::fprintf(stderr, "woolvane_fuzz: no target %s\n", argv[1]);
        return 2;
    }
    // Text that is not a number gives 0, and then only the corpus files run, without mutations.
    const double seconds = std::atof(argv[2]);
    std::vector<Bytes> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(argv[3])) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One empty input stands in for an empty folder, so the choice of a random seed below never
    // divides by zero.
    if (corpus.empty()) corpus.emplace_back();
    g_crashFile = std::string("crash-") + argv[1] + ".bin";
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnFatalSignal);
    Woolvane::Fuzz::Setup();

    const auto run = [&](const Bytes& input) {
        // Copied before the call, because after a crash the handler can save only what the global
        // holds.
        g_current = input;
        try {
            target->run(g_current);
        } catch (const std::exception& e) {
            SaveCurrent();
            std::fprintf(stderr, "woolvane_fuzz %s: an exception escaped: %s (input in %s)\n", argv[1], e.what(),
                         g_crashFile.c_str());
            // Ends with 1, distinct from 2 for wrong arguments. std::exit also runs the handler
            // that removes the scratch folder.
            std::exit(1);
        }
    };
    size_t runs = 0;
    for (const Bytes& seed : corpus) run(seed), ++runs;
    // The fixed seed repeats the same random draws, but the inputs also depend on the order in
    // which the folder listed its files.
    std::mt19937_64 rng(0x5eed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // The clock is read once per 64 inputs, so a run can go past its end time by the rest of a
        // batch.
        for (int i = 0; i < 64; ++i) run(Mutate(corpus[rng() % corpus.size()], corpus, rng)), ++runs;
    }
    std::fprintf(stderr, "woolvane_fuzz %s: %zu runs, no finding\n", argv[1], runs);
    return 0;
}
