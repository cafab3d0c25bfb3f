#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <memory>

namespace Kavelo {

class EmotePlayer;
class EmotesPicker;
struct EmoteLibrary;

/// Fills the emote drawer and both players' emote displays from one library when the scene starts.
class EmotesSetup : public Component {
public:
    struct Parts {
        std::shared_ptr<const EmoteLibrary> Library;
        EmotesPicker& Picker;
        EmotePlayer& LocalPlayer;
        EmotePlayer& OpponentPlayer;
    };

    explicit EmotesSetup(Parts parts);

    const EmoteLibrary& Library() const { return *_library; }

protected:
    void Start() override;

private:
    std::shared_ptr<const EmoteLibrary> _library;
    WeakRef<EmotesPicker> _picker;
    WeakRef<EmotePlayer> _localPlayer;
    WeakRef<EmotePlayer> _opponentPlayer;
};

} // namespace Kavelo
