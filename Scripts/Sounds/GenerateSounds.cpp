// Makes every sound of the game and writes it to Assets/Sounds as mono 16-bit PCM WAV at 22.05 kHz.
//
//     g++ -std=c++20 -O2 -o /tmp/GenerateSounds Scripts/Sounds/GenerateSounds.cpp
//     /tmp/GenerateSounds Assets/Sounds
//
// The output is the same on every run: noise comes from a fixed seed for each sound. Bones are wooden
// clicks (a short noise burst rung through resonant band-passes), scores are soft rising notes, and every
// sound is normalised to its own quiet peak, far from clipping.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

using Samples = std::vector<double>;

Samples Silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * Rate), 0.0);
}

/// Adds the source into the target from the given time on, growing the target as needed.
void Mix(Samples& target, const Samples& source, double at, double gain = 1)
{
    const auto start = static_cast<size_t>(at * Rate);
    if (target.size() < start + source.size())
        target.resize(start + source.size(), 0.0);
    for (size_t i = 0; i < source.size(); ++i)
        target[start + i] += gain * source[i];
}

/// A repeatable white noise.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 1) { }
    double Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t _state;
};

/// A resonant band-pass with a peak gain of one, whose centre may move per sample.
class BandPass {
public:
    BandPass(double frequency, double q) : _q(q) { Tune(frequency); }
    void Tune(double frequency)
    {
        const double w = 2 * Pi * frequency / Rate;
        const double alpha = std::sin(w) / (2 * _q);
        const double a0 = 1 + alpha;
        _b0 = alpha / a0;
        _a1 = -2 * std::cos(w) / a0;
        _a2 = (1 - alpha) / a0;
    }
    double Process(double x)
    {
        const double y = _b0 * x - _b0 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    double _q;
    double _b0 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// A knock on wood: a few milliseconds of noise excite two resonances of the bone and one of the
/// table; the ring dies away within the decay.
Samples Click(double body, double decay, uint32_t seed, double brightness = 1)
{
    const double length = decay * 6;
    Samples out = Silence(length);
    Noise noise(seed);
    BandPass high(body, 40), low(body * 0.43, 24), table(body * 0.12, 6);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double burst = t < 0.004 ? noise.Next() * (1 - t / 0.004) : 0;
        const double ring =
            brightness * high.Process(burst) + 0.8 * low.Process(burst) + 0.5 * table.Process(burst);
        out[i] = ring * std::exp(-t / decay);
    }
    return out;
}

/// A soft mallet note: a sine with a little of its octave and twelfth, a short attack and a
/// bell-like decay.
Samples Note(double frequency, double length, double decay, double attack = 0.006)
{
    Samples out = Silence(length);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double phase = 2 * Pi * frequency * t;
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) * std::exp(-t / (decay * 0.4)) +
            0.08 * std::sin(3 * phase) * std::exp(-t / (decay * 0.25));
        const double envelope = std::min(1.0, t / attack) * std::exp(-t / decay);
        out[i] = tone * envelope;
    }
    return out;
}

/// A struck bell: inharmonic partials that fade at their own speeds.
Samples Bell(double frequency, double length)
{
    const double partials[][3] = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 0.45}, {5.40, 0.25, 0.25}, {8.93, 0.12, 0.15}};
    Samples out = Silence(length);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double value = 0;
        for (const auto& [ratio, gain, life] : partials)
            value += gain * std::sin(2 * Pi * frequency * ratio * t) * std::exp(-t / (length * 0.3 * life));
        out[i] = value * std::min(1.0, t / 0.003);
    }
    return out;
}

/// Air moving past: noise through a band-pass whose centre glides, under a rounded envelope.
Samples Swish(double fromHz, double toHz, double length, uint32_t seed, double q = 2.5)
{
    Samples out = Silence(length);
    Noise noise(seed);
    BandPass filter(fromHz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        filter.Tune(fromHz * std::pow(toHz / fromHz, x));
        out[i] = filter.Process(noise.Next()) * std::pow(std::sin(Pi * x), 2);
    }
    return out;
}

