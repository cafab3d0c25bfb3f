/*
 * Checks the emote service together with its bloc, from sending and receiving to tokens, queueing
 * and the switches that turn emotes off. The player's emotes go through the service to a fake
 * repository, while the opponent's come in through that repository's subject or inside a match
 * update. Static events of the service tell the fixture what was shown or refused. Incoming emotes
 * wait in the bloc's queue until the animation of their step has completed, so tests report
 * completed steps by hand. Sends finish a frame later, and tests run the loop before they look at
 * the outcome.
 */
#include "Match/Repositories/IMatchRepository.h"
#include "Runtime/Subject.h"
#include "Support/EmoteServiceStack.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// Only the emote operations of the repository are used here.
struct EmoteRepository final : IMatchRepository {
    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override { return {}; }
    Observable<Emote> IncomingEmotes() override { return Pushed.AsObservable(); }
    Observable<std::string> IncomingMatchHints() override { return {}; }
    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string) override
    {
        return Fail<Option<TopicMessageMultiplayerMatchRef>>();
    }
    Task<> ConfirmMatchLoaded(std::string) override { return Fail<void>(); }
    void ResetBlitzTimer(std::string) override { }
    Task<> UpdateMatch(TopicMessageAIMatchRef) override { return Fail<void>(); }
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef) override { return Fail<void>(); }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef) override { return Fail<void>(); }
    Task<> CompleteMatch(TopicMessageAIMatchRef) override { return Fail<void>(); }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef) override { return Fail<void>(); }
    Task<> AcknowledgeMatchEnd(std::string) override { return Fail<void>(); }
    // Records the emote before the outcome is known, so Sent also holds sends that fail. The
    // current failure is handed over by value, and changing SendFailure afterwards does not affect
    // a send already under way.
    Task<> SendEmote(std::string matchUuid, Emote emote) override
    {
        Sent.push_back({std::move(matchUuid), std::move(emote)});
        return Answer(SendFailure);
    }

    // Not a coroutine, so it throws at the call itself and not when the task is awaited.
    template <typename T>
    static Task<T> Fail()
    {
        throw InvalidOperationException("not used by the emotes");
    }
    static Task<> Answer(std::exception_ptr failure)
    {
        // Waiting a frame makes a failure arrive through the awaited task, after the call has
        // returned.
        co_await NextFrame();
        if (failure)
            std::rethrow_exception(failure);
    }

    Subject<Emote> Pushed;
    std::vector<std::pair<std::string, Emote>> Sent;
    std::exception_ptr SendFailure;
};

Emote FromOpponent(
    const std::string& key, int step, const std::string& uuid, const std::string& match = "b-1")
{
    // The constructor takes the match and step before the sender and puts the emote's uuid last,
    // unlike the parameters above. The sender differs from LocalUuid, which marks the emote as the
    // opponent's.
    return Emote(key, match, step, "uuid-bo", uuid);
}

/// The manual clock comes first, so that it outlives the services whose work waits on it.
struct OnTestLoop {
    TestLoop Loop;
};

/// The emote service of a multiplayer game scene, with what it shows and tracks recorded.
struct Emotes : ::testing::Test, OnTestLoop, EmoteServiceStack<EmoteRepository> {
    std::vector<std::string> Shown; // "sent:key" or "received:key"
    int RateLimited = 0;
    // Declared after Shown and RateLimited, so the subscriptions end before the members their
    // handlers write to are destroyed.
    Disposables Listening;

    Emotes()
    {
        Listening += EmotesService::OnEmoteSent.Subscribe(
            [this](const std::string& key) { Shown.push_back("sent:" + key); });
        Listening += EmotesService::OnEmoteReceived.Subscribe(
            [this](const std::string& key) { Shown.push_back("received:" + key); });
        Listening += EmotesService::OnRateLimited.Subscribe([this] { ++RateLimited; });
        Service.Start();
    }

