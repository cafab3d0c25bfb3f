#include "UI/Animations/OverlayViews.h"

#include <map>

namespace Kavelo {

namespace {

/// One game scene at a time in practice; keyed by directory so that a second scene cannot mix them up.
std::map<const GameViewRefs*, const TableOverlays*>& Known()
{
    static std::map<const GameViewRefs*, const TableOverlays*> known;
    return known;
}

} // namespace

TableOverlays::TableOverlays(const GameViewRefs& refs, Parts parts) : _refs(refs), _parts(std::move(parts))
{
    Known()[&_refs] = this;
}

TableOverlays::~TableOverlays()
{
    auto found = Known().find(&_refs);
    if (found != Known().end() && found->second == this)
        Known().erase(found);
}

const TableOverlays* TableOverlays::Of(const GameViewRefs& refs)
{
    auto found = Known().find(&refs);
    return found == Known().end() ? nullptr : found->second;
}

} // namespace Kavelo
