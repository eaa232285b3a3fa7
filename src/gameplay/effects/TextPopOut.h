#pragma once

#include <memory>
#include <string>

#include "gameplay/effects/TextCrowd.h"

namespace Brindlecove::Engine {
class Label;
}

namespace Brindlecove::Gameplay {

/// A number or a word that hops up over the field and fades.
class TextPopOut : public Component {
public:
    Ref<Label> textPopOut;
    /// Shared by all of a field, so that they keep out of each other's way.
    std::shared_ptr<TextCrowd> crowd;
    float jumpHeight = 2, floatDownOffset = 1, scalePop = 1;

    /// Takes one from the pool and shows it.
    static void Show(std::string text, Vec2 position, float scale = 1, float duration = 0.25f, Color color = kWhite);

    /// It begins to fade after `duration`. A scale of 0 stands for `scalePop`, and no colour at all for white.
    void PopOutText(std::string text, Vec2 position, float scale, float duration, Color color);
};

}  // namespace Brindlecove::Gameplay
