#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

class Animator;
class CurrentMatch;
class Label;

/// The counts on the table: the board's open ends added up, and the bones left in the boneyard.
class GameStatsView : public Component, public IGameStatsDisplay {
public:
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* VariantKey = "Variant";

    struct Parts {
        Kavelo::Animator& Animator;
        Label& BoardCount;
        Label& BoneyardCount;
    };

    explicit GameStatsView(Parts parts);

    void SetDependencies(CurrentMatch& currentMatch);

    /// Shown for the current match's variant; hidden without a match.
    void Show();
    void Hide();
    void SetBoardCount(int count) override;
    void SetBoneyardCount(int count) override;

private:
    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Label> _boardCount;
    WeakRef<Label> _boneyardCount;
    CurrentMatch* _currentMatch = nullptr;
};

} // namespace Kavelo
