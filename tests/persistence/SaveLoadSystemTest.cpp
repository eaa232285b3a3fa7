/*
 * Checks how records travel between memory and the files under a scratch folder, with disks that
 * are full, slow or unreadable. Plain saves may reach the disk later, beside the frames, so most
 * tests settle the store before they read a file. Saves made inside a SaveUnit are held until the
 * outermost unit ends and then written together, by way of a file of unfinished work that the next
 * start picks up. Failed writes are retried as frames run.
 */
#include "persistence/SaveLoadSystem.h"

#include <nlohmann/json.hpp>

#include "data/GuardianPlayerData.h"
#include "data/HeroData.h"
#include "persistence/FileDataService.h"
#include "support/Hazards.h"
#include "support/Launch.h"
#include "support/Process.h"
#include "support/ScratchFolder.h"
#include "support/WorldTest.h"

namespace Brindlecove::Persistence {
namespace {

using namespace Testing;
using Data::GuardianPlayerData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The path is made of the record's type and its id, relative to the data folder.
const std::string kFile = "Saves/GuardianPlayerData/Mine.json";

class SaveLoadSystemTest : public testing::Test {
protected:
    /// As a hit on a guardian saves it, and then waits until that has reached the disk.
    void SaveDamage(int damage) {
        // A fresh record each time, so beatenCount is back at 0 and only the damage differs
        // between two calls.
        GuardianPlayerData record("Mine");
        record.damageProgress = damage;
        store.Save(record);
        store.Settle();
    }

    // The log is caught before the launch starts, and the folder exists before the launch takes
    // its path. The store is fetched last, once the launch is up.
    LogCapture log;
    ScratchFolder data;
    Launch launch{{.dataDir = data.Path()}};
    SaveLoadSystem& store = SaveLoadSystem::Instance();
};

TEST_F(SaveLoadSystemTest, SavesLoadsAndDeletesARecord) {
    EXPECT_FALSE(store.Exists<GuardianPlayerData>("Mine"));
    // A missing record is an ordinary answer for TryLoad and an error for Load. Neither logs a
    // warning, as the last line of this test confirms.
    EXPECT_FALSE(store.TryLoad<GuardianPlayerData>("Mine"));
    EXPECT_THAT([&] { store.Load<GuardianPlayerData>("Mine"); },
                ThrowsMessage<std::runtime_error>("Save file not found: " + (data / kFile).string()));

    SaveDamage(1);
    SaveDamage(2);
    EXPECT_EQ(data.Read(kFile), R"({"_id":"Mine","beatenCount":0,"damageProgress":2})");
    EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 2);

    store.Delete<GuardianPlayerData>("Mine");
    EXPECT_FALSE(store.Exists<GuardianPlayerData>("Mine"));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SaveLoadSystemTest, TheIdInAFileNeverDecidesAPath) {
    // Followed from the record's folder, this id would lead two levels up, to escaped.json in the
    // data folder itself. The id that was asked for must win, in the path and in the text written
    // back.
    data.Write(kFile, R"({"_id":"../../escaped","damageProgress":5})");
    store.Save(store.Load<GuardianPlayerData>("Mine"));
    store.Settle();
    EXPECT_THAT(data.Read(kFile), HasSubstr(R"("_id":"Mine")"));
    EXPECT_FALSE(std::filesystem::exists(data / "escaped.json"));
}

TEST_F(SaveLoadSystemTest, FailedWritesAreReportedOnceAndLeaveTheOldSave) {
    SaveDamage(1);
    {
        const FullDisk full;
        // Both writes fail, but a single warning is expected. The old file must survive whole, so
        // the record still loads as 1.
        SaveDamage(2);
        SaveDamage(3);
    }
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 1);

    SaveDamage(4);
    EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 4);
}