    // Clears even when no match is held, so each call takes the match bloc through two states. The
    // test of casual matches counts on that.
    void Show(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    void Update(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(std::move(match)));
    }
    /// Moves real time on in half seconds, which the clock keeps exactly.
    void Wait(Seconds duration) { Loop.RunFor(duration, 0.5s); }
    // Valid only while a match with emotes is held, since it reads through the state that InMatch
    // returns.
    int Tokens() const { return Bloc.InMatch()->AvailableTokens; }
};

} // namespace

TEST_F(Emotes, ThreeTokensAndOneBackEveryTenSecondsOfRealTime)
{
    Show(BlitzWith("b-1", 4));
    Wait(1s);
    // Three sends use up the tokens; the fourth is refused, raises RateLimited and is tracked as
    // emote_spam_limit.
    for (int index = 0; index < 4; ++index)
        Service.SendEmote("wave");
    EXPECT_EQ(Shown, std::vector<std::string>(3, "sent:wave"));
    EXPECT_EQ(RateLimited, 1);
    EXPECT_EQ(Analytics.Events,
        (std::vector<std::string> {"emote_sent emote_key=wave", "emote_sent emote_key=wave",
            "emote_sent emote_key=wave", "emote_spam_limit"}));

    Wait(9.5s);
    Service.SendEmote("wave");
    EXPECT_EQ(RateLimited, 2);
    Wait(0.5s); // ten seconds after the first send
    // One token is back, so the first of these sends passes and the second is refused: four shown
    // and three refused in all.
    Service.SendEmote("wave");
    Service.SendEmote("wave");
    EXPECT_EQ(Shown.size(), 4u);
    EXPECT_EQ(RateLimited, 3);
    EXPECT_EQ(Tokens(), 0);

    // Lets the pending sends run on. The repository has four emotes, so none of the three refused
    // ones reached it.
    Loop.RunFrames(2);
    ASSERT_EQ(Repository.Sent.size(), 4u);
    const auto& [matchUuid, emote] = Repository.Sent[0];
    EXPECT_EQ(matchUuid, "b-1");
    EXPECT_EQ(emote.EmoteKey(), "wave");
    EXPECT_EQ(emote.MatchUuid(), "b-1");
    EXPECT_EQ(emote.MatchStep(), 4);
    EXPECT_EQ(emote.SenderUuid(), LocalUuid);
    // The usual text form of a UUID has 32 hex digits and four hyphens.
    EXPECT_EQ(emote.Uuid().size(), 36u);
    EXPECT_NE(Repository.Sent[1].second.Uuid(), emote.Uuid());
}

TEST_F(Emotes, ThirtySecondsBringAllThreeTokensBack)
{
    Show(BlitzWith("b-1", 4));
    Wait(1s);
    for (int index = 0; index < 3; ++index)
        Service.SendEmote("wave");
    // After 25 s two tokens are back and one is spent, leaving one. Five seconds later the third
    // period ends and makes it two, so two of the next three sends pass: 3 + 1 + 2 = 6 shown and
    // one refused.
    Wait(25s);
    Service.SendEmote("wave"); // two came back; the refill period keeps its remaining five seconds
    EXPECT_EQ(Tokens(), 1);
    Wait(5s);
    for (int index = 0; index < 3; ++index)
        Service.SendEmote("wave");
    EXPECT_EQ(RateLimited, 1);
    EXPECT_EQ(Shown.size(), 6u);
}

TEST_F(Emotes, AnOpponentsEmoteWaitsForTheAnimationOfItsStep)
{
    Show(BlitzWith("b-1", 10));
    Service.OnGameAnimationCompleted(10);
    Repository.Pushed.OnNext(FromOpponent("laugh", 12, "e-12"));
    // Belongs to a match that is not held, so it stays unseen even when step 12 completes below.
    Repository.Pushed.OnNext(FromOpponent("angry", 12, "e-other", "another-match"));
    EXPECT_TRUE(Shown.empty());
    Service.OnGameAnimationCompleted(11);
    EXPECT_TRUE(Shown.empty());
    Service.OnGameAnimationCompleted(12);
    EXPECT_EQ(Shown, std::vector<std::string> {"received:laugh"});

    // An emote for a step that has already played is shown at once.
    Repository.Pushed.OnNext(FromOpponent("wow", 8, "e-8"));
    EXPECT_EQ(Shown, (std::vector<std::string> {"received:laugh", "received:wow"}));
    EXPECT_TRUE(Bloc.InMatch()->QueuedEmotes.empty());
}

