#pragma once

#include <functional>
#include <vector>

#include "data/StageConfig.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// The scenery's wardrobe. The same sky, hills, ground and props stand in every stage, dressed in its pictures.
class PropsLevelEnvironment : public Component {
public:
    /// A renderer, and which of a stage's pictures it shows.
    struct Piece {
        Ref<SpriteRenderer> renderer;
        std::function<Sprite(const Data::StageData&)> picture;
    };

    std::vector<Piece> pieces;
    /// For what is not a picture: the light and the weather.
    Event<const Data::StageData&> OnDressed;

    void Dress(const Data::StageData& stage) {
        for (const Piece& piece : pieces) piece.renderer->SetSprite(piece.picture(stage));
        OnDressed(stage);
    }
};

}  // namespace Brindlecove::Gameplay
