// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded pictures and sounds, read back through the resource system exactly as the
// program reads them: byte layouts of the files, pixels of the pictures, and what the sounds
// contain, measured with a small Fourier analysis.

#include "resources/ResourcePaths.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace obrotki::resources;

// A resource that cannot be opened gives an empty array instead of an error, so a test has to
// check the size before it reads at fixed offsets.
QByteArray ReadResource(const char* path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// These three read little-endian numbers at byte offsets, as WAV, BMP and ICO store them, whatever
// the machine's own byte order. They do not check bounds: the whole number must lie inside the
// array.
quint16 U16(const QByteArray& bytes, int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); }
quint32 U32(const QByteArray& bytes, int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
qint32 I32(const QByteArray& bytes, int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); }

// Weighted brightness from 0 to 255, with green counting most and blue least. The alpha byte is
// ignored, so it takes pixels with or without it.
double Luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// ---- Sounds --------------------------------------------------------------------------------

constexpr int kSampleRate = 11025;
constexpr int kWaveHeaderSize = 44; // RIFF header, 16-byte "fmt " chunk, "data" chunk header

struct SoundCase {
    const char* name;
    const char* path;
    // The whole file: header, samples and the pad byte, if there is one.
    int fileSize;
    // The length stated in the "data" chunk, without the pad byte.
    int dataBytes;
    double seconds;
};

// Sizes must agree with each other: Ruch is 44 + 3293 + 1 pad byte = 3338, and Koniec, with an
// even count, is 44 + 44426 = 44470. At one byte per sample 3293 / 11025 gives 0.299 seconds.
const SoundCase kSounds[] = {
    {"Ruch", kSoundRuch, 3338, 3293, 0.30},
    {"Final", kSoundFinal, 6430, 6385, 0.58},
    {"Koniec", kSoundKoniec, 44470, 44426, 4.03},
};

class SoundFile : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundFile, IsAnEightBitMonoPcmWaveOfTheStatedSize)
{
    const SoundCase& sound = GetParam();
    const QByteArray wav = ReadResource(sound.path);
    // Fatal on purpose: the reads below use fixed offsets and would run past the end of a missing
    // or short file.
    ASSERT_EQ(wav.size(), sound.fileSize);

    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    // The RIFF length does not count the first eight bytes, the tag and the length itself.
    EXPECT_EQ(U32(wav, 4), quint32(sound.fileSize - 8));
    EXPECT_EQ(wav.mid(8, 4), "WAVE");
    EXPECT_EQ(wav.mid(12, 4), "fmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1u);                 // PCM
    EXPECT_EQ(U16(wav, 22), 1u);                 // mono
    EXPECT_EQ(U32(wav, 24), quint32(kSampleRate));
    EXPECT_EQ(U32(wav, 28), quint32(kSampleRate)); // bytes per second
    EXPECT_EQ(U16(wav, 32), 1u);                 // block align
    EXPECT_EQ(U16(wav, 34), 8u);                 // bits per sample
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), quint32(sound.dataBytes));
    // RIFF chunks are aligned to two bytes, and the pad byte is not counted in the chunk's own
    // length.
    EXPECT_EQ(kWaveHeaderSize + sound.dataBytes + sound.dataBytes % 2, sound.fileSize) << "pad byte after odd data";
    EXPECT_NEAR(double(sound.dataBytes) / kSampleRate, sound.seconds, 0.005);
}

std::vector<double> Samples(const QByteArray& wav)
{
    std::vector<double> samples;
    const int dataBytes = int(U32(wav, 40));
    // Eight-bit WAV samples are unsigned with silence at 128, so 0 becomes -1.0, 128 becomes 0.0
    // and 255 becomes about 0.992. The loop stops at the stated length, which keeps the pad byte
    // out, or at the end of the file if that comes first.
    for (int i = 0; i < dataBytes && kWaveHeaderSize + i < wav.size(); ++i)
        samples.push_back((quint8(wav[kWaveHeaderSize + i]) - 128) / 128.0);
    return samples;
}

