/*
 * Tests the settings panel and the cloud sync behind it, with a scratch folder in the place of the
 * cloud. Two devices of one player are played in turn, by launching with different data folders
 * but the same account and cloud. The differing copies raise a conflict, which is settled by
 * picking a side and waiting for the lobby to return. Platform options take effect at a launch, so
 * tests change them first and then launch.
 */
#include "ui/settings/Settings.h"

#include "gameplay/run/GameManager.h"
#include "persistence/CloudSaveSystem.h"
#include "platform/Services.h"
#include "support/GameTest.h"
#include "support/WebDavServer.h"
#include "ui/settings/SettingsButton.h"

namespace Brindlecove::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public GameTest {
protected:
    // Runs before the test's own body, so that the first launch already has the cloud and the
    // account. The folder is a member, and so exists by now.
    SettingsTest() {
        options.platform.cloud = cloud.Path();
        options.platform.account = "wandering-monk";
    }

    // Throws when the control isn't on the screen, so that a test stops there and doesn't drag at
    // an empty rectangle.
    Rect RectOf(const std::string& control) const {
        const auto controls = driver->Controls();
        const auto found = std::ranges::find(controls, control, &Tools::Driver::ControlInfo::name);
        return found == controls.end() ? throw std::runtime_error("No " + control) : found->rect;
    }

    // Needs a running game with the settings button in its world. It takes no arguments, so it can
    // also be handed to the driver as a condition to wait for.
    static bool WearsBadge() { return World::Get().Find<UI::SettingsButton>()->notification->IsActive(); }

    /// Another device of the same player leaves its profile in the cloud.
    void PlayElsewhere(int gems) {
        const Profile other;
        other.SkipTutorial();
        other.SetBalance(InventoryKey::Gems, gems);
        // The last level, 2, occurs nowhere else in the list, so a test can tell by it that it has
        // paged to the end.
        other.PatchSave("BuddyData", {{"Levels", {9, 8, 7, 6, 5, 4, 3, 2}}});
        options.platform.dataDir = other.Path();
        Launch();
        Quit();
        // Later launches must be this device again. The other one lives on only through its copy
        // in the cloud.
        options.platform.dataDir = profile.Path();
    }

    // The file is named after the account, so this name must match the one set in the constructor.
    nlohmann::json CloudCopy() const { return nlohmann::json::parse(cloud.Read("wandering-monk.json")); }

    // Takes the name of the conflict panel's button for a side. Picking one restarts the game,
    // hence the wait for the lobby.
    void Pick(const std::string& side) {
        Tap("Settings.Open");
        Tap("Settings.Sync");
        Tap(side, 1);
        WaitForLobby();
    }

    ScratchFolder cloud;
};

TEST_F(SettingsTest, VolumesAndVibrationAreKeptOnClosingAndOnQuitting) {
    Launch();
    Tap("Settings.Open");
    const Rect music = RectOf("Settings.Music");
    // The drag ends left of the slider, at -0.1 of its width, and the volume must stop at 0.
    driver->Drag(music.At({0.9f, 0.5f}), music.At({-0.1f, 0.5f}));
    Tap("Settings.Vibration");
    Tap("Settings.Copy");
    Inspect("settings");
    EXPECT_TRUE(Shows("UID: wan...onk"));
    EXPECT_EQ(Platform::Services::Get().device.LastCopied(), "wandering-monk");
    Tap("Settings.Close");
    EXPECT_EQ(profile.Save("GeneralData")["volumeMusic"], 0);
    EXPECT_EQ(profile.Save("GeneralData")["vibration"], false);

    // The second round quits with the panel still open, so the values must be kept without the
    // close button.
    Launch();
    Tap("Settings.Open");
    // A tap lands in the middle of the slider, which gives the volume of about 0.5 expected below.
    Tap("Settings.Sound");
    Tap("Settings.Vibration");
    EXPECT_TRUE(Gameplay::GameManager::Instance().isCheatActive);
    Quit();
    EXPECT_EQ(profile.Save("GeneralData")["volumeMusic"], 0);
    EXPECT_NEAR(profile.Save("GeneralData")["volumeSound"].get<float>(), 0.5f, 0.02f);
    // Ten characters are shown whole, while the 14 of "wandering-monk" were cut to the first and
    // last three.
    EXPECT_EQ(UI::Settings::Abbreviate("0123456789"), "0123456789");
}

