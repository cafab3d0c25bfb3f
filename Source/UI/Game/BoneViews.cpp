/*
 * Deals a pair of pips to each bone view below its node and keeps the views twice: in a map by key
 * for lookups, and in a list in pip order for work on all of them. The list stays fixed after
 * setup, while Reset can rebuild the map from it.
 */
#include "UI/Game/BoneViews.h"

#include "Engine/Scene/Node.h"
#include "Game/Bone.h"
#include "Runtime/Errors.h"
#include "Tools/Constants/GameConstants.h"
#include "UI/Game/BoneView.h"

namespace Kavelo {

void BoneViews::OnCreated()
{
    AssignPips();
}

void BoneViews::AssignPips()
{
    auto views = Owner().GetComponentsInChildren<BoneView>(true);
    if (int(views.size()) != GameConstants::NumberBonesInSet)
        throw InvalidOperationException("Couldn't find all BoneViews on setup.");
    _boneViews.clear();
    _values.clear();
    size_t next = 0;
    // Bottom never exceeds top, so each pair comes up once: (0,0), (1,0), (1,1), (2,0) and so on.
    // The count check above keeps next within the views.
    for (int top = 0; top <= GameConstants::MaxNumberPips; ++top) {
        for (int bottom = 0; bottom <= top; ++bottom) {
            BoneView& view = *views[next++];
            view.SetPips(top, bottom);
            // The key is read after SetPips, so that the view is filed under its new pips.
            _boneViews[view.Key] = &view;
            _values.push_back(&view);
        }
    }
}

BoneView* BoneViews::BoneViewForBone(const Bone& bone) const
{
    if (bone.IsSpecial())
        return nullptr;
    auto key = bone.Key();
    if (key.empty())
        return nullptr;
    auto found = _boneViews.find(key);
    return found == _boneViews.end() ? nullptr : found->second;
}

BoneView& BoneViews::operator[](std::string_view key) const
{
    auto found = _boneViews.find(key);
    // Unlike BoneViewForBone, which returns null, an unknown key throws here.
    if (found == _boneViews.end())
        throw ArgumentException(
            "The given key '" + std::string(key) + "' was not present in the dictionary.", "key");
    return *found->second;
}

void BoneViews::UpdateAllPips()
{
    for (auto view : _values)
        view->SetNeedsLayout();
}

void BoneViews::Reset()
{
    _boneViews.clear();
    for (auto view : _values)
        _boneViews[view->Key] = view;
}

void BoneViews::ReadPipThemeFrom(const GameSettings& settings)
{
    for (auto view : _values)
        view->ReadPipThemeFrom(&settings);
}

} // namespace Kavelo
