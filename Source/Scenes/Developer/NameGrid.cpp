/*
 * Lays the active children of its node into grid cells on being enabled and again at each layout
 * phase, and toggles the empty note to match.
 */
#include "Scenes/Developer/NameGrid.h"

#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"

namespace Kavelo {

NameGrid::NameGrid(int columns, Vec2 cell, float gap, Node* emptyNote)
    : _columns(columns), _cell(cell), _gap(gap), _emptyNote(emptyNote)
{
}

void NameGrid::OnEnable()
{
    Arrange();
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Layout, [this] { Arrange(); });
}

void NameGrid::Arrange()
{
    Node& node = Owner();
    int placed = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        // A cell on its way out stays until the end of the frame; the new ones take its place.
        if (child.IsDestroyed() || !child.ActiveSelf())
            continue;
        // With three columns, placed = 4 gives row 1, column 1; the column count must not be zero.
        const int row = placed / _columns;
        const int column = placed % _columns;
        child.SetAnchor({0, 1});
        child.SetPivot({0, 1});
        child.SetSize(_cell);
        child.SetAnchoredPosition({float(column) * (_cell.x + _gap), -float(row) * (_cell.y + _gap)});
        ++placed;
    }
    // Comparing first means SetActive is called just when the note's state has to change.
    if (auto note = _emptyNote.Get(); note && note->ActiveSelf() != (placed == 0))
        note->SetActive(placed == 0);
}

} // namespace Kavelo
