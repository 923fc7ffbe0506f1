#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A broken promise found by a target (beyond a crash, which the sanitizers report).
struct Finding : std::logic_error {
    using std::logic_error::logic_error;
};

struct Target {
    std::string name;
    std::function<void(std::string_view input)> run;  // throws Finding on a broken promise
    std::vector<std::string> dictionary;             // tokens the mutator splices in
};

/// Every target; `work` is a folder a target may write files in.
std::vector<Target> targets(const std::filesystem::path& work);

}  // namespace fuzz
