#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// Fades a page of the developer menus up each time it is shown, so that switching pages eases in
/// rather than jumping. The fade is that of the page's canvas group.
class PageFade : public Component {
public:
    explicit PageFade(double duration) : _duration(duration) { }

protected:
    void OnEnable() override;

private:
    double _duration;
};

} // namespace Kavelo
