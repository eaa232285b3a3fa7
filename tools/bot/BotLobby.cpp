#include "bot/Bot.h"

namespace Brindlecove::Tools {
namespace {

using enum BuddyId;

/// Those who fight from behind, in the order in which they join.
constexpr std::array kShooters{Rooster, Rabbit, Snake, Rat, Dog, Dragon};
/// What it saves its gems for, one after the other.
constexpr std::array<std::string_view, 4> kTreats{"Pouch.LevelUp", "Gate.Summon10", "Pouch.LevelUp", "Relic.Summon10"};

}  // namespace

/// Each errand sets out from the battle tab. One that is interrupted, or whose tab is locked, waits for the next round.
void Bot::RunErrand() {
    const Errand next = std::exchange(errand, Errand{static_cast<int>(errand) + 1});
    // The plain player goes to the shop only for what is free.
    if (style == Style::Plain && (next != Errand::Shop || claimedDailies)) return;
    switch (next) {
        case Errand::Shop: return Shop();
        case Errand::Dress: return Dress();
        case Errand::PickTeam: return PickTeam();
        case Errand::TrainTeam: return TrainTeam();
        default:
            if (!outOfKeys) Tap("Tab.Boss");
    }
}

void Bot::Shop() {
    if (!Tap("Tab.Shop")) return;
    if (!std::exchange(claimedDailies, true)) {
        ClaimDaily("Gems");
        ClaimDaily("Packs");
    }
    if (style == Style::Plain) return;
    const std::string summon(kTreats[treats % kTreats.size()]);
    if (!summon.ends_with("Summon10") || !Tap("Shop.Specials") || !ScrollTo(summon)) return;
    const Glance screen(driver);
    if (screen.Number("Header.Gems") >= screen.Number(summon) && Tap(summon)) ++treats;
}

void Bot::ClaimDaily(const std::string& page) {
    const std::string card = page + ".Daily";
    if (!Tap("Shop." + page) || !ScrollTo(card) || !Glance(driver).Says(card, "Free")) return;
    Tap(card, 2);
    Tap("Reward.Close");
}

bool Bot::ScrollTo(const std::string& control) {
    const Glance screen(driver);
    if (!screen.CanTap("Shop.Pages")) return screen.CanTap(control);
    driver.Move(screen.Find("Shop.Pages")->rect.Center());
    for (const float notches : {-4.f, 4.f}) {
        for (int turns = 0; turns < 8 && !driver.IsReachable(control); ++turns) {
            driver.Wheel(notches);
            Wait(1);
        }
    }
    return driver.IsReachable(control);
}

void Bot::Dress() {
    if (!Tap("Tab.Hero") || !Tap("Hero.EquipBest")) return;
    Tap("Hero.Sell", 1);
    Tap("Sale.Close");
    // A level each in turn, since they all draw on the same jade.
    for (bool bought = true; std::exchange(bought, false);) {
        for (const std::string slot : {"Rod", "Body", "Crown", "Gourd"}) {
            if (!Tap("Hero." + slot)) return;
            bought |= Tap("Slot.LevelUp");
            Tap("Slot.Close");
        }
    }
    if (kTreats[treats % kTreats.size()] != "Pouch.LevelUp" || !Tap("Hero.Pouch")) return;
    if (Tap("Pouch.LevelUp")) ++treats;
    Tap("Pouch.Close");
}

/// For each stage: the newest shooter, and the others by turns. It leaves the deck to the tutorial until all is open.
void Bot::PickTeam() {
    if (stageOfTeam == stage || !driver.IsReachable("Tab.Boss") || !Tap("Tab.Buddy") || !Tap("Buddy.Deck", 1)) return;
    stageOfTeam = stage;

    const Glance screen(driver);
    const auto hasJoined = [&](BuddyId buddy) { return screen.Says("Deck." + EnumName(buddy), EnumName(buddy)); };
    const auto shooters = std::ranges::count_if(kShooters, hasJoined);
    team = {hasJoined(Ox) && stage % 2 ? Ox : Pig, kShooters[shooters - 1]};
    if (shooters > 1) team.push_back(kShooters[stage % (shooters - 1)]);

    for (int slot = 0; slot < std::ssize(team); ++slot) {
        const std::string pedestal = fmt::format("Deck.Slot{}", slot), name = EnumName(team[slot]);
        if (!Glance(driver).Says(pedestal, name) && Tap(pedestal)) Tap("Deck." + name);
    }
    Tap("Deck.Close");
}

void Bot::TrainTeam() {
    if (!Tap("Tab.Buddy")) return;
    for (bool bought = true; std::exchange(bought, false);) {
        for (const BuddyId buddy : team) {
            if (!Tap("Buddy." + EnumName(buddy)) || !Tap("Buddy.Upgrade")) return;
            bought |= Tap("Abilities.LevelUp");
            Tap("Abilities.Close");
        }
    }
}

}  // namespace Brindlecove::Tools
