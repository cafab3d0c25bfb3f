#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/WeakRef.h"

#include <string>
#include <vector>

namespace Kavelo {

/// One text shown by several labels at once, as a name in a banner and in its shadow.
class MultipleText {
public:
    MultipleText() = default;
    explicit MultipleText(std::vector<WeakRef<Label>> labels) : _labels(std::move(labels)) { }

    /// Writes the text into every label, in order; labels that are gone are passed over.
    void SetText(const std::string& text) const;

    const std::vector<WeakRef<Label>>& Labels() const { return _labels; }

private:
    std::vector<WeakRef<Label>> _labels;
};

} // namespace Kavelo
