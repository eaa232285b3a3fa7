#pragma once

namespace Brindlecove::Data {

class ConfigReader;
struct Config;

// One reader for each file of assets/config/. A reader may rely on those listed above it.

void ReadNewPlayer(ConfigReader& in, Config& out);
void ReadShop(ConfigReader& in, Config& out);
void ReadGates(ConfigReader& in, Config& out);
void ReadEquipment(ConfigReader& in, Config& out);
void ReadCharacters(ConfigReader& in, Config& out);
void ReadEvolutions(ConfigReader& in, Config& out);
void ReadEnemies(ConfigReader& in, Config& out);
void ReadGuardians(ConfigReader& in, Config& out);
void ReadStages(ConfigReader& in, Config& out);

}  // namespace Brindlecove::Data
