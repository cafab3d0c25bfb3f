#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <functional>
#include <string>

namespace Kavelo {

class Label;

/// A button that carries a text and hands it back when tapped: a user name of the sign-in lists.
class LabeledButton final : public Component {
public:
    explicit LabeledButton(Label& text) : _text(text) { }

    std::function<void(const std::string&)> OnTap;

    const std::string& GetLabel() const { return _label; }
    /// Also the text on the button.
    void SetLabel(std::string label);
    void Tap();

protected:
    void OnDestroy() override { OnTap = nullptr; }

private:
    std::string _label;
    WeakRef<Label> _text;
};

} // namespace Kavelo
