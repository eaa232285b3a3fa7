// Reads stages.json.

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "data/read/ConfigFiles.h"

namespace Brindlecove::Data {

// The message in ReadStages spells this limit out in words, so it has to change along with the
// number.
constexpr int kMaxCamps = 5;
constexpr int kCampModels = 3;

// Builds every picture path from scenery and palette, so both must be read before. Pictures made
// with prop are shared by all colourings, those made with tinted exist once for each. For scenery
// "marsh" and palette 2, prop("rock-big") asks for "marsh/rock-big" and tinted("sky") for
// "marsh/sky-2".
static void DeriveScenery(const ConfigReader& in, StageData& out) {
    const auto prop = [&](const char* name) { return in.Picture(out.scenery + "/" + name); };
    const auto tinted = [&](const char* name) {
        return in.Picture(fmt::format("{}/{}-{}", out.scenery, name, out.palette));
    };
    out.stageIconOriginal = tinted("icon");
    out.stageIconUpcoming = prop("icon-upcoming");
    out.groundSprite = tinted("ground");
    out.backgroundSprite = {tinted("sky"), tinted("sun"), tinted("cloud")};
    out.newBg1 = tinted("far");
    out.newBg2 = tinted("mid");
    out.newBg3 = tinted("near");
    out.fogSprite = tinted("fog");
    out.bigRocks = prop("rock-big");
    out.tallRocks = prop("rock-tall");
    out.hugeRocks = prop("rock-huge");
    out.smallProps = prop("prop-small");
    out.mediumProps = prop("prop-medium");
    out.largeProps = prop("prop-large");
    out.campModels = in.Pictures(out.scenery + "/camp", kCampModels);
}

static void Read(ConfigReader& in, StageData& out) {
    in.Required(FIELDS(out.stageName, out.stageDifficulty, out.scenery, out.palette));
    // The id is derived, not read: "marsh" with palette 2 becomes "marsh-2". Changing either value
    // in the file therefore changes the id of the stage.
    out.stageId = fmt::format("{}-{}", out.scenery, out.palette);
    DeriveScenery(in, out);
    // Only named for now: `ReadStages` has the list of enemies to fill them in from.
    for (const std::string& name : in.Get<std::vector<std::string>>("enemies")) {
        out.characterDataSO.emplace_back().characterStats.characterName = name;
    }
}

static void Read(ConfigReader& in, SpawnerEnemyData& out) {
    in.Required(FIELDS(out.spawnerName, out.HP, out.coinGained, out.minSpawnRate, out.maxSpawnRate, out.chanceSpawn));
    in.Optional(FIELDS(out.initSpawn, out.spawnDelay));
    // Equal limits are allowed and give waves of one fixed size.
    in.Check(out.minSpawnRate <= out.maxSpawnRate, "minSpawnRate", "must not be above maxSpawnRate");
    in.Check(out.spawnDelay > 0, "spawnDelay", "must be above 0");
}

static void Read(ConfigReader& in, RewardChestData& out) {
    in.Required(FIELDS(out.chestName, out.whiteJade, out.Recipes, out.Gems, out.chestSprite, out.OpenedChestSprite));
    in.Optional(FIELDS(out.Inventory));
}

static void Read(ConfigReader& in, ChiSO& out) {
    in.Required(FIELDS(out.qiPerSec, out.qiPerSecGrowth, out.baseCost, out.exponentialGrowth, out.offset));
    // Taking one step of growth off the base rate must still leave something. A rate of 2 with a
    // growth of 0.5 leaves 1.5 and passes; 0.5 with 0.5 leaves 0 and fails.
    in.Check(out.qiPerSecGrowth >= 0 && out.qiPerSec > out.qiPerSecGrowth, "qiPerSec",
             "must leave a rate above 0 at every level, 0 included");
}

// Needs the enemies to be read already, as each stage's enemy names are replaced by full entries
// from that list.
void ReadStages(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.stages, out.camps, out.chests, out.chi));
    in.Check(!out.stages.empty(), "stages", "must not be empty");
    in.Check(!out.camps.empty() && std::ssize(out.camps) <= kMaxCamps, "camps", "must have one to five entries");
    in.Check(out.chests.size() >= 3, "chests", "must have a third chest, which also holds a guardian's bounty");

    for (std::size_t i = 0; i < out.stages.size(); ++i) {
        const std::string field = fmt::format("stages[{}].enemies", i);
        auto& kinds = out.stages[i].characterDataSO;
        for (CharacterDataSO& kind : kinds) {
            const CharacterDataSO* listed = FindCharacter(out.enemies, kind.characterStats.characterName);
            // The check stands before the dereference below because FindCharacter gives null for
            // an unknown name.
            in.Check(listed, field, kind.characterStats.characterName + " is not in enemies.json");
            // The whole entry is copied, so each stage owns its enemies and later changes to the
            // common list do not reach it.
            kind = *listed;
        }
        // The camps are shared by all stages and give one weight for each enemy kind. If their
        // rows hold three weights, every stage must therefore list exactly three enemies.
        for (const SpawnerEnemyData& camp : out.camps) {
            in.Check(camp.chanceSpawn.size() == kinds.size(), field,
                     "must have one entry for each weight of " + camp.spawnerName);
        }
    }
}

}  // namespace Brindlecove::Data
