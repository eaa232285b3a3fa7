/*
 * Fills one Config from nine files, passing the same object to each reader in turn, so a later
 * reader can see what earlier ones stored.
 */
#include "data/Config.h"

#include "data/ConfigReader.h"
#include "data/read/ConfigFiles.h"
#include "engine/Assets.h"

namespace Brindlecove::Data {

const Config& Config::Get() {
    // Loaded on the first call. If Load throws, nothing is kept and the next call tries again.
    static const Config config = Load(Engine::AssetPath("config"));
    return config;
}

Config Config::Load(const std::filesystem::path& folder) {
    Config config;
    const auto load = [&](const char* file, void (*read)(ConfigReader&, Config&)) {
        // Picture names from all the files gather in one list.
        ConfigReader::ReadFile(
            folder / file, [&](ConfigReader& in) { read(in, config); }, &config.pictureNames);
    };
    load("new-player.json", ReadNewPlayer);
    load("shop.json", ReadShop);
    load("gates.json", ReadGates);
    load("equipment.json", ReadEquipment);
    load("characters.json", ReadCharacters);
    load("evolutions.json", ReadEvolutions);
    load("enemies.json", ReadEnemies);
    load("guardians.json", ReadGuardians);
    load("stages.json", ReadStages);
    return config;
}

}  // namespace Brindlecove::Data
