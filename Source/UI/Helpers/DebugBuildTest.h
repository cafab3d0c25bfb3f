#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// A probe for a build whose console is in doubt: every frame it writes a line with the real time
/// since start-up.
class DebugBuildTest final : public Component {
public:
    void Update() override;
};

} // namespace Kavelo
