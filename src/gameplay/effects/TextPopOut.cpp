#include "gameplay/effects/TextPopOut.h"

#include "engine/ui/Label.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void TextPopOut::Show(std::string text, Vec2 position, float scale, float duration, Color color) {
    if (auto* popOut = GameManager::Instance().Spawn<TextPopOut>("TextPopOut", position))
        popOut->PopOutText(std::move(text), position, scale, duration, color);
}

// The size is worked out before the text is moved away. Width is estimated from the byte count:
// four characters of one byte each take 0.7 * 4 + 0.2 = 3 style widths.
void TextPopOut::PopOutText(std::string text, Vec2 position, float scale, float duration, Color color) {
    if (scale == 0) scale = scalePop;
    const Vec2 size = textPopOut->style.size * scale * Vec2{0.7f * text.size() + 0.2f, 1.1f};
    // The step is in field units, but the object's scale multiplies local positions: at scale 2, a
    // step of 3 is stored as 1.5.
    textPopOut->Object().SetLocalPosition(crowd->MakeRoom(position, size, jumpHeight) / scale);
    textPopOut->SetText(std::move(text));
    textPopOut->color = color == Color{} ? kWhite : WithAlpha(color, 1);
    SceneObject& object = Object();
    object.SetPosition(position);
    object.SetScale(scale);

    Tween::Sequence(object)
        .Then(Tween::MoveY(object, position.y + jumpHeight, 0.3f))
        .Then(Tween::MoveY(object, position.y + floatDownOffset, 0.2f).With(Ease::InQuad));
    Tween::Scale(object, 0.8f * scale, 0.5f).With(Ease::InOutSine).After(duration);
    // Fading ends half a second after `duration`, and only then is the object switched off.
    Tween::Fade(*textPopOut, 0, 0.5f).With(Ease::InOutSine).After(duration).OnComplete([this] {
        Object().SetActive(false);
    });
}

}  // namespace Brindlecove::Gameplay
