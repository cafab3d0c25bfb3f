/*
 * Evaluates keyed tracks at a given time and writes the results to nodes. Apply finds each track's
 * node, asks Sample for the value, and sets the matching property; Sample picks the two keys
 * around the time and leaves the mixing to Blend. Nothing is stored between calls, so a clip can
 * be applied at any time in any order.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/ValueTween.h"

#include <algorithm>

namespace Kavelo {

namespace {

KeyValue Blend(const KeyValue& from, const KeyValue& to, float t)
{
    return std::visit(
        [&](const auto& a) -> KeyValue {
            using T = std::decay_t<decltype(a)>;
            const T* b = std::get_if<T>(&to);
            // Keys of different types cannot be mixed, so the earlier value holds until the next
            // key.
            if (!b)
                return a;
            if constexpr (std::is_same_v<T, bool>)
                return a;
            else
                return Interpolate(a, *b, t);
        },
        from);
}

template <typename T>
T As(const KeyValue& value, T fallback)
{
    // A value of the wrong type yields the fallback. Apply passes the property's current value, so
    // such a track leaves it as it was.
    auto typed = std::get_if<T>(&value);
    return typed ? *typed : fallback;
}

} // namespace

KeyValue AnimationTrack::Sample(double time) const
{
    // The float zero sets an Alpha or Rotation track to 0; properties of other types keep their
    // current value.
    if (Keys.empty())
        return 0.0f;
    if (time <= Keys.front().Time)
        return Keys.front().Value;
    if (time >= Keys.back().Time)
        return Keys.back().Value;
    // Keys must be sorted by time for this search. The checks above ensure a key on either side,
    // so stepping back from next is valid. With keys at 0, 1 and 3 and a time of 2, next is the
    // key at 3, previous the one at 1, and t is 0.5.
    auto next = std::upper_bound(
        Keys.begin(), Keys.end(), time, [](double at, const Keyframe& key) { return at < key.Time; });
    auto previous = next - 1;
    double span = next->Time - previous->Time;
    float t = span > 0 ? float((time - previous->Time) / span) : 1.0f;
    return Blend(previous->Value, next->Value, t);
}

void AnimationClip::Apply(Node& root, double time) const
{
    for (const auto& track : Tracks) {
        Node* node = track.Path.empty() ? &root : root.Find(track.Path);
        // A path that finds no node skips just this track; the others still apply.
        if (!node)
            continue;
        KeyValue value = track.Sample(time);
        switch (track.Property) {
        case AnimatedProperty::Alpha:
            // The canvas group takes precedence, and the graphic's own alpha is then left alone.
            if (auto group = node->GetComponent<CanvasGroup>())
                group->SetAlpha(As<float>(value, group->Alpha()));
            else if (auto graphic = node->GetComponent<Graphic>())
                graphic->SetAlpha(As<float>(value, graphic->Alpha()));
            break;
        case AnimatedProperty::Position:
            node->SetAnchoredPosition(As<Vec2>(value, node->AnchoredPosition()));
            break;
        case AnimatedProperty::Scale:
            node->SetScale(As<Vec2>(value, node->Scale()));
            break;
        case AnimatedProperty::Rotation:
            node->SetRotation(As<float>(value, node->Rotation()));
            break;
        case AnimatedProperty::Color:
            if (auto graphic = node->GetComponent<Graphic>())
                graphic->SetColor(As<Kavelo::Color>(value, graphic->Color()));
            break;
        case AnimatedProperty::Active:
            node->SetActive(As<bool>(value, node->ActiveSelf()));
            break;
        case AnimatedProperty::Interactable:
            if (auto group = node->GetComponent<CanvasGroup>())
                group->SetInteractable(As<bool>(value, group->Interactable()));
            break;
        }
    }
}

} // namespace Kavelo