TEST_F(Emotes, AnEmoteIsShownOnceWhicheverWayItArrives)
{
    Show(BlitzWith("b-1", 10));
    Repository.Pushed.OnNext(FromOpponent("laugh", 12, "e-12"));
    // The queue becomes e-12, e-11, e-12: the pushed emote first, then the match's two, sorted by
    // step. The duplicate is allowed in the queue and dropped when emotes are played, by uuid.
    // Step 11 also shows that an emote behind one for a later step is not held up by it.
    Update(BlitzWith("b-1", 11, {FromOpponent("laugh", 12, "e-12"), FromOpponent("hi", 11, "e-11")}));
    // The match's emotes are queued in step order.
    ASSERT_EQ(Bloc.InMatch()->QueuedEmotes.size(), 3u);
    EXPECT_EQ(Bloc.InMatch()->QueuedEmotes[1].Uuid(), "e-11");
    Service.OnGameAnimationCompleted(11);
    Service.OnGameAnimationCompleted(12);
    // Comes in after e-12 has been played, so it must be recognised without a queued copy to
    // compare with.
    Repository.Pushed.OnNext(FromOpponent("laugh", 12, "e-12"));
    EXPECT_EQ(Shown, (std::vector<std::string> {"received:hi", "received:laugh"}));

    // The player's own emote coming back from the server is not shown again.
    Service.SendEmote("thumbs");
    Loop.RunFrames(2);
    const auto echo = Repository.Sent.at(0).second;
    // The echo carries the uuid and sender of the emote just sent, and it comes back both ways,
    // pushed and within the match.
    Repository.Pushed.OnNext(echo);
    Update(BlitzWith("b-1", 13, {echo}));
    Service.OnGameAnimationCompleted(13);
    EXPECT_EQ(Shown, (std::vector<std::string> {"received:hi", "received:laugh", "sent:thumbs"}));
}

TEST_F(Emotes, SwitchedOffOrMutedNothingIsSentOrShownAndQueuedEmotesWait)
{
    Show(BlitzWith("b-1", 10));
    Service.OnGameAnimationCompleted(10);
    // The local switch, the global setting and the mute are tried one at a time, each after the
    // one before has been lifted.
    Bloc.SetDisabledLocally(true);
    EXPECT_FALSE(Bloc.EmotesEnabled());
    Service.SendEmote("wave");
    Repository.Pushed.OnNext(FromOpponent("laugh", 11, "e-11"));
    Service.OnGameAnimationCompleted(11);
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Bloc.InMatch()->QueuedEmotes.size(), 1u);

    // Step 11 has completed by now, yet switching emotes on again does not by itself show the
    // queued one.
    Bloc.SetDisabledLocally(false);
    Settings.UpdateState({.EmotesEnabledGlobally = false});
    EXPECT_FALSE(Bloc.InMatch()->EnabledGlobally);
    Service.SendEmote("wave");
    EXPECT_TRUE(Shown.empty());

    Settings.UpdateState({.EmotesEnabledGlobally = true});
    Update(BlitzWith("b-1", 12, {}, true)); // the same match keeps its queue and takes the mute
    EXPECT_FALSE(Bloc.EmotesAvailable());
    Service.SendEmote("wave");
    Service.OnGameAnimationCompleted(11);
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Bloc.InMatch()->QueuedEmotes.size(), 1u);
    Loop.RunFrames(2);
    EXPECT_TRUE(Repository.Sent.empty());
    // A send while emotes are off is ignored altogether: it is not even tracked as a refused one.
    EXPECT_TRUE(Analytics.Events.empty());
}

