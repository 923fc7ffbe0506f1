/*
 * Turns the command line into session options and runs the app in one of three ways: random
 * commands, a headless script, or a window. Defaults go into one CommandLine first, parsing writes
 * over them, and the same object is then handed to the chosen path. A headless run works in a
 * temporary data folder unless one was given. Input errors are printed to stderr and their codes
 * become the exit code of the process.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/driver.h"
#include "app/monkey.h"
#include "app/front/window_app.h"
#include "hub/hub_settings.h"
#include "hub/package_class.h"
#include "services/hub_services_impl.h"
#include "services/services_settings.h"

namespace {

constexpr const char* kVersion = "kisshub 0.1.0";

std::filesystem::path exeDir() {
    // Linux exposes the running binary as the /proc/self/exe link, whose parent is the folder
    // holding the binary. With the error code a failed read does not throw; the current folder is
    // used instead.
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path userDataDir() {
    // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/u the result is
    // /home/u/.local/share/kisshub.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "kisshub";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/kisshub";
    return std::filesystem::current_path() / "kisshub-data";
}

app::HubFactory hubFactory() {
    return [](rt::Movie& movie) { return hub::makeHub(movie, std::make_unique<services::HubServicesImpl>(movie)); };
}

// Removes the temporary data folder of a headless run when the run ends.
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// The seed is the run's random seed too, so `--headless --seed SEED --script LOG` replays the run.
int runMonkey(app::CommandLine& line) {
    app::SessionOptions options = line.options;
    options.seed = *line.monkeySeed;
    std::ofstream log;
    if (!line.monkeyLog.empty()) {
        log.open(line.monkeyLog);
        if (!log) {
            std::cerr << "kisshub: cannot write " << line.monkeyLog << "\n";
            return app::kExitCantCreate;
        }
    }
    std::ostringstream printed;  // the monkey asks for no dumps; whatever is printed is dropped
    app::Driver driver(options, hubFactory(), printed);
    app::Monkey monkey(driver, options.seed, line.monkeyLog.empty() ? nullptr : &log);
    auto start = std::chrono::steady_clock::now();
    app::Monkey::Report report = monkey.run(line.monkeyEvents);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    driver.session().platform().application().exit();
    // The floor of 1e-9 seconds keeps the rate from dividing by zero when a run asks for no
    // events.
    std::cout << "monkey seed=" << options.seed << " events=" << report.events << " seconds=" << seconds
              << " events-per-second=" << static_cast<uint64_t>(report.events / std::max(seconds, 1e-9)) << "\n";
    if (report.failure.empty()) return 0;
    std::cout << "monkey failure: " << report.failure << "\n";
    return 3;
}

int runHeadless(app::CommandLine& line) {
    // Declared before the driver, so it is destroyed after it: the folder goes only once the
    // session using it is gone. When --data-dir was given the path stays empty and nothing is
    // removed.
    TemporaryFolder temporary;
    if (!line.dataDirGiven) {
        auto dir = app::makeTemporaryDataDir();
        if (!dir) {
            std::cerr << "kisshub: cannot make a temporary data folder; give one with --data-dir\n";
            return app::kExitCantCreate;
        }
        line.options.dataDir = temporary.path = *dir;
    }
    if (auto error = app::checkInputs(line, std::cerr)) {
        std::cerr << error->message << "\n";
        return error->exitCode;
    }
    line.options.headless = true;
    if (line.monkeySeed) return runMonkey(line);
    app::Driver driver(line.options, hubFactory(), std::cout);
    int code = 0;
    if (line.script == "-") {
        code = driver.run(std::cin, "stdin");
    } else if (!line.script.empty()) {
        std::ifstream in(line.script);
        code = driver.run(in, line.script);
    }
    if (!line.screenshot.empty()) {
        std::string error;
        if (!driver.execute("screenshot " + line.screenshot, error)) {
            std::cerr << "kisshub: " << error << "\n";
            // A failing script keeps its own code; 1 is returned only when the script itself ended
            // with 0.
            return code ? code : 1;
        }
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line;
    // These must be set before parsing, or they would overwrite what the user asked for.
    line.options.modulesDir = exeDir() / "modules";
    line.options.dataDir = userDataDir();
    line.options.warnings = &std::cerr;
    line.options.settingKeys = hub::hubSettingKeys();
    for (const auto& k : services::servicesSettingKeys()) line.options.settingKeys.push_back(k);
    if (auto error = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line)) {
        std::cerr << error->message << "\n";
        return error->exitCode;
    }
    if (line.help) {
        app::printUsage(std::cout);
        return 0;
    }
    if (line.version) {
        std::cout << kVersion << "\n";
        return 0;
    }
    if (line.trace) line.options.traceEcho = &std::cout;
    if (line.headless) return runHeadless(line);
    if (auto error = app::checkInputs(line, std::cerr)) {
        std::cerr << error->message << "\n";
        return error->exitCode;
    }
    return app::runWindow(line.options, hubFactory());
}
