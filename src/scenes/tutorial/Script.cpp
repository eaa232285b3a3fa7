// All that the Monkey King says and points at, from the first battle to the first guardian.

#include "scenes/tutorial/Script.h"

#include "tutorial/Situation.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Tutorial;
using namespace Tutorial::Situation;
using enum BuddyId;
using Step = TutorialContent;
using Name = std::function<std::string()>;

// Where a hint leaves the party, a popup or a showpiece in view.
constexpr float kOverParty = 520, kOverPopup = 1560, kUnderPopup = -1480, kUnderToolbar = -640;

// The kinds of step

Step Say(std::string text) {
    // Press starts from this step, and Show, Open, PickCard, Hire and Raise in turn start from
    // Press, so a change here reaches every kind of step that carries a text.
    Step step;
    step.text = std::move(text);
    return step;
}

Step Press(Name control, std::string text) {
    // The control is kept as a function, so its name can be worked out after the script is
    // written. That matters for cards: once Pig has taken card 0, the same kind of step has to
    // point at card 1.
    Step step = Say(std::move(text));
    step.control = std::move(control);
    step.pressesControl = true;
    return step;
}

Step Press(std::string control, std::string text) {
    // Wraps a fixed name for the overload above. A string literal lands here and a lambda there,
    // since a literal cannot be called as a function.
    return Press([control] { return control; }, std::move(text));
}

/// Lights a control and leaves the pressing of it to the player, later.
Step Show(std::string control, std::string text) {
    // Built from Press so that the control is still named and lit; only the demand to press it is
    // taken back.
    Step step = Press(std::move(control), std::move(text));
    step.pressesControl = false;
    return step;
}

Step Open(MenuTab tab, std::string text) {
    // The names of the MenuTab values are part of the control names, as in Tab.Hero, so renaming a
    // value also changes which control is sought. The step is meant only for a player who is on
    // another tab.
    return Press("Tab." + EnumName(tab), std::move(text)).If([tab] { return !IsOnTab(tab); });
}

Step PickCard(BuddyId buddy, std::string text) {
    // With card 1 empty this gives Card1.Add. If no card is empty it falls back to card 0, so that
    // the name is well formed in any case.
    const Name plus = [] { return fmt::format("Card{}.Add", EmptyCard().value_or(0)); };
    return Press(plus, std::move(text)).HintAt(kOverParty).If([buddy] { return CanHire(buddy); });
}

Step Hire(BuddyId buddy, std::string text) {
    // Joins two lookups: with card 1 empty and the buddy in deck place 2, the control is
    // Card1.Hire2. The condition is the same as in PickCard, so a buddy who cannot be hired loses
    // both steps and not just one.
    const Name option = [buddy] {
        return fmt::format("Card{}.Hire{}", EmptyCard().value_or(0), DeckPlaceOf(buddy).value_or(0));
    };
    return Press(option, std::move(text)).HintAt(kOverParty).If([buddy] { return CanHire(buddy); });
}

Step Raise(BuddyId buddy, std::string stat, std::string text) {
    // The buddy's card is looked up anew, because it depends on where the player has put him:
    // Card1.Attack if he can be raised on card 1. The condition asks the same lookup, so the
    // fallback to card 0 is not used while a card is found.
    const Name button = [buddy, stat] { return fmt::format("Card{}.{}", CardToRaise(buddy).value_or(0), stat); };
    return Press(button, std::move(text)).HintAt(kOverParty).If([buddy] { return CardToRaise(buddy).has_value(); });
}

// Writes the steps for one phase. The steps bind the addresses of the phase and the manager and
// never that of the Script, so the Script may be a short-lived local, while the phase and the
// manager must outlive the steps.
class Script {
public:
    Script(TutorialPhase& phase, TutorialManager& manager) : phase(phase), manager(manager) {}

    Steps Lesson() const;
    Steps WayBack() const;
    Step Ending() const;

private:
    Step Do(void (TutorialPhase::*action)()) const {
        Step step;
        // Binds the call without making it, so the action runs when the step's event is raised and
        // not while the list is being written.
        step.ActiveEvent = std::bind_front(action, &phase);
        return step;
    }

    /// Lifts the darkness, so that the player sees what they have done.
    Step Watch(float seconds) const {
        Step step;
        // The step has neither a text nor a control to answer, so it brings its own way on: a
        // delayed call of the manager's NextStep.
        step.delayCallEvent = seconds;
        step.DelayEvent = std::bind_front(&TutorialManager::NextStep, &manager);
        return step;
    }

    TutorialPhase& phase;
    TutorialManager& manager;
};

