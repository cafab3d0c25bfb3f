/*
 * Enters a scene's overlays in its directory of table views and takes them out on destruction,
 * unless another set has replaced them.
 */
#include "UI/Animations/OverlayViews.h"

#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

TableOverlays::TableOverlays(GameViewRefs& refs, Parts parts) : _refs(refs), _parts(std::move(parts))
{
    _refs.SetOverlays(this);
}

TableOverlays::~TableOverlays()
{
    if (_refs.Overlays() == this)
        _refs.SetOverlays(nullptr);
}

const TableOverlays* TableOverlays::Of(const GameViewRefs& refs)
{
    return refs.Overlays();
}

} // namespace Kavelo