/// A tone whose pitch glides, for pops and sighs.
Samples Glide(double fromHz, double toHz, double length, double decay)
{
    Samples out = Silence(length);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double x = t / length;
        phase += 2 * Pi * fromHz * std::pow(toHz / fromHz, x) / Rate;
        out[i] = std::sin(phase) * std::min(1.0, t / 0.004) * std::exp(-t / decay);
    }
    return out;
}

/// A low drum-like thud: a sine that drops in pitch, with a dull knock on top.
Samples Thud(double length)
{
    Samples out = Glide(110, 48, length, length * 0.3);
    Mix(out, Click(400, 0.02, 7, 0.3), 0, 0.6);
    return out;
}

/// Notes one after another, each ringing on under the next.
Samples Arpeggio(const std::vector<double>& frequencies, double step, double ring, double lastRing)
{
    Samples out;
    for (size_t i = 0; i < frequencies.size(); ++i) {
        const bool last = i + 1 == frequencies.size();
        const double decay = last ? lastRing : ring;
        Mix(out, Note(frequencies[i], decay * 5, decay), step * static_cast<double>(i), last ? 1.0 : 0.8);
    }
    return out;
}

/// The frequency of a note counted in semitones from A4.
double Semitone(double fromA4)
{
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

/// The major pentatonic scale from C5 up, so that every run of notes sounds bright and never clashes.
double Pentatonic(int degree)
{
    static constexpr int steps[] = {0, 2, 4, 7, 9};
    const int octave = degree / 5;
    return Semitone(-9 + 12 * octave + steps[degree % 5]);
}

/// A score of the player: more and higher notes for a bigger score. Five points are two notes from C5;
/// thirty-five are six notes that climb an octave and a half.
Samples Score(int fives)
{
    std::vector<double> notes;
    const int count = 2 + fives / 2;
    const int start = fives - 1;
    for (int i = 0; i < count; ++i)
        notes.push_back(Pentatonic(start + i));
    return Arpeggio(notes, 0.05, 0.05, 0.08);
}

/// Several light clicks spread over a time: bones being dealt or shuffled.
Samples Patter(int count, double over, double body, uint32_t seed, double jitter)
{
    Samples out;
    Noise timing(seed + 99);
    for (int i = 0; i < count; ++i) {
        const double at = over * i / count + jitter * (timing.Next() + 1) * 0.5 * over / count;
        const double pitch = body * (1 + 0.08 * timing.Next());
        Mix(out, Click(pitch, 0.012, seed + static_cast<uint32_t>(i), 0.8), at,
            0.7 + 0.3 * (timing.Next() + 1) / 2);
    }
    return out;
}

Samples Join(std::initializer_list<std::pair<Samples, double>> parts)
{
    Samples out;
    for (const auto& [part, at] : parts)
        Mix(out, part, at);
    return out;
}

// ---- Finishing ----------------------------------------------------------------------------------

/// Trims the silent tail, fades both ends so that nothing pops, and scales the peak to the level.
Samples Finish(Samples samples, double peakDb)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak == 0)
        return samples;
    // The tail ends once it stays 50 dB below the peak.
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < peak * 0.0032)
        --end;
    samples.resize(end);
    const size_t fadeIn = Rate / 2000; // half a millisecond keeps a click's edge without a pop
    const size_t fadeOut = std::min<size_t>(Rate / 100, samples.size() / 4);
    for (size_t i = 0; i < fadeIn && i < samples.size(); ++i)
        samples[i] *= static_cast<double>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fadeOut;
    const double gain = std::pow(10.0, peakDb / 20) / peak;
    for (double& s : samples)
        s *= gain;
    return samples;
}

void Put16(std::ofstream& out, uint16_t value)
{
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
}
void Put32(std::ofstream& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value & 0xffff));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

void WriteWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Rate);
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
}

struct Sound {
    const char* Name;
    double PeakDb; // quiet for what is heard often, a little fuller for results
    std::function<Samples()> Make;
};

