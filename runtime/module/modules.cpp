/*
 * Turns a module name into the entry point of its shared library, and keeps the loaders whose
 * builds are put off. An opened library is remembered by name, so a later folder change affects
 * only names not opened yet. Waiting loaders are held through Ref and checked again on release,
 * since one may be gone or no longer loading by then.
 */
#include "runtime/module/modules.h"

#include <dlfcn.h>

#include <algorithm>

#include "runtime/module/loader.h"

namespace rt {

bool Modules::validName(const std::string& name) {
    // The parameter is unsigned char because isalnum is undefined for the negative values a plain
    // char can hold.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

Modules::~Modules() = default;  // libraries stay mapped: code of a module may still be referenced at exit

std::filesystem::path Modules::fileOf(const std::string& name) const { return folder_ / (name + ".so"); }

Result<ModuleEntry> Modules::entry(const std::string& name) {
    if (!validName(name)) return fail("not a module name");
    void* lib = nullptr;
    if (auto it = libraries_.find(name); it != libraries_.end()) {
        lib = it->second;
    } else {
        auto file = fileOf(name);
        std::error_code ec;
        // A failure is not remembered, so a file added later is found by the next call.
        if (!std::filesystem::is_regular_file(file, ec)) return fail("no module file " + file.string());
        // Never unmapped: a module loaded again runs the same code with fresh state in a new movie.
        lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!lib) {
            const char* why = dlerror();
            return fail(why ? why : "cannot open module");
        }
        libraries_[name] = lib;
    }
    void* sym = dlsym(lib, kModuleEntryName);
    if (!sym) return fail("no entry point in module " + name);
    return reinterpret_cast<ModuleEntry>(sym);
}

void Modules::wait(Loader& loader) { waiting_.emplace_back(&loader); }

int Modules::release() {
    // Taken out first: a loader that starts waiting during finish() joins a fresh list for the
    // next release and cannot disturb this loop.
    auto now = std::move(waiting_);
    waiting_.clear();
    int n = 0;
    for (auto& ref : now)
        if (Loader* l = ref.get(); l && l->state() == Loader::State::Loading) {
            l->finish();
            ++n;
        }
    return n;
}

size_t Modules::waiting() const {
    return static_cast<size_t>(std::count_if(waiting_.begin(), waiting_.end(), [](const Ref<Loader>& r) {
        return r && r->state() == Loader::State::Loading;
    }));
}

}  // namespace rt
