#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/core/result.h"
#include "runtime/module/module_entry.h"

namespace rt {

class Loader;

/// Module files on disk: where they are, their opened libraries, and held loads for the driver.
class Modules {
public:
    explicit Modules(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~Modules();

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path f) { folder_ = std::move(f); }
    [[nodiscard]] std::filesystem::path fileOf(const std::string& name) const;
    /// Letters, digits, '_' and '-' only, so a name never leaves the folder.
    [[nodiscard]] static bool validName(const std::string& name);
    /// The module's entry point; libraries stay mapped for the life of the process.
    Result<ModuleEntry> entry(const std::string& name);

    /// While held, loads wait until release().
    void hold(bool on) { hold_ = on; }
    [[nodiscard]] bool held() const { return hold_; }
    void wait(Loader& loader);
    /// Completes every waiting load; returns how many there were.
    int release();
    [[nodiscard]] size_t waiting() const;

private:
    std::filesystem::path folder_;
    std::map<std::string, void*> libraries_;
    std::vector<Ref<Loader>> waiting_;
    bool hold_ = false;
};

}  // namespace rt
