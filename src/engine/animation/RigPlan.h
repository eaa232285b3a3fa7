#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

struct AnimationSet;

/// A file of assets/rigs: which sprites hang on which joints, turned from the sheet's coordinates into world units.
struct RigPlan {
    struct Part {
        std::string name;
        /// An earlier part; without one it hangs on the figure itself.
        std::optional<std::size_t> parent;
        Sprite sprite;
        int order = 0;
        const AnimationSet* animation = nullptr;

        // At rest, in its parent
        Vec2 position{};
        float angle = 0;
        Vec2 scale{1};
        float alpha = 1;
    };

    /// Reads the file once in a process. Both throw with the field at fault.
    static const RigPlan& Named(const std::string& name);
    static RigPlan Parse(const nlohmann::json& json);

    std::optional<std::size_t> FindPart(std::string_view name) const;

    std::vector<Part> parts;
    const AnimationSet* animation = nullptr;
};

}  // namespace Brindlecove::Engine
