#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

struct Head;

/// One domino, or one of the two stand-ins: the empty centre of a bare board and an empty boneyard
/// slot. A bone is a value of two bytes and keeps its orientation wherever it goes; the board records
/// which half is open, never by turning the bone.
class Bone {
public:
    /// The empty centre.
    constexpr Bone() = default;
    /// A bone with these pips; both must be 0 to 6, or "invalid bone value".
    Bone(int top, int bottom);
    /// A bone from its stored key: "XX" is a boneyard space, otherwise the first digit is the top and
    /// the rest the bottom.
    explicit Bone(std::string_view key);

    /// The centre of a board on which nothing is laid yet.
    static const Bone EmptySpinner;
    /// A boneyard slot whose bone has been drawn.
    static const Bone BoneyardSpace;

    constexpr bool IsEmptySpinner() const { return _top == EmptySpinnerMark; }
    constexpr bool IsABoneyardSpace() const { return _top == BoneyardSpaceMark; }
    /// Either stand-in: not a domino at all.
    constexpr bool IsSpecial() const { return _top < 0; }
    constexpr int TopValue() const { return IsSpecial() ? -1 : _top; }
    constexpr int BottomValue() const { return IsSpecial() ? -1 : _bottom; }
    constexpr bool IsDouble() const { return !IsSpecial() && _top == _bottom; }
    constexpr int DoubleValue() const { return IsDouble() ? _top : -1; }
    /// The pip count of the bone.
    constexpr int ValueTotal() const { return TopValue() + BottomValue(); }
    /// The position of the bone in the double-six set ("00" 0, "10" 1, "11" 2 ... "66" 27), or -1 for
    /// a stand-in or a bone turned against the set's orientation.
    constexpr int SetIndex() const
    {
        if (IsSpecial() || _top < _bottom)
            return -1;
        return _top * (_top + 1) / 2 + _bottom;
    }

    /// "63" for top 6, bottom 3; "" for the empty centre, "XX" for a boneyard space.
    std::string Key() const;
    std::string ToString() const { return Key(); }
    /// "({key}) {top}:{bottom} Dbl:{IsDouble},{DoubleValue} Spinner:{..} Boneyard:{..}".
    std::string ToVerboseString() const;

    /// Whether the bone may be laid on this open end. A double may not be laid next to a double.
    bool MatchesHead(const Head& head) const;
    bool MatchesHead(const std::optional<Head>& head) const;
    /// Either half shows this suit.
    constexpr bool HasSuit(int suit) const { return !IsSpecial() && (_top == suit || _bottom == suit); }

    static std::string KeyForTopAndBottomValue(int top, int bottom);

    /// Stand-ins equal only themselves; real bones are equal with the same halves in the same order.
    constexpr bool operator==(const Bone& other) const
    {
        return _top == other._top && (IsSpecial() || _bottom == other._bottom);
    }

    std::size_t Hash() const { return static_cast<std::size_t>(BottomValue() + 7 * TopValue()); }

    /// A bone of the set without validation, for tables built at compile time.
    static constexpr Bone FromSet(int top, int bottom) { return Bone(Raw {}, top, bottom); }

private:
    struct Raw { };
    constexpr Bone(Raw, int top, int bottom)
        : _top(static_cast<std::int8_t>(top)), _bottom(static_cast<std::int8_t>(bottom))
    {
    }

    static constexpr std::int8_t EmptySpinnerMark = -1;
    static constexpr std::int8_t BoneyardSpaceMark = -2;

    std::int8_t _top = EmptySpinnerMark;
    std::int8_t _bottom = EmptySpinnerMark;
};

inline constexpr Bone Bone::EmptySpinner = Bone();
inline constexpr Bone Bone::BoneyardSpace = Bone(Raw {}, BoneyardSpaceMark, BoneyardSpaceMark);

} // namespace Kavelo

template <>
struct std::hash<Kavelo::Bone> {
    std::size_t operator()(const Kavelo::Bone& bone) const { return bone.Hash(); }
};
