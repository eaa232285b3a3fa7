/*
 * Reads a rig file into a RigPlan, whose parts keep the file's order. Parse takes the entries one
 * by one, has ReadPart check each against the parts before it, and turns places on the art sheet
 * into offsets from the parent in world units. Named keeps each finished plan for the life of the
 * process.
 */
#include "engine/animation/RigPlan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/Assets.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/FieldPath.h"

namespace Brindlecove::Engine {
namespace {

using Json = nlohmann::json;

Vec2 ReadPair(const Json& json, const char* field) {
    return InField(field, [&] {
        const Json& value = json.at(field);
        // A lone number fills both halves, so 2 reads the same as [2, 2].
        return value.is_number() ? Vec2{value.get<float>()} : Vec2{value.at(0).get<float>(), value.at(1).get<float>()};
    });
}

const AnimationSet* ReadAnimation(const Json& json) {
    // The set lives in the cache behind AnimationSet::Named, which erases nothing, so a plan can
    // keep the pointer.
    return json.contains("animation") ? &AnimationSet::Named(json["animation"]) : nullptr;
}

RigPlan::Part ReadPart(const Json& json, const RigPlan& plan) {
    RigPlan::Part part{.name = json.at("name"),
                       .order = json.value("order", 0),
                       .animation = ReadAnimation(json),
                       .angle = json.value("angle", 0.f),
                       .alpha = json.value("alpha", 1.f)};
    // Parents and tracks find a part by name, and FindPart would only ever return the first of
    // two.
    if (plan.FindPart(part.name)) throw std::runtime_error("name: another part has it");
    if (json.contains("scale")) part.scale = ReadPair(json, "scale");
    if (json.contains("parent")) {
        // Only parts already read are searched. That rules out circles and lets Rig go through the
        // parts in a single pass.
        part.parent = plan.FindPart(json["parent"].get<std::string>());
        if (!part.parent) throw std::runtime_error("parent: no earlier part is named " + json["parent"].dump());
    }
    if (json.contains("sprite")) {
        part.sprite = json["sprite"].get<std::string>();
        if (!part.sprite.Exists()) throw std::runtime_error("sprite: the atlas has no " + json["sprite"].dump());
    }
    return part;
}

}  // namespace

const RigPlan& RigPlan::Named(const std::string& name) {
    static std::map<std::string, RigPlan> plans;
    if (!plans.contains(name)) {
        const std::string file = "rigs/" + name + ".json";
        // Read outside InField, since its errors already name the file.
        const Json json = ReadJsonAsset(file);
        plans.emplace(name, InField(file, [&] { return Parse(json); }));
    }
    return plans.at(name);
}

RigPlan RigPlan::Parse(const Json& json) {
    RigPlan plan{.animation = ReadAnimation(json)};
    const Vec2 origin = ReadPair(json, "origin");
    // Where each part lies on the sheet, at the same index as in plan.parts.
    std::vector<Vec2> onSheet;
    for (const Json& entry : json.at("parts")) {
        InField(fmt::format("parts: {}", entry.value("name", std::to_string(onSheet.size()))), [&] {
            Part part = ReadPart(entry, plan);
            const Vec2 base = part.parent ? onSheet[*part.parent] : origin;
            // Without "at" a part takes its sprite's pivot, and without a sprite it sits right on
            // its parent.
            onSheet.push_back(entry.contains("at") ? ReadPair(entry, "at") : part.sprite ? part.sprite->pivot : base);
            // The sheet's y runs down, so it is flipped. A part at (30, 40) under a parent at (10,
            // 50) lies (20, 10) art units from it, up and to the right.
            part.position = (onSheet.back() - base) * Vec2{1, -1} / kArtUnitsPerWorldUnit;
            plan.parts.push_back(std::move(part));
        });
    }
    return plan;
}

std::optional<std::size_t> RigPlan::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) return std::nullopt;
    return found - parts.begin();
}

}  // namespace Brindlecove::Engine
