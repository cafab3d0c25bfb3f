#pragma once

#include "Engine/Scene/WeakRef.h"
#include "UI/Views/DIComponent.h"

#include <string>

namespace Kavelo {

class Animator;
class IAnalytics;

/// The modal that invites the player to the multiplayer app. It remembers where it was opened from,
/// which travels with the link and the analytics.
class SoloBridge final : public DIComponent {
public:
    static constexpr const char* IsBridgeOpenKey = "IsBridgeOpen";

    void SetDependencies(IAnalytics& analytics);

    void SetBridgeSource(std::string source) { _bridgeSource = std::move(source); }
    const std::string& BridgeSource() const { return _bridgeSource; }
    void ToggleBridgeModal(bool open);
    bool IsOpen() const;
    void OnMultiplayerClicked();

protected:
    void Start() override { BridgeAnimator(); }

private:
    Animator* BridgeAnimator() const;

    mutable WeakRef<Animator> _animator;
    std::string _bridgeSource;
    IAnalytics* _analytics = nullptr;
};

} // namespace Kavelo
