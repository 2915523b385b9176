/*
 * Checks the game's bundled media. Each listed picture, icon and flag must load at its pixel size,
 * and each sound id must map to a named mono PCM wave of a set length. The effects must play at
 * similar loudness without clipping, a missing resource must throw GameError with the reading
 * module's trail, and the fight sprites must stay inside their inscribed circle. readWave parses
 * raw wave bytes into format fields and samples scaled to -1..1. loudnessDb turns those samples
 * into a gated RMS level that the loudness test compares against the median of all effects. Each
 * test runs on GameFixture, whose folder must stay empty after the failed reads.
 */
#include "support/GameFixture.h"

#include "media/ResourceData.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/ModSounds.h"
#include "platform/ErrorTrail.h"

#include <QDir>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Adds nothing to GameFixture; it only groups these tests under one name.
class MediaResources : public GameFixture {};

// A wave file's format, playing time and samples (PCM, scaled to -1..1), read from its chunks.
struct Wave {
    // All four stay 0 until a "fmt " chunk is read; format 1 is PCM, as the sound checks expect,
    // and bits is bits per sample.
    int format = 0, channels = 0, rate = 0, bits = 0;
    // Derived from the data chunk's byte size, so it is set even when the samples are not decoded.
    double seconds = 0;
    // Filled only for 8- and 16-bit PCM and empty for any other format; channels stay interleaved
    // as stored.
    std::vector<double> samples;
};

