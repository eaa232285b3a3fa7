/*
 * Builds the two popups that list a gate's chances. OddsPopup makes the frame they share, with
 * page arrows, a level label and a column for rows, and answers the popup's component beside that
 * column. EquipmentOdds fills the column with a grid of rarities against equipment types,
 * ResourceOdds with three rows of materials. The number labels are left blank and handed to the
 * component, which has to write them for the level on view.
 */
#include "data/Config.h"
#include "scenes/kit/DialogPopup.h"
#include "scenes/shop/Stalls.h"
#include "ui/shop/gates/GateChancePopup.h"
#include "ui/shop/gates/ResourceGateChancePopup.h"

namespace Brindlecove::Scenes::Shop {
namespace {

using namespace Kit;
using Data::Config;

// The popup is 200 wider than this and its column has margins of 100 on both sides, so a row fills
// the column exactly.
constexpr float kRowWidth = 1580;

// Holds references, not copies: both objects belong to the scene, and the callers unpack this at
// once.
template <class Table>
struct TableParts {
    Table& table;
    SceneObject& rows;
};

/// The popup, with the arrows that turn its pages.
template <class Table>
TableParts<Table> OddsPopup(SceneObject& screen, float height) {
    auto [table, popup] = DialogPopup<Table>(screen, "Chances", "Chances", {kRowWidth + 200, height});
    table.prevButton =
        IconButton(popup.panel, "Chances.Prev", "icon/arrow-left", Place::Top({-380, 230}, {220, 190}), Tone::Jade);
    table.nextButton =
        IconButton(popup.panel, "Chances.Next", "icon/arrow-right", Place::Top({380, 230}, {220, 190}), Tone::Jade);
    table.levelLabel = Named("Chances.Level", Ink(popup.panel, "", Place::Top({0, 240}, {500, 160}), 120));
    Ink(popup.panel, "Every summon helps the gate to level up.", Place::BottomBand(110, 90, 140), 60);
    return {table, Column(popup.panel, Place::Fill(100, 440, 100, 220), 20).Object()};
}

SceneObject& TableRow(SceneObject& rows, const std::string& name, float height) {
    SceneObject& row = Plate(rows, "ui/panel-inset", Place::Sized({kRowWidth, height})).Object();
    row.name = "Chances." + name;
    return row;
}

// One key gives a single icon of 210; more give two columns of 120 without gaps, so up to four
// fill the square of 240. The quantity label is made before the percentage, though it comes second
// in the answer.
UI::ResourceGateChancePopup::ItemRow ResourceRow(SceneObject& rows, const std::string& name, std::string title,
                                                 const std::vector<InventoryKey>& keys) {
    SceneObject& row = TableRow(rows, name, 280);
    SceneObject& icons = Grid(row, Place::Left({30, 0}, {240, 240}), keys.size() > 1 ? 2 : 1, 0).Object();
    for (const InventoryKey key : keys)
        Picture(icons, Config::Get().currencyConfig.GetSprite(key),
                Place::Sized(Vec2{keys.size() > 1 ? 120.f : 210.f}));
    Ink(row, std::move(title), Place::Left({300, 0}, {500, 120}), 84, kAlignLeft);
    Label& quantity = Ink(row, "", Place::Right({380, 0}, {380, 120}), 76);
    return {Text(row, "", Place::Right({40, 0}, {320, 140}), 100), quantity};
}

}  // namespace

// The height of 2060 less the margins of 440 and 220 leaves 1400. The heading of 200 and five
// rarities, each 210 with a gap of 20, need 1350, so a sixth would not fit.
UI::GateChancePopup& EquipmentOdds(SceneObject& screen) {
    const auto [table, rows] = OddsPopup<UI::GateChancePopup>(screen, 2060);
    const Config& config = Config::Get();
    const auto& types = config.gate.typeChances;
    // With four types, a cell is (1580 - 480) / 4 = 275 wide. The cells start at 460, just past
    // the rarity plate of 450, and end at 1560, 20 short of the row's edge.
    const float cellWidth = (kRowWidth - 480) / static_cast<float>(types.size());
    // Shared by the heading and the rows, which keeps each icon above its own column of
    // percentages.
    const auto cell = [&](std::size_t i) {
        return Place::Left({460 + cellWidth * static_cast<float>(i), 0}, {cellWidth, 180});
    };

    SceneObject& head = Group(rows, "Slots", Place::Sized({kRowWidth, 200}));
    for (std::size_t i = 0; i < types.size(); ++i)
        Picture(head, config.heroDisplay.GetIcon(types[i].type, Rarity::Epic), cell(i));

    for (const Rarity rarity : kEnumValues<Rarity>) {
        SceneObject& row = TableRow(rows, EnumName(rarity), 210);
        SceneObject& plate = Plate(row, config.heroDisplay.GetPanel(rarity), Place::Left({}, {450, 210})).Object();
        Text(plate, EnumName(rarity), Place::Fill(40), 76);
        // The reference is taken anew for each rarity and used before the next row is added, since
        // growing the list may move the rows. The labels go in by the order of typeChances, so
        // index i means the same type in both.
        auto& percents = table.rows.emplace_back(UI::GateChancePopup::RarityRow{rarity, {}}).typePercents;
        for (std::size_t i = 0; i < types.size(); ++i) percents.emplace_back(Ink(row, "", cell(i), 56));
    }
    return table;
}

// Three rows of 280 with two gaps of 20 need 880 of the 940 that the margins leave.
UI::ResourceGateChancePopup& ResourceOdds(SceneObject& screen) {
    const auto [table, rows] = OddsPopup<UI::ResourceGateChancePopup>(screen, 1600);
    table.scrollRow = ResourceRow(rows, "Scroll", "Scrolls", {InventoryKey::Scroll});
    table.whiteJadeRow = ResourceRow(rows, "WhiteJade", "White Jade", {InventoryKey::WhiteJade});
    table.sealsRow = ResourceRow(rows, "Seals", "Seals", {kSealKeys.begin(), kSealKeys.end()});
    return table;
}

}  // namespace Brindlecove::Scenes::Shop
