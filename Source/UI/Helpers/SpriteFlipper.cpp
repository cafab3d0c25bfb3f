#include "UI/Helpers/SpriteFlipper.h"

#include "Runtime/MainLoop.h"

namespace Kavelo {

void SpriteFlipper::Update()
{
    Advance(MainLoop::Current().GameDeltaTime());
}

void SpriteFlipper::Advance(Seconds delta)
{
    // One sprite cannot flip, and it would never find another to show.
    if (_sprites.size() < 2 || _fps <= 0)
        return;
    _elapsed += delta;
    const Seconds interval(1.0 / _fps);
    if (_elapsed <= interval)
        return;
    _elapsed -= interval;
    int next = _shown;
    while (next == _shown)
        next = _random.Range(0, int(_sprites.size()) - 1);
    _shown = next;
    if (auto image = _image.Get())
        image->SetAsset(_sprites[size_t(next)]);
}

} // namespace Kavelo
