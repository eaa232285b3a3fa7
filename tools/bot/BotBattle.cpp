/*
 * Carries a run from the purchases before it to its entry in the diary. Prepare makes one purchase
 * a call and taps the start button when none is left to make; Fight opens the record on its first
 * look, then follows the crowd and casts; EndRun files the record. They share `run`, which already
 * counts purchases before the fight begins.
 */
#include "bot/Bot.h"

namespace Brindlecove::Tools {
namespace {

constexpr int kFrontCard = 2;
/// The cards that the deck's first three are hired on.
constexpr std::array kCardOfDeckSlot{kFrontCard, 0, 1};
constexpr std::array kSkills{"Skill.0", "Skill.Hero", "Skill.1", "Skill.2"};
constexpr float kSkillReach = 9;

std::string OnCard(int card, std::string_view part) { return fmt::format("Card{}.{}", card, part); }

}  // namespace

void Bot::Prepare(const std::string& startButton) {
    // Back at a start button, no run is being fought, so the next Fight has to open a new record.
    running = false;
    if (!IsIdle() && (Hire() || BuyLevel()))
        ++run.purchases;
    else
        Tap(startButton);
}

bool Bot::Hire() {
    for (int slot = 0; slot < std::ssize(kCardOfDeckSlot); ++slot) {
        const int card = kCardOfDeckSlot[slot];
        if (!Tap(OnCard(card, "Add"))) continue;
        // While the deck is short, a second of the same kind will do.
        int choice = slot;
        while (choice > 0 && !Glance(driver).Find(OnCard(card, fmt::format("Hire{}", choice)))) --choice;
        Tap(OnCard(card, fmt::format("Hire{}", choice)));
        // A hire counts as made once the card's Add button is out of reach. If it is still there,
        // it is tapped again and the loop goes on to the next card.
        if (!Tap(OnCard(card, "Add"))) return true;
    }
    return false;
}

/// Takes the cheapest level, where health counts for less behind the front.
bool Bot::BuyLevel() {
    const Glance screen(driver);
    std::string best;
    float lowest = std::numeric_limits<float>::max();
    // The lowest price for its worth wins, and the earlier button on a tie. Health at 150 on the
    // front card scores 75 and beats an attack at 80; behind the front, health at 70 scores 100
    // and loses to it.
    const auto consider = [&](const std::string& button, std::optional<float> price, float worth) {
        if (!screen.CanTap(button) || !price || *price / worth >= lowest) return;
        best = button;
        lowest = *price / worth;
    };
    for (const int card : kCardOfDeckSlot) {
        // An evolution is bought with the same button as an attack level, so when its cost is
        // shown, that price stands in and counts double.
        const auto evolution = screen.Number(OnCard(card, "EvolutionCost"));
        consider(OnCard(card, "Attack"), evolution ? evolution : screen.Number(OnCard(card, "AttackCost")),
                 evolution ? 2 : 1);
        consider(OnCard(card, "Health"), screen.Number(OnCard(card, "HealthCost")), card == kFrontCard ? 2 : 0.7f);
    }
    consider("Battle.Chi", screen.Number("Battle.ChiCost"), 1);
    return !best.empty() && Tap(best, 0);
}

void Bot::Fight(const Glance& screen) {
    const auto units = driver.Units();
    const auto hero = std::ranges::find(units, "Monkey", &Driver::UnitInfo::name);
    if (hero == units.end() || !screen.CanTap("Battle.Speed")) return;

    if (!std::exchange(running, true)) {
        // It is the presence of a number that marks a guardian, so damage of 0 does too.
        run.stage = screen.Number("Battle.GuardianDamage") ? Diary::kGuardian : stage;
        run.began = diary.seconds;
        run.team.clear();
        // The hero is told apart by address, since he is on the team's side but not one of its
        // members.
        for (const auto& unit : units)
            if (unit.side == hero->side && &unit != &*hero) run.team.push_back(unit.name);
        // The free minutes are for ground that it has seen before, once it knows the game.
        if (style == Style::Sensible && !speedUpSpent && run.stage > 2 && !diary.AttemptsAt(stage).empty())
            Tap("Battle.Speed", 0);
        return;
    }

    const auto isFoe = [&](const auto& unit) { return unit.side != hero->side; };
    const auto isNear = [&](const auto& unit) {
        // There is no lower bound, so foes behind the hero count as well. With the hero at 4, that
        // is any foe below 13.
        return isFoe(unit) && unit.position.x < hero->position.x + kSkillReach;
    };
    run.crowd = std::max<int>(run.crowd, std::ranges::count_if(units, isNear));
    if (!IsIdle() && std::ranges::any_of(units, isNear)) Cast(screen);
}

/// The skills take turns, or the cheapest would use up all the Chi.
void Bot::Cast(const Glance& screen) {
    const std::string skill = kSkills[nextSkill % kSkills.size()];
    // The turn passes when the skill is absent, passive or just cast. One that is shown but out of
    // reach keeps its turn, and the next look tries it again.
    if (!screen.Find(skill) || screen.Says(skill + "Cost", "Passive") || Tap(skill, 0)) ++nextSkill;
}

void Bot::EndRun(const Glance& screen) {
    running = false;
    run.won = screen.Find("Win.Claim") != nullptr;
    if (run.won) errand = Errand::Shop;
    run.seconds = diary.seconds - run.began;
    run.coins = static_cast<int>(screen.Number("Battle.Coins").value_or(0));
    // The exchange leaves an empty record behind, so the next run's purchases count from 0.
    diary.attempts.push_back(std::exchange(run, {}));
}

}  // namespace Brindlecove::Tools
