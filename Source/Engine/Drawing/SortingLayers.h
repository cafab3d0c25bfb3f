#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kavelo {

/// The named layers of drawing, from the back to the front. Within a layer, a higher order is drawn
/// later; an unknown name draws in the first layer, as the default one does.
class SortingLayers {
public:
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
    std::vector<std::string> _names {"Default"};
};

} // namespace Kavelo
