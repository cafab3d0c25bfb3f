#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Animator;
class CurrentMatch;
class Label;
class Node;

/// The title of the table: the variant and the score to reach, "FIVES to 100", with a bolt for a
/// blitz match.
class MatchDescriptionView : public Component {
public:
    static constexpr const char* ShowKey = "Show";

    struct Parts {
        Kavelo::Animator& Animator;
        Node& BlitzIcon;
        Label& Info;
    };

    explicit MatchDescriptionView(Parts parts);

    void SetDependencies(CurrentMatch& currentMatch);

    void Show();
    void Hide();

protected:
    void OnDisable() override { Hide(); }

private:
    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Node> _blitzIcon;
    WeakRef<Label> _info;
    CurrentMatch* _currentMatch = nullptr;
};

} // namespace Kavelo
