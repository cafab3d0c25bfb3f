#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Services/Avatars/Sprite.h"

#include <functional>
#include <string>

namespace Kavelo {

class Image;
class Label;
class TallyAnimator;

/// One player's corner of the heads-up display: the name, the avatar and the running score.
class PlayerUI : public Component {
public:
    struct Parts {
        Label& Name;
        TallyAnimator& Tally;
        Image& Avatar;
    };

    explicit PlayerUI(Parts parts);

    /// The last score given.
    int Score() const { return _score; }

    void SetName(const std::string& text);
    void SetScore(int score);
    void PlayScore(int score, std::function<void()> onComplete);
    void ReservePlayScore();
    void ReleaseReservePlayScore();
    /// Does nothing once the image is gone, or without a sprite.
    void SetAvatarSprite(const SpriteRef& sprite);

    const std::string& Name() const;
    TallyAnimator* Tally() const { return _tally.Get(); }

protected:
    void OnDisable() override;

private:
    WeakRef<Label> _name;
    WeakRef<TallyAnimator> _tally;
    WeakRef<Image> _avatar;
    int _score = 0;
};

} // namespace Kavelo
