#pragma once

#include "Engine/Input/ITextInput.h"

namespace Kavelo {

/// The system's text input through SDL: on a phone it raises the on-screen keyboard beside the field.
class SdlTextInput final : public ITextInput {
public:
    /// Density is drawable pixels for each window unit, as the window reports it.
    explicit SdlTextInput(float density = 1) : _density(density) { }
    void SetPixelDensity(float density) { _density = density; }
    void Start(const Rect& area) override;
    void Stop() override;

private:
    float _density;
};

} // namespace Kavelo
