/*
 * Checks the shipped configuration and the way loading reports mistakes. One test breaks a single
 * field at a time in a scratch copy and expects a message that names it; the others look up
 * pictures and entries, found or not.
 */
#include "data/Config.h"

#include <nlohmann/json.hpp>
#include "engine/Assets.h"
#include "support/ScratchFolder.h"
#include "support/WorldTest.h"

namespace Brindlecove::Data {
namespace {

using testing::HasSubstr;

TEST(ConfigTest, EveryPictureIsInTheAtlas) {
    // An empty list would let the loop below pass without checking a single picture.
    ASSERT_FALSE(Config::Get().pictureNames.empty());
    for (const std::string& name : Config::Get().pictureNames) EXPECT_TRUE(Sprite(name).Exists()) << name;
}

TEST(ConfigTest, ABadFileIsNamedWithTheFieldAtFault) {
    // Each case is a file, a JSON pointer to the field, its new value and a part of the expected
    // message. A pointer that ends in "-" appends, so stage 3 gets one enemy more than it has
    // weights.
    const std::tuple<const char*, const char*, nlohmann::json, const char*> cases[] = {
        {"shop.json", "/gemPacks/2/price", "free", "shop.json: gemPacks[2].price: must be a whole number"},
        {"shop.json", "/gemPacks/0/nose", "typo", "gemPacks[0].nose: is not a known field"},
        {"shop.json", "/buddyBundles/1/possibleSealTypes", nlohmann::json::array(),
         "buddyBundles[1].possibleSealTypes"},
        {"shop.json", "/energyPacks/0/itemType", "Peaches", "energyPacks[0].itemType: must be one of Gems, Energy"},
        {"stages.json", "/stages/3/enemies/1", "Kraken", "stages[3].enemies: Kraken is not in enemies.json"},
        {"stages.json", "/stages/3/enemies/-", "Imp", "stages[3].enemies: must have one entry for each weight"},
        {"stages.json", "/chi/qiPerSecGrowth", 99, "chi.qiPerSec"},
        {"gates.json", "/gate/maxLevel", 99, "gate.summonsToNextLevel"},
        {"equipment.json", "/heroModel/RodSprites", "monkey/rod-0..3", "heroModel.RodSprites"},
        {"characters.json", "/characters/0/characterStats/characterName", "Ox", "characters[0]: must be Pig"},
        {"guardians.json", "/guardianReward", nlohmann::json::object(), "guardianReward.coin: is missing"},
    };
    for (const auto& [file, field, value, complaint] : cases) {
        const Testing::ScratchFolder folder;
        // A fresh copy for each case leaves the edited field as the only fault.
        std::filesystem::copy(AssetPath("config"), folder.Path());
        auto document = nlohmann::json::parse(folder.Read(file));
        // Also creates a member that does not exist yet, which is how the unknown field "nose"
        // gets in.
        document[nlohmann::json::json_pointer(field)] = value;
        folder.Write(file, document.dump());
        EXPECT_THAT([&] { Config::Load(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(ConfigTest, ALookupThatFindsNothingAnswersNeutrally) {
    LogCapture log;
    // A default-built table has no entries: the multiplier falls back to 1 with a warning, whereas
    // the slot lookup two lines on throws.
    EXPECT_EQ(RarityConfigSO().GetAtkMultiplier(Rarity::Mythical), 1);
    EXPECT_THAT(log.warnings, testing::ElementsAre("Missing multiplier for Mythical, defaulting to 1"));
    EXPECT_THROW(SlotStatsConfigSO().GetEntry(SlotType::Rod), std::invalid_argument);

    const Config& config = Config::Get();
    EXPECT_FALSE(config.heroModel.GetSprite(SlotType::Gourd, Rarity::Rare));
    // Mythical is 4, so 5 lies just past the last rarity.
    EXPECT_FALSE(config.heroDisplay.GetPanel(Rarity{5}));
    EXPECT_FALSE(config.heroDisplay.GetDesignIcon(InventoryKey::Gems));
    EXPECT_EQ(config.heroDisplay.GetDesignIcon(InventoryKey::CrownDesign).Name(), "currency/crown-design");
    EXPECT_EQ(config.heroDisplay.GetIcon(SlotType::Body, Rarity::Epic).Name(), "gear/body-2");
}

}  // namespace
}  // namespace Brindlecove::Data
