/*
 * Checks what becomes of a remote log call in three situations: with nobody installed to receive
 * it, with a capture that keeps the records, and with a logger that throws.
 */
#include "Runtime/Errors.h"
#include "Support/Fakes.h"
#include "Tools/Diagnostics/Remote.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// Nesting gives the runtime type an enclosing name, which the origin must keep: a Ready logs as
// "MatchHolder+Ready", without the unnamed namespace.
struct MatchHolder {
    struct Loading {
        // A virtual member makes Loading polymorphic; without one, a Loading reference to a Ready
        // could only be identified as Loading.
        virtual ~Loading() = default;
    };
    struct Ready final : Loading { };
};

} // namespace

TEST(Remote, WithoutALoggerAWarningIsDropped)
{
    MemoryConsole console;
    Remote::Log("Origin", "Type", "detail");
    Remote::Log(MatchHolder::Ready {}, "Type", LogSeverity::Error, "detail");
    EXPECT_TRUE(console.Lines.empty());
    EXPECT_TRUE(console.Warnings.empty());
    EXPECT_TRUE(console.Errors.empty());
}

TEST(Remote, ObjectOriginsAreTheirRuntimeTypeAndSeverityDefaultsToWarning)
{
    RemoteCapture remote;
    const MatchHolder::Loading& loading = MatchHolder::Ready {};
    Remote::Log(loading, "Kind", "one");
    Remote::Log(std::string("Named"), "Kind", LogSeverity::Critical, "two");
    ASSERT_EQ(remote.Records.size(), 2u);
    EXPECT_EQ(remote.Records[0].Origin, "MatchHolder+Ready");
    EXPECT_EQ(remote.Records[0].Severity, LogSeverity::Warning);
    EXPECT_EQ(remote.Records[0].Detail, "one");
    EXPECT_EQ(remote.Records[1].Origin, "Named");
    EXPECT_EQ(remote.Records[1].Severity, LogSeverity::Critical);
    EXPECT_EQ(SeverityName(LogSeverity::Critical), "Critical");
}

TEST(Remote, AFailingLoggerNeverReachesTheCaller)
{
    struct Failing final : IRemoteLogger {
        void Log(std::string_view, std::string_view, LogSeverity, std::string_view) override
        {
            throw InvalidOperationException("logger down");
        }
    } failing;
    Remote::Install(failing);
    EXPECT_NO_THROW(Remote::Log("Origin", "Type", "detail"));
    // The logger is a local of this test, so it has to be taken out before it goes out of scope.
    Remote::Uninstall(failing);
}
