#pragma once

#include "Driver/PlayerTransport.h"
#include "Runtime/Json.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Kavelo::Driving {

/// A player who has nothing but a finger and eyes: it reads the scene, waits while the table moves,
/// drags a bone of its hand to the board (and the next one if the bone comes back), taps the
/// boneyard when it must draw, and taps through what covers the table as a player would.
///
/// It plays through the transport: the driver program (DriverProcess) for the tests, or the solo
/// edition in the same process for the speed table.
///
/// Whenever the table rests it compares what is on screen with the solo edition's saved game, and
/// keeps what differs in Faults. Against a person the game is kept by the server, not on the device:
/// there the check is switched off and the host compares the two screens instead.
class PointerPlayer {
public:
    explicit PointerPlayer(PlayerTransport& table) : _table(&table) { }

    /// Plays on through another transport (a driver started again after a restart).
    void Use(PlayerTransport& table) { _table = &table; }

    Json Scene();
    void Step(int frames);
    /// Steps until the animation queue is idle; the scene then, or null after the frames.
    Json Rest(int maxFrames = 60 * 60);

    /// Taps the listed button's centre; false when no button of that label is listed.
    bool Tap(const std::string& label);
    /// Waits up to the frames for the button to be listed, then taps it.
    bool TapWhenShown(const std::string& label, int maxFrames = 60 * 10);
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    /// Picks the bone up and carries it, without letting go, to the point.
    void DragWithoutRelease(const Json& bone, float toX, float toY);

    /// From the main menu: the variant, the lowest win score, the difficulty, then Start.
    bool StartMatch(const std::string& variant, const std::string& difficulty);

    enum class Action { Played, Drew, TappedThrough, Waited, GameOver, Stuck };
    /// One thing a player would do now.
    Action PlayOnce();
    /// Plays until the game-over modal offers one of GameOverLabels; false when it got stuck.
    bool PlayToGameOver(int maxActions = 4000);
    /// Plays until the condition holds at rest or in the middle of an animation; false when the game
    /// ended first or got stuck.
    bool PlayUntil(const std::function<bool(const Json& scene)>& condition, int maxActions = 4000);

    /// Tries every bone of the hand again, as a player does whose drop was turned down while the
    /// table was not ready for it.
    void TryAgain()
    {
        _tried.clear();
        _scrollsHere = 0;
    }

    /// Whether the scene shows the game-over modal.
    bool IsGameOver(const Json& scene) const;
    /// Compares the resting table with the saved game; a difference goes to Faults.
    void CheckTableAtRest(const Json& scene);

    std::vector<std::string> Faults;
    /// Whether the resting table is compared with the solo saved game.
    bool CheckSavedGame = true;
    /// The buttons by which the game-over modal is known: after a computer or casual match it offers
    /// a rematch, after a blitz match to play again.
    std::set<std::string> GameOverLabels = {"Rematch"};
    /// Frames with nothing to do after which the game counts as stuck. Against a person a long wait
    /// is the opponent thinking, or a turn that only polling brings.
    int StuckAfterFrames = 60 * 60;
    /// Swipes along the hand that brought a bone at its edge into reach.
    int Scrolls = 0;
    /// Bones played, bones drawn and banners tapped through.
    int Plays = 0;
    int Draws = 0;
    int TapsThrough = 0;
    int Checks = 0;

private:
    static std::string Signature(const Json& scene);

    PlayerTransport* _table;
    std::set<std::string> _tried;
    std::string _signature;
    int _idle = 0;
    int _scrollsHere = 0;
};

/// The rect's centre.
std::pair<float, float> Centre(const Json& rect);
/// The listed button with the label, or null.
Json FindButton(const Json& scene, const std::string& label);
/// The bone of the key.
Json FindBone(const Json& scene, const std::string& key);

} // namespace Kavelo::Driving
