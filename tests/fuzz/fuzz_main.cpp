// A mutation fuzzer for the targets in fuzz_targets.cpp: starts from a seed corpus, mutates for a
// bounded time or number of runs, and on a crash or a broken promise saves the input that caused it.
//
//   kisshub_fuzz TARGET --corpus DIR [--seconds S] [--runs N] [--seed N] [--out DIR]
//   kisshub_fuzz TARGET FILE...    runs the given inputs once each (a saved crash, say)
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "tests/fuzz/fuzz_targets.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// With this set, main registers saveCurrent to run when the sanitizer ends the process. Otherwise
// saveCurrent is called only from the handlers in runOne.
#define KISSHUB_DEATH_CALLBACK 1
#endif

namespace {

namespace fs = std::filesystem;

// Applied to a finished mutant. Without a cap, mutants that rejoin the pool could grow from one
// generation to the next.
constexpr std::size_t kMaxInput = 1 << 16;
// Limits only the adding of mutants: a larger corpus is still loaded whole, and mutants then
// replace entries instead.
constexpr std::size_t kMaxPool = 512;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which then counts as an input.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Where the input now running is saved when the process dies under it.
std::string* g_current = nullptr;     // the fuzzer's own bookkeeping, not app state
// Global, like g_current, because the death callback takes no arguments.
std::string g_crashFile;

// Does nothing until main has set both globals. An earlier file of the same name is overwritten.
void saveCurrent() {
    if (!g_current || g_crashFile.empty()) return;
    if (std::FILE* f = std::fopen(g_crashFile.c_str(), "wb")) {
        std::fwrite(g_current->data(), 1, g_current->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz: the input is saved in %s\n", g_crashFile.c_str());
    }
}

// Derives new inputs from old ones by random edits. One seed gives one sequence of edits for the
// same calls and the same standard library, whose distributions may differ from another's. The
// dictionary is held by reference and must outlive the mutator; main passes the one inside its
// target.
class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<std::string>& dictionary) : random_(seed), dictionary_(dictionary) {}

    // Applies one to six edits to a copy and trims at the end, so the string may pass kMaxInput in
    // between. The pool is read only for splicing.
    std::string mutate(const std::string& base, const std::vector<std::string>& pool) {
        std::string s = base;
        for (int n = 1 + below(6); n > 0; --n) step(s, pool);
        if (s.size() > kMaxInput) s.resize(kMaxInput);
        return s;
    }

private:
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // An insert position from 0 to size, the end included. Where a byte index is needed, callers
    // take it modulo the size: for 4 bytes, 4 becomes 0. They test for empty first, as the modulo
    // would divide by zero.
    std::size_t at(const std::string& s) { return static_cast<std::size_t>(below(static_cast<int>(s.size()) + 1)); }

    void step(std::string& s, const std::vector<std::string>& pool) {
        static constexpr unsigned char kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, '{', '[', '"', '\\', '0', '9', '-', 'e'};
        switch (below(10)) {
            case 0:
                if (!s.empty()) s[at(s) % s.size()] ^= static_cast<char>(1 << below(8));
                break;
            case 1:
                if (!s.empty()) s[at(s) % s.size()] = static_cast<char>(below(256));
                break;
            case 2:
                if (!s.empty()) s[at(s) % s.size()] = static_cast<char>(kInteresting[below(sizeof kInteresting)]);
                break;
            case 3: {
                std::string bytes;
                for (int k = 1 + below(8); k > 0; --k) bytes += static_cast<char>(below(256));
                s.insert(at(s), bytes);
                break;
            }
            case 4:
                if (!s.empty()) {
                    std::size_t from = at(s) % s.size();
                    // Removes 1 to 64 bytes but no more than remain: from position 90 of 100, at
                    // most 10.
                    s.erase(from, 1 + static_cast<std::size_t>(below(static_cast<int>(std::min<std::size_t>(s.size() - from, 64)))));
                }
                break;
            case 5:
                if (!s.empty()) {  // a chunk copied elsewhere, sometimes many times (deep nesting, long runs)
                    std::size_t from = at(s) % s.size();
                    std::string chunk = s.substr(from, 1 + static_cast<std::size_t>(below(16)));
                    std::string copies;
                    // One time in four the chunk is repeated 1 to 200 times, so up to 16 * 200 =
                    // 3200 bytes go in at once.
                    for (int k = below(4) == 0 ? 1 + below(200) : 1; k > 0; --k) copies += chunk;
                    s.insert(at(s), copies);
                }
                break;
            case 6:
            case 7:
                if (!dictionary_.empty()) s.insert(at(s), dictionary_[static_cast<std::size_t>(below(static_cast<int>(dictionary_.size())))]);
                break;
            case 8:
                if (!pool.empty()) {  // this one's head, another's tail
                    const std::string& other = pool[static_cast<std::size_t>(below(static_cast<int>(pool.size())))];
                    // The cuts are drawn separately, so the result may be anything from empty to
                    // both strings whole.
                    s = s.substr(0, at(s)) + other.substr(at(other));
                }
                break;
            default:
                s.resize(at(s));
                break;
        }
    }

    std::mt19937_64 random_;
    const std::vector<std::string>& dictionary_;
};

