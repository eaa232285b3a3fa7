/*
 * Turns an animation file into an AnimationSet and evaluates its tracks. Named loads and keeps
 * each set, ReadMerged folds in the files that it extends, and Parse reads parameters, clips,
 * transitions and the start, in that order. The order matters, because each stage looks up names
 * that earlier ones stored and keeps only their indices. The list of parts has no field of its
 * own: it grows as the tracks are read.
 */
#include "engine/animation/AnimationSet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Assets.h"
#include "engine/animation/FieldPath.h"

namespace Brindlecove::Engine {
namespace {

using Json = nlohmann::json;

constexpr int kLongestAncestry = 8;

template <class List, class Name = std::identity>
std::optional<std::size_t> IndexOf(const List& list, std::string_view name, Name nameOf = {}) {
    const auto found = std::ranges::find(list, name, nameOf);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

template <class T>
T Known(std::optional<T> found, std::string_view kind, std::string_view name) {
    if (!found) throw std::runtime_error(fmt::format("no {} is named \"{}\"", kind, name));
    return *found;
}

std::size_t ClipNamed(const AnimationSet& set, const std::string& name) {
    return Known(set.FindClip(name), "clip", name);
}

std::size_t ParameterNamed(const AnimationSet& set, const std::string& name) {
    return Known(set.FindParameter(name), "parameter", name);
}

/// Calls `read` with the name and the value of each member of a field that may be absent.
template <class Read>
void ForEachIn(const Json& json, const char* field, Read read) {
    if (!json.contains(field)) return;
    // An array works too: its indices serve as names and it keeps the file's order. The members of
    // an object come sorted by key instead, which matters for transitions, where the first open
    // rule wins.
    for (const auto& item : json[field].items())
        InField(fmt::format("{}: {}", field, item.key()), [&] { read(item.key(), item.value()); });
}

Track::Key ReadKey(const Json& json) {
    // A key is [time, value] or [time, value, ease], so [0.5, 12] reaches 12 halfway through the
    // clip by InOutSine.
    const std::string ease = json.size() > 2 ? json.at(2).get<std::string>() : "InOutSine";
    return {json.at(0), json.at(1), Known(EaseNamed(ease), "ease", ease)};
}

Track ReadTrack(const std::string& name, const Json& json, AnimationSet& set) {
    static constexpr std::array<std::string_view, 7> kProperties{"x",      "y",      "angle", "scale",
                                                                 "scaleX", "scaleY", "alpha"};
    // Split at the last dot, so a part's name may hold dots itself: "Arm.Left.angle" is the angle
    // of "Arm.Left".
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos) throw std::runtime_error("a track is named Part.property");
    const std::string part = name.substr(0, dot), property = name.substr(dot + 1);
    if (!IndexOf(set.parts, part)) set.parts.push_back(part);

    // The place in kProperties is cast straight to Property, so both must keep the same order:
    // "angle" is at 2, as is Property::Angle.
    Track track{*IndexOf(set.parts, part),
                static_cast<Track::Property>(Known(IndexOf(kProperties, property), "property", property))};
    for (const Json& key : json) track.keys.push_back(ReadKey(key));
    // ValueAt needs at least one key and searches them by time. Two keys at the same time are
    // allowed and make the value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
        throw std::runtime_error("needs keys, in order of time");
    return track;
}

Clip ReadClip(const std::string& name, const Json& json, AnimationSet& set) {
    Clip clip{.name = name, .length = json.at("length"), .loops = json.value("loop", false)};
    // Animator::Advance divides by the length.
    if (clip.length <= 0) throw std::runtime_error("length: must be above 0");
    if (json.contains("speed")) clip.speed = InField("speed", [&] { return ParameterNamed(set, json["speed"]); });
    ForEachIn(json, "tracks",
              [&](const std::string& track, const Json& keys) { clip.tracks.push_back(ReadTrack(track, keys, set)); });
    ForEachIn(json, "events", [&](const std::string&, const Json& event) {
        const float time = event.at("at");
        if (time < 0 || time > 1) throw std::runtime_error("at: must be from 0 to 1");
        clip.events.push_back({time, event.at("name")});
    });
    // Stable, so events at the same time are raised in the order in which they were read.
    std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
    return clip;
}

AnimationSet::Transition ReadTransition(const Json& json, const AnimationSet& set) {
    AnimationSet::Transition transition{
        .to = ClipNamed(set, json.at("to")), .atEnd = json.value("atEnd", false), .fade = json.value("fade", 0.f)};
    // "*" leaves `from` empty, which stands for any state.
    if (json.at("from") != "*") transition.from = ClipNamed(set, json["from"]);
    if (const std::string condition = json.value("if", ""); !condition.empty()) {
        // "!moving" becomes the parameter "moving" with `negated` set. With no "if" there is no
        // condition at all.
        transition.negated = condition.starts_with('!');
        transition.condition = ParameterNamed(set, condition.substr(transition.negated ? 1 : 0));
    }
    return transition;
}

AnimationSet::Parameter ReadParameter(const std::string& name, const Json& json) {
    // The text "trigger" declares a trigger, which starts at 0. Of the others, true starts at 1,
    // false at 0 and a number at itself.
    if (json == "trigger") return {.name = name, .isTrigger = true};
    return {.name = name, .initial = json.is_boolean() ? json.get<bool>() : json.get<float>()};
}

std::string FileOf(const std::string& name) { return "animations/" + name + ".json"; }

/// A file merged over those that it extends.
Json ReadMerged(const std::string& name, int ancestry = 0) {
    // A file that extends itself would recurse without end. The count starts at 0 with the file
    // itself, so eight ancestors pass and a ninth throws.
    if (ancestry > kLongestAncestry) throw std::runtime_error("extends: goes round in a circle");
    Json own = ReadJsonAsset(FileOf(name));
    if (!own.contains("extends")) return own;
    Json merged = ReadMerged(own["extends"], ancestry + 1);
    // The file's own fields win. Objects merge member by member, an array replaces the inherited
    // one whole, and a null removes what was inherited.
    merged.merge_patch(own);
    return merged;
}

}  // namespace

float Track::ValueAt(float time) const {
    // Finds the first key that is later than `time`. Before the first key its value holds, and
    // after the last key that one's does. With keys at 0 and 0.5, a time of 0.25 gives the later
    // key's ease a share of 0.5. The divisor can't be 0, since `next` is strictly later than
    // `last`.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Track::Apply(float time, Pose& pose) const {
    const float value = ValueAt(time);
    // Scales multiply, so Scale 2 with ScaleX 0.5 gives (1, 2). The pose must therefore start
    // fresh each time, or scales would pile up from frame to frame. The other properties
    // overwrite.
    switch (property) {
        case Property::X: pose.offset.x = value; break;
        case Property::Y: pose.offset.y = value; break;
        case Property::Angle: pose.angle = value; break;
        case Property::Scale: pose.scale *= value; break;
        case Property::ScaleX: pose.scale.x *= value; break;
        case Property::ScaleY: pose.scale.y *= value; break;
        case Property::Alpha: pose.alpha = value; break;
    }
}

const AnimationSet& AnimationSet::Named(const std::string& name) {
    // A map keeps its elements in place as it grows, so callers may hold on to the reference. If
    // reading throws, nothing is stored and the next call tries again.
    static std::map<std::string, AnimationSet> sets;
    if (!sets.contains(name)) sets.emplace(name, InField(FileOf(name), [&] { return Parse(ReadMerged(name)); }));
    return sets.at(name);
}

AnimationSet AnimationSet::Parse(const Json& json) {
    AnimationSet set;
    ForEachIn(json, "parameters", [&](const std::string& name, const Json& value) {
        set.parameters.push_back(ReadParameter(name, value));
    });
    ForEachIn(json, "clips",
              [&](const std::string& name, const Json& clip) { set.clips.push_back(ReadClip(name, clip, set)); });
    ForEachIn(json, "transitions",
              [&](const std::string&, const Json& rule) { set.transitions.push_back(ReadTransition(rule, set)); });
    set.start = InField("start", [&] { return ClipNamed(set, json.at("start")); });
    return set;
}

std::optional<std::size_t> AnimationSet::FindClip(std::string_view name) const {
    return IndexOf(clips, name, &Clip::name);
}

std::optional<std::size_t> AnimationSet::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name, &Parameter::name);
}

}  // namespace Brindlecove::Engine
