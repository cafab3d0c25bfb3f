#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kavelo {

/// The named layers of drawing, from the back to the front. Within a layer, a higher order is drawn
/// later. What no sorting group places draws in the layer named "Default"; an unknown name, and the
/// default one when the list lacks it, draw in the first layer.
class SortingLayers {
public:
    static constexpr std::string_view DefaultName = "Default";

    SortingLayers() = default;
    explicit SortingLayers(std::vector<std::string> names) : _names(std::move(names)) { }

    int IndexOf(std::string_view name) const
    {
        for (size_t i = 0; i < _names.size(); ++i)
            if (_names[i] == name)
                return int(i);
        return 0;
    }
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names {std::string(DefaultName)};
};

} // namespace Kavelo