TEST_F(SaveLoadSystemTest, AGuardiansWoundsGoToTheDiskBesideTheFramesAndNeverOvertakeItsDefeat) {
    SaveDamage(1);
    GuardianPlayerData guardian("Mine");
    {
        // The first open in this folder hangs for 2 seconds. Saving must return all the same and
        // leave the newest state waiting.
        const SlowFirstOpen slow((data / kFile).parent_path(), std::chrono::seconds(2));
        for (const int damage : {2, 3, 4}) {
            guardian.damageProgress = damage;
            store.Save(guardian);
        }
        // Only once the write is known to be stuck does the old 1 in the file prove that the hits
        // did not wait.
        ASSERT_TRUE(Eventually([&] { return slow.Held(); }, std::chrono::seconds(10)));
        EXPECT_THAT(data.Read(kFile), HasSubstr(R"("damageProgress":1)")) << "A hit waited for the disk";
        // The frames carry the newest wounds to the disk as soon as it answers.
        EXPECT_TRUE(Eventually([&] {
            launch.RunFrames();
            return data.Read(kFile).find(R"("damageProgress":4)") != std::string::npos;
        }));
    }

    // The defeat is written at once, and no wounds on their way come after it.
    guardian.damageProgress = 5;
    // Left unsettled on purpose for the next save: these wounds may still be on their way when the
    // defeat is written.
    store.Save(guardian);
    guardian.beatenCount = 1;
    guardian.damageProgress = 0;
    store.Save(guardian);
    const std::string kBeaten = R"({"_id":"Mine","beatenCount":1,"damageProgress":0})";
    // Read without settling first, so the defeat must be on the disk when Save returns.
    EXPECT_EQ(data.Read(kFile), kBeaten);
    // Lets any late write finish. Had the wounds come after the defeat, the file would now say
    // beatenCount 0 and damageProgress 5.
    store.Settle();
    EXPECT_EQ(data.Read(kFile), kBeaten);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SaveLoadSystemTest, ADamagedSaveIsKeptAsideWithOneWarning) {
    for (const std::string& text :
         std::vector<std::string>{"", R"({"beaten)", "[1]", "null", DeeplyNested("beatenCount")}) {
        // The warnings are counted for each text alone. The one allowed covers both the failed
        // load and the save that follows.
        log.warnings.clear();
        data.Write(kFile, text);
        EXPECT_FALSE(store.TryLoad<GuardianPlayerData>("Mine"));
        SaveDamage(7);

        EXPECT_EQ(log.warnings.size(), 1u);
        EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 7);
        EXPECT_TRUE(data.Read(kFile + ".corrupt") == text);
        // The removal also proves that the copy existed. For the empty text the comparison above
        // cannot, since reading a missing file gives an empty string too.
        EXPECT_TRUE(std::filesystem::remove(data / (kFile + ".corrupt")));
    }
}

TEST_F(SaveLoadSystemTest, ASaveThatCannotBeReadIsNotWrittenOver) {
    SaveDamage(5);
    std::filesystem::permissions(data / kFile, std::filesystem::perms::none);
    {
        const HeldToPermissions held;
        EXPECT_FALSE(store.TryLoad<GuardianPlayerData>("Mine"));
        // The file is there but its content is unknown, so it must not be treated as absent or
        // damaged. The 7 is dropped from the disk's point of view and the 5 stays.
        SaveDamage(7);
    }
    EXPECT_EQ(data.Read(kFile), R"({"_id":"Mine","beatenCount":0,"damageProgress":5})");
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Permission denied")));
}

