#include "data/Config.h"
#include "gameplay/run/GameManager.h"
#include "scenes/Scenes.h"
#include "scenes/kit/ButtonSound.h"
#include "scenes/kit/Kit.h"
#include "ui/common/Sway.h"
#include "ui/map/StageDisplay.h"
#include "ui/map/StageManager.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using UI::StageManager;

constexpr float kSpacing = StageManager::kStageSpacing;
/// How far an island lies to the side of the middle, and how large it is.
constexpr float kIslandOffset = 450, kIslandSize = 760;
/// The paper that is left below the first island and above the closing tile.
constexpr float kLeadIn = 1500, kLeadOut = 1100;
constexpr float kLeft = -1, kRight = 1;

/// Keeps a figure marching on the spot. An animator forgets its orders whenever it is hidden.
class Marching : public Component {
public:
    void OnFrame() override { Object().Get<Animator>()->SetBool("isWalk", true); }
};

/// Stepping stones from one island to the next, which leave it upwards and sway more with a larger `bend`.
SceneObject& Road(SceneObject& tile, Vec2 from, Vec2 to, float bend) {
    constexpr int kStones = 15;
    SceneObject& road = Group(tile, "Road", {});
    const Vec2 pull{0, bend};
    for (int i = 1; i < kStones; ++i) {
        const float t = static_cast<float>(i) / kStones, s = 1 - t;
        const Vec2 at = s * s * (s * from + 3 * t * (from + pull)) + t * t * (3 * s * (to - pull) + t * to);
        Picture(road, "map/dot", Place::Center(at, {78, 66}));
    }
    return road;
}

void Cloud(SceneObject& parent, Vec2 at, float width, float head) {
    Picture(parent, "map/cloud", Place::Center(at, {width, width / 3})).Object().Add<UI::Sway>(Vec2{50, 0}, 9.f, head);
}

void StageTile(SceneObject& tile, float side) {
    auto& display = tile.Add<UI::StageDisplay>();
    const Vec2 here{side * kIslandOffset, 0}, next{-here.x, kSpacing};
    for (const float bend : {520.f, 700.f, 880.f}) display.connectorLines.emplace_back(Road(tile, here, next, bend));

    SceneObject& sign = Plate(tile, "ui/panel", Place::Center({-side * 440, -40}, {900, 290})).Object();
    sign.name = "Map.Stage";
    display.stageNameText = Ink(sign, "", Place::TopBand(40, 120, 44), 84);
    display.difficultyText = Ink(sign, "", Place::BottomBand(52, 80, 44), 60);
    display.difficultyText->color = Palette::kLacquer;

    Cloud(tile, here + Vec2{side * 90, -300}, 760, side / 4);
    display.stageImage = Picture(tile, {}, Place::Center(here, Vec2{kIslandSize}));
    display.checkMark = Picture(tile, "map/flag", Place::Center(here + Vec2{290, 60}, {220, 300})).Object();
    display.checkMark->name = "Flag";
    PopsIn(*display.checkMark);
}

/// Where the road runs into the clouds, on the side that the last stage's road leads to.
void ComingSoonTile(SceneObject& tile, float side) {
    const Vec2 here{side * kIslandOffset, 0};
    Sunburst(tile, Place::Center(here, {1000, 1000}));
    Cloud(tile, here + Vec2{-120, 60}, 700, 0);
    Cloud(tile, here + Vec2{80, -100}, 860, 0.5f);
    Picture(tile, "icon/lock", Place::Center(here + Vec2{0, 40}, {260, 260}));
    Ribbon(tile, "Coming Soon", Place::Center({-side * 440, 0}, {940, 240}), "ui/ribbon-purple");
}

/// The friends who wave the Monkey off, and the first stones of his road.
void Home(SceneObject& road) {
    const Vec2 home{380, -1050};
    Road(road, home, {-kIslandOffset, 0}, 620);
    Picture(road, "valley/prop-large", Place::Center(home + Vec2{230, 290}, {560, 700}));
    Cloud(road, home + Vec2{0, -110}, 980, 0.2f);
    Figure(road, "rooster", Place::Center(home + Vec2{-190, 90}, {300, 340}));
    Figure(road, "pig", Place::Center(home + Vec2{110, 80}, {300, 340}));
}

void Marker(SceneObject& parent, Vec2 at, StageManager& map) {
    map.playerPoint = Group(parent, "Marker", Place::Center(at, {}));
    map.playerAnimRect = Group(*map.playerPoint, "Bounce", {});
    Figure(*map.playerAnimRect, "monkey", Place::Center({0, 90}, {400, 440})).Object().Add<Marching>();
}

}  // namespace

void BuildMap(SceneObject& root) {
    auto& map = root.AddChild("StageManager").Add<StageManager>();
    map.stageReached = [] { return Gameplay::GameManager::Instance().currentStage; };
    const auto stageCount = Data::Config::Get().stages.size();
    const float endSide = stageCount % 2 == 0 ? kLeft : kRight, roadLength = stageCount * kSpacing;
    map.leftIconTemplate = {"LeftStage", [](SceneObject& tile) { StageTile(tile, kLeft); }};
    map.rightIconTemplate = {"RightStage", [](SceneObject& tile) { StageTile(tile, kRight); }};
    map.comingSoonTemplate = {"ComingSoon", [=](SceneObject& tile) { ComingSoonTile(tile, endSide); }};

    SceneObject& sheet = Sheet(root, "Map", kMap);
    map.canvasMap = sheet;
    map.canvasGroup = sheet.Add<FadeGroup>();
    map.canvasGroup->alpha = 0;
    Wood(sheet);

    SceneObject& window = Group(sheet, "Map.Road", Place::Pillar(kColumnWidth));
    window.Add<Clipper>();
    map.scrollRect = window.Add<ScrollView>();
    const Place wholeMap = Place::TopBand(0, kLeadIn + roadLength + kLeadOut).Pivot({0.5f, 1});
    SceneObject& paper = Tiles(window, "map/paper", wholeMap).Object();
    map.scrollRect->content = paper;

    SceneObject& road = Group(paper, "Journey", Place::Bottom({0, kLeadIn}, {}));
    Home(road);
    map.parent = Group(road, "Stages", {});
    // He waits at the end of the road if he is beyond every stage.
    Marker(road, {endSide * kIslandOffset, roadLength}, map);

    // A wide screen shows the map between two rails.
    for (const float side : {kLeft, kRight})
        Plate(sheet, "ui/panel-wood", Place::Pillar(110, -100, -100))
            .Object()
            .SetLocalPosition({side * (kColumnWidth / 2 + 50), 0});

    SceneObject& column = SafeColumn(sheet);
    Ribbon(column, "The Journey West", Place::Top({0, 90}, {1380, 280}));
    Button& back = IconButton(column, "Map.Close", "icon/close", Place::TopRight({40, 100}, {190, 200}), Tone::Red);
    WithSound(back, AudioKey::ButtonBack).OnClick.Subscribe(map, &StageManager::HideMap);
}

}  // namespace Brindlecove::Scenes