// Picks the steps by the type of the phase, in the order in which they are to be taken. Conditions
// are stored as functions and not tested here, because earlier steps change what they ask about,
// such as the empty cards or the open tab.
Steps Script::Lesson() const {
    using enum TutorialPhaseType;
    // Passed on by copy below, since the conditions are asked after this method has returned.
    const auto rabbitWaits = [] { return CanAddToDeck(Rabbit); };
    switch (phase.phaseType) {
        case Start:
            return {
                Say("Hello! I'm the Monkey King, and ghouls block my road."),
                Press("Battle.Start", "Let's go and knock on their door!"),
            };
        // Time is slowed before the first line, and Ending sets it back to normal for this phase.
        case FirstSkill:
            return {
                Do(&TutorialPhase::TimeSlow),
                Say("I do the fighting, and my Chi fills up as I go."),
                Press("Skill.Hero", "That's enough Chi: tap to let my magic loose!").HintAt(kOverParty),
            };
        // If Pig cannot be hired, the steps for picking and hiring drop out together, while the
        // others remain, as they have no condition.
        case NewPig:
            return {
                Say("Even a king needs friends, so here are 100 coins!"),
                PickCard(Pig, "Tap an empty card to call a buddy."),
                Hire(Pig, "Hire Pig, who can take a beating!"),
                Watch(0.5f),
                Press("Battle.Start", "Now let's try that again, together!"),
            };
        case NewRooster:
            return {
                Say("Every try earns us coins, and I've found 250 more!"),
                Show("Card0.Remove", "Send a buddy home any time to make room for Rooster.").HintAt(kOverParty).If([] {
                    // Asks for room only when there is none and Rooster is still missing. With a
                    // free card the lesson goes straight on to picking it.
                    return !EmptyCard() && !IsHired(Rooster);
                }),
                PickCard(Rooster, "There's room for one more buddy."),
                Hire(Rooster, "Hire Rooster, who shoots from the back!"),
                Watch(0.5f),
                Press("Battle.Start", "Onward, friends!"),
            };
        // Each Raise depends on its own buddy, so without Rooster only his step is dropped and
        // Pig's stays.
        case UpgradeAtkHp:
            return {
                Say("Time for some training, and these 1500 coins are on me!"),
                Raise(Rooster, "Attack", "Raise ATK to hit harder."),
                Raise(Pig, "Health", "Raise HP to stay standing longer."),
                Press("Battle.Chi", "Quicken our Chi to cast skills more often."),
                Watch(0.3f),
                Say("Spend the rest as you like: after five ATK levels, a buddy can evolve!"),
            };
        // The nav bar action stands before the step that opens the Hero tab, and the shop and
        // guardian lessons keep the same order. The popup is closed again before the pouch is
        // shown.
        case UpgradeMonkey:
            return {
                Say("Look what that camp was hiding: designs for my rod!"),
                Do(&TutorialPhase::EnableHeroNavBar),
                Open(MenuTab::Hero, "Come and see my gear."),
                Press("Hero.Rod", "Here's my trusty rod."),
                Press("Slot.LevelUp", "Level it up, and I'll hit harder for good!").HintAt(kUnderPopup),
                Watch(0.7f),
                Press("Slot.Close", "Ooh, I can feel it already!").HintAt(kOverPopup),
                Show("Hero.Pouch", "My pouch keeps the coins of a won stage for the next. Raise it to carry more!")
                    .HintAt(kUnderToolbar),
                Open(MenuTab::Battle, "Take all five camps to win the stage!"),
            };
        // Ends on the Buddy tab, where the steps of UpgradeHero begin without opening it
        // themselves. GetGate and OpenGate fit together in the same way on the shop tab.
        case NewRabbit:
            return {
                Say("What a victory! Even Rabbit has hopped over to join us."),
                Do(&TutorialPhase::PointerToDeckNavBar),
                Open(MenuTab::Buddy, "Let's visit our buddies."),
            };
        case UpgradeHero:
            return {
                Press("Buddy.Pig", "Pig has earned a reward, so pick him."),
                Press("Buddy.Upgrade", "I've saved some scrolls and seals for him.").HintAt(kUnderToolbar),
                Press("Abilities.LevelUp", "A level gained here is his to keep!"),
                Watch(0.7f),
                Press("Abilities.Close", "He's never looked better!").HintAt(kUnderToolbar),
            };
        // The pedestal is found by asking for the place of None, the value of an empty one: if
        // place 2 is empty, the control is Deck.Slot2.
        case AddingRabbit:
            return {
                Open(MenuTab::Buddy, "Rabbit is waiting with the other buddies.").If([rabbitWaits] {
                    // Repeats the tab check that Open already sets, so that this condition is
                    // complete on its own.
                    return rabbitWaits() && !IsOnTab(MenuTab::Buddy);
                }),
                Press("Buddy.Deck", "Only buddies in our deck can be hired.").If(rabbitWaits),
                Press([] { return fmt::format("Deck.Slot{}", DeckPlaceOf(None).value_or(0)); },
                      "Tap an empty pedestal.")
                    .If(rabbitWaits),
                Press("Deck.Rabbit", "Up you hop, Rabbit!").If(rabbitWaits),
                Press("Deck.Close", "Now that's a team!"),
                Open(MenuTab::Battle, "A new stage lies ahead."),
                Say("We hire afresh on every stage, so save some coins for Rabbit's healing!"),
            };
        case GetGate:
            return {
                Say("Tougher foes call for better gear, and I know a place!"),
                Do(&TutorialPhase::EnableShopNavBar),
                Open(MenuTab::Shop, "The shop is open!"),
            };
        case OpenGate:
            return {
                Press("Gate.Summon1", "Here are 5 gems: see what the gate sends us!"),
                Open(MenuTab::Hero, "Does it beat what I'm wearing?"),
                Press("Hero.EquipBest", "One tap dresses me in the best we have.").HintAt(kUnderToolbar),
                Watch(0.5f),
            };
        case NewGuardianMode:
            return {
                Say("Did you hear that roar? A guardian has woken!"),
                Do(&TutorialPhase::EnableGuardianNavBar),
                Open(MenuTab::Boss, "Let's peek into its lair."),
            };
        // Picking is written twice, and the second time the name is worked out again, so it points
        // at the card left empty after Pig. The last two steps have opposite conditions: without a
        // key the player is told where to get one, and with a key the lair is opened.
        case StartGuardianMode:
            return {
                Press("Guardian.Choose", "Guardians hoard scrolls and seals, so let's challenge this one!"),
                PickCard(Pig, "The lair has its own party and its own coins."),
                Hire(Pig, "Pig will hold the front."),
                PickCard(Rooster, "Let's bring one more."),
                Hire(Rooster, "Rooster never misses a target that big!"),
                Say("A fight takes a key, and the shop has more.").If(std::not_fn(HasBossKey)),
                Press("Guardian.Start", "One key opens the lair: here we go!").If(HasBossKey),
            };
        // The fight may be over after the four seconds, so slowing time and pointing at the skill
        // both depend on its still going on. The line about wounds is said either way.
        case GameplayGuardianMode:
            return {
                Watch(4),
                Do(&TutorialPhase::TimeSlow).If(IsFighting),
                Say("A guardian's wounds never heal, so even a lost fight brings us closer."),
                Show("Skill.Hero", "Cast every skill as soon as it lights up!").HintAt(kOverParty).If(IsFighting),
            };
        // There is nothing to claim once the player is back at preparing, so that step is then
        // left out.
        case FinishGuardianMode:
            return {
                Press("Win.Claim", "We did it, so claim the hoard!").If(std::not_fn(IsPreparing)),
                Say("A mightier guardian will wait here whenever you have a key."),
            };
        case FinishTutorial:
            return {
                Open(MenuTab::Battle, "Now, back to the road!"),
                Say("You know all my tricks now, friend, so lead the way!"),
            };
    }
    // Reached only by a type without a case above, which gets an empty lesson.
    return {};
}

