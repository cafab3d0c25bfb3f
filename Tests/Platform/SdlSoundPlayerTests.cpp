/*
 * Plays, mutes and refuses sounds through SdlSoundPlayer, with SDL's dummy driver or with no
 * working driver at all, so no real sound hardware is needed. Each test sets the driver variable
 * before it makes its player, since SDL reads it when audio starts. MemoryConsole collects the log
 * lines, warnings and errors that the tests then count, and ToneWav builds a small valid sound in
 * memory.
 */
#include "Platform/Assets/EmbeddedFiles.h"
#include "Platform/Audio/SdlSoundPlayer.h"
#include "Platform/PlatformException.h"
#include "Support/Fakes.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// A mono 16-bit WAV file of a short tone.
std::vector<std::byte> ToneWav(int samples = 441)
{
    std::vector<std::byte> file;
    // Numbers go in as they lie in memory, which matches the little-endian WAV format on a
    // little-endian machine.
    auto put = [&file](const void* data, size_t size) {
        const auto* bytes = static_cast<const std::byte*>(data);
        file.insert(file.end(), bytes, bytes + size);
    };
    auto put32 = [&put](uint32_t value) { put(&value, 4); };
    auto put16 = [&put](uint16_t value) { put(&value, 2); };
    const uint32_t dataBytes = uint32_t(samples) * 2;
    put("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 plus the data.
    // For 441 samples the data is 882 bytes and this field is 918.
    put32(36 + dataBytes);
    put("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(44100);
    // Bytes per second: the sample rate times 2 bytes for one mono sample.
    put32(44100 * 2);
    put16(2);
    put16(16);
    put("data", 4);
    put32(dataBytes);
    // A square wave of 25 samples up and 25 down, which is 882 Hz; 441 samples last 10 ms.
    for (int i = 0; i < samples; ++i)
        put16(uint16_t(int16_t((i % 50 < 25 ? 1 : -1) * 3000)));
    return file;
}

} // namespace

TEST(SdlSoundPlayer, PlaysNamedSoundsOnADevice)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MemoryConsole console;
    SdlSoundPlayer player;
    ASSERT_TRUE(player.HasDevice());

    player.AddSound("Thud", ToneWav());
    EXPECT_TRUE(player.HasSound("Thud"));
    EXPECT_NO_THROW(player.Play("Thud"));
    EXPECT_NO_THROW(player.Play("Thud", 0.5f));

    player.SetMasterVolume(1.5f);
    EXPECT_EQ(player.MasterVolume(), 1.0f);
    player.SetMasterVolume(-1);
    EXPECT_EQ(player.MasterVolume(), 0.0f);

    // Paused, no new sound starts; resumed, sounds play again.
    player.SetMasterVolume(1);
    // Sounds from the earlier calls may still be playing, so all channels are stopped before
    // Mix_Playing counts what starts next.
    Mix_HaltChannel(-1);
    player.SetPaused(true);
    player.Play("Thud");
    EXPECT_EQ(Mix_Playing(-1), 0);
    player.SetPaused(false);
    player.Play("Thud");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(SdlSoundPlayer, WithoutADeviceTheGameIsSilentNotBroken)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MemoryConsole console;
    SdlSoundPlayer player;
    EXPECT_FALSE(player.HasDevice());
    ASSERT_EQ(console.Lines.size(), 1u);
    EXPECT_NE(console.Lines[0].find("no sound device"), std::string::npos);

    // Sounds are still registered and the volume still kept without a device, so callers need no
    // special case.
    player.AddSound("Thud", ToneWav());
    EXPECT_TRUE(player.HasSound("Thud"));
    EXPECT_NO_THROW(player.Play("Thud"));
    player.SetMasterVolume(0.25f);
    EXPECT_EQ(player.MasterVolume(), 0.25f);
}

TEST(SdlSoundPlayer, RefusesWhatIsNotASoundAndReportsAnUnknownNameOnce)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MemoryConsole console;
    SdlSoundPlayer player;
    const std::string text = "not a sound at all";
    EXPECT_THROW(
        player.AddSound("Bad", std::as_bytes(std::span(text.data(), text.size()))), PlatformException);
    EXPECT_FALSE(player.HasSound("Bad"));

    player.Play("Missing");
    player.Play("Missing");
    EXPECT_EQ(console.Warnings.size(), 1u);
}

TEST(SdlSoundPlayer, ReadsEverySoundThatTheProgramCarries)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MemoryConsole console;
    SdlSoundPlayer player;
    player.AddEmbeddedSounds();
    // The message is evaluated only when the check fails, and then the list has a first entry.
    EXPECT_TRUE(console.Errors.empty()) << console.Errors.front();
    for (std::string_view file : EmbeddedFileNames())
        if (file.starts_with("Sounds/")) {
            // Cuts the 7 characters of the folder and the last 4 of the extension:
            // "Sounds/Thud.wav" gives "Thud".
            EXPECT_TRUE(player.HasSound(file.substr(7, file.size() - 11))) << file;
        }
}