TEST_F(SaveLoadSystemTest, WhatAUnitSavesIsWrittenWhenTheOutermostUnitEndsAndLeavesNothingBehind) {
    const std::string kOther = "Saves/GuardianPlayerData/Other.json";
    SaveDamage(1);
    {
        const SaveUnit purchase;
        {
            const SaveUnit inner;
            // SaveDamage settles the store, and even that writes nothing inside a unit. The end of
            // the inner unit does not write either, as the outer one is still open.
            SaveDamage(2);
        }
        store.Save(GuardianPlayerData("Other"));
        // Replaces the 2 saved earlier in the unit, so the record is written once, as 3.
        SaveDamage(3);
        EXPECT_THAT(data.Read(kFile), HasSubstr(R"("damageProgress":1)"));
        EXPECT_EQ(data.Read(kOther), "");
    }
    EXPECT_THAT(data.Read(kFile), HasSubstr(R"("damageProgress":3)"));
    EXPECT_THAT(data.Read(kOther), HasSubstr(R"("_id":"Other")"));
    // Left lying about, it would take the next start back to this moment.
    EXPECT_FALSE(std::filesystem::exists(SaveLoadSystem::UnitPath()));
}

TEST_F(SaveLoadSystemTest, AUnitIsWrittenWholeOrNotAtAllAndTriedAgainAsOne) {
    const std::string kHero = "Saves/HeroData/HeroDataSave.json";
    // Twenty items make this record much larger than the other files, which is what overfills the
    // disk below.
    const Data::HeroData hero("HeroDataSave", {}, {20, Data::HeroItem::Of(SlotType::Rod, Rarity::Epic)}, 1);
    Platform::Preferences& preferences = launch.services.preferences;
    // Puts the same number into the preferences, which belong to the unit as well when this is
    // called inside one.
    const auto mark = [&](int bought) {
        preferences.SetInt("Bought", bought);
        preferences.Save();
    };
    SaveDamage(1);
    mark(1);
    // Brings the preferences to the disk now, so that the text compared later is the state before
    // the purchase.
    preferences.Flush();
    const std::string small = data.Read(kFile), marked = data.Read("preferences.json");
    const auto buy = [&](int damage) {
        // The unit ends as the lambda returns, so the write is tried before buy gives control
        // back.
        const SaveUnit purchase;
        SaveDamage(damage);
        mark(damage);
        store.Save(hero);
    };
    {
        // Room for each small file alone, and not for the large one or for them together.
        const FullDisk room(std::max(small.size(), marked.size()) + 8);
        buy(2);
        EXPECT_TRUE(store.IsFailing());
        // What the unit holds is not written alone later either, whether retried or saved again.
        launch.RunSeconds(2 * SaveLoadSystem::kRetrySeconds + 0.5f);
        // Saved outside any unit, yet the record is still part of the failed one. It must join
        // that unit and not slip to the disk alone.
        SaveDamage(3);
        preferences.Flush();
        EXPECT_EQ(data.Read(kFile), small);
        EXPECT_EQ(data.Read("preferences.json"), marked);
        EXPECT_FALSE(std::filesystem::exists(data / kHero));
        // Load reads the file and finds 1, while TryLoad gives the state still waiting to be
        // written, 3.
        EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 1);
        EXPECT_EQ(store.TryLoad<GuardianPlayerData>("Mine")->damageProgress, 3);
    }
    launch.RunSeconds(SaveLoadSystem::kRetrySeconds + 0.5f);
    EXPECT_FALSE(store.IsFailing());
    EXPECT_EQ(store.Load<GuardianPlayerData>("Mine").damageProgress, 3);
    EXPECT_EQ(store.Load<Data::HeroData>("HeroDataSave").OwnedItems.size(), 20u);
    // The purchase set 2 and nothing changed it since, whereas the damage went on to 3. Both
    // arrive in the same retry.
    EXPECT_THAT(data.Read("preferences.json"), HasSubstr(R"("Bought":2)"));
    EXPECT_FALSE(std::filesystem::exists(SaveLoadSystem::UnitPath()));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("together")));
}

