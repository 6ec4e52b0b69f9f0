#include "effects.h"

#include <initializer_list>

namespace soundgen {

namespace {

// A soft mallet: the fundamental with a quickly fading fourth partial (the "tock" of a marimba).
Tone Mallet(double hz, double gain, double decay, double hold) {
    Tone t;
    t.hz = hz;
    t.gain = gain;
    t.envelope = {0.003, decay, 0.0, hold, 0.06};
    t.partials = {{1.0, 1.0, 0.0}, {2.0, 0.12, decay * 0.6}, {4.0, 0.10, 0.025}};
    return t;
}

// A small bell: slightly inharmonic upper partials that fade faster than the fundamental.
Tone Bell(double hz, double gain, double decay, double hold) {
    Tone t;
    t.hz = hz;
    t.gain = gain;
    t.envelope = {0.004, decay, 0.0, hold, 0.25};
    t.partials = {{1.0, 1.0, 0.0},
                  {2.0, 0.30, decay * 0.6},
                  {3.01, 0.12, decay * 0.35},
                  {4.17, 0.05, decay * 0.2}};
    return t;
}

}  // namespace

Buffer ButtonClicked() {
    Buffer b(static_cast<std::size_t>(Seconds(0.12)));
    Tone pop;
    pop.hz = NoteHz(84);  // C6
    pop.gain = 0.6;
    pop.glide = 0.45;  // a small drop in pitch makes a rounded "pop"
    pop.glideTime = 0.012;
    pop.envelope = {0.002, 0.025, 0.0, 0.06, 0.04};
    pop.partials = {{1.0, 1.0, 0.0}, {2.0, 0.15, 0.01}};
    Render(b, 0, pop);
    FadeOut(b, 0.01);
    Normalise(b, 0.45);
    return b;
}

Buffer Link1() {
    Buffer b(static_cast<std::size_t>(Seconds(0.26)));
    Render(b, 0, Mallet(NoteHz(79), 0.6, 0.08, 0.16));  // G5
    Reverb(b, 0.12);
    FadeOut(b, 0.03);
    Normalise(b, 0.5);
    return b;
}

Buffer Link2() {
    Buffer b(static_cast<std::size_t>(Seconds(0.4)));
    Tone pluck = Mallet(NoteHz(72), 0.6, 0.13, 0.22);  // C5, rising into place
    pluck.glide = -0.05;
    pluck.glideTime = 0.03;
    pluck.partials = {{1.0, 1.0, 0.0}, {2.0, 0.28, 0.08}, {3.0, 0.07, 0.04}};
    Render(b, 0, pluck);
    Render(b, Seconds(0.035), Mallet(NoteHz(79), 0.25, 0.1, 0.18));  // a quiet fifth above
    Reverb(b, 0.15);
    FadeOut(b, 0.04);
    Normalise(b, 0.5);
    return b;
}

Buffer Tip() {
    Buffer b(static_cast<std::size_t>(Seconds(1.2)));
    Render(b, 0, Bell(NoteHz(81), 0.5, 0.32, 0.7));                // A5
    Render(b, Seconds(0.11), Bell(NoteHz(88), 0.45, 0.38, 0.75));  // E6
    Reverb(b, 0.22);
    FadeOut(b, 0.15);
    Normalise(b, 0.6);
    return b;
}

Buffer Win() {
    Buffer b(static_cast<std::size_t>(Seconds(2.6)));
    // A rising arpeggio of C major...
    double at = 0.0;
    for (int note : {72, 76, 79, 84}) {
        Render(b, Seconds(at), Mallet(NoteHz(note), 0.45, 0.22, 0.4));
        at += 0.085;
    }
    // ...landing on a bell chord over a soft pad.
    const double land = at + 0.02;
    for (int note : {84, 88, 91}) Render(b, Seconds(land), Bell(NoteHz(note), 0.22, 0.7, 1.4));
    for (int note : {60, 64, 67, 72}) {
        Tone pad;
        pad.hz = NoteHz(note);
        pad.gain = 0.12;
        pad.detune = 0.003;
        pad.envelope = {0.12, 0.9, 0.4, 1.2, 0.8};
        pad.partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 0.0}, {3.0, 0.05, 0.0}};
        Render(b, Seconds(land - 0.05), pad);
    }
    Reverb(b, 0.25);
    FadeOut(b, 0.3);
    Normalise(b, 0.7);
    return b;
}

}  // namespace soundgen
