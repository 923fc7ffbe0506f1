#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/monkey.h"
#include "app/front/window_app.h"
#include "hub/package_class.h"
#include "services/hub_services_impl.h"

namespace {

constexpr const char* kVersion = "kisshub 0.1.0";

void usage(std::ostream& out) {
    out << "usage: kisshub [--module NAME] [--data-dir DIR] [--settings FILE]\n"
           "       kisshub --headless [--script FILE|-] [--seed N] [--data-dir DIR] [--settings FILE]\n"
           "               [--module NAME] [--trace]\n"
           "       kisshub --help | --version\n"
           "\n"
           "  --headless      run without a window on the virtual clock\n"
           "  --script FILE   driver commands, one a line (- reads standard input); see docs/driver.md\n"
           "  --seed N        seed of the run's random source\n"
           "  --data-dir DIR  where the local stores are kept\n"
           "  --settings FILE settings over the built-in defaults\n"
           "  --module NAME   run one game module alone, without the hub\n"
           "  --modules-dir DIR  where module files are found (default: modules/ beside the program)\n"
           "  --trace         print every trace line (see docs/trace.md)\n"
           "  --screenshot FILE  after the script, write the stage as a PNG\n"
           "  --monkey SEED   headless: play random commands from SEED (see tools/monkey)\n"
           "  --events N      how many commands the monkey plays (default 1000)\n"
           "  --monkey-log FILE  the monkey writes each command there as it plays it\n";
}

std::filesystem::path exeDir() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path userDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "kisshub";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/kisshub";
    return std::filesystem::current_path() / "kisshub-data";
}

app::HubFactory hubFactory() {
    return [](rt::Movie& movie) { return hub::makeHub(movie, std::make_unique<services::HubServicesImpl>(movie)); };
}

bool whole(const std::string& text, uint64_t& v) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The seed is the run's random seed too, so `--headless --seed SEED --script LOG` replays the run.
int runMonkey(app::SessionOptions options, uint64_t seed, uint64_t events, const std::string& logFile) {
    options.seed = seed;
    options.headless = true;
    options.traceKeep = 5000;  // a long run keeps only what a failure report needs
    std::ofstream log;
    if (!logFile.empty()) {
        log.open(logFile);
        if (!log) {
            std::cerr << "kisshub: cannot write " << logFile << "\n";
            return 73;
        }
    }
    std::ostringstream printed;  // dumps are not asked for; whatever is printed is dropped
    app::Driver driver(options, hubFactory(), printed);
    app::Monkey monkey(driver, seed, logFile.empty() ? nullptr : &log);
    auto start = std::chrono::steady_clock::now();
    app::Monkey::Report report = monkey.run(events);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    driver.session().platform().application().exit();
    std::cout << "monkey seed=" << seed << " events=" << report.events << " seconds=" << seconds
              << " events-per-second=" << static_cast<uint64_t>(report.events / std::max(seconds, 1e-9)) << "\n";
    if (report.failure.empty()) return 0;
    std::cout << "monkey failure: " << report.failure << "\n";
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    app::SessionOptions options;
    options.modulesDir = exeDir() / "modules";
    options.dataDir = userDataDir();
    options.warnings = &std::cerr;
    bool headless = false, trace = false, monkey = false;
    std::string script, screenshot, monkeyLog;
    uint64_t monkeySeed = 0, monkeyEvents = 1000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* flag) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "kisshub: " << flag << " needs a value\n";
                std::exit(64);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            usage(std::cout);
            return 0;
        } else if (a == "--version") {
            std::cout << kVersion << "\n";
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--script") {
            script = value("--script");
        } else if (a == "--seed") {
            if (!whole(value("--seed"), options.seed)) {
                std::cerr << "kisshub: --seed needs a whole number\n";
                return 64;
            }
        } else if (a == "--monkey") {
            if (!whole(value("--monkey"), monkeySeed)) {
                std::cerr << "kisshub: --monkey needs a whole number (the seed)\n";
                return 64;
            }
            monkey = true;
        } else if (a == "--events") {
            if (!whole(value("--events"), monkeyEvents)) {
                std::cerr << "kisshub: --events needs a whole number\n";
                return 64;
            }
        } else if (a == "--monkey-log") {
            monkeyLog = value("--monkey-log");
        } else if (a == "--data-dir") {
            options.dataDir = value("--data-dir");
        } else if (a == "--settings") {
            options.settingsFile = value("--settings");
        } else if (a == "--screenshot") {
            screenshot = value("--screenshot");
        } else if (a == "--modules-dir") {
            options.modulesDir = value("--modules-dir");
        } else if (a == "--module") {
            options.module = value("--module");
        } else {
            std::cerr << "kisshub: unknown option " << a << "\n";
            usage(std::cerr);
            return 64;
        }
    }
    if (monkey) {
        if (!headless || !script.empty()) {
            std::cerr << "kisshub: --monkey runs headless and without a script\n";
            return 64;
        }
        return runMonkey(options, monkeySeed, monkeyEvents, monkeyLog);
    }
    if (!headless) {
        if (trace) options.traceEcho = &std::cout;
        return app::runWindow(options, hubFactory());
    }
    if (trace) options.traceEcho = &std::cout;
    options.headless = true;
    app::Driver driver(options, hubFactory(), std::cout);
    int code = 0;
    if (script == "-") {
        code = driver.run(std::cin, "stdin");
    } else if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "kisshub: cannot read script " << script << "\n";
            return 66;
        }
        code = driver.run(in, script);
    }
    if (!screenshot.empty()) {
        std::string error;
        if (!driver.execute("screenshot " + screenshot, error)) {
            std::cerr << "kisshub: " << error << "\n";
            return code ? code : 1;
        }
    }
    return code;
}
