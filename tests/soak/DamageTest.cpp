/*
 * Damages one file of a well-used profile at a time and checks that the game still starts, can be
 * toured and leaves the other saves as they were. `SoundFiles` plays once to produce a complete
 * set of files, which stays in memory as the reference. For each turn `Damaged` makes a spoilt
 * text, `Restore` puts the whole set back, the spoilt text replaces its victim, and the game is
 * launched and toured. All random choices come from the seed, which the failure message names
 * together with the start of the damaged text.
 */
#include "persistence/CloudSaveSystem.h"
#include "soak/SoakTest.h"

namespace Brindlecove::Testing {
namespace {

using nlohmann::json;

// The order matters: the test computes the kind of harm from a number, and `Count` must stay last.
enum class Harm { Empty, Huge, CutShort, Negative, Nested, WrongTypes, Unknown, Count };

/// What each number and each text may become.
struct Replacements {
    json numbers, texts;
};

// Called only for the kinds that change single values; the default serves `WrongTypes`. There a
// number never becomes an empty array and a text never an empty object.
Replacements ReplacementsFor(Harm harm) {
    switch (harm) {
        case Harm::Negative: return {{-1, -7, INT_MIN, -1e300}, {"-1", "-9223372036854775808", "0001-01-01T00:00:00"}};
        case Harm::Huge:
            return {{INT_MAX, INT_MAX - 1, 1e18, 1e300},
                    {"9223372036854775807", "9999-12-31T23:59:59", std::string(20'000, '9')}};
        case Harm::Unknown:
            return {{0, 8, 77, 2.5}, {"", "None", "Unicorn", "../{}%s<color=", "2027-02-31T25:61:00", "\u732B"}};
        default:
            const json shapes{nullptr, true, json::array({1, "2"}), json::object(), json::array()};
            return {{"seven", shapes[0], shapes[1], shapes[2], shapes[3]}, {7, shapes[0], shapes[1], shapes[4]}};
    }
}

/// Spoils about half of the values. Spoiling them all would hide most behind an unknown name or key.
void Spoil(json& value, Harm harm, std::mt19937& generator) {
    // Anything that is not a text, true, false and null included, is given a replacement from the
    // numbers.
    if (!value.is_structured()) {
        const Replacements replacements = ReplacementsFor(harm);
        const json& choices = value.is_string() ? replacements.texts : replacements.numbers;
        if (generator() % 2) value = choices[generator() % choices.size()];
        return;
    }
    for (json& member : value) {
        Spoil(member, harm, generator);
        // Wraps about a quarter of the containers in one of the other kind: [1, 2] becomes
        // {"list": [1, 2]}, and an object becomes an array that holds it. The members are spoilt
        // first, so a shape just put in place of a value can be wrapped too.
        if (harm == Harm::WrongTypes && member.is_structured() && generator() % 4 == 0)
            member = member.is_array() ? json{{"list", member}} : json::array({member});
    }
    // Added after the loop, so the additions themselves are not spoilt. An array [a, b] grows to
    // [a, b, a, a, a], which gives it duplicates and more entries than expected.
    if (harm != Harm::Unknown) return;
    if (value.is_object()) value["Unheard"] = "of";
    if (value.is_array() && !value.empty()) value.insert(value.end(), 3, json(value.front()));
}

std::string Damaged(const std::string& text, Harm harm, std::mt19937& generator) {
    constexpr int kDepth = 200'000;
    if (harm == Harm::Empty) return "";
    // Keeps at least one character and drops at least one: ten characters leave one to nine. The
    // text must have two or more, or the remainder has no valid divisor.
    if (harm == Harm::CutShort) return text.substr(0, 1 + generator() % (text.size() - 1));
    // Takes off the opening brace and puts a new one with a very deep member before the rest, so
    // {"A":1} becomes {"Deep":[[...]],"A":1}. The text has to be an object.
    if (harm == Harm::Nested)
        return "{\"Deep\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "," + text.substr(1);
    json document = json::parse(text);
    Spoil(document, harm, generator);
    return document.dump();
}

struct Victim {
    const char* name;
    /// Where its file is in the data folder, or how that path begins.
    const char* path;
};

// The position in this list is the test's parameter and also picks the kinds of harm in the short
// form, so moving an entry changes what it is tested with.
constexpr Victim kVictims[] = {{"Buddies", "Saves/BuddyData/"},
                               {"Run", "Saves/BuddyGameplayData/"},
                               {"Purse", "Saves/CurrencyData/"},
                               {"General", "Saves/GeneralData/"},
                               {"Guardian", "Saves/GuardianPlayerData/"},
                               {"Hero", "Saves/HeroData/"},
                               {"Shop", "Saves/ShopData/"},
                               {"Preferences", "preferences.json"},
                               {"Cloud", "cloud/wanderer.json"},
                               {"RemoteConfig", "cloud/remote-config.json"}};

class DamageTest : public SoakTest, public testing::WithParamInterface<int> {
protected:
    /// Every file of a player who has been everywhere.
    Files SoundFiles() {
        Enrich(profile, 10);
        // Written so that these entries exist and can be damaged; a preference that is absent
        // would never be tested.
        for (const char* key :
             {"Shop_LastClaimDay", "Shop_Energy_FreeClaimUsed", "Shop_Energy_AdCountLeft", "Shop_Gem_AdCountLeft",
              "AdManager_Interstitial_Counter", "EquipmentBundleTier", "MegaBundleTier", "UI_SpeedUpLeftSec"})
            profile.SetPreference(key, 1);
        for (const char* key : {"EquipBundleValidDate", "MegaBundleLastPurchase", "CoinAdLastPress"})
            profile.SetPreference(key, "1800000000");
        // The list of versions is stored as a text inside the document, so it is turned into text
        // twice, and `Spoil` sees it as one single text.
        const json versions{{"versions", json::array({{{"platform", "android"}, {"buildName", "0.9.0"}}})}};
        profile.Write("cloud/remote-config.json", json{{"version_update", versions.dump()}}.dump());
        Launch();
        Tour();
        Quit();

        Files files = Saves();
        for (const char* name : {"preferences.json", "cloud/wanderer.json", "cloud/remote-config.json"})
            files[name] = profile.Read(name);
        return files;
    }

    void Restore(const Files& files) const {
        // Removes the whole folder first, so files that the last turn added do not linger into the
        // next.
        std::filesystem::remove_all(profile / "Saves");
        for (const auto& [name, text] : files) profile.Write(name, text);
    }

    void Tour() {
        // A party whose evolutions were lost is offered them again.
        while (IsReachable("Evo.Option1")) Tap("Evo.Option1");
        for (const char* tab : {"Tab.Shop", "Tab.Hero", "Tab.Buddy", "Tab.Boss", "Tab.Battle"}) Tap(tab, 0.3f);
        FindTheWayToARun();
    }

    /// The damage may also come in by the player's own choice. A copy that cannot be read at all is only replaced.
    void AdoptTheCloudCopy() {
        // Launches again, since the choice is offered only when the two copies are found to be in
        // conflict. Without a conflict there is nothing to adopt.
        Launch();
        const auto& cloud = Persistence::CloudSaveSystem::Instance();
        if (cloud.GetSyncStatus() != Persistence::SyncStatus::Conflict) return;
        const char* side = cloud.IsCloudDamaged() ? "Conflict.Local" : "Conflict.Cloud";
        for (const char* control : {"Settings.Open", "Settings.Sync", side}) Tap(control, 1);
        WaitForLobby();
        Tour();
    }

    /// The long form goes on to use whatever was read. A balance may well have been read below zero.
    void PlayOn() {
        ExpectOfflineErrors();
        Monkey monkey(seed);
        for (int action = 0; action < 100; ++action) monkey.Act(*driver);
    }
};

TEST_P(DamageTest, TheGameStillPlaysAndTheOtherRecordsAreUntouched) {
    const Files sound = SoundFiles();
    // Finds the first file whose name is not before the given path: for a folder this is its first
    // file, for a full path the file itself. Both names refer into `sound`, which must outlive
    // them.
    const auto& [victim, text] = *sound.lower_bound(kVictims[GetParam()].path);
    const auto startTime = options.platform.startTime;
    std::mt19937 generator(seed);

    // The short form gives each file two kinds of harm, and each kind to some file.
    constexpr int kHarms = static_cast<int>(Harm::Count);
    for (int turn = 0; turn < (IsLongForm() ? kHarms : 2); ++turn) {
        // In the short form entry 0 gets `Empty` and `Huge`, entry 1 `CutShort` and `Negative`,
        // and entry 3 `Unknown` and then `Empty` again, as 7 wraps round to 0. The long form gives
        // every entry all seven.
        const std::string damaged = Damaged(text, static_cast<Harm>((2 * GetParam() + turn) % kHarms), generator);
        SCOPED_TRACE(fmt::format("BRINDLECOVE_SEED={}, {}: {:.1500}", seed, victim, damaged));
        Restore(sound);
        profile.Write(victim, damaged);
        // Every turn begins at the same moment, however far the last one moved the clock.
        options.platform.startTime = startTime;

        ASSERT_NO_THROW(Launch(); Tour());
        // Compared before the cloud copy is adopted or play goes on, since both may rightly change
        // the saves. Files outside the folder of saves are not compared.
        for (const auto& [name, before] : sound) {
            if (name == victim || !name.starts_with("Saves")) continue;
            EXPECT_EQ(profile.Read(name), before) << name;
        }
        if (victim == "cloud/wanderer.json") AdoptTheCloudCopy();
        if (IsLongForm()) PlayOn();
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamageTest, testing::Range<int>(0, std::size(kVictims)),
                         [](const auto& info) { return kVictims[info.param].name; });

}  // namespace
}  // namespace Brindlecove::Testing
