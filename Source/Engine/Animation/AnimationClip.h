#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Math/Vector.h"

#include <string>
#include <variant>
#include <vector>

namespace Kavelo {

class Node;

/// What a track of a clip moves on its node.
enum class AnimatedProperty {
    Alpha, ///< the node's canvas group, or else its first graphic
    Position, ///< the anchored position
    Scale,
    Rotation,
    Color, ///< the colour of the node's first graphic
    Active, ///< whether the node is active; keys hold, they are not blended
    Interactable, ///< whether the controls below the node's canvas group answer; keys hold, they are not
                  ///< blended
};

using KeyValue = std::variant<float, Vec2, Kavelo::Color, bool>;

struct Keyframe {
    double Time = 0;
    KeyValue Value;
};

/// One property of one node, keyed over time; values between keys are blended linearly.
struct AnimationTrack {
    /// The node below the animator's node, by names joined with '/'; empty for the node itself.
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::Alpha;
    std::vector<Keyframe> Keys;

    /// The value at a time, holding the first and last keys before and after them.
    KeyValue Sample(double time) const;
};

/// A point of a clip at which the animator calls the handler of that name.
struct AnimationEvent {
    double Time = 0;
    std::string Name;
};

/// A banner's show, a bone's highlight: keyed properties over a length of time, with events.
struct AnimationClip {
    std::string Name;
    double Length = 0;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    /// Puts every track's value at the time on the nodes below root.
    void Apply(Node& root, double time) const;
};

} // namespace Kavelo
