#pragma once

#include "Engine/Scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Kavelo {

class Bone;
class BoneView;
class GameSettings;

/// The parent of the 28 bone views: gives each its pair of pips once the scene is built, and finds
/// them by bone key.
class BoneViews : public Component {
public:
    using Map = std::map<std::string, BoneView*, std::less<>>;

    /// The view of a bone; none for the empty centre, a boneyard space or a key without a view.
    BoneView* BoneViewForBone(const Bone& bone) const;
    BoneView& operator[](std::string_view key) const;
    /// The 28 views, in pip order.
    const std::vector<BoneView*>& Values() const { return _values; }
    Map::const_iterator begin() const { return _boneViews.begin(); }
    Map::const_iterator end() const { return _boneViews.end(); }

    /// Marks every view for drawing again, so that a changed pip theme shows.
    void UpdateAllPips();
    /// Registers the views again under their current keys.
    void Reset();
    /// Every view reads its pip theme from these settings.
    void ReadPipThemeFrom(const GameSettings& settings);

protected:
    void OnCreated() override;

private:
    void AssignPips();

    Map _boneViews;
    std::vector<BoneView*> _values;
};

} // namespace Kavelo