TEST_P(SoundFile, StartsAndEndsInSilenceAndNeverClips)
{
    const QByteArray wav = ReadResource(GetParam().path);
    ASSERT_FALSE(wav.isEmpty());
    const int dataBytes = int(U32(wav, 40));
    const auto first = quint8(wav[kWaveHeaderSize]);
    // Found through the stated data length, because the file's last byte may be padding.
    const auto last = quint8(wav[kWaveHeaderSize + dataBytes - 1]);
    EXPECT_NEAR(first, 128, 2) << "the sound would start with a click";
    EXPECT_NEAR(last, 128, 2) << "the sound would end with a click";
    for (int i = 0; i < dataBytes; ++i) {
        const auto sample = quint8(wav[kWaveHeaderSize + i]);
        // 0 and 255 are the ends of the eight-bit range, where a louder wave would be cut flat.
        // The check is fatal so that a clipped sound gives one message and not thousands.
        ASSERT_TRUE(sample > 0 && sample < 255) << "clipped at sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Embedded, SoundFile, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase>& testCase) { return std::string(testCase.param.name); });

// Rounds to the nearest sample: 0.25 s is 2756.25 samples and gives 2756.
int SampleAt(double seconds) { return int(std::lround(seconds * kSampleRate)); }

// Strength of one frequency in a stretch of the sound (Hann window, Goertzel recurrence).
double Magnitude(const std::vector<double>& samples, double from, double to, double hz)
{
    const int begin = SampleAt(from);
    const int end = std::min<int>(SampleAt(to), int(samples.size()));
    // The stretch must hold at least two samples, since the window below divides by n - 1.
    const int n = end - begin;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / kSampleRate);
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < n; ++i) {
        // The window rises from 0 at the first sample to 1 in the middle and falls back to 0 at
        // the last. Without it the abrupt ends of the stretch would smear each tone over its
        // neighbours.
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
        // A resonator tuned to hz: the state builds up when the samples swing at that frequency
        // and stays small otherwise. Only the last two states are needed, which saves a full
        // Fourier transform.
        const double s0 = samples[begin + i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can push a value near zero slightly below it, and the square root would then give
    // NaN. The result is not divided by the number of samples, so compare strengths only within
    // one stretch.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

constexpr int kLowestHz = 200;
constexpr int kHighestHz = 1200;

std::vector<double> Spectrum(const std::vector<double>& samples, double from, double to)
{
    std::vector<double> spectrum;
    // One entry per hertz with both ends included, 1001 in total. Entry i belongs to 200 + i Hz,
    // and the two functions below rely on that.
    for (int hz = kLowestHz; hz <= kHighestHz; ++hz)
        spectrum.push_back(Magnitude(samples, from, to, hz));
    return spectrum;
}

int DominantFrequency(const std::vector<double>& samples, double from, double to)
{
    const std::vector<double> spectrum = Spectrum(samples, from, to);
    // The index of the strongest entry is turned back into hertz: index 323 means 523 Hz.
    return kLowestHz + int(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

// The frequencies of the strongest local maxima, ascending.
std::vector<int> StrongestPeaks(const std::vector<double>& samples, double from, double to, int count)
{
    const std::vector<double> spectrum = Spectrum(samples, from, to);
    std::vector<std::pair<double, int>> peaks;
    // An entry counts when it is above its left neighbour and not below its right one, so two
    // equal entries at a top count once. The two ends of the range have only one neighbour and are
    // skipped.
    for (std::size_t i = 1; i + 1 < spectrum.size(); ++i)
        if (spectrum[i] > spectrum[i - 1] && spectrum[i] >= spectrum[i + 1])
            peaks.emplace_back(spectrum[i], kLowestHz + int(i));
    // Sorting through reverse iterators puts the strongest first; the pairs compare by strength
    // before frequency.
    std::sort(peaks.rbegin(), peaks.rend());
    std::vector<int> strongest;
    // A spectrum with fewer peaks gives a shorter list, so the caller has to check the size before
    // indexing.
    for (int i = 0; i < count && i < int(peaks.size()); ++i)
        strongest.push_back(peaks[i].second);
    // Back to ascending pitch, so that a test can name the notes of a chord from low to high
    // whatever their loudness.
    std::sort(strongest.begin(), strongest.end());
    return strongest;
}

// Short stretches blur the spectrum, so an exact hertz cannot be expected. The tones compared
// within one test lie at least 125 Hz apart, so 8 Hz cannot confuse them.
constexpr int kPitchTolerance = 8; // Hz

TEST(FinalSound, IsARisingJingleOfFiveTones)
{
    const std::vector<double> samples = Samples(ReadResource(kSoundFinal));
    struct ToneCase {
        double from, to; // the steady middle of the tone, in seconds
        int hz;
    };
    // The stretches leave out the changes between tones, for example 0.065 to 0.085 s, where two
    // pitches would mix. The tune dips once, from 523 to 392 Hz, before it climbs to 784.
    const ToneCase kTones[] = {
        {0.010, 0.065, 523}, {0.085, 0.140, 392}, {0.160, 0.215, 523}, {0.235, 0.290, 659}, {0.310, 0.550, 784},
    };
    for (const ToneCase& tone : kTones) {
        SCOPED_TRACE(testing::Message() << "tone from " << tone.from << " s");
        EXPECT_NEAR(DominantFrequency(samples, tone.from, tone.to), tone.hz, kPitchTolerance);
    }
}

double Peak(const std::vector<double>& samples, double from, double to)
{
    double peak = 0.0;
    // Takes the largest swing to either side of silence. A stretch that lies past the end of the
    // sound has no samples and gives 0.
    for (int i = SampleAt(from); i < std::min<int>(SampleAt(to), int(samples.size())); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(FinalSound, LastToneDiesAway)
{
    const std::vector<double> samples = Samples(ReadResource(kSoundFinal));
    const double attack = Peak(samples, 0.30, 0.34);
    const double middle = Peak(samples, 0.42, 0.46);
    const double end = Peak(samples, 0.53, 0.57);
    EXPECT_LT(middle, 0.8 * attack);
    // Together with the line above this leaves less than 0.48 of the attack at the end, so the
    // tone has to fade in steps and not just drop once.
    EXPECT_LT(end, 0.6 * middle);
}

TEST(KoniecSound, EndsOnAHeldChordThatFadesOut)
{
    const std::vector<double> samples = Samples(ReadResource(kSoundKoniec));
    // The 0.8 s stretch is long enough to separate the three notes cleanly; they sound together,
    // so one dominant frequency would not do.
    const std::vector<int> chord = StrongestPeaks(samples, 3.10, 3.90, 3);
    ASSERT_EQ(chord.size(), 3u);
    EXPECT_NEAR(chord[0], 440, kPitchTolerance);
    EXPECT_NEAR(chord[1], 587, kPitchTolerance);
    EXPECT_NEAR(chord[2], 740, kPitchTolerance);

    const double held = Peak(samples, 3.10, 3.22);
    // A lower limit between the upper ones: without it a chord cut off after 3.22 s would pass as
    // a fade.
    EXPECT_GT(Peak(samples, 3.40, 3.50), 0.3 * held) << "still sounding during the fade";
    EXPECT_LT(Peak(samples, 3.80, 3.90), 0.25 * held);
    EXPECT_LT(Peak(samples, 3.98, 4.03), 0.05 * held);
}

TEST(KoniecSound, TuneLiesBetween400And750Hz)
{
    const std::vector<double> samples = Samples(ReadResource(kSoundKoniec));
    constexpr double kWindow = 0.25;
    // Steps through twelve stretches, the last from 2.75 to 3.0 s, and so stops before the closing
    // chord. 0.25 is exact in binary, so adding it up does not drift.
    for (double from = 0.0; from + kWindow <= 3.0; from += kWindow) {
        const int hz = DominantFrequency(samples, from, from + kWindow);
        EXPECT_TRUE(hz >= 400 && hz <= 750) << hz << " Hz dominates from " << from << " s";
    }
}

TEST(RuchSound, SoftClusterThenPauseThenSharperClick)
{
    const std::vector<double> samples = Samples(ReadResource(kSoundRuch));
    const double cluster = Peak(samples, 0.0, 0.10);
    const double pause = Peak(samples, 0.12, 0.26);
    const double click = Peak(samples, 0.27, 0.29);
    // The cluster needs a minimum of its own, or a silent one would make the comparison with the
    // click below meaningless.
    EXPECT_GT(cluster, 0.1);
    // One step of an eight-bit sample: the pause may waver between 127 and 129 but no further.
    EXPECT_LE(pause, 1.0 / 128);
    EXPECT_GT(click, 1.5 * cluster);
}

// ---- Sprite sheet --------------------------------------------------------------------------

constexpr int kTile = 30;
constexpr QRgb kTileGrey = 0xC1C1C1;

// Checks the BITMAPFILEHEADER and BITMAPINFOHEADER of an uncompressed 24-bit bitmap.
void ExpectBmp24(const QByteArray& bmp, int width, int height, int fileSize)
{
    // A fatal failure here leaves only this helper; the test that called it goes on with its next
    // line.
    ASSERT_EQ(bmp.size(), fileSize);
    EXPECT_EQ(bmp.mid(0, 2), "BM");
    EXPECT_EQ(U32(bmp, 2), quint32(fileSize));
    EXPECT_EQ(U32(bmp, 10), 54u); // pixels right after the two headers
    EXPECT_EQ(U32(bmp, 14), 40u);
    EXPECT_EQ(I32(bmp, 18), width);
    // A positive height means that the rows are stored bottom-up.
    EXPECT_EQ(I32(bmp, 22), height);
    EXPECT_EQ(U16(bmp, 26), 1u);
    EXPECT_EQ(U16(bmp, 28), 24u);
    EXPECT_EQ(U32(bmp, 30), 0u); // uncompressed
    // Bitmap rows are padded to a multiple of four bytes. The ornament's 50 pixels take 150 bytes
    // and are stored as 152, so 54 + 152 * 88 = 13430; the sheet's 900 bytes need no padding.
    const int stride = (width * 3 + 3) / 4 * 4;
    EXPECT_EQ(54 + stride * height, fileSize);
}

// Drops the alpha byte that QImage::pixel fills in, so the result can be compared with plain
// 0xRRGGBB constants.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(SpriteSheet, IsAnUncompressed24Bit300By30Bitmap)
{
    ExpectBmp24(ReadResource(kSpriteSheet), 300, 30, 54 + 900 * 30);
    const QImage sheet(kSpriteSheet);
    EXPECT_EQ(sheet.size(), QSize(300, 30));
}

struct ButtonCase {
    int tile;
    QRgb face;
};

// Tiles 0 to 8 of the ten in the sheet. Tile 9 is the stone, which has a test of its own.
const ButtonCase kButtons[] = {
    {0, 0x009240}, {1, 0xDC2B19}, {2, 0x008FE0}, {3, 0xEF9C9E}, {4, 0xFEF800},
    {5, 0x2B0E72}, {6, 0xABF13A}, {7, 0x936C6D}, {8, 0x605D5C},
};

TEST(SpriteSheet, ButtonsShowTheirFaceColourOnAGreySquare)
{
    const QImage sheet(kSpriteSheet);
    ASSERT_FALSE(sheet.isNull());
    for (const ButtonCase& button : kButtons) {
        SCOPED_TRACE(testing::Message() << "tile " << button.tile);
        // The tiles lie side by side in one row, so tile 3 starts at x = 90.
        const int left = button.tile * kTile;
        EXPECT_EQ(Rgb(sheet, left, 0), kTileGrey);
        EXPECT_EQ(Rgb(sheet, left + kTile - 1, 0), kTileGrey);
        EXPECT_EQ(Rgb(sheet, left, kTile - 1), kTileGrey);
        // The middle 8 by 8 pixels, with 11 pixels left on each side, stay clear of the bevel and
        // have to match the colour exactly.
        for (int y = 11; y <= 18; ++y)
            for (int x = 11; x <= 18; ++x)
                ASSERT_EQ(Rgb(sheet, left + x, y), button.face) << "face pixel " << x << ", " << y;
    }
}

TEST(SpriteSheet, ButtonsAreLitFromTheUpperLeftWithABlackLowerRightRim)
{
    const QImage sheet(kSpriteSheet);
    ASSERT_FALSE(sheet.isNull());
    for (const ButtonCase& button : kButtons) {
        SCOPED_TRACE(testing::Message() << "tile " << button.tile);
        const int left = button.tile * kTile;
        const double face = Luminance(button.face);
        // The margin of 20 must leave room below 255: the yellow face of tile 4 has a luminance of
        // about 221, so its highlight has to be above 241.
        EXPECT_GT(Luminance(sheet.pixel(left + 7, 7)), face + 20) << "upper-left bevel";
        EXPECT_LT(Luminance(sheet.pixel(left + 22, 22)), face) << "lower-right bevel";
        EXPECT_LT(Luminance(sheet.pixel(left + 23, 23)), 40) << "lower-right rim";
    }
}

TEST(SpriteSheet, StoneTileIsSpeckledGraniteWithLightLeftAndBlackBottomEdges)
{
    const QImage sheet(kSpriteSheet);
    ASSERT_FALSE(sheet.isNull());
    const int left = 9 * kTile;
    for (int x = 0; x < kTile; ++x)
        EXPECT_EQ(Rgb(sheet, left + x, kTile - 1), 0x000000u) << "bottom row, x " << x;
    // Stops one row early because the corner pixel belongs to the black bottom row.
    for (int y = 0; y < kTile - 1; ++y) {
        const QColor c = sheet.pixelColor(left, y);
        // The darkest channel sets how light the pixel is, and the spread between the channels, at
        // most 16, keeps it close to grey.
        EXPECT_GE(std::min({c.red(), c.green(), c.blue()}), 160) << "left column, y " << y;
        EXPECT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 16);
    }

    double sum[3] = {}, sumSquares = 0.0;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const QRgb c = sheet.pixel(left + x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
            sumSquares += Luminance(c) * Luminance(c);
        }
    const double n = kTile * kTile;
    // Averages over the whole tile, edges included: about 85 red and 94 each of green and blue, a
    // slightly cool grey.
    EXPECT_NEAR(sum[0] / n, 0x55, 8);
    EXPECT_NEAR(sum[1] / n, 0x5E, 8);
    EXPECT_NEAR(sum[2] / n, 0x5E, 8);
    // Luminance is a weighted sum of the channels, so its mean follows from the channel sums
    // without a second pass.
    const double meanLuminance = (0.299 * sum[0] + 0.587 * sum[1] + 0.114 * sum[2]) / n;
    // The standard deviation, as the root of the mean square less the squared mean. A tile of one
    // colour would give 0.
    EXPECT_GT(std::sqrt(sumSquares / n - meanLuminance * meanLuminance), 10.0) << "speckled, not flat";
}

// ---- Icon ----------------------------------------------------------------------------------

constexpr int kIconSize = 32;
constexpr int kIconFileSize = 2238;
// Six bytes of file header and sixteen for the single directory entry come before the image.
constexpr int kIconInfoOffset = 22;
constexpr int kIconPaletteOffset = kIconInfoOffset + 40;
constexpr int kIconPixelOffset = kIconPaletteOffset + 256 * 4;
// The parts follow one another: information at 22, palette at 62, pixels at 1086 and mask at 2110.
// The mask takes 32 rows of 4 bytes, which ends at 2238, the file size.
constexpr int kIconMaskOffset = kIconPixelOffset + kIconSize * kIconSize;

// Rows of the icon's bitmaps are stored bottom-up.
bool IconOpaque(const QByteArray& ico, int x, int y)
{
    // One bit per pixel, the leftmost in the highest bit, and a cleared bit means opaque. For x =
    // 10, y = 0 this reads byte 2110 + 31 * 4 + 1 = 2235 and tests bit 0x20.
    const auto byte = quint8(ico[kIconMaskOffset + (kIconSize - 1 - y) * 4 + x / 8]);
    return (byte & (0x80 >> (x % 8))) == 0;
}

QRgb IconColour(const QByteArray& ico, int x, int y)
{
    // One palette index per pixel. A row of 32 bytes is already a multiple of four, so it has no
    // padding.
    const int index = quint8(ico[kIconPixelOffset + (kIconSize - 1 - y) * kIconSize + x]);
    const int entry = kIconPaletteOffset + index * 4;
    // Palette entries are stored as blue, green, red and an unused byte, hence the reversed
    // offsets.
    return qRgb(quint8(ico[entry + 2]), quint8(ico[entry + 1]), quint8(ico[entry]));
}

TEST(Icon, HoldsOne32By32ImageOf256ColoursWithAMask)
{
    const QByteArray ico = ReadResource(kIcon);
    ASSERT_EQ(ico.size(), kIconFileSize);
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u); // icon
    EXPECT_EQ(U16(ico, 4), 1u); // one image
    EXPECT_EQ(quint8(ico[6]), kIconSize);
    EXPECT_EQ(quint8(ico[7]), kIconSize);
    // The count is a single byte and cannot hold 256, so the format writes 0 for it.
    EXPECT_EQ(quint8(ico[8]), 0u); // 256 colours
    EXPECT_EQ(U16(ico, 12), 8u);
    EXPECT_EQ(U32(ico, 14), quint32(kIconFileSize - kIconInfoOffset));
    EXPECT_EQ(U32(ico, 18), quint32(kIconInfoOffset));
    EXPECT_EQ(U32(ico, kIconInfoOffset), 40u);
    EXPECT_EQ(I32(ico, kIconInfoOffset + 4), kIconSize);
    // The header counts the rows of the colour bitmap and of the mask together, 64 for a 32-pixel
    // icon.
    EXPECT_EQ(I32(ico, kIconInfoOffset + 8), 2 * kIconSize); // colours and mask
    EXPECT_EQ(U16(ico, kIconInfoOffset + 14), 8u);
    EXPECT_EQ(U32(ico, kIconInfoOffset + 16), 0u);
}

TEST(Icon, IsARoundShapeOf848OpaquePixels)
{
    const QByteArray ico = ReadResource(kIcon);
    ASSERT_EQ(ico.size(), kIconFileSize);
    int opaque = 0;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            opaque += IconOpaque(ico, x, y);
    // Out of 1024 pixels. The exact count pins the mask, and the checks that follow tell a round
    // shape from another one of the same area.
    EXPECT_EQ(opaque, 848);
    for (int corner : {0, kIconSize - 1}) {
        EXPECT_FALSE(IconOpaque(ico, corner, 0));
        EXPECT_FALSE(IconOpaque(ico, corner, kIconSize - 1));
    }
    EXPECT_TRUE(IconOpaque(ico, 16, 16));
    EXPECT_TRUE(IconOpaque(ico, 16, 0)) << "the sphere reaches the middle of each edge";
}

TEST(Icon, IsABlueSphereWithItsHighlightAtTheUpperLeft)
{
    const QByteArray ico = ReadResource(kIcon);
    ASSERT_EQ(ico.size(), kIconFileSize);
    QPoint brightest;
    // Below a possible luminance, so the first opaque pixel replaces it even if it is black.
    double brightestLuminance = -1.0;
    bool someCyan = false;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            // The palette colour behind a transparent pixel is not seen and must not count as the
            // highlight.
            if (!IconOpaque(ico, x, y))
                continue;
            const QRgb c = IconColour(ico, x, y);
            // Holds for the white highlight too, where blue and red are equal.
            EXPECT_GE(qBlue(c), qRed(c)) << "pixel " << x << ", " << y;
            someCyan = someCyan || (qGreen(c) > 150 && qBlue(c) > 200 && qRed(c) < 150);
            // Strictly greater, so among equally bright pixels the first one found counts: the
            // topmost, and the leftmost in its row.
            if (Luminance(c) > brightestLuminance) {
                brightestLuminance = Luminance(c);
                brightest = {x, y};
            }
        }
    EXPECT_TRUE(someCyan);
    EXPECT_GT(brightestLuminance, 240.0);
    EXPECT_LT(brightest.x(), kIconSize / 2);
    EXPECT_LT(brightest.y(), kIconSize / 2);
}

class ThemeIcon : public testing::TestWithParam<int> {};

// The desktop renderings are installed from the source tree, not embedded (except the window's).
TEST_P(ThemeIcon, IsASquareSphereWithTransparentCorners)
{
    const int size = GetParam();
    const QImage icon(QStringLiteral(OBROTKI_RESOURCE_DIR "/icons/obrotki-%1.png").arg(size));
    // Also catches a missing file, which loads as an image of size 0 by 0; the pixel reads below
    // need a real one.
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    EXPECT_GT(qBlue(icon.pixel(size / 2, size / 2)), qRed(icon.pixel(size / 2, size / 2)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIcon, testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& testCase) { return "Size" + std::to_string(testCase.param); });

TEST(Icon, WindowRenderingIsEmbedded)
{
    const QImage icon(kWindowIcon);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    // The embedded picture must stay the same as the one in the source tree. The size check before
    // it matters, because two images that failed to load would be equal as well.
    EXPECT_EQ(icon, QImage(QStringLiteral(OBROTKI_RESOURCE_DIR "/icons/obrotki-64.png")));
}

// ---- Ornament ------------------------------------------------------------------------------

constexpr int kOrnamentWidth = 50;
constexpr int kOrnamentHeight = 88;

TEST(Ornament, IsAnUncompressed24Bit50By88BitmapOf13430Bytes)
{
    ExpectBmp24(ReadResource(kOrnament), kOrnamentWidth, kOrnamentHeight, 13430);
}

TEST(Ornament, UsesExactlyWhiteFourGreyGreensAndBlack)
{
    const QImage ornament(kOrnament);
    ASSERT_EQ(ornament.size(), QSize(kOrnamentWidth, kOrnamentHeight));
    QSet<QRgb> colours;
    for (int y = 0; y < kOrnamentHeight; ++y)
        for (int x = 0; x < kOrnamentWidth; ++x)
            colours.insert(Rgb(ornament, x, y));
    const QSet<QRgb> expected{0xFFFFFF, 0x80906F, 0x808F60, 0x809060, 0x8F906F, 0x000000};
    // Equality of the sets works both ways: a stray shade, such as one from smoothing, fails as
    // much as a missing colour.
    EXPECT_EQ(colours, expected);
}

TEST(Ornament, VineClimbsTheWholeHeightOnAWhiteGround)
{
    const QImage ornament(kOrnament);
    ASSERT_FALSE(ornament.isNull());
    // Starting values outside the picture: with no inked pixel top stays 88 and bottom stays -1,
    // and both height checks fail.
    int top = kOrnamentHeight, bottom = -1, inked = 0;
    for (int y = 0; y < kOrnamentHeight; ++y)
        for (int x = 0; x < kOrnamentWidth; ++x)
            if (Rgb(ornament, x, y) != 0xFFFFFF) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++inked;
            }
    EXPECT_LE(top, 5);
    // The vine has to start in rows 0 to 5 and reach down to row 83 or lower.
    EXPECT_GE(bottom, kOrnamentHeight - 5);
    // Less than 1466 of the 4400 pixels may differ from white.
    EXPECT_LT(inked, kOrnamentWidth * kOrnamentHeight / 3) << "mostly white ground";
}

} // namespace