// Walks the chunks after the 12-byte RIFF/WAVE header, taking format fields from each "fmt "
// chunk, and returns at the first "data" chunk that follows a usable format. Returns nullopt on a
// short or foreign header, on a data chunk running past the buffer, or when the bytes end first.
std::optional<Wave> readWave(const QByteArray& data)
{
    if (data.size() < 12 || data.left(4) != "RIFF" || data.mid(8, 4) != "WAVE") return std::nullopt;
    Wave w;
    bool haveFormat = false;
    qsizetype pos = 12;
    // A chunk header needs 8 bytes: a 4-byte id and a 4-byte little-endian body size.
    while (pos + 8 <= data.size()) {
        const QByteArray id = data.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        const char* body = data.constData() + pos + 8;
        // A fmt body under 16 bytes lacks bits per sample at offset 14, so it is passed over like
        // an unknown chunk.
        if (id == "fmt " && size >= 16) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            // Offsets 4..7 hold the sample rate; the byte rate and block align at 8..13 are not
            // needed here.
            w.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            w.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.rate > 0 && w.bits > 0 && w.channels > 0) {
            // Refuses a data chunk whose declared size exceeds the buffer, so the sample loops
            // never read past its end.
            if (pos + 8 + qsizetype(size) > data.size()) return std::nullopt;
            // Bytes divided by bytes per second: at 22050 Hz, mono and 16-bit that is 44100 bytes
            // per second, so a 13671-byte chunk lasts 13671 / 44100 ≈ 0.31 s.
            w.seconds = double(size) / (double(w.rate) * w.channels * (w.bits / 8));
            // 16-bit PCM is signed, so dividing by 32768 maps -32768..32767 to -1..just under 1;
            // the i + 1 < size bound drops an odd trailing byte.
            if (w.format == 1 && w.bits == 16)
                for (quint32 i = 0; i + 1 < size; i += 2)
                    w.samples.push_back(qFromLittleEndian<qint16>(body + i) / 32768.0);
            // 8-bit PCM is unsigned with 128 as silence, so subtracting 128 and dividing by 128
            // gives -1..127/128.
            if (w.format == 1 && w.bits == 8)
                for (quint32 i = 0; i < size; ++i) w.samples.push_back((quint8(body[i]) - 128) / 128.0);
            return w;
        }
        // Chunk bodies are padded to an even length, so a chunk of size 5 advances pos by 8 + 5 +
        // 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Each name yields a "-L" and a "-R" flag picture; the count of 56 is asserted in the first test.
const char* const kNations[] = {
    "ALGERIA",     "ARGENTINA",    "AUSTRALIA",      "BAHAMAS",
    "BARBADOS",    "BELGIUM",      "BRAZIL",         "CAMEROON",
    "CANADA",      "CHILE",        "COLOMBIA",       "DENMARK",
    "DOMREPUBLIC", "ECUADOR",      "ENGLAND",        "FINLAND",
    "FRANCE",      "GERMANY",      "GHANA",          "GUYANA",
    "INDONESIA",   "IRELAND",      "ITALY",          "IVORY COAST",
    "JAMAICA",     "JAPAN",        "KENYA",          "MEXICO",
    "NIGERIA",     "NORWAY",       "PANAMA",         "PARAGUAY",
    "PERU",        "PHILIPPINES",  "PUERTO RICO",    "RUSSIA",
    "SCOTLAND",    "SOUTH AFRICA", "SOUTH KOREA",    "SWEDEN",
    "SWITZERLAND", "TANZANIA",     "THAILAND",       "TRINIDAD AND TOBAGO",
    "TUNISIA",     "TURKEY",       "UGANDA",         "URUGUAY",
    "USA",         "VENEZUELA",    "VIRGIN ISLANDS", "WALES",
    "YUGOSLAVIA",  "ZAIRE",        "ZAMBIA",         "ZIMBABWE",
};

// Every picture, icon and sound the screens, the fight night and the sound ids
// ask for (the fight sprites come with the fight night's pictures).
TEST_F(MediaResources, EveryResourceTheGameAsksForIsThereAtItsSizeOrLength)
{
    // Name, resource type and expected pixel size; type "ICON" is loaded through
    // ModGraphics::icon, every other type through ModGraphics::picture.
    struct Picture {
        const char* name;
        const char* type;
        int w, h;
    };
    std::vector<Picture> pictures = {
        {"AWARD-BRONZE", "JPG", 320, 360},
        {"AWARD-SILVER", "JPG", 320, 360},
        {"AWARD-GOLD", "JPG", 320, 360},
        {"AWARD-COMBO", "JPG", 320, 360},
        {"BLOODDROP", "JPG", 25, 25},
        {"VELK-LOGO-LARGE", "JPG", 900, 220},
        {"VELK-LOGO-SMALL", "JPG", 900, 77},
        {"GLOVELINE", "JPG", 661, 100},
        {"GLEVIN-RING", "JPG", 443, 368},
        {"CALENDAR-NEW", "JPG", 275, 200},
        {"EMAIL", "JPG", 79, 32},
        {"FIGHTPOSTER2", "JPG", 800, 600},
        {"FILE-NEW", "JPG", 451, 320},
        {"GBFBELT-MID", "JPG", 135, 60},
        {"UBCBELT-MID", "JPG", 135, 60},
        {"GYM", "JPG", 800, 600},
        {"OFFICE-NEW", "JPG", 800, 600},
        {"QUICKGUIDE", "JPG", 800, 300},
        {"TELEPHONE-NEW", "JPG", 648, 370},
        {"TELRING-ON", "JPG", 79, 63},
        {"TELRING-OFF", "JPG", 79, 63},
        {"WEB-TITLE", "JPG", 661, 41},
        {"LEFT", "GIF", 100, 67},
        {"RIGHT", "GIF", 100, 67},
        {"VELK-UBCWEBSITE-TITLE", "GIF", 320, 120},
        {"VELK-GBFWEBSITE-TITLE", "GIF", 320, 120},
        {"OVER", "ICON", 32, 32},
        {"EMAILPC", "ICON", 32, 32},
        {"NEWEMAILPC", "ICON", 32, 32},
        {"UBCPC", "ICON", 32, 32},
        {"GBFPC", "ICON", 32, 32},
        {"BOXMAG", "ICON", 32, 32},
        {"VELK", "ICON", 48, 48},
        {"GAME", "ICON", 16, 16},
    };
    // Owns the flag names whose c_str pointers go into pictures, so it must not change while those
    // pointers are in use.
    std::vector<std::string> flagNames;
    for (const char* nation : kNations)
        for (const char* side : {"-L", "-R"}) flagNames.push_back(std::string(nation) + side);
    for (const std::string& f : flagNames) pictures.push_back({f.c_str(), "JPG", 158, 66});
    // 56 nations give 112 flag pictures of 158 x 66 each.
    ASSERT_EQ(std::size(kNations), 56u);

    for (const Picture& p : pictures) {
        const QString name = QString::fromLatin1(p.name);
        const QString type = QString::fromLatin1(p.type);
        QPixmap pm;
        // ASSERT_NO_THROW ends the test at the first resource that fails to load, with its name in
        // the message.
        ASSERT_NO_THROW(pm = type == QLatin1String("ICON") ? ModGraphics::icon(name) : ModGraphics::picture(name, type))
            << p.name;
        EXPECT_EQ(pm.size(), QSize(p.w, p.h)) << p.name;
        // The site titles and the arrows lie over other pictures: they carry transparency.
        if (type == QLatin1String("GIF")) {
            // Only the GIF entries are checked for alpha; the JPG pictures and the icons are
            // checked for size alone.
            EXPECT_TRUE(pm.hasAlphaChannel()) << p.name;
        }
    }
    // The right-facing flag is the left-facing one mirrored.
    for (const char* nation : kNations) {
        const QString n = QString::fromLatin1(nation);
        // Both flags are converted to RGB32 so equality does not depend on the decoded format;
        // mirrored(true, false) flips horizontally only.
        const QImage left = ModGraphics::picture(n + "-L", "JPG").toImage().convertToFormat(QImage::Format_RGB32);
        const QImage right = ModGraphics::picture(n + "-R", "JPG").toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(left.mirrored(true, false), right) << nation;
    }

    // The sound ids: resource, and length in seconds as the screens rely on it.
    struct Sound {
        // The id given to ModSounds::soundName; the table skips 14..20, and the probes after the
        // loop expect those ids to have no name.
        int id;
        const char* name;
        double seconds;
    };
    // 23 entries, the same count the loudness test asserts when it scans ids 0..29.
    const Sound sounds[] = {
        {0, "VELK", 20.1},      {1, "EMAIL", 0.31},      {2, "APPLAUSE", 2.65},      {3, "BOXBELL", 0.94},
        {4, "AMBIENCE", 14.87}, {5, "HOOKPUNCH", 0.28},  {6, "BODYHOOKPUNCH", 0.21}, {7, "HEADPUNCH", 0.24},
        {8, "BODYPUNCH", 0.24}, {9, "BLOCKPUNCH", 0.10}, {10, "AHEM", 0.43},         {11, "BLOODPUNCH", 0.37},
        {12, "HURTHEAD", 0.55}, {13, "HURTBODY", 0.50},  {21, "COUNT", 0.39},        {22, "FILE", 0.68},
        {23, "PAPER", 0.71},    {24, "PC", 0.40},        {25, "PHONERING", 1.10},    {26, "PHONEUP", 0.87},
        {27, "ENDBELL", 1.47},  {28, "BOOS", 2.45},      {29, "DRUMROLL3", 4.05},
    };
    for (const Sound& s : sounds) {
        EXPECT_EQ(ModSounds::soundName(s.id), QString::fromLatin1(s.name)) << s.id;
        const auto wave = readWave(ModSounds::LoadResDataSub(QString::fromLatin1(s.name), QStringLiteral("WAV")));
        ASSERT_TRUE(wave.has_value()) << s.name;
        EXPECT_EQ(wave->format, 1) << s.name;  // PCM
        EXPECT_EQ(wave->channels, 1) << s.name;
        EXPECT_TRUE(wave->bits == 8 || wave->bits == 16) << s.name;
        // Rates must lie within 8000..22050 Hz, and each length must match the table to within 5
        // ms.
        EXPECT_TRUE(wave->rate >= 8000 && wave->rate <= 22050) << s.name;
        EXPECT_LT(std::abs(wave->seconds - s.seconds), 0.005) << s.name << " lasts " << wave->seconds;
    }
    // An id of -1, ids in the 14..20 gap and 30, past the last id, must all give an empty name
    // rather than throw.
    for (int id : {-1, 14, 17, 20, 30}) EXPECT_TRUE(ModSounds::soundName(id).isEmpty()) << id;
}

// Loudness of a sound in dB of full scale: the RMS of its sounding part, that is of its 10 ms
// windows whose own RMS lies within 40 dB of its loudest window. The silence before, between and
// after the sounds does not count, so a short click and a long ring compare as the ear hears them.
double loudnessDb(const Wave& w)
{
    // A window is 10 ms of samples: 22050 Hz gives 220 samples, since integer division drops the
    // half. The last window may be shorter.
    const std::size_t window = std::size_t(w.rate / 100);
    std::vector<std::pair<double, std::size_t>> windows;  // mean square, length
    for (std::size_t at = 0; at < w.samples.size(); at += window) {
        const std::size_t end = std::min(w.samples.size(), at + window);
        double sum = 0;
        for (std::size_t i = at; i < end; ++i) sum += w.samples[i] * w.samples[i];
        // Each window keeps its mean square and its length, so a short tail window weighs less
        // later.
        windows.push_back({sum / double(end - at), end - at});
    }
    double loudest = 0;
    for (const auto& [meanSquare, length] : windows) loudest = std::max(loudest, meanSquare);
    double sum = 0, count = 0;
    for (const auto& [meanSquare, length] : windows) {
        // Windows below 1e-4 of the loudest mean square, which is 40 dB down in power, are
        // dropped; input that is all zero drops every window.
        if (loudest <= 0 || meanSquare < loudest * 1e-4) continue;
        // Weighting by length makes the result the mean square over all kept samples, not a mean
        // of window means.
        sum += meanSquare * double(length);
        count += double(length);
    }
    // 10·log10 of a mean square is the RMS level in dB of full scale, so 0.01 gives -20 dB; with
    // no kept window the result is minus infinity.
    return count > 0 ? 10 * std::log10(sum / count) : -INFINITY;
}

// No effect stands out: each one's loudness lies within 3 dB of the middle of them all (a ring
// does not drown a click), and none of them reaches full scale.
TEST_F(MediaResources, EverySoundPlaysAtAboutTheSameLoudnessWithoutClipping)
{
    std::vector<std::pair<QString, double>> loudness;
    // Scans ids 0..29 and skips those soundName leaves empty, so the set under test is whatever
    // the id table names.
    for (int id = 0; id < 30; ++id) {
        const QString name = ModSounds::soundName(id);
        if (name.isEmpty()) continue;
        const auto wave = readWave(ModSounds::LoadResDataSub(name, QStringLiteral("WAV")));
        ASSERT_TRUE(wave.has_value() && !wave->samples.empty()) << name.toStdString();
        double peak = 0;
        for (double v : wave->samples) peak = std::max(peak, std::abs(v));
        // 32767/32768 is the largest positive 16-bit sample, so a sample at that value or at -1
        // counts as full scale and fails.
        EXPECT_LT(peak, 32767.0 / 32768) << name.toStdString() << " reaches full scale";
        loudness.push_back({name, loudnessDb(*wave)});
    }
    ASSERT_EQ(loudness.size(), 23u);
    std::vector<double> sorted;
    for (const auto& [name, db] : loudness) sorted.push_back(db);
    std::sort(sorted.begin(), sorted.end());
    // Averaging the two middle entries gives the median for odd and even counts alike; with 23
    // values both indices are 11.
    const double median = (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
    for (const auto& [name, db] : loudness)
        EXPECT_LE(std::abs(db - median), 3.0) << name.toStdString() << " at " << db << " dB, the middle at " << median;
}

TEST_F(MediaResources, AMissingResourceFailsAtTheReadWithTheWritersTrail)
{
    // Pairs a read that must throw with the prefix its GameError source must start with.
    struct Case {
        std::function<void()> read;
        QString trail;
    };
    // picture() with a missing name must report the same ModGraphics.LoadResDataSub trail as a
    // direct read, and so must a picture name asked for with type WAV.
    const Case cases[] = {
        {[] { ModGraphics::LoadResDataSub(QStringLiteral("NO SUCH PICTURE"), QStringLiteral("JPG")); },
         QStringLiteral("ModGraphics.LoadResDataSub(6):")},
        {[] { ModGraphics::picture(QStringLiteral("NO SUCH PICTURE"), QStringLiteral("GIF")); },
         QStringLiteral("ModGraphics.LoadResDataSub(6):")},
        // A picture is asked for by its picture type, not as a sound.
        {[] { ModGraphics::LoadResDataSub(QStringLiteral("OFFICE-NEW"), QStringLiteral("WAV")); },
         QStringLiteral("ModGraphics.LoadResDataSub(6):")},
        {[] { ModSounds::LoadResDataSub(QStringLiteral("NOSUCHSOUND"), QStringLiteral("WAV")); },
         QStringLiteral("ModSounds.LoadResDataSub(5):")},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reaching this line means the read returned normally, which fails this case but lets
            // the remaining cases run.
            ADD_FAILURE() << "no failure for " << c.trail.toStdString();
        } catch (const GameError& e) {
            // Only GameError is caught, so any other exception type escapes and fails the whole
            // test.
            EXPECT_EQ(e.number, ResourceData::ResourceNotFound);
            EXPECT_TRUE(e.source.startsWith(c.trail)) << e.source.toStdString();
        }
    }
    // Nothing was written anywhere on the way.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace

// The fight night's 84 sprites: 160 x 160 with alpha, and nothing opaque
// outside the inscribed circle, so that a turned sprite never shows a corner.
TEST_F(MediaResources, TheFightSpritesStayInsideTheirCircle)
{
    // 13 names for each of the four two-letter groups make 52; the 10 named sprites and 22 down
    // frames (0..10 for each colour) bring the total to 84.
    QStringList names;
    for (const char* ch : {"RL", "BL", "RR", "BR"}) {
        const QString c = QString::fromLatin1(ch);
        names << "18" + c + "J"
              << "18" + c + "H1"
              << "18" + c + "H2"
              << "18" + c + "H3"
              << "18" + c + "H4"
              << "18" + c + "HB3"
              << "18" + c + "HBLOCKED3"
              << "18IN" + c + "J"
              << "18IN" + c + "JBLOCKED"
              << "18IN" + c + "JBODY"
              << "18OUT" + c + "JMISSED"
              << "18" + c + "JBODY"
              << "18" + c + "JBLOCKED";
    }
    names << "18IN"
          << "18OUT"
          << "18INCLINCH"
          << "RESET"
          << "REDWAIT"
          << "BLUEWAIT"
          << "REDINTRO"
          << "BLUEINTRO"
          << "REDBLOOD"
          << "BLUEBLOOD";
    for (int i = 0; i <= 10; ++i) names << QStringLiteral("REDDOWN%1").arg(i) << QStringLiteral("BLUEDOWN%1").arg(i);
    ASSERT_EQ(names.size(), 84);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QImage img;
        // Read as GIF bytes through ResourceData::read rather than through ModGraphics.
        ASSERT_TRUE(img.loadFromData(ResourceData::read(name, QStringLiteral("GIF"))));
        ASSERT_EQ(img.size(), QSize(160, 160));
        ASSERT_TRUE(img.hasAlphaChannel());
        int outside = 0, drawn = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const int a = qAlpha(img.pixel(x, y));
                // Each pixel is measured at its centre from the image centre (80, 80): the corner
                // pixel (0, 0) has dx = dy = -79.5 and 12640.5 > 6400, so any alpha there counts
                // as outside.
                const double dx = x + 0.5 - 80, dy = y + 0.5 - 80;
                if (a > 0) ++drawn;
                if (a > 0 && dx * dx + dy * dy > 80.0 * 80.0) ++outside;
            }
        EXPECT_EQ(outside, 0);
        // More than 20 visible pixels keeps a fully transparent image from passing the circle
        // check.
        EXPECT_GT(drawn, 20);
    }
}
