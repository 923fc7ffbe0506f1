/*
 * Records achievement unlocks in a local store and passes them to the handler of the current
 * platform. init() chooses the handler, makes sure the stored record list exists and starts the
 * sign-in. unlock() marks the record whether or not the player is signed in, and a successful
 * sign-in sends the marked records to the handler. The stored list is therefore what links unlocks
 * made offline to the platform.
 */
#include "services/achievement/achievement_manager.h"

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"
#include "runtime/store/local_store.h"
#include "services/achievement/achievement_event.h"
#include "services/achievement/handlers/amazon_ach.h"
#include "services/achievement/handlers/android_ach.h"
#include "services/achievement/handlers/apple_ach.h"
#include "services/services_settings.h"

namespace services {

namespace {

using nlohmann::json;

// Indexed with six bits at a time. For the byte 5, the upper six bits give 1 and the lower two,
// shifted left by four, give 16, so base64Byte returns "BQ".
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The unpadded Base64 form of one byte: two characters.
std::string base64Byte(unsigned n) { return {kBase64[(n >> 2) & 63], kBase64[(n & 3) << 4]}; }

// The three id fields are named exactly like the platform strings init() accepts, which lets
// platformId() look an id up by platform_.
json toRecord(const AchievementEntry& e) {
    return {{"android", e.android}, {"ios", e.ios}, {"amazon", e.amazon}, {"unlock", e.unlock}, {"name", e.name}};
}

// A missing or non-boolean value counts as not unlocked.
bool marked(const json& record) {
    auto it = record.find("unlock");
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// The Android id is the configured prefix plus the row's position in kTable, encoded: the first
// row ends in "AA". Moving or inserting rows therefore changes the ids of the rows after them. An
// unknown key gives nullopt.
std::optional<AchievementEntry> AchievementManager::entry(std::string_view key, const rt::Settings& settings) {
    for (size_t n = 0; n < kTable.size(); ++n)
        if (kTable[n].key == key)
            return AchievementEntry{.android = settings.text(setting::kAchievementIdPrefix) + base64Byte(static_cast<unsigned>(n)),
                                    .name = std::string(kTable[n].title)};
    return std::nullopt;
}

// One manager per movie, created on first use and kept in the movie's state.
AchievementManager& AchievementManager::getInstance(rt::Movie& movie) {
    if (AchievementManager* made = movie.findState<AchievementManager>()) return *made;
    return movie.makeState<AchievementManager>(movie);
}

AchievementManager::AchievementManager(rt::Movie& movie) : EventTarget(movie) {}

AchievementManager::~AchievementManager() = default;

// Must run before unlock() can do anything. If a first call names an unknown platform, store_
// stays null, and later unlocks are only traced.
void AchievementManager::init(std::string_view platform) {
    platform_ = platform;
    if (platform == "android") achHandler_ = std::make_unique<AndroidACH>(movie());
    else if (platform == "ios") achHandler_ = std::make_unique<AppleACH>(movie());
    else if (platform == "amazon") achHandler_ = std::make_unique<AmazonACH>(movie());
    if (!achHandler_) {
        runtime().trace().write("services", "achievements unknown-platform name=" + rt::Trace::quote(platform));
        return;
    }
    store_ = &movie().store(kStoreName);
    json& data = store_->data();
    // A record list that is not a list (a damaged or foreign store) is written afresh, like a missing one.
    auto stored = data.find(kDataKey);
    // A list that is already there is left alone, so unlock marks from earlier runs survive.
    if (stored == data.end() || !stored->is_array()) {
        json list = json::array();
        // The dereference cannot hit an empty optional, because each key comes from the table
        // being searched.
        for (const Row& row : kTable) list.push_back(toRecord(*entry(row.key, runtime().platform().settings())));
        data[std::string(kDataKey)] = std::move(list);
        store_->flush();
    }
    // Listening starts before the handler does, so a result reported from inside its init() is not
    // missed.
    listenForSignIn();
    achHandler_->init();
}

// Looked up anew on each call and null until init() has opened the store. The pointer leads into
// the store's own data, so changes made through it are what flush() writes.
json* AchievementManager::records() {
    if (!store_) return nullptr;
    auto it = store_->data().find(kDataKey);
    return it != store_->data().end() && it->is_array() ? &*it : nullptr;
}

// Returns an empty string when the record has no text id for the current platform.
std::string AchievementManager::platformId(const json& record) const {
    auto it = record.find(platform_);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void AchievementManager::listenForSignIn() {
    using M = AchievementManager;
    achHandler_->addEventListener(AchievementEvent::ACH_INIT_SUCCESS, rt::Handler::bind<&M::onInitSuccess>(*this));
    achHandler_->addEventListener(AchievementEvent::ACH_INIT_FAIL, rt::Handler::bind<&M::onInitFail>(*this));
}

// Binds the same methods to the same object again, since removal has to match what
// listenForSignIn() added.
void AchievementManager::stopListeningForSignIn() {
    using M = AchievementManager;
    achHandler_->removeEventListener(AchievementEvent::ACH_INIT_SUCCESS, rt::Handler::bind<&M::onInitSuccess>(*this));
    achHandler_->removeEventListener(AchievementEvent::ACH_INIT_FAIL, rt::Handler::bind<&M::onInitFail>(*this));
}

// Stops listening first, so one sign-in is handled once. Listeners of the manager then hear of it,
// marked unlocks are sent, and a view requested before sign-in opens last.
void AchievementManager::onInitSuccess() {
    stopListeningForSignIn();
    AchievementEvent e(AchievementEvent::ACH_INIT_SUCCESS);
    dispatchEvent(e);
    checkOffline_Send();
    if (showAchievementAfterInit_) {
        // Cleared before the call, so the request is used up and a later sign-in does not open the
        // view again.
        showAchievementAfterInit_ = false;
        showAchievement();
    }
}

void AchievementManager::onInitFail() { stopListeningForSignIn(); }

// Either result ends both; the Android handler reports a failure under another name, so only a success ends them.
void AchievementManager::onUnlockResult() {
    rt::Handler self = rt::Handler::bind<&AchievementManager::onUnlockResult>(*this);
    achHandler_->removeEventListener(AchievementEvent::ACH_UNLOCK_SUCCESS, self);
    achHandler_->removeEventListener(AchievementEvent::ACH_UNLOCK_FAIL, self);
}

// Sends the unlock only when signed in and not yet marked, but marks and saves it in either case.
// An offline unlock thus waits in the store for checkOffline_Send(), and repeating a marked one
// does nothing.
void AchievementManager::unlock(const AchievementEntry& entry) {
    json* list = records();
    if (!list || !achHandler_) {
        runtime().trace().write("services", "unlock-before-init name=" + rt::Trace::quote(entry.name));
        return;
    }
    // Any platform other than android and ios takes the amazon id.
    std::string id = platform_ == "android" ? entry.android : platform_ == "ios" ? entry.ios : entry.amazon;
    json* record = nullptr;
    for (json& r : *list)
        if (r.is_object() && platformId(r) == id) {
            record = &r;
            break;
        }
    // Nothing stored to mark: sending it would unlock what the record list does not hold.
    if (!record) {
        runtime().trace().write("services", "unlock-no-record id=" + rt::Trace::quote(id));
        return;
    }
    // Read before the record is marked below; both the send and the save depend on the earlier
    // value.
    bool already = marked(*record);
    if (achHandler_->isSignedIn() && !already) {
        rt::Handler result = rt::Handler::bind<&AchievementManager::onUnlockResult>(*this);
        // Added before unlock() is called, because the handler may report its result before that
        // call returns.
        achHandler_->addEventListener(AchievementEvent::ACH_UNLOCK_SUCCESS, result);
        achHandler_->addEventListener(AchievementEvent::ACH_UNLOCK_FAIL, result);
        achHandler_->unlock(id);
    }
    if (!already) {
        (*record)["unlock"] = true;
        store_->flush();
    }
}

// Sends every marked record, not just those made offline: the store keeps no note of what the
// platform has already received.
void AchievementManager::checkOffline_Send() {
    json* list = records();
    if (!list || !achHandler_) return;
    std::vector<std::string> ids;  // collected first: a handler may report back inside unlock
    for (const json& r : *list)
        if (r.is_object() && marked(r)) ids.push_back(platformId(r));
    for (const std::string& id : ids) achHandler_->unlock(id);
}

// When signed out, this only starts a sign-in and leaves the flag for onInitSuccess(), which calls
// back here once the sign-in succeeds.
void AchievementManager::showAchievement() {
    if (!achHandler_) return;
    if (achHandler_->isSignedIn()) {
        achHandler_->showAchievement();
        return;
    }
    // The flag and the listeners are in place before signIn(), in case the handler answers at
    // once.
    showAchievementAfterInit_ = true;
    listenForSignIn();
    achHandler_->signIn();
}

}  // namespace services
