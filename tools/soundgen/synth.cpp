/*
 * Turns Tone descriptions into samples and shapes the finished buffer. Render sums sine partials
 * under Envelope::At and passes each sample to Buffer::Add, which wraps or drops it by the
 * buffer's loops flag; LowPass and Reverb read the same flag to choose how many times round to
 * run. The filters, fade and scaling change the buffer in place, so their order matters: Normalise
 * must come last for its peak to hold.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Buffer::Add(long index, float value) {
    const long n = static_cast<long>(samples.size());
    if (loops) {
        // The remainder keeps the sign of index, hence the correction below. In the music loop of
        // 557056 samples, a pad starting at -8704 lands at 548352. A looping buffer must not be
        // empty, as n is the divisor.
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples[static_cast<std::size_t>(index)] += value;
}

double NoteHz(int midiNote) {
    // Equal temperament around note 69 at 440 Hz: twelve notes double the frequency, so 81 gives
    // 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

long Seconds(double seconds) {
    return std::lround(seconds * kSampleRate);
}

double Envelope::At(double t) const {
    // Past this check, the attack and release divisions only run when those times are above zero.
    // decay has no such guard and must not be zero.
    if (t < 0.0 || t >= Length()) return 0.0;
    double level = 1.0;
    if (t < attack) {
        level = 0.5 - 0.5 * std::cos(kPi * t / attack);
    } else {
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
    // Multiplies the decaying level instead of replacing it, so there is no jump at hold. With
    // attack 0.12, decay 0.9, sustain 0.4, hold 1.2 and release 0.8, t = 1.6 gives about 0.516 *
    // 0.5 = 0.258.
    if (t > hold) level *= 0.5 + 0.5 * std::cos(kPi * (t - hold) / release);
    return level;
}

void Render(Buffer& out, long start, const Tone& tone) {
    if (tone.partials.empty()) {
        Tone sine = tone;
        sine.partials.push_back(Partial{});
        Render(out, start, sine);
        return;
    }
    const long length = Seconds(tone.envelope.Length());
    const double dt = 1.0 / kSampleRate;
    const int copies = tone.detune > 0.0 ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        const double base = tone.hz * (copy == 0 ? 1.0 : 1.0 + tone.detune);
        // Two copies at half gain keep the peak no higher than that of a single copy.
        const double copyGain = copies == 2 ? 0.5 : 1.0;
        std::vector<double> phase(tone.partials.size(), 0.0);
        for (long i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) * dt;
            // glideTime must be nonzero even when glide is 0, since the division happens either
            // way.
            double hz = base * (1.0 + tone.glide * std::exp(-t / tone.glideTime));
            if (tone.vibrato > 0.0)
                hz *= 1.0 + tone.vibrato * std::sin(2.0 * kPi * tone.vibratoHz * t);
            double sample = 0.0;
            for (std::size_t p = 0; p < tone.partials.size(); ++p) {
                const Partial& partial = tone.partials[p];
                double gain = partial.gain;
                if (partial.decay > 0.0) gain *= std::exp(-t / partial.decay);
                sample += gain * std::sin(phase[p]);
                // Phase is accumulated step by step, not computed as hz * t, so glide and vibrato
                // bend the pitch without breaking the wave.
                phase[p] += 2.0 * kPi * hz * partial.ratio * dt;
                if (phase[p] > 2.0 * kPi) phase[p] -= 2.0 * kPi;
            }
            out.Add(start + i,
                    static_cast<float>(sample * tone.gain * copyGain * tone.envelope.At(t)));
        }
    }
}

void LowPass(Buffer& buffer, double cutoffHz) {
    // Share of the gap to the input closed per sample: a cutoff of 1800 Hz gives about 0.40.
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    double state = 0.0;
    const int passes = buffer.loops ? 2 : 1;
    std::vector<float> out(buffer.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            // state carries over between passes, so the second pass starts from the loop's end and
            // overwrites the first pass's output.
            state += a * (buffer.samples[i] - state);
            out[i] = static_cast<float>(state);
        }
    }
    buffer.samples = out;
}

namespace {

struct Comb {
    std::vector<double> line;
    std::size_t at = 0;
    double store = 0.0;
    double Process(double in, double feedback, double damping) {
        // Reading before writing makes the delay equal the line's length. The line must be sized
        // first, and feedback must stay below 1 for the echoes to die away.
        double out = line[at];
        store = out * (1.0 - damping) + store * damping;
        line[at] = in + store * feedback;
        at = (at + 1) % line.size();
        return out;
    }
};

struct AllPass {
    std::vector<double> line;
    std::size_t at = 0;
    double Process(double in) {
        constexpr double g = 0.5;
        double delayed = line[at];
        double out = -in + delayed;
        line[at] = in + delayed * g;
        at = (at + 1) % line.size();
        return out;
    }
};

std::size_t Delay(double ms) {
    // Rounds down: 29.7 ms becomes 654 samples.
    return static_cast<std::size_t>(ms * kSampleRate / 1000.0);
}

}  // namespace

void Reverb(Buffer& buffer, double wet, double roomSize, double damping) {
    std::array<Comb, 4> combs;
    const std::array<double, 4> combMs{29.7, 37.1, 41.1, 43.7};
    for (std::size_t c = 0; c < combs.size(); ++c) combs[c].line.assign(Delay(combMs[c]), 0.0);
    std::array<AllPass, 2> allPasses;
    allPasses[0].line.assign(Delay(5.0), 0.0);
    allPasses[1].line.assign(Delay(1.7), 0.0);

    // A looping buffer runs round three times so the tail of its end rings into its start.
    const int passes = buffer.loops ? 3 : 1;
    // The output overwrites the buffer, so later passes need this copy of the input. The delay
    // lines keep their contents between passes, and the last pass is the one that remains.
    const std::vector<float> dry = buffer.samples;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            double in = dry[i] * 0.25;
            double sum = 0.0;
            for (auto& comb : combs) sum += comb.Process(in, roomSize, damping);
            for (auto& allPass : allPasses) sum = allPass.Process(sum);
            buffer.samples[i] = static_cast<float>(dry[i] * (1.0 - wet) + sum * wet);
        }
    }
}

void Normalise(Buffer& buffer, double peak) {
    float largest = 0.f;
    for (float s : buffer.samples) largest = std::max(largest, std::fabs(s));
    // Silence is left alone, which also avoids dividing by zero.
    if (largest <= 0.f) return;
    const float scale = static_cast<float>(peak) / largest;
    for (float& s : buffer.samples) s *= scale;
}

void FadeOut(Buffer& buffer, double seconds) {
    const std::size_t n = std::min(buffer.size(), static_cast<std::size_t>(Seconds(seconds)));
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = buffer.size() - n + k;
        // Counting from k + 1 makes x reach 1 on the last sample, so it is exactly silent. With n
        // = 4 the gains are about 0.85, 0.5, 0.15 and 0.
        const double x = static_cast<double>(k + 1) / static_cast<double>(n);
        buffer.samples[i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
    }
}

double Random::Uniform(double low, double high) {
    // xorshift32: small, fast and the same on every platform.
    state_ ^= state_ << 13;
    // The state must be unsigned so this shift brings in zeros. It must also start nonzero,
    // because zero would stay zero for good.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + (high - low) * (static_cast<double>(state_) / 4294967295.0);
}

}  // namespace soundgen
