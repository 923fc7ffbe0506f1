#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"

namespace app {

/// Runs the app headless from a script: one command a line, on the virtual clock. Dumps go to
/// `out`; with the trace echo on, every trace line too. A line that fails stops the script.
class Driver {
public:
    Driver(SessionOptions options, HubFactory hub, std::ostream& out);
    ~Driver();

    /// Runs every line; returns the exit code (0, or 2 after a script error).
    int run(std::istream& script, const std::string& scriptName);
    /// One command; false with a message when it fails.
    bool execute(const std::string& line, std::string& error);

    Session& session() { return *session_; }

private:
    using Command = std::function<bool(const std::string& args, std::string& error)>;
    void addCommands();
    void addDumps();
    void addServiceCommands();
    void add(std::string name, Command c) { commands_[std::move(name)] = std::move(c); }
    void restart();
    rt::DisplayObject* resolve(const std::string& path, std::string& error);
    bool pointAt(const std::string& args, rt::Point& at, std::string& error);
    void print(const std::string& line);
    void printDump(const std::string& line);

    SessionOptions options_;
    HubFactory hub_;
    std::ostream& out_;
    std::unique_ptr<Session> session_;
    std::vector<std::string> earlierTrace_;  // lines of sessions before a restart, for expect
    std::map<std::string, Command> commands_;
    bool holdLoads_ = false;  // kept across restarts, so a script can hold the first load of a new run
};

}  // namespace app
