/*
 * Recycles icon objects through a queue: a flight takes one per icon, animates it, and its last
 * step puts it back.
 */
#include "ui/rewards/FlyingCurrency.h"

#include "data/Config.h"
#include "engine/ui/Image.h"
#include "managers/AudioManager.h"

namespace Brindlecove::UI {

void FlyingCurrency::OnCreated() {
    // A second copy removes itself before it builds a pool, so the first stays in charge.
    if (Instance) return Object().Destroy();
    Instance = this;
    InitializePool();
}

void FlyingCurrency::InitializePool() {
    for (int i = 0; i < poolSize; ++i) pool.emplace(uiCanvas->Instantiate(iconTemplate, false));
}

SceneObject& FlyingCurrency::GetFromPool() {
    // An icon made here joins the pool when it lands. With 50 at rest, three flights of 20 at once
    // create 10 more.
    if (pool.empty()) return uiCanvas->Instantiate(iconTemplate);
    SceneObject& icon = *pool.front();
    pool.pop();
    icon.SetActive(true);
    return icon;
}

void FlyingCurrency::ReturnToPool(SceneObject& icon) {
    icon.SetActive(false);
    icon.KillTweens();
    pool.emplace(icon);
    Managers::AudioManager::Instance().PlaySFX(AudioKey::CurrencyAdded);
}

void FlyingCurrency::FlyTo(InventoryKey currencyType, Vec2 startPos, const SceneObject& target, int amount) {
    constexpr float kScatter = 150;
    for (int i = 0; i < amount; ++i) {
        SceneObject& icon = GetFromPool();
        icon.SetLocalPosition(startPos);
        icon.Get<Image>()->SetSprite(Data::Config::Get().currencyConfig.GetSprite(currencyType));
        const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
        // Icon i waits 0.05 × i seconds and then takes 1.3 more: with 20 icons the last lands
        // after 0.95 + 1.3 = 2.25 seconds.
        Tween::Sequence(icon)
            .Wait(0.05f * static_cast<float>(i))
            .Then(Tween::MoveLocal(icon, startPos + scatter, 0.3f))
            .Wait(0.2f)
            .Then(Tween::Move(icon, target.Position(), 0.8f).With(Ease::InQuad))
            .OnComplete([this, &icon] { ReturnToPool(icon); });
    }
}

}  // namespace Brindlecove::UI
