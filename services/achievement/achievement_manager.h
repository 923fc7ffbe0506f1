#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/events/event_target.h"
#include "services/achievement/handlers/ach_handler.h"

namespace rt {
class LocalStore;
class Settings;
}  // namespace rt

namespace services {

/// One achievement as the table gives it and the store "achievements" keeps it.
struct AchievementEntry {
    std::string android, ios, amazon;  // the platform ids; this build has Android ids only
    bool unlock = false;
    std::string name;  // the title, kept with the record and shown nowhere
};

/// Records the achievements that modules earn on this device and unlocks them with the platform's
/// game service: a key earned while signed in is sent at once, every marked record after each
/// sign-in that the manager asked for. One per hub movie.
class AchievementManager : public rt::EventTarget {
public:
    static constexpr int kTotal = 24;
    static constexpr std::string_view kStoreName = "achievements";
    static constexpr std::string_view kDataKey = "_achievementData";
    struct Row {
        std::string_view key, title;
    };
    /// ACH_0 to ACH_23; each entry's Android id is the shared prefix of the settings and two
    /// characters, the unpadded Base64 form of the byte n.
    static constexpr std::array<Row, kTotal> kTable = {{
        {"ACH_0", "Love at First Sight"}, {"ACH_1", "Perfect Match"},    {"ACH_2", "Four is More"},
        {"ACH_3", "Lucky Lips"},          {"ACH_4", "Easy Sneaky"},      {"ACH_5", "Heart Breaker"},
        {"ACH_6", "Sly Vixen"},           {"ACH_7", "Passport to Kiss"}, {"ACH_8", "Paris Passions"},
        {"ACH_9", "Cairo Cuddles"},       {"ACH_10", "London Love"},     {"ACH_11", "NY Naughtiness"},
        {"ACH_12", "Sydney Sensation"},   {"ACH_13", "Perky Queen"},     {"ACH_14", "Charms Duel"},
        {"ACH_15", "Miss Popular"},       {"ACH_16", "First Loves"},     {"ACH_17", "Super Love Story"},
        {"ACH_18", "Gal Power"},          {"ACH_19", "Three's Trouble"}, {"ACH_20", "Super First Kiss"},
        {"ACH_21", "Romance a la Carte"}, {"ACH_22", "Table for Two"},   {"ACH_23", "Foodie Love"},
    }};
    /// The table entry that an achievement key names; none for any other text.
    static std::optional<AchievementEntry> entry(std::string_view key, const rt::Settings& settings);

    /// The hub movie's manager, made on first use.
    static AchievementManager& getInstance(rt::Movie& movie);

    explicit AchievementManager(rt::Movie& movie);
    ~AchievementManager() override;

    /// "android", "ios" or "amazon": makes that handler, opens the store (writing the table on
    /// the first run) and starts the handler, which signs in.
    void init(std::string_view platform);
    /// Sends the entry when signed in and not yet marked; marks it in any case.
    void unlock(const AchievementEntry& entry);
    /// The achievements screen; while signed out, a sign-in first and the screen after it succeeds.
    void showAchievement();
    /// Sends every marked record, in store order.
    void checkOffline_Send();  // NOLINT: design name

    [[nodiscard]] ACHHandler* handler() const { return achHandler_.get(); }

private:
    void onInitSuccess();
    void onInitFail();
    void onUnlockResult();
    void listenForSignIn();
    void stopListeningForSignIn();
    nlohmann::json* records();
    [[nodiscard]] std::string platformId(const nlohmann::json& record) const;

    std::string platform_;
    std::unique_ptr<ACHHandler> achHandler_;
    bool showAchievementAfterInit_ = false;
    rt::LocalStore* store_ = nullptr;  // the movie's store, which outlives its manager
};

}  // namespace services
