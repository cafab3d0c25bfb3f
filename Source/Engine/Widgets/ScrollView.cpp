/*
 * Moves a content node inside the viewport by drag and keeps it within bounds. Drag deltas are
 * turned into viewport space and given to ScrollBy, which moves the content and then lets Clamp
 * add whatever Correction returns. The content is held weakly, so once it is destroyed these steps
 * do nothing.
 */
#include "Engine/Widgets/ScrollView.h"

#include <algorithm>

namespace Kavelo {

void ScrollView::SetContent(Node* content)
{
    _content = WeakRef<Node>(content);
    Clamp();
}

Vec2 ScrollView::Correction() const
{
    Node* content = _content.Get();
    if (!content)
        return {};
    Rect view = Owner().LocalRect();
    // The content's rectangle in the viewport's space, which is its parent's.
    Affine local = content->LocalTransform();
    Rect own = content->LocalRect();
    Vec2 a = local.Apply(own.Min()), b = local.Apply(own.Max());
    // A negative scale swaps the corners, so the smaller and larger coordinates are sorted out
    // again.
    Vec2 min {std::min(a.x, b.x), std::min(a.y, b.y)}, max {std::max(a.x, b.x), std::max(a.y, b.y)};

    // Content smaller than the viewport holds where its pivot says: a list at its top left, the board in
    // the middle.
    const Vec2 pivot = content->Pivot();
    Vec2 correction {};
    // In a viewport from 0 to 100, content from 10 to 50 with pivot 0.5 moves by 50 - 30 = 20.
    // Larger content from -150 to 80 moves by 20 to close the gap at the right.
    if (max.x - min.x <= view.Width)
        correction.x = view.X + pivot.x * view.Width - (min.x + pivot.x * (max.x - min.x));
    else if (min.x > view.X)
        correction.x = view.X - min.x;
    else if (max.x < view.X + view.Width)
        correction.x = view.X + view.Width - max.x;

    float viewTop = view.Y + view.Height;
    if (max.y - min.y <= view.Height)
        correction.y = view.Y + pivot.y * view.Height - (min.y + pivot.y * (max.y - min.y));
    else if (max.y < viewTop)
        correction.y = viewTop - max.y;
    else if (min.y > view.Y)
        correction.y = view.Y - min.y;
    return correction;
}

void ScrollView::ScrollBy(Vec2 offset)
{
    Node* content = _content.Get();
    if (!content)
        return;
    if (!_horizontal)
        offset.x = 0;
    if (!_vertical)
        offset.y = 0;
    Vec2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(before + offset);
    // Both axes are corrected, even one that does not scroll. At an edge this can cancel the whole
    // offset, and then Scrolled is not raised.
    Clamp();
    if (content->AnchoredPosition() != before)
        Scrolled.Raise(content->AnchoredPosition());
}

void ScrollView::Clamp()
{
    if (Node* content = _content.Get())
        content->SetAnchoredPosition(content->AnchoredPosition() + Correction());
}

void ScrollView::OnBeginDrag(const PointerEventData&)
{
    // A drag begun while the view is inactive stays ignored until the next one begins.
    _dragging = IsActiveAndEnabled();
}

void ScrollView::OnDrag(const PointerEventData& pointer)
{
    if (!_dragging)
        return;
    // The pointer's movement in canvas space, seen from the viewport.
    Affine toLocal = Owner().WorldTransform().Inverse();
    ScrollBy(toLocal.ApplyVector(pointer.Delta));
}

void ScrollView::OnEndDrag(const PointerEventData&)
{
    _dragging = false;
}

} // namespace Kavelo
