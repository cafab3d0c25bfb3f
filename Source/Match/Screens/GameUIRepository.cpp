/*
 * Sends the module's user-interface requests to the host as one-way messages. Each method picks a
 * topic and key, adds a match uuid, a reply id or JSON data where needed, and passes everything to
 * one sending helper. No method waits for an answer. Most requests use the interface topic;
 * rematch and play-again requests go to the match topic instead.
 */
#include "Match/Screens/GameUIRepository.h"

#include "Match/Conversion/MatchConversion.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

namespace {

constexpr std::string_view GameUI = "CLIENT.GAME_UI";
constexpr std::string_view MatchTopic = "CLIENT.MATCH";

std::shared_ptr<const Data> Payload(Data data)
{
    return std::make_shared<const Data>(std::move(data));
}

// An empty option becomes an explicit JSON null, so the field is always present; a value such as
// 0.25 is written as a number.
Json OptionalFloat(const Option<float>& value)
{
    return value.Select([] { return Json(nullptr); }, [](float ratio) { return FloatJson(ratio); });
}

} // namespace

void GameUIRepository::Send(std::string_view topic, std::string_view key, const std::string& matchUuid,
    const std::string& replyId, std::shared_ptr<const Data> data)
{
    // Without data the message carries an empty object.
    _tmb.SendMessage(TopicMessage(topic, key, 0, 0, replyId, {}, matchUuid, false, std::move(data)));
}

void GameUIRepository::ExitGame()
{
    Send(GameUI, "EXIT_GAME");
}

void GameUIRepository::RealtimeMatchStatus(const std::string& matchUuid, MultiplayerMatchStatus matchStatus)
{
    // The enum is sent as its number, so renumbering its values would change what the host
    // receives.
    Send(GameUI, "REALTIME_MATCH_STATUS", matchUuid, {},
        Payload(Json {{"match_status", static_cast<int>(matchStatus)}}));
}

// The runtime type of the match chooses the conversion, and the local user's uuid is used only for
// a computer game. Both casts yield null for a null match, so that case throws as well, before the
// match is dereferenced or anything is sent.
void GameUIRepository::GameLoadSuccess(
    const std::string& replyId, const MatchRef& match, const std::string& localUserUuid)
{
    Data shape;
    if (auto ai = std::dynamic_pointer_cast<const AIMatch>(match))
        shape = MatchConversion::ToTopicMessageMatch(*ai, Nothing(), localUserUuid).ToData();
    else if (auto multiplayer = std::dynamic_pointer_cast<const MultiplayerMatch>(match))
        shape = MatchConversion::ToTopicMessageMatch(*multiplayer, Nothing()).ToData();
    else
        throw InvalidOperationException("Invalid match type");
    // The reply id goes into the message so that the result can be linked to the load request.
    Send(GameUI, "GAME_LOAD_RESULT", match->Uuid(), replyId,
        Payload(Json {{"response_code", static_cast<int>(MatchLoadResponseCode::Success)},
            {"match", std::move(shape)}}));
}

void GameUIRepository::GameLoadFail(
    const std::string& replyId, MatchLoadResponseCode responseCode, const std::string& matchUuid)
{
    // The match field is sent as null rather than left out, so success and failure carry the same
    // two fields.
    Send(GameUI, "GAME_LOAD_RESULT", matchUuid, replyId,
        Payload(Json {{"response_code", static_cast<int>(responseCode)}, {"match", nullptr}}));
}