int usage() {
    std::cerr << "usage: kisshub_fuzz TARGET --corpus DIR [--seconds S] [--runs N] [--seed N] [--out DIR]\n"
                 "       kisshub_fuzz TARGET FILE...\n";
    return 64;
}

// True only if the entire text is an unsigned decimal number that fits: "10s" stops early, "-1" is
// no unsigned number, and too large a value sets ec.
bool whole(const std::string& text, std::uint64_t& v) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string name = argv[1];
    fs::path corpus, out = fs::current_path();
    std::uint64_t seconds = 10, runs = 0, seed = 1;
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i on to the value through the reference capture, and fails if the option comes
        // last.
        auto number = [&](std::uint64_t& v) { return i + 1 < argc && whole(argv[++i], v); };
        // A --corpus or --out without a value falls through to the "--" prefix test below and ends
        // in usage().
        if (a == "--corpus" && i + 1 < argc) corpus = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--seconds") { if (!number(seconds)) return usage(); }
        else if (a == "--runs") { if (!number(runs)) return usage(); }
        else if (a == "--seed") { if (!number(seed)) return usage(); }
        else if (a.rfind("--", 0) == 0) return usage();
        else files.emplace_back(a);
    }
    std::error_code ec;
    fs::path work = fs::temp_directory_path() / ("kisshub-fuzz-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(work, ec);
    std::vector<fuzz::Target> all = fuzz::targets(work);
    // Points into `all`, which must not be changed from here on.
    const fuzz::Target* target = nullptr;
    for (const auto& t : all)
        if (t.name == name) target = &t;
    if (!target) {
        std::cerr << "kisshub_fuzz: no target \"" << name << "\"; the targets:";
        for (const auto& t : all) std::cerr << " " << t.name;
        std::cerr << "\n";
        return 64;
    }

    // Folder entries come in no fixed order, so a seed repeats a run only if the pool is filled
    // alike. An unreadable folder adds nothing and leads to the exit below, which also protects
    // the later modulo by pool.size().
    std::vector<std::string> pool;
    if (!corpus.empty())
        for (const auto& entry : fs::directory_iterator(corpus, ec))
            if (entry.is_regular_file()) pool.push_back(readFile(entry.path()));
    for (const auto& f : files) pool.push_back(readFile(f));
    if (pool.empty()) {
        std::cerr << "kisshub_fuzz: no inputs in " << (corpus.empty() ? "the files given" : corpus.string()) << "\n";
        return 66;
    }

    std::string current;
    g_current = &current;
    g_crashFile = (out / ("fuzz-" + name + "-crash.bin")).string();
#ifdef KISSHUB_DEATH_CALLBACK
    __sanitizer_set_death_callback(saveCurrent);
#endif
    // Runs a copy held in `current`, so the saved bytes are the ones that ran. Finding is itself a
    // std::exception, so its handler has to come first.
    auto runOne = [&](const std::string& input) {
        current = input;
        try {
            target->run(current);
        } catch (const fuzz::Finding& f) {
            std::cerr << "fuzz: " << name << ": " << f.what() << "\n";
            saveCurrent();
            return false;
        } catch (const std::exception& e) {
            std::cerr << "fuzz: " << name << ": an exception left the target: " << e.what() << "\n";
            saveCurrent();
            return false;
        }
        return true;
    };

    std::uint64_t done = 0;
    // Seeds run unchanged first and count towards --runs: with 40 seeds, --runs 100 leaves 60
    // mutants.
    for (const std::string& input : pool) {
        if (!runOne(input)) return 1;
        ++done;
    }
    if (!files.empty()) {
        std::cout << "fuzz: " << name << ": " << done << " inputs ran clean\n";
        return 0;
    }
    Mutator mutator(seed, target->dictionary);
    // Picks the bases and decides what joins the pool. It is seeded from the same number, altered
    // so that it does not repeat the mutator's stream.
    std::mt19937_64 choose(seed ^ 0x9E3779B97F4A7C15ull);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    // A nonzero --runs overrides the time limit. The clock is looked at only between inputs, so a
    // slow one can overrun it.
    while (runs ? done < runs : std::chrono::steady_clock::now() < end) {
        std::string input = mutator.mutate(pool[choose() % pool.size()], pool);
        if (!runOne(input)) return 1;
        ++done;
        // Mutants join the pool now and then, so mutations build on each other.
        if (choose() % 8 == 0) {
            // runOne has its own copy, so the mutant can be moved away. In a full pool it replaces
            // a random entry, possibly an original seed.
            if (pool.size() < kMaxPool) pool.push_back(std::move(input));
            else pool[choose() % pool.size()] = std::move(input);
        }
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "fuzz: " << name << ": " << done << " inputs in " << took << " s, no finding\n";
    fs::remove_all(work, ec);
    return 0;
}
