#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/session.h"

namespace app {

/// What the user asked for on the command line.
struct CommandLine {
    SessionOptions options;
    bool headless = false;
    bool trace = false;
    bool help = false;
    bool version = false;
    bool dataDirGiven = false;
    bool modulesDirGiven = false;
    std::string script;
    std::string screenshot;
    std::optional<uint64_t> monkeySeed;  // --monkey: random commands from this seed instead of a script
    uint64_t monkeyEvents = 1000;
    std::string monkeyLog;
};

/// A run that cannot do what was asked: the message for standard error and the exit status.
struct CommandLineError {
    int exitCode;
    std::string message;
};

inline constexpr int kExitUsage = 64;    // a bad option or value
inline constexpr int kExitNoInput = 66;  // a named file that is not there or not readable
inline constexpr int kExitCantCreate = 73;

void printUsage(std::ostream& out);

/// Reads `--opt value` and `--opt=value` forms over the defaults already in `out`.
[[nodiscard]] std::optional<CommandLineError> parseCommandLine(const std::vector<std::string>& args, CommandLine& out);

/// Checks what the options name before a run starts: a fatal error, or warnings written to `warn`.
[[nodiscard]] std::optional<CommandLineError> checkInputs(const CommandLine& line, std::ostream& warn);

/// A new empty folder for the stores of a headless run that named none, so a script never touches the player's saves.
[[nodiscard]] std::optional<std::filesystem::path> makeTemporaryDataDir();

}  // namespace app
