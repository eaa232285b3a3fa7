/*
 * Command line tool that writes the contact sheets into a folder. DrawAll names each sheet, passes
 * over those that the filter does not match, and gives each of the others a ContactSheet of its
 * own to be filled by one of the Draw functions. These hand Add a callback that builds the rig or
 * sprite anew for each cell. Landscapes go to DrawScenery instead, on the same Display. Failures
 * arrive in main as exceptions and become the exit code.
 */
#include <algorithm>
#include <map>
#include <set>

#include "ContactSheet.h"
#include "Sceneries.h"
#include "data/Config.h"
#include "engine/Assets.h"
#include "engine/animation/Rig.h"
#include "engine/render/Atlas.h"

namespace Brindlecove::Sheets {
namespace {

constexpr const char* kUsage = R"(Draws the built art onto contact sheets, with the game's animator and renderer.

  brindlecove-sheets OUTDIR [FILTER]

  tiers.png           every rig, in each of its tiers
  clips-RIG.png       frames of each clip of a rig
  sprites-SHEET.png   every sprite of a sheet
  scenery-NN.png      each stage's landscape, with figures and a camp on it

With a filter, only the pictures whose names contain it are drawn.
)";

constexpr glm::ivec2 kPageSize{1500, 2000};
constexpr int kTiers = 5, kFrames = 8;
constexpr float kLargestPicture = 700;

/// A sprite's name ends in its tier, and a rig is written in the lowest.
Sprite InTier(Sprite sprite, int tier) {
    const std::string_view name = sprite.Name();
    if (!name.ends_with("-0")) return sprite;
    // Only the last character is exchanged: a name ending in `-0` is looked up with `-2` for tier
    // 2.
    const Sprite other = fmt::format("{}{}", name.substr(0, name.size() - 1), tier);
    return other.Exists() ? other : sprite;
}

// InTier gives the same sprite back when there is none for the tier, so one part that differs is
// enough. Tier 0 counts for every rig, which gets an untiered one drawn once.
bool HasTier(const RigPlan& plan, int tier) {
    return tier == 0 ||
           std::ranges::any_of(plan.parts, [&](const auto& part) { return InTier(part.sprite, tier) != part.sprite; });
}

void DrawTiers(ContactSheet& sheet, const std::set<std::string>& rigs) {
    for (const std::string& name : rigs) {
        const bool tiered = HasTier(RigPlan::Named(name), 1);
        // A tiered rig has its rows to itself, while untiered ones share theirs.
        if (tiered) sheet.EndRow();
        // Stops at the first tier that is missing: a rig with tiers 0, 1 and 3 shows 0 and 1.
        for (int tier = 0; tier < kTiers && HasTier(RigPlan::Named(name), tier); ++tier) {
            const auto build = [&](SceneObject& picture) {
                for (const auto& part : AddRig(picture, name).Renderers())
                    part->SetSprite(InTier(part->GetSprite(), tier));
            };
            sheet.Add(tiered ? fmt::format("{} {}", name, tier) : name, build, 0.9f, kLargestPicture);
        }
        if (tiered) sheet.EndRow();
    }
}

void DrawClip(ContactSheet& sheet, const std::string& rig, std::size_t animator, const Clip& clip, float zoom) {
    for (int frame = 0; frame < kFrames; ++frame) {
        // The end of a looping clip is its beginning again, so eight frames go from 0 to 0.875.
        // Any other clip divides by seven, so that its last frame is at 1.
        const float time = static_cast<float>(frame) / (clip.loops ? kFrames : kFrames - 1);
        const auto build = [&](SceneObject& picture) {
            AddRig(picture, rig).Animators()[animator]->Play(clip.name, time);
        };
        sheet.Add(fmt::format("{} {:.2f}", clip.name, time), build, zoom, kLargestPicture);
    }
    sheet.EndRow();
}

void DrawClips(ContactSheet& sheet, const std::string& name) {
    SceneObject& model = World::Get().Persistent().AddChild("Model");
    // The model is there to be measured and asked for its clips; inactive, it stays out of the
    // pictures.
    model.SetActive(false);
    const Rig& rig = AddRig(model, name);
    // Small enough for a clip's frames to share a row, with room to swing.
    const float width = Cover(model).Size().x * kArtUnitsPerWorldUnit;
    // Eight frames on 1500 pixels have 187.5 each, of which 0.8 is 150. A rig 300 art units wide
    // is drawn at 0.5, and one narrower than 150 stays at 1.
    const float zoom = std::min(1.f, 0.8f * kPageSize.x / kFrames / width);
    for (std::size_t i = 0; i < rig.Animators().size(); ++i)
        for (const Clip& clip : rig.Animators()[i]->Clips()) DrawClip(sheet, name, i, clip, zoom);
}

void DrawSprites(ContactSheet& sheet, const std::vector<Sprite>& sprites) {
    for (const Sprite sprite : sprites) {
        const auto build = [&](SceneObject& picture) { picture.Add<SpriteRenderer>(sprite); };
        sheet.Add(std::string(sprite.Name()), build, 1, kLargestPicture);
    }
}

std::map<std::string, std::vector<Sprite>> SpritesBySheet() {
    std::map<std::string, std::vector<Sprite>> sheets;
    // The sheet is what stands before the first slash; a name without one is a sheet by itself.
    for (const auto& [name, data] : Atlas::Get().sprites)
        if (data.exists) sheets[name.substr(0, name.find('/'))].emplace_back(name);
    return sheets;
}

void DrawAll(const std::filesystem::path& folder, const std::string& filter) {
    std::filesystem::create_directories(folder);
    Display display({.title = "Contact sheets", .size = kPageSize, .offscreen = true});
    bool drewAny = false;
    const auto draw = [&](const std::string& name, auto fill, const auto& subject) {
        // An empty filter is found in every name, so without one everything is drawn.
        if (name.find(filter) == name.npos) return;
        ContactSheet sheet(display, folder / name);
        fill(sheet, subject);
        // Saves the last page, which the functions that fill a sheet leave open.
        sheet.EndPage();
        drewAny = true;
    };

    std::set<std::string> rigs;
    // The set puts the names in order, as a directory is listed in no particular one.
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("rigs"))) rigs.insert(file.path().stem());
    draw("tiers", DrawTiers, rigs);
    for (const std::string& rig : rigs) draw("clips-" + rig, DrawClips, rig);
    for (const auto& [name, sprites] : SpritesBySheet()) draw("sprites-" + name, DrawSprites, sprites);

    int number = 0;
    for (const Data::StageData& stage : Data::Config::Get().stages) {
        // Counted before the filter is applied, so a stage keeps its number whichever pictures are
        // asked for.
        const std::string name = fmt::format("scenery-{:02}", ++number);
        if (name.find(filter) == name.npos) continue;
        DrawScenery(display, stage, folder / (name + ".png"));
        drewAny = true;
    }
    // Makes a mistyped filter end in an error rather than in an empty folder and success.
    if (!drewAny) throw std::runtime_error("No sheet's name contains " + filter);
}

}  // namespace
}  // namespace Brindlecove::Sheets

int main(int argc, char** argv) {
    using namespace Brindlecove::Sheets;
    // The count is tested first, so argv[1] is there to be read. A first argument with a dash is
    // not taken for a folder; it prints the usage, and only `--help` by itself counts as success.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print("{}", kUsage);
        return argc == 2 && argv[1] == std::string_view("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        DrawAll(argv[1], argc == 3 ? argv[2] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
