/*
 * Turns the program's arguments into a CommandLine and checks that what they name can be used.
 * parseCommandLine() works on the text alone; checkInputs() then looks at the disk, and its checks
 * assume a line that parsed without error. Both return nothing on success and a CommandLineError,
 * an exit status with its message, when the run must not start, while unusable settings or stores
 * lead to a warning. makeTemporaryDataDir() can supply a data folder, which has to be in the
 * options before checkInputs() probes it.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/core/json_input.h"
#include "runtime/module/modules.h"

namespace app {

namespace {

// An option with a value must be listed here as well as in parseCommandLine(). Left out, its `=`
// form would be refused as taking no value, and its two-argument form would reach its branch with
// an empty value while the real one was read as the next option.
bool takesValue(const std::string& flag) {
    for (const char* f : {"--script", "--seed", "--data-dir", "--settings", "--screenshot", "--modules-dir", "--module",
                          "--monkey", "--events", "--monkey-log"})
        if (flag == f) return true;
    return false;
}

// The whole text must be digits: "", "+5", "-1" and " 5" fail at once, "12x" fails because parsing
// stops before the end, and 18446744073709551616 fails as out of range. A false result can still
// have changed `v`: "12x" leaves 12 in it.
bool wholeNumber(const std::string& text, uint64_t& v) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

CommandLineError usageError(std::string message) { return {kExitUsage, "kisshub: " + std::move(message)}; }

// Why the settings file cannot be used, or nothing when it reads as a JSON object.
std::optional<std::string> settingsProblem(const std::filesystem::path& file) {
    std::error_code ec;
    // With `ec` passed in, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::exists(file, ec)) return "does not exist";
    // Asked separately because opening a folder as a stream can succeed on Linux and fail only at
    // the first read.
    if (std::filesystem::is_directory(file, ec)) return "is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return "cannot be read";
    // The reason never quotes the text, which may hold a key.
    rt::Result<nlohmann::json> values = rt::parseJson(text.str());
    if (!values) return "is not valid JSON (" + values.error() + ")";
    if (!values->is_object()) return "is not a JSON object";
    return std::nullopt;
}

// Whether stores can be written in `dir`: the folder is made if needed and a probe file written and removed.
bool writableFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    // The result is ignored because the folder may already exist; the is_directory() test below
    // decides.
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) return false;
    auto probe = dir / ".kisshub-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // Two bytes would sit in the stream's buffer, so a full disk may show up only at the
        // flush. The enclosing block closes the file before it is removed.
        if (!out || !(out << "ok") || !out.flush()) return false;
    }
    std::filesystem::remove(probe, ec);
    return true;
}

}  // namespace

void printUsage(std::ostream& out) {
    out << "usage: kisshub [--module NAME] [--data-dir DIR] [--settings FILE] [--modules-dir DIR] [--seed N]\n"
           "               [--trace]\n"
           "       kisshub --headless [--script FILE|-] [--seed N] [--data-dir DIR] [--settings FILE]\n"
           "               [--module NAME] [--modules-dir DIR] [--trace] [--screenshot FILE]\n"
           "       kisshub --help | --version\n"
           "\n"
           "  --headless         run without a window on the virtual clock\n"
           "  --script FILE      driver commands, one a line (- reads standard input); see docs/driver.md\n"
           "  --seed N           seed of the run's random source (a whole number)\n"
           "  --data-dir DIR     where the local stores are kept (window: the XDG data folder, kisshub/;\n"
           "                     headless: a new temporary folder)\n"
           "  --settings FILE    settings over the built-in defaults; see docs/settings.md\n"
           "  --module NAME      run one game module alone, without the hub\n"
           "  --modules-dir DIR  where module files are found (default: modules/ beside the program)\n"
           "  --trace            print every trace line to standard output (see docs/trace.md)\n"
           "  --screenshot FILE  headless: after the script, write the stage as a PNG\n"
           "  --monkey SEED      headless: play random commands from SEED instead of a script (see tools/monkey)\n"
           "  --events N         how many commands the monkey plays (default 1000)\n"
           "  --monkey-log FILE  the monkey writes each command there as it plays it, a script that replays the run\n"
           "  --help, -h         this text\n"
           "  --version          the program's version\n"
           "\n"
           "Options take their value as the next argument or after '=' (--seed=7).\n";
}

// Options are applied from left to right, so a repeated one overrides the earlier value. On an
// error `out` keeps what the options before it set.
std::optional<CommandLineError> parseCommandLine(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        if (flag.starts_with("--")) {
            // Splits at the first '=' only: "--settings=a=b.json" gives the flag "--settings" and
            // the value "a=b.json".
            if (auto eq = flag.find('='); eq != std::string::npos) {
                inlineValue = flag.substr(eq + 1);
                flag.resize(eq);
            }
        }
        if (inlineValue && !takesValue(flag)) return usageError(flag + " takes no value");
        std::string value;
        if (takesValue(flag)) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // The next argument is taken as it stands, even when it begins with a dash;
                // `--script -` depends on that. Advancing `i` keeps the loop from reading it again
                // as an option.
                value = args[++i];
            } else {
                return usageError(flag + " needs a value");
            }
            // Refuses "--script=" and the like, because the checks after the loop take an empty
            // string to mean that the option was not given.
            if (value.empty()) return usageError(flag + " needs a value");
        }
        if (flag == "--help" || flag == "-h") {
            out.help = true;
        } else if (flag == "--version") {
            out.version = true;
        } else if (flag == "--headless") {
            out.headless = true;
        } else if (flag == "--trace") {
            out.trace = true;
        } else if (flag == "--script") {
            out.script = value;
        } else if (flag == "--seed") {
            if (!wholeNumber(value, out.options.seed))
                return usageError("--seed needs a whole number from 0 to 18446744073709551615, not " + value);
        } else if (flag == "--monkey") {
            uint64_t seed = 0;
            if (!wholeNumber(value, seed))
                return usageError("--monkey needs a seed, a whole number from 0 to 18446744073709551615, not " + value);
            // Kept as an optional because 0 is a valid seed and could not stand for "no monkey".
            out.monkeySeed = seed;
        } else if (flag == "--events") {
            if (!wholeNumber(value, out.monkeyEvents)) return usageError("--events needs a whole number, not " + value);
        } else if (flag == "--monkey-log") {
            out.monkeyLog = value;
        } else if (flag == "--data-dir") {
            out.options.dataDir = value;
            out.dataDirGiven = true;
        } else if (flag == "--settings") {
            out.options.settingsFile = value;
        } else if (flag == "--screenshot") {
            out.screenshot = value;
        } else if (flag == "--modules-dir") {
            out.options.modulesDir = value;
            out.modulesDirGiven = true;
        } else if (flag == "--module") {
            out.options.module = value;
        } else {
            return usageError("unknown option " + flag + " (kisshub --help lists them)");
        }
    }
    // Rules between options wait until the loop is done, so the order of the arguments does not
    // matter.
    if (out.monkeySeed && !out.script.empty()) return usageError("--monkey plays its own commands; it takes no --script");
    // 1000 repeats the default of CommandLine::monkeyEvents and has to change together with it;
    // another count is the sign that --events was given.
    if (!out.monkeySeed && (!out.monkeyLog.empty() || out.monkeyEvents != 1000))
        return usageError("--events and --monkey-log need --monkey");
    if (!out.headless) {
        if (out.monkeySeed) return usageError("--monkey needs --headless");
        if (!out.script.empty()) return usageError("--script needs --headless");
        if (!out.screenshot.empty()) return usageError("--screenshot needs --headless");
    }
    return std::nullopt;
}

std::optional<CommandLineError> checkInputs(const CommandLine& line, std::ostream& warn) {
    const SessionOptions& o = line.options;
    std::error_code ec;
    // A default modules folder is not checked for its own sake; it matters once a module is named,
    // and the file test below covers that.
    if (line.modulesDirGiven && !std::filesystem::is_directory(o.modulesDir, ec))
        return CommandLineError{kExitNoInput, "kisshub: modules folder " + o.modulesDir.string() + " does not exist"};
    if (!o.module.empty()) {
        // The name is checked before fileOf() turns it into a path, so a name with a slash or dots
        // is refused as a usage error and never looked up on disk.
        if (!rt::Modules::validName(o.module))
            return usageError("--module " + o.module + " is not a module name (letters, digits, _ and - only)");
        auto file = rt::Modules(o.modulesDir).fileOf(o.module);
        if (!std::filesystem::is_regular_file(file, ec))
            return CommandLineError{kExitNoInput, "kisshub: no module " + o.module + " (no file " + file.string() + ")"};
    }
    // "-" stands for standard input, so there is no file to try.
    if (!line.script.empty() && line.script != "-") {
        std::ifstream in(line.script);
        if (!in) return CommandLineError{kExitNoInput, "kisshub: cannot read script " + line.script};
    }
    if (!o.settingsFile.empty()) {
        if (auto problem = settingsProblem(o.settingsFile))
            warn << "kisshub: settings file " << o.settingsFile.string() << " " << *problem
                 << "; using the built-in settings\n";
    }
    // The probe creates the folder when it is missing, so this check can change the disk. It comes
    // after the fatal ones, and a run refused above leaves no new folder behind.
    if (!writableFolder(o.dataDir))
        warn << "kisshub: data folder " << o.dataDir.string()
             << " cannot be written; progress and settings made in this run will be lost\n";
    return std::nullopt;
}

std::optional<std::filesystem::path> makeTemporaryDataDir() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "kisshub-data-XXXXXX").string();
    // mkdtemp() creates the folder and writes its unique name over the six X's in `pattern`, which
    // is why it gets the string's own buffer and the path is built afterwards.
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace app
