/*
 * Tests the table comparison on scenes built by hand, without running the game. Table lays out all
 * 28 bones and moves the given ones into place, and the tests compare the result with a state
 * text. They cover a table that matches, three that differ, bones that only touch, and the choice
 * of the latest saved event.
 */
#include "Driver/TableCheck.h"
#include "Runtime/JsonFull.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

/// A table of 28 bones, all off the table but those given, each as key, place, face up and rect.
Json Table(std::initializer_list<std::tuple<const char*, const char*, bool, Json>> shown)
{
    Json bones = Json::array();
    const char* keys[] = {"00", "10", "11", "20", "21", "22", "30", "31", "32", "33", "40", "41", "42", "43",
        "44", "50", "51", "52", "53", "54", "55", "60", "61", "62", "63", "64", "65", "66"};
    // Each key has its higher half first, as in "54"; a bone given as "45" would match none of
    // them and be left out without notice.
    for (const char* key : keys) {
        // Bones that are not given all share one rect. That is no overlap to the comparison, which
        // looks only at bones on the board.
        Json bone = {{"key", key}, {"place", "away"}, {"faceUp", false}, {"touchable", false},
            {"rect", Json::array({600, 400, 48, 96})}};
        // Compared as string_view, since == on two char pointers would compare addresses and not
        // the text.
        for (const auto& [shownKey, place, faceUp, rect] : shown)
            if (std::string_view(shownKey) == key) {
                bone["place"] = place;
                bone["faceUp"] = faceUp;
                bone["rect"] = rect;
            }
        bones.push_back(bone);
    }
    // Only what the comparison needs: it reads nothing of a scene but its bones.
    return Json {{"animating", false}, {"bones", bones}};
}

// The local player holds 6-6 and 5-4, the opponent 3-1, and 4-4 lies on the board between them.
constexpr const char* State = "r:1;t:1;u:1;l:0;v:0;g:0;b:0;m:0;z:3;p:44;o:66,54;a:31;n:;s:;e:;w:;y:";

TEST(TableCheck, AcceptsATableThatShowsTheState)
{
    // The bones stand in a different order of keys than the set will have, and their rects are
    // well apart.
    const Json table =
        Table({{"66", "hand", true, {10, 800, 40, 80}}, {"54", "hand", true, {60, 800, 40, 80}},
            {"31", "opponent", false, {10, 100, 40, 80}}, {"44", "board", true, {200, 400, 40, 80}}});
    EXPECT_EQ(CompareTableWithState(table, State), std::nullopt);
}

TEST(TableCheck, NamesWhatTheTableShowsWrongly)
{
    // The overlap case can be worked out from its rects: 4-4 spans 200 to 240 across and 400 to
    // 480 down, 5-4 spans 220 to 260 and 420 to 500, which leaves 20 x 60 in common.
    const struct {
        const char* Case;
        Json Table;
        const char* Expected;
    } cases[] = {
        {"a bone of the hand left on the board",
            Table({{"66", "hand", true, {10, 800, 40, 80}}, {"54", "board", true, {300, 400, 40, 80}},
                {"31", "opponent", false, {10, 100, 40, 80}}, {"44", "board", true, {200, 400, 40, 80}}}),
            "hand shows [66] but the game has [54 66]"},
        {"the opponent's bone shown face up",
            Table({{"66", "hand", true, {10, 800, 40, 80}}, {"54", "hand", true, {60, 800, 40, 80}},
                {"31", "opponent", true, {10, 100, 40, 80}}, {"44", "board", true, {200, 400, 40, 80}}}),
            "opponent 31 lies face up"},
        {"two board bones on top of each other",
            Table({{"66", "hand", true, {10, 800, 40, 80}}, {"54", "board", true, {220, 420, 40, 80}},
                {"31", "opponent", false, {10, 100, 40, 80}}, {"44", "board", true, {200, 400, 40, 80}}}),
            "board bones 44 and 54 overlap by 20.0 x 60.0 pixels"},
    };
    for (const auto& [name, table, expected] : cases) {
        const auto difference = CompareTableWithState(table, State);
        // Must be an ASSERT, as the next line dereferences the result.
        ASSERT_TRUE(difference) << name;
        // Searches for a part of the message because one change can cause several differences: 5-4
        // moved from the hand to the board makes both places wrong.
        EXPECT_NE(difference->find(expected), std::string::npos) << name << ": " << *difference;
    }
}

TEST(TableCheck, BonesThatOnlyTouchDoNotOverlap)
{
    const Json table =
        Table({{"66", "hand", true, {10, 800, 40, 80}}, {"54", "hand", true, {60, 800, 40, 80}},
            {"31", "opponent", false, {10, 100, 40, 80}}, {"44", "board", true, {200, 400, 40, 80}}});
    // Differs from State in that 54 has moved from the o part to the e part, so the board is
    // expected to hold 4-4 and 5-4.
    const std::string withTwoOnBoard = "r:1;t:1;u:1;l:0;v:0;g:0;b:0;m:0;z:3;p:44;o:66;a:31;n:;s:;e:54;w:;y:";
    Json touching = table;
    for (Json& bone : touching["bones"])
        if (bone["key"] == "54") {
            bone["place"] = "board";
            // 4-4 ends at 240 and this bone starts at 239, so they overlap by 1 x 40. The width
            // stays under the limit of 1.5, which is enough to accept them.
            bone["rect"] = Json::array({239, 400, 80, 40}); // end to end with 4-4, a pixel of edge shared
        }
    EXPECT_EQ(CompareTableWithState(touching, withTwoOnBoard), std::nullopt);
}

TEST(TableCheck, ReadsTheStateAfterTheLatestSavedEvent)
{
    // The texts differ only in z, with 5, 7 and 6 in that order. The expected one stands in the
    // middle, so taking simply the first or the last entry would fail.
    const Json saved = {{"match_uuid", "m1"},
        {"match_data",
            {{"id", "u1"}, {"o", true},
                {"ges",
                    Json::array({{{"g", "r:1;z:5;p:44"}, {"e", "GPNN"}, {"matchUUID", "m1"}},
                        {{"g", "r:1;z:7;p:44"}, {"e", "NTNN"}, {"matchUUID", "m1"}},
                        {{"g", "r:1;z:6;p:44"}, {"e", "BPNN"}, {"matchUUID", "m1"}}})}}}};
    EXPECT_EQ(LatestSavedState(saved), "r:1;z:7;p:44");
    // A saved game without match data gives nothing, which a caller must tell apart from a state.
    EXPECT_EQ(LatestSavedState(Json {{"match_uuid", "m1"}}), std::nullopt);
}

} // namespace
