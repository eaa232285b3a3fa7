#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/tween/Ease.h"

namespace Brindlecove::Engine {

/// How a part differs from its rest: the offset (in art units) and the angle add to it, the rest multiply it.
struct Pose {
    Vec2 offset{};
    float angle = 0;
    Vec2 scale{1};
    float alpha = 1;
};

/// One property of one part through a clip. Times run from 0 to 1.
struct Track {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha };
    struct Key {
        float time, value;
        /// The ease that arrives at this key.
        Ease ease;
    };

    float ValueAt(float time) const;
    void Apply(float time, Pose& pose) const;

    std::size_t part;
    Property property;
    std::vector<Key> keys;
};

/// A movement, and the state of an animator that is playing it.
struct Clip {
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    /// The parameter that scales its pace.
    std::optional<std::size_t> speed;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

/// A file of assets/animations: clips, and the rules for moving between them. Names are resolved to places in these
/// lists when it is read, so playing it looks nothing up.
struct AnimationSet {
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };
    struct Transition {
        /// From any state if there is none.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::optional<std::size_t> condition;
        bool negated = false, atEnd = false;
        float fade = 0;
    };

    /// Reads the file once in a process. Both throw with the field at fault.
    static const AnimationSet& Named(const std::string& name);
    static AnimationSet Parse(const nlohmann::json& json);

    std::optional<std::size_t> FindClip(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<std::string> parts;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::size_t start = 0;
};

}  // namespace Brindlecove::Engine
