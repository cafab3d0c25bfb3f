#include "Solo/SoloGameManager.h"

#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Messaging/LocalUser.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Console.h"
#include "Runtime/Errors.h"
#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Solo/UI/SoloMainMenu.h"

namespace Kavelo {

namespace {

/// The analytics detail of a game started from the game-over modal.
constexpr std::string_view RematchDetail = "Rematch";

} // namespace

SoloGameManager::SoloGameManager(MatchLoaderBloc& matchLoaderBloc, LocalUser& localUser,
    SoloMainMenu& soloMainMenu, SoloSavedGameManager& soloSavedGameManager, IAnalytics& analytics,
    SoloGameSettings& soloGameSettings)
    : _matchLoaderBloc(matchLoaderBloc), _localUser(localUser), _soloMainMenu(soloMainMenu),
      _soloSavedGameManager(soloSavedGameManager), _analytics(analytics), _soloGameSettings(soloGameSettings)
{
    NotificationCenter::Instance().AddListener(
        OnNotificationDelegate::Of<&SoloGameManager::OnGameOver>(this), NotificationType::GameOver);
}

SoloGameManager::~SoloGameManager()
{
    NotificationCenter::Instance().RemoveListener(
        OnNotificationDelegate::Of<&SoloGameManager::OnGameOver>(this), NotificationType::GameOver);
}

void SoloGameManager::OnGameOver(const Notification&)
{
    _analytics.TrackEvent(AnalyticsKey::SoloGameComplete);
}

std::shared_ptr<const AIMatch> SoloGameManager::GetAIMatch() const
{
    // The main menu stores a variant before the options page can start a game.
    const MatchVariant variant = _soloGameSettings.GetMatchVariant().Select(
        [] { return MatchVariant::Fives; }, [](MatchVariant stored) { return stored; });
    return std::make_shared<const AIMatch>(
        variant, _soloGameSettings.GetWinScore(variant), _soloGameSettings.GetDifficulty(variant));
}

TopicMessageAIMatchRef SoloGameManager::NewMatch(std::shared_ptr<const AIMatch>& match) const
{
    match = GetAIMatch();
    return std::make_shared<const TopicMessageAIMatch>(
        MatchConversion::ToTopicMessageMatch(*match, Nothing {}, _localUser.Uuid()));
}

void SoloGameManager::StartGame()
{
    std::shared_ptr<const AIMatch> match;
    auto tmMatch = NewMatch(match);
    _matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::LoadAI>(std::move(tmMatch)));
    _analytics.TrackMatchEvent(AnalyticsKey::SoloGameStart, *match, "");
}

void SoloGameManager::Rematch()
{
    std::shared_ptr<const AIMatch> match;
    auto tmMatch = NewMatch(match);
    _matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::SwitchAI>(std::move(tmMatch)));
    _analytics.TrackMatchEvent(AnalyticsKey::SoloGameStart, *match, RematchDetail);
}

Option<TopicMessageAIMatchRef> SoloGameManager::ContinuableGame() const
{
    return _soloSavedGameManager.LoadGame().Where([this](const TopicMessageAIMatchRef& saved) {
        try {
            // The loader takes only a game that names its match and whose turn record it can read;
            // anything else would fail after the offer.
            if (saved->Uuid.empty())
                throw FormatException("it names no match");
            (void)MatchConversion::ToMatchTurn(*saved, _localUser.Uuid());
            // A finished game has nothing left to deal; the repository deletes it, but a game saved
            // at its last step by an older run may still be there.
            return !MatchExtensions::IsMatchOver(*MatchConversion::GetMatch(*saved));
        } catch (const std::exception& error) {
            Console::Error(std::string("SoloGameManager: the saved game cannot be played: ") + error.what());
            return false;
        }
    });
}

void SoloGameManager::ContinueGame()
{
    ContinuableGame().ForEach([this](const TopicMessageAIMatchRef& saved) {
        _matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::LoadAI>(saved));
        _analytics.TrackEvent(AnalyticsKey::SoloGameContinue);
        // A game that starts puts the menu back on its first page, for when the player comes back.
        if (auto menu = _soloMainMenu.Get())
            menu->ResetMainMenu();
    });
}

void SoloGameManager::ExitGame()
{
    _matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::Unload>());
    if (auto menu = _soloMainMenu.Get())
        menu->ResetMainMenu();
}

} // namespace Kavelo
