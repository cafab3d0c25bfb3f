/*
 * Checks which addresses count as web addresses, and that opening another kind is refused with a
 * warning on the console.
 */
#include "Platform/Device/AddressOpener.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;

TEST(AddressOpener, OnlyWebAddressesAreOpened)
{
    // The scheme is compared without regard to case, and a host must follow it. Blanks, quotes and
    // a host that starts with a hyphen are refused, since a shell could read them as a further
    // argument, an end of quoting or an option.
    const struct {
        const char* Address;
        bool Web;
    } cases[] = {
        {"https://kavelo.invalid/rules", true},
        {"HTTP://kavelo.invalid", true},
        {"http://kavelo.invalid:8080/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@kavelo.invalid", false},
        {"kavelo.invalid", false},
        {"https://", false},
        {"https:///path", false},
        {"https://kavelo.invalid/a b", false}, // two addresses to a shell
        {"https://kavelo.invalid/\"; rm -rf ~", false},
        {"https://-flag", false},
        {"", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(IsWebAddress(address), web) << address;
}

TEST(AddressOpener, RefusesAndSaysSoWithoutOpeningAnything)
{
    Testing::MemoryConsole console;
    EXPECT_FALSE(OpenAddress("file:///etc/passwd"));
    ASSERT_EQ(console.Warnings.size(), 1u);
    // The warning has to name the refused address.
    EXPECT_NE(console.Warnings[0].find("file:///etc/passwd"), std::string::npos);
}
