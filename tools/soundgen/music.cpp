#include "music.h"

#include <array>
#include <vector>

namespace soundgen {

namespace {

// 76 beats a minute, rounded to a whole number of samples per beat so that the loop's length
// is exact: 8 bars of 4 beats, about 25.3 seconds.
constexpr long kBeat = 17408;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr long kLoop = kBeat * kBeatsPerBar * kBars;

double Beats(double beats) {
    return beats * static_cast<double>(kBeat) / kSampleRate;
}
long At(double beat) {
    return static_cast<long>(beat * static_cast<double>(kBeat));
}

struct Chord {
    int bass;                // root, third octave
    std::array<int, 4> pad;  // a close voicing around middle C
};

// Cmaj7 - Am7 - Fmaj7 - G6, two bars each: calm, no tension that asks to be resolved.
const std::array<Chord, 4> kChords{{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
}};

struct Note {
    double beat;
    double length;  // beats
    int midi;
};

// A slow, singable line over the chords, in C major.
const std::vector<Note> kMelody{
    {0, 2, 79},  {2, 1, 76},  {3, 1, 74},  {4, 4, 76},                // G . E D | E
    {8, 2, 76},  {10, 1, 74}, {11, 1, 72}, {12, 4, 69},               // E . D C | A
    {16, 2, 69}, {18, 1, 72}, {19, 1, 76}, {20, 2, 74}, {22, 2, 72},  // A . C E | D . C .
    {24, 2, 74}, {26, 1, 76}, {27, 1, 79}, {28, 4, 74},               // D . E G | D
};

void Pads(Buffer& out) {
    for (int c = 0; c < static_cast<int>(kChords.size()); ++c) {
        const double start = c * 2 * kBeatsPerBar;
        for (int note : kChords[static_cast<std::size_t>(c)].pad) {
            Tone pad;
            pad.hz = NoteHz(note);
            pad.gain = 0.07;
            pad.detune = 0.0025;
            pad.vibrato = 0.0015;
            pad.vibratoHz = 0.4;
            // Swells in, holds the two bars and fades over the next chord's swell.
            pad.envelope = {Beats(2.0), 10.0, 0.85, Beats(7.5), Beats(2.5)};
            pad.partials = {{1.0, 1.0, 0.0}, {2.0, 0.18, 0.0}, {3.0, 0.04, 0.0}};
            Render(out, At(start - 0.5), pad);
        }
    }
}

void Bass(Buffer& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kChords[static_cast<std::size_t>(bar / 2)].bass;
        for (int beat : {0, 2}) {
            Tone bass;
            bass.hz = NoteHz(root + (beat == 2 && bar % 2 == 1 ? 7 : 0));  // a fifth now and then
            bass.gain = 0.22;
            bass.envelope = {0.012, Beats(1.2), 0.0, Beats(1.8), Beats(0.2)};
            bass.partials = {{1.0, 1.0, 0.0}, {2.0, 0.35, 0.4}, {3.0, 0.08, 0.2}};
            Render(out, At(bar * kBeatsPerBar + beat), bass);
        }
    }
}

void Arpeggio(Buffer& out, Random& random) {
    // Eighth notes through the chord, an octave above the pad.
    const std::array<int, 8> pattern{0, 2, 1, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar / 2)];
        for (int step = 0; step < 8; ++step) {
            Tone pluck;
            pluck.hz = NoteHz(
                chord.pad[static_cast<std::size_t>(pattern[static_cast<std::size_t>(step)])] + 12);
            const double accent = step % 2 == 0 ? 1.0 : 0.75;
            pluck.gain = 0.075 * accent * random.Uniform(0.9, 1.1);
            pluck.envelope = {0.004, 0.28, 0.0, Beats(1.2), Beats(0.3)};
            pluck.partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 0.15}, {3.0, 0.06, 0.06}};
            const double humanise = random.Uniform(-0.01, 0.01);
            Render(out, At(bar * kBeatsPerBar + step * 0.5 + humanise), pluck);
        }
    }
}

void Melody(Buffer& out) {
    for (const Note& note : kMelody) {
        Tone bell;
        bell.hz = NoteHz(note.midi);
        bell.gain = 0.16;
        bell.vibrato = 0.002;
        bell.vibratoHz = 4.5;
        bell.envelope = {0.006, 0.9, 0.15, Beats(note.length), Beats(0.8)};
        bell.partials = {{1.0, 1.0, 0.0}, {2.0, 0.22, 0.5}, {3.01, 0.08, 0.25}, {4.17, 0.03, 0.12}};
        Render(out, At(note.beat), bell);
    }
}

}  // namespace

Buffer MusicLoop() {
    Random random(0x5EED2026u);
    Buffer pads(static_cast<std::size_t>(kLoop), true);
    Pads(pads);
    LowPass(pads, 1800.0);

    Buffer plucks(static_cast<std::size_t>(kLoop), true);
    Arpeggio(plucks, random);
    LowPass(plucks, 3000.0);

    Buffer mix(static_cast<std::size_t>(kLoop), true);
    Bass(mix);
    Melody(mix);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix.samples[i] += pads.samples[i] + plucks.samples[i];
    Reverb(mix, 0.28, 0.82, 0.4);
    Normalise(mix, 0.5);
    return mix;
}

}  // namespace soundgen
