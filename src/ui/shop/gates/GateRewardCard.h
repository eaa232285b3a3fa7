#pragma once

#include "data/HeroData.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// One thing that came through a gate, in its frame.
class GateRewardCard : public Component {
public:
    Ref<Label> nameText;
    Ref<Image> frameImage, iconImage;
    Ref<ParticleSystem> auraParticle;

    void Setup(const Data::HeroItem& item);
    void SetQuantityText(std::string text) { nameText->SetText(std::move(text)); }
    /// The aura keeps its own alpha.
    void PlayAura(Color color);
};

}  // namespace Brindlecove::UI
