#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Support/Fakes.h"
#include "UI/Views/AnimatorView.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Kavelo::Testing {

/// Starts a view's show or hide with `begin`, runs frames on the manual clock until the view reports
/// the end of its animation, and then a further second, so that a clip that never reports its end, or
/// reports it twice, fails here instead of freezing the table until the queue's time-out.
///
///     EXPECT_TRUE(PlaysToEndOnce(boneyard, fixture.Loop, [&] { boneyard.Show(); }));
inline ::testing::AssertionResult PlaysToEndOnce(
    AnimatorView& view, TestLoop& loop, const std::function<void()>& begin, Seconds limit = Seconds(5))
{
    int reports = 0;
    auto subscription = view.AnimationCompleted.Subscribe([&] { ++reports; });
    begin();
    const auto until = loop.Loop.GameTime() + limit;
    while (reports == 0 && loop.Loop.GameTime() < until)
        loop.RunFrames(1);
    if (reports == 0) {
        auto animator = view.Animator();
        return ::testing::AssertionFailure() << "the view did not report the end of its animation within "
                                             << limit.count() << " s; its animator "
                                             << (animator ? "is in state '" + animator->CurrentState() +
                                                            "' playing '" + animator->CurrentClip() + "'"
                                                          : std::string("is missing"));
    }
    loop.RunFor(Seconds(1));
    if (reports != 1)
        return ::testing::AssertionFailure()
            << "the view reported the end of its animation " << reports << " times";
    return ::testing::AssertionSuccess();
}

/// Whether a clip that someone waits for reports its end: it carries the views' finished event at
/// its last moment.
inline ::testing::AssertionResult ReportsItsEnd(const AnimationClip& clip)
{
    for (const auto& event : clip.Events)
        if (event.Name == AnimatorView::FinishedEvent && std::abs(event.Time - clip.Length) < 1e-6)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "the clip '" << clip.Name << "' has no " << AnimatorView::FinishedEvent << " event at its end ("
        << clip.Length << " s)";
}

} // namespace Kavelo::Testing
