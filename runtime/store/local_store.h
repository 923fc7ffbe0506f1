#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

class Trace;

/// A named key-value store kept as one JSON file. Code edits data() in place; flush() writes at
/// once and atomically; writeIfDirty() writes what differs from the file (unload, deactivation,
/// exit). A damaged file is moved aside, traced, and the store opens empty.
class LocalStore {
public:
    LocalStore(std::filesystem::path file, std::string movie, std::string name, Trace& trace);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Always a JSON object.
    nlohmann::json& data() { return data_; }
    [[nodiscard]] const nlohmann::json& data() const { return data_; }
    /// Writes now; false (traced) when the file could not be written, which leaves the old file.
    bool flush();
    [[nodiscard]] int flushCount() const { return flushes_; }
    [[nodiscard]] bool dirty() const { return data_ != written_; }
    void writeIfDirty(std::string_view reason = "dirty");
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    /// What the file holds now (null when absent or unreadable), for dumps.
    [[nodiscard]] nlohmann::json onDisk() const;

private:
    bool write(std::string_view tail);  // tail ends the trace line
    void moveAside();

    std::filesystem::path file_;
    std::string movie_, name_;
    Trace& trace_;
    nlohmann::json data_ = nlohmann::json::object();
    nlohmann::json written_ = nlohmann::json::object();
    int flushes_ = 0;
};

/// The stores of one movie, under <data dir>/<movie>/; a store name is scoped to its movie.
class StoreSet {
public:
    StoreSet(std::filesystem::path dataDir, std::string movie, Trace& trace);
    LocalStore& open(std::string_view name);
    [[nodiscard]] LocalStore* find(std::string_view name);
    void writeDirty(std::string_view reason = "dirty");
    /// A file-name-safe form of a store or movie name.
    static std::string encode(std::string_view name);

private:
    std::filesystem::path dir_;
    std::string movie_;
    Trace& trace_;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> stores_;
};

}  // namespace rt
