#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/driver.h"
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
           "  --screenshot FILE  after the script, write the stage as a PNG\n";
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

}  // namespace

int main(int argc, char** argv) {
    app::SessionOptions options;
    options.modulesDir = exeDir() / "modules";
    options.dataDir = userDataDir();
    options.warnings = &std::cerr;
    bool headless = false, trace = false;
    std::string script, screenshot;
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
            std::string v = value("--seed");
            char* end = nullptr;
            options.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end) {
                std::cerr << "kisshub: --seed needs a whole number\n";
                return 64;
            }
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