TEST_F(SettingsTest, ARunWaitsWhileTheyAreOpenAndItsBannerCoversNoControl) {
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 1}});
    Launch();
    Tap("Battle.Start", 2);
    EXPECT_FALSE(IsReachable("Tab.Shop"));
    EXPECT_FALSE(IsReachable("Header.Gems"));
    Inspect("run-banner");
    const auto labels = driver->Labels();
    const auto banner = std::ranges::find(labels, "Pig's Power Noodles", &Tools::Driver::LabelInfo::text);
    ASSERT_NE(banner, labels.end());
    // Controls 400 pixels tall or more are left out of the check.
    for (const auto& control : driver->Controls())
        if (control.rect.Size().y < 400) {
            // The corners of the area that both rectangles cover. Both sides are above 0 only for
            // a true overlap: edges that merely touch give 0, and rectangles apart give a negative
            // side.
            const Vec2 shared =
                glm::min(control.rect.max, banner->rect.max) - glm::max(control.rect.min, banner->rect.min);
            EXPECT_FALSE(shared.x > 0 && shared.y > 0) << control.name;
        }

    Tap("Settings.Open");
    const double paused = Time().now;
    // The driver lets 3 seconds pass, but the game's own clock must not move at all.
    driver->Wait(3);
    EXPECT_EQ(Time().now, paused);
    Tap("Settings.Close");
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(SettingsTest, TheSyncButtonTellsASilentNetworkFromARefusedPassword) {
    ExpectOfflineErrors();
    Launch();
    Tap("Settings.Open");
    EXPECT_THAT(Texts("Settings.Sync"), ElementsAre("Synced"));
    driver->SetNetwork(false);
    driver->Wait(0.1f);
    EXPECT_THAT(Texts("Settings.Sync"), ElementsAre("Offline"));

    // Serves the same folder, so the refused password is all that differs from the synced launch.
    const WebDavServer server(cloud.Path());
    server.LogInWith("banana");
    options.platform.cloud = server.Url();
    Launch();
    Tap("Settings.Open");
    EXPECT_THAT(Texts("Settings.Sync"), ElementsAre("Refused"));
    EXPECT_FALSE(IsReachable("Settings.Sync"));
    Inspect("sync-refused");

    // The player mends the password, and the game finds out by itself.
    server.LogInWith(WebDavServer::kPassword);
    EXPECT_TRUE(driver->WaitFor([&] { return Texts("Settings.Sync") == std::vector<std::string>{"Synced"}; }, 25));
}

// Taps each control as soon as it can be reached, with no pause for panels to settle.
TEST_F(SettingsTest, ASideIsPickedByATapTheMomentItCanBeReached) {
    PlayElsewhere(777);
    profile.SetBalance(InventoryKey::Gems, 111);
    Launch();
    for (const char* control : {"Settings.Open", "Settings.Sync", "Conflict.Cloud"}) {
        driver->Until(control);
        driver->Tap(control);
    }
    WaitForLobby();
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), 777);
}

TEST_F(SettingsTest, AConflictIsSettledEachWayThroughARestartInOneRunOfTheApp) {
    PlayElsewhere(777);
    // Kept so that the other device's copy can be put back later, as if it had written a second
    // time.
    const std::string elsewhere = cloud.Read("wandering-monk.json");
    profile.SetBalance(InventoryKey::Gems, 111);
    Launch();
    EXPECT_TRUE(WearsBadge());
    Tap("Settings.Open");
    Tap("Settings.Sync");
    EXPECT_THAT(Texts("Local.Gems"), ElementsAre("111"));
    EXPECT_THAT(Texts("Cloud.Gems"), ElementsAre("777"));
    EXPECT_FALSE(IsReachable("Cloud.Next"));
    Tap("Cloud.Buddies");
    // More taps than the pages may need, to end on the last one.
    for (int i = 0; i < 5; ++i) Tap("Cloud.Next", 0.1f);
    EXPECT_THAT(Texts("Cloud.List"), Contains("Lv2"));
    Inspect("conflict");
    Tap("Conflict.Close");
    Tap("Settings.Close");

    Pick("Conflict.Local");
    EXPECT_FALSE(WearsBadge());
    EXPECT_EQ(CloudCopy()["CurrencyData"]["Currencies"], profile.Save("CurrencyData")["Currencies"]);
    EXPECT_THAT(Texts("Header.Gems"), ElementsAre("111"));

    // In the middle of a run, and with nothing left to upload, this device learns that the other has written again.
    Tap("Battle.Start", 2);
    auto& sync = Persistence::CloudSaveSystem::Instance();
    // Uploads before the foreign copy is written. The other way round, the upload could replace
    // that copy and there would be no conflict to find.
    sync.UploadBeforeQuit();
    cloud.Write("wandering-monk.json", elsewhere);
    sync.LoadData();
    EXPECT_TRUE(driver->WaitFor(WearsBadge, 2));

    Pick("Conflict.Cloud");
    EXPECT_FALSE(WearsBadge());
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), 777);
    EXPECT_THAT(Texts("Header.Gems"), ElementsAre("777"));
    // The cloud was picked in the middle of a run with the panel open, so the restart must also
    // undo the pause. Ads, tabs and a new run are then tried in the same process.
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(Platform::Services::Get().ads.IsRewardedAvailable());
    for (const char* tab : {"Tab.Shop", "Tab.Hero", "Tab.Buddy", "Tab.Boss", "Tab.Battle"}) Tap(tab);
    Tap("Battle.Start", 2);
    EXPECT_TRUE(Gameplay::GameManager::Instance().isStart);
}

}  // namespace
}  // namespace Brindlecove::Testing