/// Only for the phases that begin somewhere else than where the game opens.
Steps Script::WayBack() const {
    using enum TutorialPhaseType;
    // Each tab opened here is the one on which the phase's lesson takes for granted that the
    // player is: UpgradeHero, for one, starts by pressing Buddy.Pig. A lesson that begins on
    // another tab needs its case here.
    switch (phase.phaseType) {
        case FirstSkill: return {Press("Battle.Start", "Welcome back! I still have a trick to show you.")};
        case UpgradeHero: return {Open(MenuTab::Buddy, "Welcome back! Our buddies are waiting.")};
        case AddingRabbit: return {Open(MenuTab::Buddy, "Welcome back! Rabbit is waiting with the other buddies.")};
        case OpenGate: return {Open(MenuTab::Shop, "Welcome back! We were off to the shop.")};
        case StartGuardianMode: return {Open(MenuTab::Boss, "Welcome back! That guardian is still roaring.")};
        case GameplayGuardianMode:
            // Pressed by name and not through Open, because the condition here is the key. Without
            // one all three steps drop out together.
            return {
                Press("Tab.Boss", "Welcome back! We have a fight to finish.").If(HasBossKey),
                Press("Guardian.Choose", "Challenge the guardian again.").If(HasBossKey),
                Press("Guardian.Start", "Here we go!").If(HasBossKey),
            };
        default: return {};
    }
}

Step Script::Ending() const {
    using enum TutorialPhaseType;
    // These are the two lessons that contain TimeSlow, and a new one that slows time has to be
    // added here, or time would stay slow after it. The guardian fight slows time only under a
    // condition, but setting it back is not tied to that.
    const bool slowsTime = phase.phaseType == FirstSkill || phase.phaseType == GameplayGuardianMode;
    return slowsTime ? Do(&TutorialPhase::TimeNormal) : Step{};
}

}  // namespace

// Replaces all three parts of the phase's script at once. The type of the phase must be set before
// this call, since each part is chosen by it.
void WriteScript(TutorialPhase& phase, TutorialManager& manager) {
    const Script script(phase, manager);
    phase.tutorialContents = script.Lesson();
    phase.wayBack = script.WayBack();
    phase.finishPhaseContent = script.Ending();
}

}  // namespace Brindlecove::Scenes