TEST(SaveUnitTest, AStartFinishesAUnitThatWasCutShortBeforeAnyRecordIsRead) {
    const std::string kWritten = R"({"_id":"Mine","beatenCount":4,"damageProgress":0})";
    // The text found in the file of unfinished work, and whether a start should carry it out.
    struct Case {
        std::string unit;
        bool finished;
    };
    // In most of the refused cases the first entry is valid by itself. One bad entry must still
    // stop all of them, or half a unit would be written.
    const Case cases[] = {
        {nlohmann::json{{kFile, kWritten}, {"Saves/HeroData/HeroDataSave.json", "{}"}}.dump(), true},
        {R"({"Saves/GuardianPlayerData/Mine.json":)", false},
        {nlohmann::json{{kFile, kWritten}, {"Saves/../escaped.json", "{}"}}.dump(), false},
        {nlohmann::json{{kFile, 4}}.dump(), false},
        // Only a record's own file is ever written by a unit, and none of these could be replaced by one.
        {nlohmann::json{{kFile, kWritten}, {"Saves", "{}"}}.dump(), false},
        {nlohmann::json{{kFile, kWritten}, {"Saves/.", "{}"}}.dump(), false},
        {nlohmann::json{{kFile, kWritten}, {"Saves/GuardianPlayerData", "{}"}}.dump(), false},
        {nlohmann::json{{kFile, kWritten}, {"Saves/GuardianPlayerData/./Mine.json", "{}"}}.dump(), false},
    };
    for (const Case& unit : cases) {
        const ScratchFolder data;
        data.Write(kFile, R"({"_id":"Mine","beatenCount":3})");
        // Put in place before the launch is built, because the start itself finishes the unit.
        // That is why these tests use no fixture with a launch in it.
        data.Write("saves-in-progress.json", unit.unit);
        LogCapture log;
        const Launch launch{{.dataDir = data.Path()}};

        // The file starts at beatenCount 3 and the unit would make it 4, so the number tells
        // whether the unit was carried out.
        EXPECT_EQ(SaveLoadSystem::Instance().Load<GuardianPlayerData>("Mine").beatenCount, unit.finished ? 4 : 3)
            << unit.unit;
        EXPECT_EQ(data.Read("Saves/HeroData/HeroDataSave.json"), unit.finished ? "{}" : "") << unit.unit;
        EXPECT_FALSE(std::filesystem::exists(data / "escaped.json"));
        // What could not be finished is kept for whoever wants to look, and out of the next start's way.
        EXPECT_FALSE(std::filesystem::exists(data / "saves-in-progress.json")) << unit.unit;
        EXPECT_EQ(data.Read("saves-in-progress.json.corrupt"), unit.finished ? "" : unit.unit);
        EXPECT_EQ(log.warnings.size(), unit.finished ? 0u : 1u) << unit.unit;
        EXPECT_FALSE(SaveLoadSystem::Instance().IsFailing()) << unit.unit;
    }
}

TEST(FileDataServiceTest, KeepsNamedSnapshots) {
    const ScratchFolder folder;
    const JsonSerializer serializer;
    FileDataService shelf(&serializer, folder.Path(), Platform::Files(false));
    const Data::GameData snapshot{"rich", {{InventoryKey::Gems, 900}}};

    shelf.Save(snapshot);
    EXPECT_EQ(shelf.Load("rich").value().Currencies, snapshot.Currencies);
    // With false as second argument a name already taken is refused instead of overwritten.
    EXPECT_THROW(shelf.Save(snapshot, false), std::runtime_error);
    EXPECT_THROW(shelf.Load("poor"), std::runtime_error);
    // A name that is blank or leads out of the folder is a different error from one that merely
    // has no file.
    for (const char* name : {" ", "../rich"}) EXPECT_THROW(shelf.Load(name), std::invalid_argument);

    folder.Write("rich.json", "{");
    // A damaged snapshot gives an empty result, where a missing one throws.
    EXPECT_FALSE(shelf.Load("rich"));
    folder.Write("loud.JSON", "{}");
    folder.Write("notes.txt", "");
    // The case of the extension does not matter, and files of other kinds are passed over.
    EXPECT_THAT(shelf.ListSaves(), testing::UnorderedElementsAre("rich", "loud"));
    shelf.DeleteAll();
    // DeleteAll goes further than the list: notes.txt is gone as well.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace Brindlecove::Persistence
