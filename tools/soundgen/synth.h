#pragma once
// A small additive synthesiser: tones made of a few sine partials under smooth envelopes,
// mixed into a buffer of mono samples, and a gentle room reverb.
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;

// Mono samples in [-1, 1]. A looping buffer wraps what runs past its end to its start, so
// that a note's tail at the end of a music loop continues into the loop's beginning.
struct Buffer {
    std::vector<float> samples;
    bool loops = false;

    explicit Buffer(std::size_t length, bool loop = false) : samples(length, 0.f), loops(loop) {}
    void Add(long index, float value);
    std::size_t size() const { return samples.size(); }
};

double NoteHz(int midiNote);
long Seconds(double seconds);  // in samples

// Amplitude over time: a raised-cosine attack, an exponential decay towards `sustain`, and a
// raised-cosine release that starts at `hold` seconds and reaches exactly zero. No step
// anywhere, so no clicks.
struct Envelope {
    double attack = 0.005;
    double decay = 0.3;  // time constant of the decay, seconds
    double sustain = 0.0;
    double hold = 0.3;  // when the release begins
    double release = 0.1;

    double At(double t) const;
    double Length() const { return hold + release; }
};

struct Partial {
    double ratio = 1.0;  // of the tone's frequency
    double gain = 1.0;
    double decay = 0.0;  // extra decay time constant of this partial, seconds; 0 for none
};

struct Tone {
    double hz = 440.0;
    double gain = 0.5;
    Envelope envelope;
    std::vector<Partial> partials;  // none: a plain sine
    double glide = 0.0;       // starts at hz * (1 + glide) and settles on hz
    double glideTime = 0.02;  // time constant of the glide, seconds
    double vibrato = 0.0;     // depth as a fraction of hz
    double vibratoHz = 5.0;
    double detune = 0.0;  // a second copy this fraction sharp, for a soft chorus
};

void Render(Buffer& out, long start, const Tone& tone);

// One-pole low-pass, in place (for a looping buffer it runs twice round so the start is settled).
void LowPass(Buffer& buffer, double cutoffHz);
// A small room: four damped combs into two all-passes, mixed in with `wet`.
void Reverb(Buffer& buffer, double wet, double roomSize = 0.78, double damping = 0.35);
// Scales the buffer so its largest sample is `peak`.
void Normalise(Buffer& buffer, double peak);
// Raised-cosine fade to zero over the last `seconds` (one-shot sounds end in silence).
void FadeOut(Buffer& buffer, double seconds);

// Deterministic pseudo-random numbers for small variations (fixed seed, same output each run).
class Random {
  public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    double Uniform(double low, double high);

  private:
    std::uint32_t state_;
};

}  // namespace soundgen
