// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Composes the game's three sounds and writes them as 8-bit mono WAV files:
// Ruch.wav (a move's clicks), Final.wav (a solved board) and Koniec.wav (a finished game).
// Usage: make_sounds [output folder]

#include "tools/resources/ByteWriter.h"
#include "tools/resources/Synth.h"

#include <cmath>
#include <exception>
#include <iostream>

namespace {

using namespace obrotki::tools;

// Sample counts fixed by the sound files' sizes.
constexpr int kRuchSamples = 3293;   // 0.30 s
constexpr int kFinalSamples = 6385;  // 0.58 s
constexpr int kKoniecSamples = 44426; // 4.03 s

constexpr double kPeak = 0.8;

double Seconds(int samples) { return double(samples) / kSampleRate; }

// Equal temperament from MIDI note numbers (69 is A4, 440 Hz).
double Pitch(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

enum Note { D4 = 62, G4 = 67, A4 = 69, B4 = 71, C5 = 72, Cs5 = 73, D5 = 74, E5 = 76, Fs5 = 78, G5 = 79,
            G3 = 55, A3 = 57, B3 = 59, Fs4 = 66 };

// ---- Ruch: the clatter of the turning block ------------------------------------------------

Click SoftClick(double start, double level, std::uint64_t seed)
{
    Click click;
    click.start = start;
    click.level = level;
    click.attack = 0.0012;
    click.decay = 0.0045;
    click.noise = 0.8;
    click.rings = {{1350.0, 0.6}, {2250.0, 0.45}, {3300.0, 0.25}};
    click.seed = seed;
    return click;
}

Click LatchClick(double start)
{
    Click click;
    click.start = start;
    click.level = 1.0;
    click.attack = 0.0003;
    click.decay = 0.0026;
    click.noise = 0.6;
    click.rings = {{2650.0, 0.7}, {3950.0, 0.5}, {4700.0, 0.3}, {720.0, 0.35}};
    click.seed = 99;
    return click;
}

Track Ruch()
{
    Track track(kRuchSamples);
    struct Tap { double start, level; };
    constexpr Tap kCluster[] = {{0.004, 0.30}, {0.018, 0.45}, {0.036, 0.28}, {0.051, 0.40}, {0.070, 0.26}, {0.087, 0.20}};
    std::uint64_t seed = 11;
    for (const Tap& tap : kCluster)
        track.Add(SoftClick(tap.start, tap.level, seed++));
    track.Add(LatchClick(0.280));
    track.FadeOut(Seconds(kRuchSamples) - 0.004, Seconds(kRuchSamples));
    track.Normalise(kPeak);
    return track;
}

// ---- Final: a rising jingle ----------------------------------------------------------------

const std::vector<Partial> kMallet{{1.0, 1.0, 1.0}, {2.0, 0.22, 3.0}, {3.0, 0.07, 5.0}};

Tone Mallet(int note, double start, double length, double level)
{
    Tone tone;
    tone.frequency = Pitch(note);
    tone.start = start;
    tone.length = length;
    tone.level = level;
    tone.attack = 0.006;
    tone.release = 0.015;
    tone.decay = 0.35;
    tone.partials = kMallet;
    return tone;
}

Track Final()
{
    constexpr double kStep = 0.075;
    constexpr Note kTune[] = {C5, G4, C5, E5};
    Track track(kFinalSamples);
    double start = 0.0;
    for (Note note : kTune) {
        track.Add(Mallet(note, start, kStep, 0.8));
        start += kStep;
    }
    Tone last = Mallet(G5, start, Seconds(kFinalSamples) - start, 1.0);
    last.decay = 0.13; // the closing tone dies away
    track.Add(last);
    track.FadeOut(Seconds(kFinalSamples) - 0.02, Seconds(kFinalSamples));
    track.Normalise(kPeak);
    return track;
}

// ---- Koniec: a little tune in D major, ending on a held chord -----------------------------

constexpr double kQuarter = 0.375;
constexpr double kEighth = kQuarter / 2;
constexpr double kChordStart = 3.0;
constexpr double kChordFade = 0.8; // the chord fades out over the last 0.8 s

const std::vector<Partial> kSoftVoice{{1.0, 1.0, 1.0}, {2.0, 0.25, 2.5}, {3.0, 0.08, 4.0}};

struct Step {
    int note;
    double beats; // in eighths
};

Tone Voice(int note, double start, double length, double level)
{
    Tone tone;
    tone.frequency = Pitch(note);
    tone.start = start;
    tone.length = length;
    tone.level = level;
    tone.attack = 0.012;
    tone.release = 0.04;
    tone.decay = 0.7;
    tone.partials = kSoftVoice;
    return tone;
}

void AddLine(Track& track, const std::vector<Step>& line, double level)
{
    double start = 0.0;
    for (const Step& step : line) {
        track.Add(Voice(step.note, start, step.beats * kEighth, level));
        start += step.beats * kEighth;
    }
}

Track Koniec()
{
    // The melody with a second voice a third below it, over slow roots.
    const std::vector<Step> melody{{D5, 2}, {Fs5, 1}, {E5, 1}, {D5, 1}, {Cs5, 1}, {B4, 2},
                                   {A4, 1}, {B4, 1}, {Cs5, 1}, {D5, 1}, {E5, 2}, {Cs5, 2}};
    const std::vector<Step> thirds{{B4, 2}, {D5, 1}, {Cs5, 1}, {B4, 1}, {A4, 1}, {G4, 2},
                                   {Fs4, 1}, {G4, 1}, {A4, 1}, {B4, 1}, {Cs5, 2}, {A4, 2}};
    const std::vector<Step> roots{{D4, 4}, {B3, 4}, {G3, 4}, {A3, 4}};

    Track track(kKoniecSamples);
    AddLine(track, melody, 1.0);
    AddLine(track, thirds, 0.6);
    AddLine(track, roots, 0.4);

    const double end = Seconds(kKoniecSamples);
    for (int note : {A4, D5, Fs5}) {
        Tone chordTone = Voice(note, kChordStart, end - kChordStart, 0.7);
        chordTone.attack = 0.02;
        chordTone.decay = 3.0;
        track.Add(chordTone);
    }
    Tone root = Voice(D4, kChordStart, end - kChordStart, 0.35);
    root.decay = 3.0;
    track.Add(root);
    track.FadeOut(end - kChordFade, end);
    track.Normalise(kPeak);
    return track;
}

void Save(const std::filesystem::path& folder, const char* name, const Track& track)
{
    const auto path = folder / name;
    SaveBytes(path, EncodeWave(track.Unsigned8()));
    std::cout << "wrote " << path.string() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto folder = OutputFolder(argc, argv);
        Save(folder, "Ruch.wav", Ruch());
        Save(folder, "Final.wav", Final());
        Save(folder, "Koniec.wav", Koniec());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
