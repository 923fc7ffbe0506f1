/*
 * Keeps named JSON objects on disk, one file per store, in a folder per movie. StoreSet opens each
 * store once and hands out the same one afterwards. A LocalStore loads its file on construction,
 * lets callers edit the data in memory, and compares it with the copy last read or written to know
 * whether it is dirty. Both flush() and writeIfDirty() go through write(), which replaces the
 * whole file by way of a temporary one. Failures are traced and do not throw from the file calls
 * used here.
 */
#include "runtime/store/local_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/core/json_input.h"
#include "runtime/core/result.h"
#include "runtime/core/trace.h"

namespace rt {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kChannel = "store";
constexpr JsonLimits kStoreLimits{.maxDepth = 64, .maxBytes = 16 * 1024 * 1024};

std::string subject(const std::string& movie, const std::string& name) {
    return "movie=" + Trace::quote(movie) + " name=" + Trace::quote(name);
}

std::string lastError() { return std::error_code(errno, std::generic_category()).message(); }

// Absent and unreadable are both "nothing there" to a reader; the caller tells them apart.
std::optional<std::string> readText(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
    // A read that stopped before the end of the file counts as unreadable, so a cut-off text is
    // not mistaken for damaged JSON.
    if (in.bad() || !in.eof()) return std::nullopt;
    return text;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write() may take only part of the text or be interrupted by a signal; the loop goes on
        // with whatever is left.
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A crash at any point leaves either the old file or the new one, never a mix.
std::optional<Error> replaceFile(const fs::path& file, std::string_view text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return Error{ec.message()};
    // The temporary file sits in the same folder, because rename() replaces a file atomically only
    // within one file system.
    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Error{lastError()};
    // The data is synced before the rename; otherwise a crash could leave the new name on a file
    // whose content never reached the disk.
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // errno is read at once, since close() and unlink() below may overwrite it.
    std::string error = written ? "" : lastError();
    // A failing close() is reported only when nothing failed before it, so the first error is the
    // one returned.
    if (::close(fd) != 0 && written) {
        written = false;
        error = lastError();
    }
    if (written && ::rename(temp.c_str(), file.c_str()) != 0) {
        written = false;
        error = lastError();
    }
    if (!written) {
        ::unlink(temp.c_str());
        return Error{error};
    }
    // Makes the rename itself durable; a folder that cannot be synced still holds the new file.
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path file, std::string movie, std::string name, Trace& trace)
    : file_(std::move(file)), movie_(std::move(movie)), name_(std::move(name)), trace_(trace) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::optional<std::string> text = readText(file_);
    if (!text) {
        trace_.write(kChannel, "read-failed " + subject(movie_, name_) + " error=" + Trace::quote("not readable"));
        return;
    }
    // Nesting deeper than any store needs, or a file too large to be one, is damage like broken JSON.
    rt::Result<json> read = parseJson(*text, kStoreLimits);
    // A failed parse becomes a null value, so broken JSON and valid JSON that is not an object,
    // such as a list, take the same path to moveAside().
    json parsed = read ? std::move(read.value()) : json();
    if (parsed.is_object()) {
        // Both copies start equal, so a freshly loaded store is not dirty.
        data_ = parsed;
        written_ = std::move(parsed);
        return;
    }
    moveAside();
}

void LocalStore::moveAside() {
    std::error_code ec;
    fs::path aside;
    int n = 0;
    // Takes the first free number, so earlier damaged copies are kept: ".damaged-1", then
    // ".damaged-2". An error from exists() ends the loop and skips the rename.
    do {
        aside = file_;
        aside += ".damaged-" + std::to_string(++n);
    } while (fs::exists(aside, ec));
    if (!ec) fs::rename(file_, aside, ec);
    if (ec) {
        trace_.write(kChannel, "damaged " + subject(movie_, name_) + " error=" + Trace::quote(ec.message()));
        return;
    }
    trace_.write(kChannel, "damaged " + subject(movie_, name_) + " moved=" + Trace::quote(aside.filename().string()));
}

bool LocalStore::flush() {
    // The trace shows the number this flush will have; a failed one is not counted, so the next
    // attempt uses the same number.
    if (!write("flush=" + std::to_string(flushes_ + 1))) return false;
    ++flushes_;
    return true;
}

void LocalStore::writeIfDirty(std::string_view reason) {
    if (dirty()) write("reason=" + Trace::quote(reason));
}

json LocalStore::onDisk() const {
    std::optional<std::string> text = readText(file_);
    if (!text) return nullptr;
    rt::Result<json> parsed = parseJson(*text, kStoreLimits);
    return parsed ? std::move(parsed.value()) : json(nullptr);
}

bool LocalStore::write(std::string_view tail) {
    std::optional<Error> error;
    // data() gives callers a mutable reference, so they may have replaced the object with another
    // kind of value. Writing that would make the next load treat the file as damaged.
    if (!data_.is_object()) {
        error = Error{"data is not an object"};
    } else {
        // Text that is not UTF-8 is written with U+FFFD in its place, so content never stops a write.
        error = replaceFile(file_, data_.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    }
    if (error) {
        trace_.write(kChannel, "write-failed " + subject(movie_, name_) + " error=" + Trace::quote(error->message));
        trace_.warnOnce("store " + file_.string(), "cannot write " + file_.string() + " (" + error->message +
                                                         "); the last saved copy is kept");
        return false;
    }
    // Updated only after a successful write, so a store that failed to write stays dirty and
    // writeIfDirty() tries it again.
    written_ = data_;
    trace_.write(kChannel, "write " + subject(movie_, name_) + " " + std::string(tail));
    return true;
}

// dir_ is declared before movie_, so the name is encoded before it is moved from.
StoreSet::StoreSet(std::filesystem::path dataDir, std::string movie, Trace& trace)
    : dir_(std::move(dataDir) / encode(movie)), movie_(std::move(movie)), trace_(trace) {}

LocalStore& StoreSet::open(std::string_view name) {
    if (LocalStore* store = find(name)) return *store;
    // Held by pointer, so a reference returned earlier stays valid as more stores are opened.
    auto store = std::make_unique<LocalStore>(dir_ / (encode(name) + ".json"), movie_, std::string(name), trace_);
    return *stores_.emplace(std::string(name), std::move(store)).first->second;
}

LocalStore* StoreSet::find(std::string_view name) {
    auto it = stores_.find(name);
    return it == stores_.end() ? nullptr : it->second.get();
}

void StoreSet::writeDirty(std::string_view reason) {
    for (auto& [name, store] : stores_) store->writeIfDirty(reason);
}

// Letters, digits, "_" and "-" stay and every other byte becomes "%" and two hex digits: "a/b"
// gives "a%2Fb". Since "%" is escaped as well, two different names never encode alike, and escaped
// dots and slashes keep a name from leading to another folder.
std::string StoreSet::encode(std::string_view name) {
    // "%" alone never comes out of a non-empty name, since every escape has two hex digits.
    if (name.empty()) return "%";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace rt