TEST_F(Emotes, CasualAndComputerMatchesHaveNoEmotes)
{
    std::vector<EmotesBloc::StatePtr> published;
    auto heard = Bloc.OnStateChanges().Subscribe(
        [&](const EmotesBloc::StatePtr& state) { published.push_back(state); });
    for (MatchRef match : {MatchRef(Casual()), MatchRef(Computer())}) {
        Show(match);
        EXPECT_TRUE(std::dynamic_pointer_cast<const EmotesBloc::NotInEmotesMatch>(Bloc.CurrentState()));
        Service.SendEmote("wave");
        // Addressed to the very match that is held, so it is the kind of match that keeps it from
        // being shown.
        Repository.Pushed.OnNext(Emote("wave", match->Uuid(), 0, "uuid-ada", "e-1"));
        Service.OnGameAnimationCompleted(1);
    }
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(Analytics.Events.empty());
    // Each state of the match holder (no match, then the casual match) clears the emotes anew, also
    // when there were none to clear.
    const size_t before = published.size();
    Show(Casual());
    ASSERT_EQ(published.size(), before + 2);
    EXPECT_NE(published[before], published[before - 1]);
    EXPECT_NE(published[before + 1], published[before]);
    EXPECT_TRUE(std::dynamic_pointer_cast<const EmotesBloc::NotInEmotesMatch>(published.back()));
}

TEST_F(Emotes, AnotherMatchStartsAFreshState)
{
    Show(BlitzWith("b-1", 10));
    // Spends a token and, with the next line, queues an emote, so that leftovers of b-1 would show
    // up in the state of b-2.
    Service.SendEmote("wave");
    Repository.Pushed.OnNext(FromOpponent("laugh", 14, "e-14"));
    Show(BlitzWith("b-2", 3));
    const auto state = Bloc.InMatch();
    EXPECT_EQ(state->MatchUuid, "b-2");
    EXPECT_EQ(state->AvailableTokens, 3);
    EXPECT_TRUE(state->QueuedEmotes.empty());
    EXPECT_TRUE(state->PlayedEmoteUuids.empty());
    // Starts at zero and not at step 3, where the new match stands.
    EXPECT_EQ(state->LastAnimationStepCompleted, 0);
    EXPECT_EQ(state->ToString(),
        "<InEmotesMatch> enabledGlobally:true canDisableLocally:true locallyDisabled:false "
        "muted:false lastStep:0 tokens:3 queued:0 played:0");
}

TEST_F(Emotes, AFailedSendIsReportedAndTheTokenStaysSpent)
{
    Show(BlitzWith("b-1", 10));
    Repository.SendFailure = std::make_exception_ptr(TimeoutException());
    Service.SendEmote("wave");
    // Set before the first send has finished; that one still fails with the timeout it was given.
    Repository.SendFailure = std::make_exception_ptr(InvalidOperationException("host gone"));
    Service.SendEmote("laugh");
    Loop.RunFrames(2);
    ASSERT_EQ(Warnings.Types(), (std::vector<std::string> {"EmoteTimeout", "EmoteFail"}));
    // A timeout is logged with the emote's key alone, other failures with the key and the
    // exception's message.
    EXPECT_EQ(Warnings.Records[0].Detail, "wave");
    EXPECT_EQ(Warnings.Records[1].Detail, "laugh host gone");
    // Three tokens less two sends. Both emotes were also shown, because showing does not wait for
    // the repository.
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(Shown, (std::vector<std::string> {"sent:wave", "sent:laugh"}));
}

TEST_F(Emotes, DisposingEndsTheSubscriptions)
{
    // With the service's subscriptions gone, the blitz match loaded next no longer reaches the
    // emote bloc, which keeps its state without a match.
    Service.Dispose();
    Show(BlitzWith("b-1", 10));
    EXPECT_TRUE(std::dynamic_pointer_cast<const EmotesBloc::NotInEmotesMatch>(Bloc.CurrentState()));
}
