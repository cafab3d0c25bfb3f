/*
 * Checks how a NotificationCenter adds, removes and calls listeners, and what happens when they
 * misbehave during a post. Listener objects append their name and the number of the kind to a
 * shared log, so the order of calls can be compared as text. Their During hook then runs inside
 * the post, where tests throw, post again or change the listener lists. A misuse outside a post,
 * such as a double add, is only reported and is read back from RemoteCapture.
 */
#include "Runtime/Errors.h"
#include "Support/Fakes.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// A listener that writes its name for every note and may do one thing more while it listens.
struct Listener {
    Listener(std::string name, std::vector<std::string>& log) : Name(std::move(name)), Log(log) { }

    void OnNote(const Notification& note)
    {
        // The entry is written before During runs, so a listener that throws still shows up in the
        // log.
        Log.push_back(Name + ":" + std::to_string(int(note.Type)));
        if (During)
            During(note);
    }
    // Each call makes a new delegate bound to this object and method. Removal works with such a
    // fresh delegate, so delegates match by target and not by instance. The delegate holds the
    // address of the Listener, which must not move or die while it may still be called.
    OnNotificationDelegate Delegate() { return OnNotificationDelegate::Of<&Listener::OnNote>(this); }

    std::string Name;
    // A reference, so several listeners write into one log and their relative order is kept. The
    // vector must outlive them.
    std::vector<std::string>& Log;
    std::function<void(const Notification&)> During;
};

} // namespace

TEST(NotificationCenter, ListenersRunInOrderWithTheSameNote)
{
    RemoteCapture remote;
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(b.Delegate(), NotificationType::NewTurn);
    center.AddListener(a.Delegate(), NotificationType::GameOver);

    center.PostNotification(NotificationType::NewTurn, 7);
    center.PostNotification(NotificationType::GameOver);
    // Posting a kind that has no listeners is no misuse, so nothing is reported for it.
    center.PostNotification(NotificationType::HandDealt); // never had a listener
    EXPECT_EQ(log, (std::vector<std::string> {"a:4", "b:4", "a:22"}));
    EXPECT_TRUE(remote.Records.empty());
}

TEST(NotificationCenter, HandsEveryListenerThatVeryNote)
{
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    std::vector<const Notification*> seen;
    // Addresses are collected, not values, to prove that both listeners get the caller's own
    // object and no copy.
    a.During = b.During = [&](const Notification& note) { seen.push_back(&note); };
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(b.Delegate(), NotificationType::NewTurn);
    Notification note(NotificationType::NewTurn, std::string("payload"));
    center.PostNotification(note);
    EXPECT_EQ(seen, (std::vector<const Notification*> {&note, &note}));
    EXPECT_EQ(*note.UserInfoAs<std::string>(), "payload");
    // Asking for a type other than the stored one gives null, so a listener can test the payload
    // before using it.
    EXPECT_EQ(note.UserInfoAs<int>(), nullptr);
}

TEST(NotificationCenter, DuplicateAddsAndAbsentRemovesAreOnlyReported)
{
    RemoteCapture remote;
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    // The kind has no list yet, which gives the first of three different warnings. The last
    // removal below finds a list that exists but no longer holds the delegate, and so gets the
    // "over removed" text.
    center.RemoveListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.PostNotification(NotificationType::NewTurn);
    // One entry after two adds shows that the duplicate was not stored; a single removal is then
    // enough to silence the listener.
    EXPECT_EQ(log, std::vector<std::string> {"a:4"});
    center.RemoveListener(a.Delegate(), NotificationType::NewTurn);
    center.PostNotification(NotificationType::NewTurn);
    center.RemoveListener(a.Delegate(), NotificationType::NewTurn);
    EXPECT_EQ(log, std::vector<std::string> {"a:4"});
    EXPECT_EQ(remote.Types(),
        (std::vector<std::string> {
            "Listener removed from non-created type", "Listener over added", "Listener over removed"}));
    for (const auto& record : remote.Records) {
        EXPECT_EQ(record.Origin, "NotificationCenter");
        EXPECT_EQ(record.Severity, LogSeverity::Warning);
        EXPECT_EQ(record.Detail, "");
    }
}

TEST(NotificationCenter, AListenersErrorStopsThePost)
{
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    // The center does not catch a listener's error. It reaches the code that posted, and listeners
    // later in the order, here b, are not called.
    a.During = [](const Notification&) { throw InvalidOperationException("listener failed"); };
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(b.Delegate(), NotificationType::NewTurn);
    EXPECT_THROW(center.PostNotification(NotificationType::NewTurn), InvalidOperationException);
    EXPECT_EQ(log, std::vector<std::string> {"a:4"});
}

TEST(NotificationCenter, ChangingTheListenersOfThePostedKindFailsThePost)
{
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    Listener c("c", log);
    // The removal itself takes effect, but the post then fails before it reaches b. A listener
    // that wants to drop out therefore cannot do so from inside a post of its own kind.
    a.During = [&](const Notification&) { center.RemoveListener(a.Delegate(), NotificationType::NewTurn); };
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(b.Delegate(), NotificationType::NewTurn);
    try {
        center.PostNotification(NotificationType::NewTurn);
        FAIL() << "the post went on after its listeners changed";
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(
            std::string(error.what()), "Collection was modified; enumeration operation may not execute.");
    }
    EXPECT_EQ(log, std::vector<std::string> {"a:4"});

    // Adding to the posted kind fails too, even from its last listener; other kinds may change.
    log.clear();
    // Only b still listens to NewTurn, as a removed itself above. Adding c to GameOver succeeds,
    // which the later "c:22" proves, while adding it to NewTurn makes the running post throw
    // although no listener was left to call.
    b.During = [&](const Notification&) {
        center.AddListener(c.Delegate(), NotificationType::GameOver);
        center.AddListener(c.Delegate(), NotificationType::NewTurn);
    };
    EXPECT_THROW(center.PostNotification(NotificationType::NewTurn), InvalidOperationException);
    b.During = nullptr;
    center.PostNotification(NotificationType::GameOver);
    EXPECT_EQ(log, (std::vector<std::string> {"b:4", "c:22"}));
}

TEST(NotificationCenter, NestedPostsCompleteBeforeTheOuterGoesOn)
{
    NotificationCenter center;
    std::vector<std::string> log;
    Listener a("a", log);
    Listener b("b", log);
    Listener inner("inner", log);
    // The nested post is of another kind, so it leaves the NewTurn listeners unchanged and the
    // outer post can continue. Posts are not queued: the inner listener has finished before b is
    // called.
    a.During = [&](const Notification& note) {
        if (note.Type == NotificationType::NewTurn)
            center.PostNotification(NotificationType::GameOver);
    };
    center.AddListener(a.Delegate(), NotificationType::NewTurn);
    center.AddListener(b.Delegate(), NotificationType::NewTurn);
    center.AddListener(inner.Delegate(), NotificationType::GameOver);
    center.PostNotification(NotificationType::NewTurn);
    EXPECT_EQ(log, (std::vector<std::string> {"a:4", "inner:22", "b:4"}));
}

TEST(NotificationCenter, HasOneProcessWideInstance)
{
    // Two calls must give the same address, since listeners added through one would otherwise miss
    // posts made through the other.
    EXPECT_EQ(&NotificationCenter::Instance(), &NotificationCenter::Instance());
}
