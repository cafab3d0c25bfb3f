#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class BlitzIntroUI;
class BoardView;
class BoneViews;
class BoneyardView;
class Button;
class ChatButton;
class EmotesPicker;
class EmotesPickerButton;
class FirstMoveIndicator;
class GameOverModal;
class GameStatsView;
class JuiceBoxModal;
class LockedRoundModal;
class MatchDescriptionView;
class MatchHud;
class NextGameCellPositioner;
class PlayIndicator;
class PlayerUIManager;
class PlayersHand;
class SpinnerHighlight;
class TableOverlays;

/// The game scene's directory of table views, through which the animations, the game flow and a few
/// services reach them. The scene fills it once when it is built; a view that the scene lacks, or
/// that has been destroyed since, reads as null.
class GameViewRefs {
public:
    /// Every reference of the directory, as the scene hands them over.
    struct Parts {
        // Bones
        /// Where bones go that are neither on the board, in a hand nor in the boneyard.
        WeakRef<Node> DefaultBoneParent {};
        WeakRef<Kavelo::BoneViews> BoneViews {};
        // Board
        WeakRef<Kavelo::BoardView> BoardView {};
        WeakRef<Kavelo::PlayIndicator> PlayIndicator {};
        WeakRef<Kavelo::SpinnerHighlight> SpinnerHighlight {};
        // Boneyard
        WeakRef<Node> BoneyardParent {};
        WeakRef<Kavelo::BoneyardView> BoneyardView {};
        /// Marks where a drawn bone is shown before it joins the hand.
        WeakRef<Node> SelectedBoneyardBone {};
        // Players' hands
        WeakRef<Kavelo::FirstMoveIndicator> FirstMoveIndicator {};
        WeakRef<PlayersHand> PlayerHand {};
        WeakRef<Node> OpponentHand {};
        WeakRef<Node> PlayerRevealParent {};
        WeakRef<Node> OpponentRevealParent {};
        // Modals
        WeakRef<Kavelo::JuiceBoxModal> JuiceBoxModal {};
        WeakRef<Kavelo::LockedRoundModal> LockedRoundModal {};
        WeakRef<Kavelo::GameOverModal> GameOverModal {};
        /// Covers the table at a round's end; a tap speeds the reveal up.
        WeakRef<Button> EndRoundTappableAreaButton {};
        // Game HUD
        WeakRef<Kavelo::NextGameCellPositioner> NextGameCellPositioner {};
        WeakRef<Kavelo::EmotesPicker> EmotesPicker {};
        WeakRef<Kavelo::MatchHud> MatchHud {};
        WeakRef<Kavelo::PlayerUIManager> PlayerUIManager {};
        WeakRef<Kavelo::BlitzIntroUI> BlitzIntroUI {};
        WeakRef<Kavelo::ChatButton> ChatButton {};
        WeakRef<Kavelo::GameStatsView> GameStatsView {};
        WeakRef<Kavelo::MatchDescriptionView> MatchDescriptionView {};
        WeakRef<Kavelo::EmotesPickerButton> EmotesPickerButton {};
    };

    GameViewRefs() = default;
    explicit GameViewRefs(Parts parts) : _parts(std::move(parts)) { }
    GameViewRefs(const GameViewRefs&) = delete;
    GameViewRefs& operator=(const GameViewRefs&) = delete;

    /// Takes the scene's references, once it has built them.
    void Assign(Parts parts) { _parts = std::move(parts); }

    Node* DefaultBoneParent() const { return _parts.DefaultBoneParent.Get(); }
    Kavelo::BoneViews* BoneViews() const { return _parts.BoneViews.Get(); }
    Kavelo::BoardView* BoardView() const { return _parts.BoardView.Get(); }
    Kavelo::PlayIndicator* PlayIndicator() const { return _parts.PlayIndicator.Get(); }
    Kavelo::SpinnerHighlight* SpinnerHighlight() const { return _parts.SpinnerHighlight.Get(); }
    Node* BoneyardParent() const { return _parts.BoneyardParent.Get(); }
    Kavelo::BoneyardView* BoneyardView() const { return _parts.BoneyardView.Get(); }
    /// Where a drawn bone is shown: the marker's anchored position; (0, 0) without a marker.
    Vec2 SelectedBoneyardBonePosition() const;
    Kavelo::FirstMoveIndicator* FirstMoveIndicator() const { return _parts.FirstMoveIndicator.Get(); }
    PlayersHand* PlayerHand() const { return _parts.PlayerHand.Get(); }
    Node* OpponentHand() const { return _parts.OpponentHand.Get(); }
    Node* PlayerRevealParent() const { return _parts.PlayerRevealParent.Get(); }
    Node* OpponentRevealParent() const { return _parts.OpponentRevealParent.Get(); }
    Kavelo::JuiceBoxModal* JuiceBoxModal() const { return _parts.JuiceBoxModal.Get(); }
    Kavelo::LockedRoundModal* LockedRoundModal() const { return _parts.LockedRoundModal.Get(); }
    Kavelo::GameOverModal* GameOverModal() const { return _parts.GameOverModal.Get(); }
    Button* EndRoundTappableAreaButton() const { return _parts.EndRoundTappableAreaButton.Get(); }
    Kavelo::NextGameCellPositioner* NextGameCellPositioner() const
    {
        return _parts.NextGameCellPositioner.Get();
    }
    Kavelo::EmotesPicker* EmotesPicker() const { return _parts.EmotesPicker.Get(); }
    Kavelo::MatchHud* MatchHud() const { return _parts.MatchHud.Get(); }
    Kavelo::PlayerUIManager* PlayerUIManager() const { return _parts.PlayerUIManager.Get(); }
    Kavelo::BlitzIntroUI* BlitzIntroUI() const { return _parts.BlitzIntroUI.Get(); }
    Kavelo::ChatButton* ChatButton() const { return _parts.ChatButton.Get(); }
    Kavelo::GameStatsView* GameStatsView() const { return _parts.GameStatsView.Get(); }
    Kavelo::MatchDescriptionView* MatchDescriptionView() const { return _parts.MatchDescriptionView.Get(); }
    Kavelo::EmotesPickerButton* EmotesPickerButton() const { return _parts.EmotesPickerButton.Get(); }

    /// The overlays that the table's animations reach through interfaces; set by the overlays
    /// themselves for as long as they live.
    const TableOverlays* Overlays() const { return _overlays; }
    void SetOverlays(const TableOverlays* overlays) { _overlays = overlays; }

private:
    Parts _parts;
    const TableOverlays* _overlays = nullptr;
};

} // namespace Kavelo
