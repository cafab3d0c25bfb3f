#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"
#include "Services/Avatars/Sprite.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Helpers/MultipleText.h"

namespace Kavelo {

class Animator;
class CurrentMatch;
class IAvatarService;
class Image;

/// The short introduction that opens a blitz match: both players' names and pictures meet in the
/// middle of the table. Its clip rings the chimes and swishes and, at its end, reports that the intro
/// is over.
class BlitzIntroUI : public Component, public IBlitzIntro {
public:
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* HideKey = "Hide";
    /// The clip events that the intro's animation raises.
    static constexpr const char* FinishedEvent = "AnimationFinished";
    static constexpr const char* Chime1Event = "PlayChime1";
    static constexpr const char* Chime2Event = "PlayChime2";
    static constexpr const char* Chime3Event = "PlayChime3";
    static constexpr const char* SwishLowEvent = "PlaySwishLow";
    static constexpr const char* SwishHighEvent = "PlaySwishHigh";
    /// Between the intro being asked for and its clip starting, so that the pictures can arrive.
    static constexpr Seconds InfoWait {0.2};
    /// How long the intro counts as playing once its clip has started.
    static constexpr Seconds PlayTime {3.0};

    struct Parts {
        Kavelo::Animator& Animator;
        /// Every copy of each name (a name and its shadow) is written at once.
        MultipleText PlayerName;
        MultipleText OpponentName;
        Image& PlayerAvatar;
        Image& OpponentAvatar;
    };

    explicit BlitzIntroUI(Parts parts);

    void SetDependencies(CurrentMatch& currentMatch, IAvatarService& avatarService);

    bool IsPlaying() const override { return _isPlaying; }
    /// False, and nothing else, while the intro is playing; otherwise starts it.
    bool Show() override;
    /// Clears the names and pictures and sends the intro away.
    void Hide() override;
    Event<>& ShowCompleted() override { return AnimationCompleted; }

    /// The end of the intro's clip.
    void AnimationFinished() { AnimationCompleted.Raise(); }
    void PlayChime1();
    void PlayChime2();
    void PlayChime3();
    void PlaySwishLow();
    void PlaySwishHigh();

    /// Raised when the intro's clip has ended.
    Event<> AnimationCompleted;

protected:
    void OnDestroy() override;

private:
    void SetInfo();
    void ClearInfo();
    static Task<> PlayIntro(BlitzIntroUI* intro);
    static Task<> ShowSprite(Task<SpriteRef> fetch, WeakRef<Image> image);

    WeakRef<Kavelo::Animator> _animator;
    MultipleText _playerName;
    MultipleText _opponentName;
    WeakRef<Image> _playerAvatar;
    WeakRef<Image> _opponentAvatar;
    CurrentMatch* _currentMatch = nullptr;
    IAvatarService* _avatarService = nullptr;
    bool _isPlaying = false;
    TaskScope _avatarTasks;
    TaskScope _tasks;
};

} // namespace Kavelo