// All eight fields are sent every time, with the two optional ratios as null when empty. The flags
// are adjacent parameters of the same type, so the compiler will not notice if two are swapped.
void GameUIRepository::UpdateNextGameCell(bool emotesAvailable, bool emotesEnabled,
    Option<float> gameFooterHeightRatio, bool isChatAvailable, Option<float> messagingButtonsHeightRatio,
    bool showInterstitial, bool showNextGameCell, bool showRateUs, const std::string& replyId)
{
    Send(GameUI, "UPDATE", {}, replyId,
        Payload(Json {{"emotes_available", emotesAvailable}, {"emotes_enabled", emotesEnabled},
            {"game_footer_height_ratio", OptionalFloat(gameFooterHeightRatio)},
            {"is_chat_available", isChatAvailable},
            {"messaging_buttons_height_ratio", OptionalFloat(messagingButtonsHeightRatio)},
            {"show_interstitial", showInterstitial}, {"show_next_game_cell", showNextGameCell},
            {"show_rate_us", showRateUs}}));
}

void GameUIRepository::RequestInterstitial()
{
    // This uses the same key as the full update but carries a single field, leaving the other
    // settings unmentioned.
    Send(GameUI, "UPDATE", {}, {}, Payload(Json {{"show_interstitial", true}}));
}

void GameUIRepository::RequestRateUs()
{
    Send(GameUI, "UPDATE", {}, {}, Payload(Json {{"show_rate_us", true}}));
}

// The prompt names the match by uuid alone and carries no data; the player's answer does not come
// back through this call.
void GameUIRepository::PromptDeleteAIMatch(const AIMatch& aiMatch)
{
    Send(GameUI, "PROMPT_DELETE_AI_MATCH", aiMatch.Uuid());
}

void GameUIRepository::PromptResignMultiplayerMatch(const MultiplayerMatch& mpMatch)
{
    Send(GameUI, "PROMPT_RESIGN", mpMatch.Uuid());
}

void GameUIRepository::PromptMuteOpponent(const User& user)
{
    // The user's own record is the data here, and no match uuid is given.
    Send(GameUI, "PROMPT_MUTE", {}, {}, Payload(user.ToData()));
}

void GameUIRepository::ShowChat()
{
    Send(GameUI, "SHOW_CHAT");
}

void GameUIRepository::ShowEmotes()
{
    Send(GameUI, "SHOW_EMOTES");
}

void GameUIRepository::ShowStatsVsOpponent(const MultiplayerMatch& mpMatch)
{
    Send(GameUI, "SHOW_OPPONENT_STATS", mpMatch.Uuid());
}

void GameUIRepository::ShowShare(const std::string& matchUuid, const std::string& message,
    const Option<PlatformClientRect>& shareButtonRect)
{
    // The rectangle is null when the option is empty. Its key is spelled with a hyphen, unlike the
    // underscores of the other keys here, and is part of the message format.
    Send(GameUI, "SHOW_SHARE", matchUuid, {},
        Payload(Json {{"message", message},
            {"button-rect",
                shareButtonRect.Select([] { return Json(nullptr); },
                    [](const PlatformClientRect& rect) { return rect.ToData(); })}}));
}

void GameUIRepository::BlitzTimeoutReport()
{
    Send(GameUI, "BLITZ_TIMEOUT");
}

void GameUIRepository::RematchMultiplayer(const MultiplayerMatch& mpMatch)
{
    Send(MatchTopic, "REMATCH_CASUAL", mpMatch.Uuid());
}

void GameUIRepository::DeclineRematchMultiplayer(const MultiplayerMatch& mpMatch)
{
    Send(MatchTopic, "DECLINE_REMATCH_CASUAL", mpMatch.Uuid());
}

void GameUIRepository::RematchAI(const AIMatch& aiMatch)
{
    // The whole converted match travels as data and the uuid field is left at its default, whereas
    // the multiplayer rematch sends only the uuid.
    Send(MatchTopic, "REMATCH_AI", {}, {},
        Payload(MatchConversion::ToTopicMessageMatch(aiMatch, Nothing(), "").ToData()));
}

void GameUIRepository::PlayAgain(const Match& match)
{
    // Only the uuid is needed, so the base type suffices and both kinds of match are accepted.
    Send(MatchTopic, "PLAY_AGAIN", match.Uuid());
}

} // namespace Kavelo
