/*
 * Checks the WAV files in the sound folder against what the game needs of them. A small reader
 * turns each file into a rate and samples, or into a problem text instead of an exception, and the
 * tests work on a map keyed by file name without extension. One test compares those names with the
 * keys the game asks for, one checks length, loudness and clean edges, and one looks for
 * duplicates. Each test reads the folder afresh, so they share no state.
 */
#include "Services/Audio/AudioHapticLibrary.h"
#include "Services/Audio/SoundNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kavelo {
namespace {

namespace fs = std::filesystem;

// The three parent steps strip the file name, Services and Tests. Moving this file to another
// depth changes the count, and the source tree must still be at its compile-time path when the
// tests run.
const fs::path SoundFolder =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "Assets" / "Sounds";

/// What the checks need of a WAV file; Problem says why it could not be read.
struct Wav {
    std::string Problem;
    int Rate = 0;
    std::vector<int16_t> Samples;

    // The reader accepts mono only, so samples divided by rate is the duration.
    double Seconds() const { return Rate ? static_cast<double>(Samples.size()) / Rate : 0; }
    double PeakDb() const
    {
        // Widened to int because the magnitude of -32768 does not fit in 16 bits. A peak of 16384
        // gives about -6 dB; silence gets -200, as the logarithm of 0 is not finite.
        int peak = 0;
        for (int16_t s : Samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak ? 20 * std::log10(peak / 32768.0) : -200;
    }
};

// Little-endian, so the loop starts at the last byte: 44 AC 00 00 becomes 0xAC44, which is 44100.
// The caller must make sure that four bytes are there.
uint32_t Read32(const std::vector<char>& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}
uint16_t Read16(const std::vector<char>& bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

Wav Failed(std::string problem)
{
    Wav wav;
    wav.Problem = std::move(problem);
    return wav;
}

Wav ReadWav(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    // A file that cannot be opened yields no bytes and ends here too.
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 4) != "WAVE")
        return Failed("not a RIFF WAVE file");
    bool format = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const size_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // Checked before the body is read, which keeps the sample loop below inside the buffer.
        if (body + size > bytes.size())
            return Failed("chunk " + id + " runs past the end");
        if (id == "fmt ") {
            if (Read16(bytes, body) != 1 || Read16(bytes, body + 2) != 1 || Read16(bytes, body + 14) != 16)
                return Failed("not mono 16-bit PCM");
            wav.Rate = static_cast<int>(Read32(bytes, body + 4));
            format = true;
        } else if (id == "data") {
            // The samples are decoded as 16-bit mono, which is known only once the format chunk
            // has been accepted.
            if (!format)
                return Failed("data before format");
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.Samples.push_back(static_cast<int16_t>(Read16(bytes, body + i)));
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    if (!format || wav.Samples.empty())
        return Failed("no format or no samples");
    return wav;
}

std::map<std::string, Wav> CommittedSounds()
{
    std::map<std::string, Wav> sounds;
    for (const auto& file : fs::directory_iterator(SoundFolder))
        if (file.path().extension() == ".wav")
            sounds[file.path().stem().string()] = ReadWav(file.path());
    return sounds;
}

TEST(Sounds, EveryCueAndMenuHasItsSound)
{
    const auto sounds = CommittedSounds();
    const auto library = AudioHapticLibrary::Standard();
    for (const auto& entry : library.Entries())
        EXPECT_TRUE(sounds.contains(entry.AudioKey)) << entry.AudioKey;
    for (auto name : SoundNames::SoloMenus)
        EXPECT_TRUE(sounds.contains(std::string(name))) << name;
}

TEST(Sounds, AreShortQuietAndNeverClip)
{
    const auto sounds = CommittedSounds();
    // With an empty map the loop would check nothing and pass.
    ASSERT_FALSE(sounds.empty()) << SoundFolder;
    int shortOnes = 0;
    for (const auto& [name, wav] : sounds) {
        // Must stop the test: an unreadable file has no samples, and front() on an empty vector is
        // undefined.
        ASSERT_EQ(wav.Problem, "") << name;
        EXPECT_TRUE(wav.Rate == 22050 || wav.Rate == 44100) << name << " " << wav.Rate;
        EXPECT_LT(wav.Seconds(), 1.5) << name;
        // Together the two limits allow a peak from about 1037 to 29204 out of 32768.
        EXPECT_LE(wav.PeakDb(), -1.0) << name;
        EXPECT_GT(wav.PeakDb(), -30.0) << name << " is next to silent";
        // A sound that starts or stops away from zero pops.
        EXPECT_LT(std::abs(wav.Samples.front()), 330) << name;
        EXPECT_LT(std::abs(wav.Samples.back()), 330) << name;
        shortOnes += wav.Seconds() < 0.3;
    }
    // More than half must be short: of 10 sounds, at least 6.
    EXPECT_GT(shortOnes * 2, static_cast<int>(sounds.size())) << "most sounds are under 0.3 s";
}

TEST(Sounds, AreDistinct)
{
    // Compares the samples alone, so the same data under another name or rate counts as a repeat.
    std::set<std::vector<int16_t>> seen;
    for (const auto& [name, wav] : CommittedSounds())
        EXPECT_TRUE(seen.insert(wav.Samples).second) << name << " repeats another sound";
}

} // namespace
} // namespace Kavelo
