#pragma once

#include "Engine/Scene/WeakRef.h"
#include "UI/Views/DIComponent.h"

#include <string_view>

namespace Kavelo {

class Animator;

/// A modal of the solo edition that its animator opens and closes with the bool "IsOpen", with a
/// sound each way. The animator is the one on the modal's own node.
class GenericModal : public DIComponent {
public:
    static constexpr const char* IsOpenKey = "IsOpen";

    void OpenModal() { ToggleModal(true); }
    void CloseModal() { ToggleModal(false); }
    void ToggleModal(bool open);
    bool IsOpen() const;

    /// Opens the link to the multiplayer app, telling it where the player came from.
    void OnMultiplayerClicked(std::string_view source);

protected:
    void Start() override { ModalAnimator(); }
    /// The modal's own animator, found the first time it is needed.
    Kavelo::Animator* ModalAnimator() const;

private:
    mutable WeakRef<Kavelo::Animator> _animator;
};

} // namespace Kavelo
