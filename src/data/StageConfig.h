#pragma once

#include "data/CharacterConfig.h"

namespace Brindlecove::Data {

// The road through the game: stages, their camps and chests, and Chi (assets/config/stages.json).

/// One stage. Its pictures all follow from its scenery and palette.
struct StageData {
    std::string stageId;
    std::string stageName;
    float stageDifficulty = 1;
    /// The sheet of its pictures, and which of that sheet's four colourings it wears.
    std::string scenery;
    int palette = 0;

    Sprite stageIconOriginal;
    Sprite stageIconUpcoming;
    Sprite groundSprite;
    /// The sky, the sun and a cloud.
    Sprites backgroundSprite;
    Sprite bigRocks;
    Sprite tallRocks;
    Sprite hugeRocks;
    Sprite smallProps;
    Sprite mediumProps;
    Sprite largeProps;
    /// The far, the middle and the near range of hills.
    Sprite newBg1;
    Sprite newBg2;
    Sprite newBg3;
    Sprite fogSprite;
    /// The three camp models, from humble to grand.
    Sprites campModels;

    /// Its enemy kinds, from common to rare: one for each of a camp's weights.
    std::vector<CharacterDataSO> characterDataSO;

    const CharacterDataSO* GetCharacterDataSO(std::string_view name) const {
        return FindCharacter(characterDataSO, name);
    }
};

/// One of the five camps that stand in every stage.
struct SpawnerEnemyData {
    std::string spawnerName;
    /// On top of the health that the stage gives every camp.
    float HP = 0;
    float coinGained = 0;
    /// The smallest and the largest wave.
    int minSpawnRate = 1;
    int maxSpawnRate = 1;
    int initSpawn = 0;
    /// Seconds between waves.
    float spawnDelay = 0.5f;
    /// A weight for each of the stage's enemy kinds.
    std::vector<float> chanceSpawn;
};

/// How fast Chi refills at each level, and what the next level costs.
struct ChiSO {
    float qiPerSec = 0;
    float qiPerSecGrowth = 0;
    float baseCost = 0;
    float exponentialGrowth = 0;
    float offset = 0;
};

/// A chest that a fallen camp leaves, once in each stage.
struct RewardChestData {
    std::string chestName;
    int whiteJade = 0;
    /// Designs, each for a slot drawn by chance.
    int Recipes = 0;
    int Inventory = 0;
    int Gems = 0;
    Sprite chestSprite;
    Sprite OpenedChestSprite;
};

}  // namespace Brindlecove::Data