// clang-format off
const std::vector<Sound> Sounds = {
    // Bones: wooden clicks. The player's own are fuller than the opponent's, landing is lower than lifting.
    {"BoneToBoard",         -6,  [] { return Click(1850, 0.022, 1); }},
    {"BoneToBoardOpponent", -9,  [] { return Click(1550, 0.020, 2, 0.8); }},
    {"BoneToHand",          -10, [] { return Click(2500, 0.014, 3, 0.9); }},
    {"BoneToHandOpponent",  -14, [] { return Click(2200, 0.012, 4, 0.8); }},
    {"BoneUp",              -11, [] { return Join({{Click(2900, 0.010, 5), 0}, {Click(3400, 0.008, 6, 0.6), 0.035}}); }},
    {"BoneLift",            -13, [] { return Click(3300, 0.008, 7, 1.2); }},
    {"HandDealt",           -8,  [] { return Patter(7, 0.26, 2300, 8, 0.5); }},
    {"Wash",                -9,  [] { return Join({{Patter(12, 0.5, 1900, 9, 0.9), 0}, {Swish(500, 1500, 0.5, 10), 0}}); }},
    // Round events.
    {"Pass",                -6,  [] { return Join({{Click(900, 0.03, 11, 0.6), 0}, {Click(760, 0.03, 12, 0.6), 0.14}}); }},
    {"Locked",              -5,  [] { return Join({{Click(700, 0.035, 13, 0.5), 0}, {Click(700, 0.035, 14, 0.5), 0.12},
                                                   {Note(Semitone(-21), 0.35, 0.08), 0.24}}); }},
    {"RoundWon",            -4,  [] { return Arpeggio({Pentatonic(2), Pentatonic(3), Pentatonic(5)}, 0.08, 0.07, 0.13); }},
    {"Score5",              -6,  [] { return Score(1); }},
    {"Score10",             -6,  [] { return Score(2); }},
    {"Score15",             -5.5, [] { return Score(3); }},
    {"Score20",             -5.5, [] { return Score(4); }},
    {"Score25",             -5,  [] { return Score(5); }},
    {"Score30",             -5,  [] { return Score(6); }},
    {"Score35",             -4.5, [] { return Score(7); }},
    {"ScoreOpponent",       -9,  [] { return Arpeggio({Semitone(-14), Semitone(-17)}, 0.07, 0.05, 0.09); }},
    // Blitz.
    {"CountdownLow",        -9,  [] { return Click(1200, 0.018, 15, 1.3); }},
    {"CountdownHigh",       -5,  [] { return Join({{Note(Semitone(7), 0.12, 0.03, 0.002), 0}, {Click(2600, 0.01, 16), 0}}); }},
    {"Chime1",              -7,  [] { return Bell(Semitone(3), 0.6); }},
    {"Chime2",              -7,  [] { return Bell(Semitone(7), 0.6); }},
    {"Chime3",              -6,  [] { return Bell(Semitone(10), 0.8); }},
    {"SwishHigh",           -8,  [] { return Swish(1500, 5000, 0.28, 17); }},
    {"SwishLow",            -8,  [] { return Swish(1200, 350, 0.28, 18); }},
    {"YourTurn",            -5,  [] { return Arpeggio({Semitone(7), Semitone(12)}, 0.11, 0.06, 0.11); }},
    // Game over.
    {"VictoryFanfare",      -3,  [] { return Arpeggio({Semitone(3), Semitone(7), Semitone(10), Semitone(15)}, 0.11, 0.09, 0.2); }},
    {"LossFanfare",         -4,  [] { return Arpeggio({Semitone(-2), Semitone(-6), Semitone(-9), Semitone(-14)}, 0.15, 0.09, 0.2); }},
    {"SlowMo",              -7,  [] { return Glide(420, 140, 0.7, 0.3); }},
    {"Thud",                -4,  [] { return Thud(0.4); }},
    {"Shimmer",             -9,  [] { return Join({{Bell(Semitone(27), 0.5), 0}, {Bell(Semitone(31), 0.5), 0.06},
                                                   {Bell(Semitone(34), 0.5), 0.12}, {Bell(Semitone(39), 0.6), 0.18}}); }},
    // Emotes and chat.
    {"EmotesOn",            -8,  [] { return Join({{Click(2000, 0.01, 19), 0}, {Note(Semitone(7), 0.15, 0.035), 0.03},
                                                   {Note(Semitone(12), 0.2, 0.04), 0.08}}); }},
    {"EmotesOff",           -8,  [] { return Join({{Click(1600, 0.01, 20), 0}, {Note(Semitone(7), 0.15, 0.035), 0.03},
                                                   {Note(Semitone(0), 0.2, 0.04), 0.08}}); }},
    {"EmotePickerOpen",     -10, [] { return Swish(900, 3200, 0.18, 21, 3); }},
    {"EmotePickerClose",    -10, [] { return Swish(3000, 800, 0.16, 22, 3); }},
    {"EmoteRateLimit",      -8,  [] { return Join({{Note(Semitone(-16), 0.1, 0.03), 0}, {Note(Semitone(-16), 0.12, 0.035), 0.1}}); }},
    {"EmoteReceive",        -8,  [] { return Glide(500, 1100, 0.12, 0.04); }},
    {"EmoteSend",           -9,  [] { return Join({{Swish(800, 2600, 0.12, 23, 3), 0}, {Glide(700, 1500, 0.1, 0.03), 0.07}}); }},
    {"ChatBadge",           -9,  [] { return Bell(Semitone(19), 0.25); }},
    // The solo edition's menus.
    {"maximize_008",        -10, [] { return Join({{Swish(600, 2400, 0.18, 24, 2.5), 0}, {Note(Semitone(12), 0.15, 0.035), 0.1}}); }},
    {"minimize_008",        -10, [] { return Join({{Swish(2400, 600, 0.18, 25, 2.5), 0}, {Note(Semitone(5), 0.15, 0.035), 0.1}}); }},
    {"maximize_006",        -10, [] { return Join({{Swish(800, 3000, 0.24, 26, 2), 0}, {Bell(Semitone(17), 0.25), 0.14}}); }},
    {"minimize_006",        -10, [] { return Join({{Swish(3000, 800, 0.24, 27, 2), 0}, {Bell(Semitone(10), 0.25), 0.14}}); }},
    {"switch_007",          -9,  [] { return Join({{Click(2400, 0.01, 28), 0}, {Click(3000, 0.01, 29), 0.05}}); }},
    {"switch-button",       -9,  [] { return Click(2100, 0.012, 30, 1.1); }},
    {"special-click-sound-6",     -9,  [] { return Join({{Click(2700, 0.01, 31), 0}, {Note(Semitone(14), 0.12, 0.03, 0.002), 0}}); }},
    {"special-click-sound-6-low", -9,  [] { return Join({{Click(1500, 0.012, 32), 0}, {Note(Semitone(2), 0.12, 0.03, 0.002), 0}}); }},
    {"switch_005",          -9,  [] { return Join({{Click(1900, 0.01, 33), 0}, {Click(2600, 0.01, 34), 0.045}}); }},
    {"switch_004",          -9,  [] { return Join({{Click(2600, 0.01, 35), 0}, {Click(1700, 0.01, 36), 0.045}}); }},
};
// clang-format on

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "Assets/Sounds";
    std::filesystem::create_directories(folder);
    for (const auto& sound : Sounds) {
        const auto samples = Finish(sound.Make(), sound.PeakDb);
        WriteWav(folder / (std::string(sound.Name) + ".wav"), samples);
        double peak = 0;
        for (double s : samples)
            peak = std::max(peak, std::abs(s));
        std::printf("%-28s %5.3f s  peak %5.1f dBFS\n", sound.Name,
            static_cast<double>(samples.size()) / Rate, 20 * std::log10(peak));
    }
    return 0;
}
