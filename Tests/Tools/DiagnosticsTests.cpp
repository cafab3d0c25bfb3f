/*
 * Checks the exact text and the reports that the diagnostic helpers give for errors, instance
 * counts and nested data. Results of Log and VerboseDescription are compared as whole strings, so
 * one changed space or line break fails a test. The tracker test reads its reports from a
 * RemoteCapture, which it creates before the first Register call.
 */
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"
#include "Tools/Diagnostics/DetailException.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Utilities.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <vector>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct ChatService {
    virtual ~ChatService() = default;
};
struct SoloChatService final : ChatService { };
struct NeverRegistered { };
using Counts = std::map<std::string, int>;

} // namespace

TEST(ExceptionExtensions, OneLineWithNestedInnerErrors)
{
    const InvalidOperationException alone("outer");
    EXPECT_EQ(ExceptionExtensions::Log(alone), "<InvalidOperationException> outer ()");

    // The parentheses hold the inner error in the same form, so nesting adds one pair per level
    // and the innermost pair stays empty.
    const Exception wrapped("outer", std::make_exception_ptr(TimeoutException("inner")));
    EXPECT_EQ(ExceptionExtensions::Log(wrapped), "<Exception> outer (<TimeoutException> inner ())");

    // Log leaves the detail out of its line; a caller who needs it has to read Detail() from the
    // exception itself.
    const DetailException detailed("Bad Match Uuid", "abc != def");
    EXPECT_EQ(
        ExceptionExtensions::Log(std::make_exception_ptr(detailed)), "<DetailException> Bad Match Uuid ()");
    EXPECT_EQ(detailed.Detail(), "abc != def");

    // Errors from outside the game keep the compiler's name.
    EXPECT_EQ(ExceptionExtensions::Log(std::runtime_error("disk")), "<std::runtime_error> disk ()");
}

TEST(InstanceTracker, ReportsASecondInstanceAndAnExtraDeregistration)
{
    RemoteCapture remote;
    SoloChatService first;
    SoloChatService second;
    const ChatService& asBase = second;
    InstanceTracker::Register(first);
    EXPECT_TRUE(remote.Records.empty());
    InstanceTracker::Register(asBase); // counted under its runtime type
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Origin, "InstanceTracker");
    EXPECT_EQ(remote.Records[0].Type, "More than one instance");
    EXPECT_EQ(remote.Records[0].Detail, "SoloChatService 2");
    // The count goes from 2 through 1 to 0 without a further record, so the size checked below is
    // still 1.
    InstanceTracker::Deregister(second);
    InstanceTracker::Deregister(first);
    EXPECT_EQ(InstanceTracker::Count(typeid(SoloChatService)), 0);
    EXPECT_EQ(remote.Records.size(), 1u);

    // A count that is already 0 is reported, not thrown as an error.
    InstanceTracker::Deregister(NeverRegistered {});
    ASSERT_EQ(remote.Records.size(), 2u);
    EXPECT_EQ(remote.Records[1].Type, "Less than one");
    EXPECT_EQ(remote.Records[1].Detail, "NeverRegistered");
    InstanceTracker::Register(NeverRegistered {});
}

TEST(Utilities, StringOfSpaces)
{
    EXPECT_EQ(Utilities::StringOfSpaces(3), "   ");
    EXPECT_EQ(Utilities::StringOfSpaces(0), "");
    // A negative width gives an empty string. Converted straight to an unsigned length, -3 would
    // ask for a huge one.
    EXPECT_EQ(Utilities::StringOfSpaces(-3), "");
}

TEST(Utilities, VerboseDescriptionOfNestedData)
{
    // Each level indents by four spaces and each container closes with an empty line. The two bare
    // line breaks at the end belong to the array and then to the object around it.
    const Json data = Json::parse(R"({"a": 1, "b": [true]})");
    EXPECT_EQ(Utilities::VerboseDescription(data),
        " [object] : \n"
        "    Key: [string] : a\n"
        "    Val: [number] : 1\n"
        "    Key: [string] : b\n"
        "    Val: [array] : \n"
        "        0: [boolean] : true\n"
        "\n"
        "\n");
    EXPECT_EQ(Utilities::VerboseDescription(Json()), " [null] : null\n");

    // The expected text is built from TypeName, so it does not depend on how a compiler spells the
    // library types.
    const std::vector<std::string> names {"ann"};
    EXPECT_EQ(Utilities::VerboseDescription(names),
        " [" + TypeName<std::vector<std::string>>() + "] : \n" + "    0: [" + TypeName<std::string>() +
            "] : ann\n\n");
    const Counts counts {{"x", 2}};
    EXPECT_EQ(Utilities::VerboseDescription(counts),
        " [" + TypeName<Counts>() + "] : \n" + "    Key: [" + TypeName<std::string>() + "] : x\n" +
            "    Val: [int] : 2\n\n");
    EXPECT_EQ(Utilities::VerboseDescription(std::shared_ptr<int>()), " [null] : null\n");
}
