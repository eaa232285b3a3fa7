#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::UI {

/// Dresses the hero on his shrine in what is equipped, and cheers when he puts on something new.
class HeroModelPreview : public Component {
public:
    Ref<SpriteRenderer> rodRenderer, crownRenderer, bodyRenderer;
    Ref<Flourish> flourish;

    void OnEnabled() override;

private:
    /// Answers whether that changed his look.
    bool Dress(SlotType slot);
};

}  // namespace Brindlecove::UI
