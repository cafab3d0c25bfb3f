#include "UI/Views/DIComponent.h"

namespace Kavelo {

void DIComponent::OnDependenciesSet()
{
    _isInjected = true;
    if (_isInited)
        return;
    // Set first, so that an injection from inside Init does not initialise the view again.
    _isInited = true;
    Init();
}

} // namespace Kavelo
