/*
 * Looks up embedded files by name and checks that the fonts are there in full and that an unknown
 * or empty name finds nothing. Art is then reached through an offscreen canvas, by short name and
 * by path.
 */
#include "Platform/Assets/EmbeddedFiles.h"
#include "Platform/Graphics/OffscreenCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Kavelo;

TEST(EmbeddedFiles, CarriesTheFontsWhole)
{
    for (const char* name : {"Fonts/Lato-Black.ttf", "Fonts/Lato-Bold.ttf"}) {
        const auto file = FindEmbeddedFile(name);
        ASSERT_TRUE(file) << name;
        ASSERT_GT(file->size(), 100000u) << name;
        // A TrueType file begins with its version, 1.0.
        EXPECT_EQ(std::to_integer<int>((*file)[0]), 0);
        // The version is a big-endian 16.16 number: 00 01 00 00 is 0x00010000, or 1.0.
        EXPECT_EQ(std::to_integer<int>((*file)[1]), 1);
        EXPECT_EQ(std::to_integer<int>((*file)[2]), 0);
        EXPECT_EQ(std::to_integer<int>((*file)[3]), 0);
    }
    const auto names = EmbeddedFileNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Fonts/Lato-Black.ttf"), names.end());
    EXPECT_FALSE(FindEmbeddedFile("Fonts/Missing.ttf"));
    EXPECT_FALSE(FindEmbeddedFile(""));
}

TEST(EmbeddedFiles, ArtIsFoundByItsShortName)
{
    OffscreenCanvas target(8, 8);
    const auto size = target.Canvas().AssetSize("Bone");
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, Vec2(100, 200));
    EXPECT_EQ(target.Canvas().AssetSize("Art/Bone.svg"), size);
    // Half the art's own 100 by 200, so the shape is kept.
    EXPECT_NE(target.Canvas().AssetTexture("Bone", 50, 100), nullptr);
}
