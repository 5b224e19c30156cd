// Synthesises the program's sixteen sounds and writes each as "<name>.aiff"
// (16-bit mono, 44.1 kHz) into the output folder. Every sound is made here
// from oscillators, filtered noise and envelopes, so the same source always
// gives the same files.
//
//   makesounds <output folder>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;
// Every sound peaks at -3 dBFS.
const double PeakLevel = std::pow(10.0, -3.0 / 20.0);

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * Rate), 0.0);
}

double Time(size_t i) {
    return static_cast<double>(i) / Rate;
}

// A sound of this length whose samples `at` makes from their times, called
// once for each in order (so that oscillators and filters keep their state
// from one sample to the next).
Samples Made(double seconds, const std::function<double(double)>& at) {
    Samples out = Silence(seconds);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = at(Time(i));
    return out;
}

// Rises linearly over attack seconds, then falls exponentially with the
// time constant decay.
double Strike(double t, double attack, double decay) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Rises over attack, holds, and falls over release before length.
double Gate(double t, double length, double attack, double release) {
    if (t < 0 || t > length)
        return 0;
    double level = 1.0;
    if (t < attack)
        level = t / attack;
    if (t > length - release)
        level = std::min(level, (length - t) / release);
    return level;
}

// A deterministic noise source, so the files do not change between builds.
class Noise {
public:
    double Next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

private:
    uint64_t m_state = 0x2545F4914F6CDD1DULL;
};

// A second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double freq, double q) { return Make(freq, q, 0); }
    static Biquad BandPass(double freq, double q) { return Make(freq, q, 1); }

    // Moves the corner frequency while keeping the filter's state.
    void Tune(double freq, double q, int kind) {
        const double w = 2 * Pi * std::clamp(freq, 20.0, Rate * 0.45) / Rate;
        const double alpha = std::sin(w) / (2 * q);
        const double cosw = std::cos(w);
        const double a0 = 1 + alpha;
        if (kind == 0) {
            m_b0 = (1 - cosw) / 2 / a0;
            m_b1 = (1 - cosw) / a0;
            m_b2 = m_b0;
        } else {
            m_b0 = alpha / a0;
            m_b1 = 0;
            m_b2 = -alpha / a0;
        }
        m_a1 = -2 * cosw / a0;
        m_a2 = (1 - alpha) / a0;
    }

    double Run(double x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    static Biquad Make(double freq, double q, int kind) {
        Biquad f;
        f.Tune(freq, q, kind);
        return f;
    }
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// An oscillator whose frequency may change from sample to sample.
class Oscillator {
public:
    double Sine(double freq) { return std::sin(2 * Pi * Advance(freq)); }
    // A band-limited-enough sawtooth: the first harmonics only.
    double Saw(double freq, int harmonics = 12) {
        const double phase = Advance(freq);
        double sum = 0;
        for (int k = 1; k <= harmonics && k * freq < Rate * 0.45; ++k)
            sum += std::sin(2 * Pi * k * phase) / k;
        return sum * 0.55;
    }
    double Square(double freq, int harmonics = 9) {
        const double phase = Advance(freq);
        double sum = 0;
        for (int k = 1; k <= harmonics && k * freq < Rate * 0.45; k += 2)
            sum += std::sin(2 * Pi * k * phase) / k;
        return sum * 0.8;
    }
    double Triangle(double freq) {
        const double phase = Advance(freq);
        return 1 - 4 * std::abs(phase - 0.5);
    }

private:
    double Advance(double freq) {
        const double phase = m_phase;
        m_phase += freq / Rate;
        m_phase -= std::floor(m_phase);
        return phase;
    }
    double m_phase = 0;
};

// Adds source, shifted by at seconds, into target.
void Mix(Samples& target, const Samples& source, double at, double gain = 1.0) {
    const size_t offset = static_cast<size_t>(at * Rate);
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0.0);
    for (size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

// Softens the last seconds of a sound to silence, so it never stops with a
// click.
void FadeOut(Samples& samples, double seconds) {
    const size_t fade = std::min(samples.size(), static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

// A struck tone made of partials (frequency ratio, level, decay).
struct Partial {
    double ratio;
    double level;
    double decay;
};
Samples Struck(double freq, const std::vector<Partial>& partials, double seconds, double attack) {
    Samples out = Silence(seconds);
    for (const Partial& p : partials) {
        Oscillator osc;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += p.level * osc.Sine(freq * p.ratio) * Strike(Time(i), attack, p.decay);
    }
    FadeOut(out, 0.03);
    return out;
}

// Deep and dull: a low buzzing thud that dies away.
Samples Basso() {
    Oscillator buzz, sub;
    Biquad tone = Biquad::LowPass(700, 0.8);
    return Made(0.75, [&](double t) {
        const double x = buzz.Saw(98) * 0.8 + sub.Sine(49) * 0.5;
        return tone.Run(x) * Strike(t, 0.006, 0.22);
    });
}

// Breath across the neck of a bottle: a swelling hiss with a hollow tone.
Samples Blow() {
    Noise noise;
    Oscillator hum;
    Biquad band = Biquad::BandPass(720, 9);
    return Made(0.9, [&](double t) {
        const double env = Gate(t, 0.9, 0.35, 0.4);
        return (band.Run(noise.Next()) * 3.0 + hum.Sine(720) * 0.25) * env;
    });
}

// A knock on an empty bottle: a short hollow "tok" that bends up in pitch.
Samples Bottle() {
    Oscillator body, overtone;
    return Made(0.45, [&](double t) {
        const double freq = 520 - 150 * std::exp(-t / 0.012);
        return (body.Sine(freq) + 0.2 * overtone.Sine(freq * 2.32) * std::exp(-t / 0.03)) *
               Strike(t, 0.002, 0.085);
    });
}

// Two low, rasping croaks.
Samples Frog() {
    Oscillator pulse, flutter;
    Biquad low = Biquad::BandPass(420, 3);
    Biquad high = Biquad::BandPass(1150, 4);
    const Samples croak = Made(0.17, [&](double t) {
        const double x = pulse.Saw(72 + 10 * t / 0.17, 30);
        const double rasp = 0.6 + 0.4 * flutter.Square(31);
        return (low.Run(x) * 2.2 + high.Run(x) * 1.2) * rasp * Gate(t, 0.17, 0.015, 0.05);
    });
    Samples out;
    Mix(out, croak, 0.0);
    Mix(out, croak, 0.26, 0.85);
    return out;
}

// Two funky "wah" stabs: a bright sawtooth through a sweeping filter.
Samples Funk() {
    Oscillator saw;
    Biquad wah = Biquad::LowPass(300, 6);
    const Samples stab = Made(0.24, [&](double t) {
        const double sweep = 300 + 2200 * std::sin(Pi * std::min(t / 0.2, 1.0));
        wah.Tune(sweep, 6, 0);
        return wah.Run(saw.Saw(164.8, 30)) * Gate(t, 0.24, 0.01, 0.06) * 0.5;
    });
    Samples out;
    Mix(out, stab, 0.0);
    Mix(out, stab, 0.3);
    return out;
}

// A struck wine glass: a clear high chime that rings on.
Samples Glass() {
    return Struck(1318.5,
                  {{1.0, 1.0, 0.45}, {2.32, 0.35, 0.25}, {4.25, 0.18, 0.12}, {6.63, 0.08, 0.07}},
                  1.3, 0.002);
}

// A short rising fanfare of four notes, the last one held.
Samples Hero() {
    struct Note {
        double freq;
        double at;
        double length;
    };
    const Note notes[] = {
        {392.0, 0.0, 0.11}, {523.3, 0.11, 0.11}, {659.3, 0.22, 0.11}, {784.0, 0.33, 0.62}};
    Samples out;
    for (const Note& n : notes) {
        Oscillator brass, vibrato;
        Biquad soft = Biquad::LowPass(2400, 0.9);
        const Samples note = Made(n.length, [&](double t) {
            const double wobble = 1 + 0.006 * vibrato.Sine(5.5) * std::min(t / 0.2, 1.0);
            return soft.Run(brass.Saw(n.freq * wobble, 10)) * Gate(t, n.length, 0.012, 0.05);
        });
        Mix(out, note, n.at);
    }
    return out;
}

// Dit-dit-dah on a telegraph key.
Samples Morse() {
    const double dit = 0.07;
    Samples out;
    double at = 0;
    for (double length : {dit, dit, 3 * dit}) {
        Oscillator osc;
        const Samples beep =
            Made(length, [&](double t) { return osc.Sine(880) * Gate(t, length, 0.005, 0.005); });
        Mix(out, beep, at);
        at += length + dit;
    }
    return out;
}

// One clean, bright ping that fades slowly.
Samples Ping() {
    return Struck(1975.5, {{1.0, 1.0, 0.26}, {2.0, 0.08, 0.1}}, 1.0, 0.001);
}

// A tiny pop: a click that drops sharply in pitch.
Samples Pop() {
    Oscillator osc;
    return Made(0.11, [&](double t) {
        const double freq = 150 + 850 * std::exp(-t / 0.012);
        return osc.Sine(freq) * Strike(t, 0.0008, 0.025);
    });
}

// A low, soft purr: a rumble pulsing about twenty times a second.
Samples Purr() {
    Noise noise;
    Oscillator rumble, pulse;
    Biquad low = Biquad::LowPass(380, 1.2);
    return Made(1.1, [&](double t) {
        const double x = low.Run(noise.Next() * 0.8 + rumble.Saw(55, 6));
        const double flutter = 0.5 + 0.5 * pulse.Sine(21);
        return x * flutter * flutter * Gate(t, 1.1, 0.3, 0.35);
    });
}

// Two wooden bars struck in turn: a high note, then a lower one.
Samples Sosumi() {
    auto bar = [](double freq) {
        return Struck(freq, {{1.0, 1.0, 0.16}, {3.93, 0.3, 0.04}, {9.2, 0.08, 0.015}}, 0.6, 0.001);
    };
    Samples out;
    Mix(out, bar(880.0), 0.0);
    Mix(out, bar(659.3), 0.19);
    return out;
}

// A sonar ping under water, followed by two fainter echoes.
Samples Submarine() {
    Oscillator osc;
    Samples ping =
        Made(0.7, [&](double t) { return osc.Sine(1050 - 20 * t) * Strike(t, 0.01, 0.16); });
    FadeOut(ping, 0.03);
    Samples echo = ping;
    Biquad dull = Biquad::LowPass(1500, 0.7);
    for (double& s : echo)
        s = dull.Run(s);
    Samples out;
    Mix(out, ping, 0.0);
    Mix(out, echo, 0.34, 0.35);
    Mix(out, echo, 0.68, 0.12);
    return out;
}

// A tiny high metallic tink.
Samples Tink() {
    return Struck(4186.0, {{1.0, 1.0, 0.045}, {1.47, 0.5, 0.03}, {2.09, 0.25, 0.02}}, 0.2, 0.0005);
}

// A coffee percolator: a few bubbles, each rising in pitch.
Samples Coffee() {
    Samples out;
    const double starts[] = {0.0, 0.13, 0.22, 0.37, 0.45};
    const double pitches[] = {300, 360, 280, 340, 390};
    for (int b = 0; b < 5; ++b) {
        Oscillator osc;
        const Samples bubble = Made(0.07, [&](double t) {
            return osc.Sine(pitches[b] * (1 + 6 * t)) * Gate(t, 0.07, 0.004, 0.03);
        });
        Mix(out, bubble, starts[b], b % 2 ? 0.75 : 1.0);
    }
    return out;
}

// A low "moo": a voice gliding down while the vowel opens.
Samples Moos() {
    Oscillator voice, vibrato;
    Biquad first = Biquad::BandPass(300, 5);
    Biquad second = Biquad::BandPass(700, 6);
    return Made(1.3, [&](double t) {
        const double open = std::min(t / 0.5, 1.0);
        first.Tune(300 + 250 * open, 5, 1);
        second.Tune(700 + 300 * open, 6, 1);
        const double freq = (150 - 35 * t / 1.3) * (1 + 0.01 * vibrato.Sine(4.5));
        const double x = voice.Saw(freq, 25);
        return (first.Run(x) * 2.5 + second.Run(x) * 1.5) * Gate(t, 1.3, 0.25, 0.3);
    });
}

struct SoundMaker {
    const char* name;
    std::function<Samples()> make;
};

// Softens the sound's end and scales it to the common peak level.
void Finish(Samples& samples) {
    FadeOut(samples, 0.01);
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (double& s : samples)
            s *= PeakLevel / peak;
}

bool Write(const std::string& path, const Samples& samples) {
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "makesounds: cannot write %s: %s\n", path.c_str(),
                     sf_strerror(nullptr));
        return false;
    }
    const sf_count_t written =
        sf_write_double(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    const bool ok = written == static_cast<sf_count_t>(samples.size()) && sf_close(file) == 0;
    if (!ok)
        std::fprintf(stderr, "makesounds: writing %s failed\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const SoundMaker sounds[] = {
        {"Basso", Basso},         {"Blow", Blow},   {"Bottle", Bottle}, {"Frog", Frog},
        {"Funk", Funk},           {"Glass", Glass}, {"Hero", Hero},     {"Morse", Morse},
        {"Ping", Ping},           {"Pop", Pop},     {"Purr", Purr},     {"Sosumi", Sosumi},
        {"Submarine", Submarine}, {"Tink", Tink},   {"Coffee", Coffee}, {"Moos", Moos},
    };
    for (const SoundMaker& sound : sounds) {
        Samples samples = sound.make();
        Finish(samples);
        if (!Write(folder + "/" + sound.name + ".aiff", samples))
            return 1;
    }
    return 0;
}
