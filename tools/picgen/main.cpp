// Ringwright picture generator: draws every built-in picture, flag and icon of the game
// and writes them as PNG files under the resources folder given on the command line.
//
//   ringwright_picgen <resources-folder> [name ...]
//
// With names, only those pictures are drawn (handy while working on one of them).
// Run with QT_QPA_PLATFORM=offscreen; the fonts come from fonts-liberation.
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTransform>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Builds the list of every picture, flag and icon and writes each as a PNG under the folder given
// on the command line. catalogue pairs each name with the size it must have, a Kind and a lambda
// that draws it; nothing is drawn until main calls the lambda. main makes the output folders,
// draws each entry or only those named after the folder, checks the size, converts the pixel
// format and saves the file. Kind picks both the format, Opaque dropping alpha, and the folder:
// icons for Icon, pictures for the rest.
enum class Kind { Opaque, Transparent, Icon };

// size is the size the drawing has to come out at; main counts an entry as failed and writes
// nothing when the image differs.
struct Entry {
    QString name;
    QSize size;
    Kind kind;
    // Drawing is deferred: building the list draws nothing, and a name filter skips the work for
    // unlisted pictures.
    std::function<QImage()> draw;
};

std::vector<Entry> catalogue()
{
    using namespace pg;
    // Each entry's declared size must equal what its lambda returns. TELRING-ON and TELRING-OFF
    // draw the whole office and crop officeTelephoneRect, which is 79 x 63, so the two telephone
    // states line up with the office picture pixel for pixel.
    std::vector<Entry> list = {
        {"AWARD-BRONZE", {320, 360}, Kind::Opaque, [] { return drawMedal(0); }},
        {"AWARD-SILVER", {320, 360}, Kind::Opaque, [] { return drawMedal(1); }},
        {"AWARD-GOLD", {320, 360}, Kind::Opaque, [] { return drawMedal(2); }},
        {"AWARD-COMBO", {320, 360}, Kind::Opaque, [] { return drawMedal(3); }},
        {"BLOODDROP", {25, 25}, Kind::Opaque, [] { return drawBloodDrop(); }},
        {"VELK-LOGO-LARGE",
         {900, 220},
         Kind::Opaque,
         [] {
             // The logo function takes its size, so one design serves both the 900 x 220 and the
             // 900 x 77 entries.
             return drawStudioLogo({900, 220});
         }},
        {"VELK-LOGO-SMALL",
         {900, 77},
         Kind::Opaque,
         [] {
             return drawStudioLogo({900, 77});
         }},
        {"GLOVELINE", {661, 100}, Kind::Opaque, [] { return drawMagazineTitle(); }},
        {"GLEVIN-RING", {443, 368}, Kind::Opaque, [] { return drawRing(); }},
        {"CALENDAR-NEW", {275, 200}, Kind::Opaque, [] { return drawCalendar(); }},
        {"EMAIL", {79, 32}, Kind::Opaque, [] { return drawEmailBanner(); }},
        {"FIGHTPOSTER2", {800, 600}, Kind::Opaque, [] { return drawFightPoster(); }},
        {"FILE-NEW", {451, 320}, Kind::Opaque, [] { return drawFiles(); }},
        {"GBFBELT-MID", {135, 60}, Kind::Opaque, [] { return drawBelt(false); }},
        {"UBCBELT-MID", {135, 60}, Kind::Opaque, [] { return drawBelt(true); }},
        {"GYM", {800, 600}, Kind::Opaque, [] { return drawGym(); }},
        {"OFFICE-NEW", {800, 600}, Kind::Opaque, [] { return drawOffice(false); }},
        {"QUICKGUIDE", {800, 300}, Kind::Opaque, [] { return drawQuickGuide(); }},
        {"TELEPHONE-NEW", {648, 370}, Kind::Opaque, [] { return drawTelephone(); }},
        {"TELRING-ON", {79, 63}, Kind::Opaque, [] { return drawOffice(true).copy(officeTelephoneRect()); }},
        {"TELRING-OFF", {79, 63}, Kind::Opaque, [] { return drawOffice(false).copy(officeTelephoneRect()); }},
        {"WEB-TITLE", {661, 41}, Kind::Opaque, [] { return drawWebTitle(); }},
        {"LEFT", {100, 67}, Kind::Transparent, [] { return drawArrow(false); }},
        {"RIGHT", {100, 67}, Kind::Transparent, [] { return drawArrow(true); }},
        {"VELK-UBCWEBSITE-TITLE", {320, 120}, Kind::Transparent, [] { return drawFederationTitle(true); }},
        {"VELK-GBFWEBSITE-TITLE", {320, 120}, Kind::Transparent, [] { return drawFederationTitle(false); }},
    };
    // Fighter sprites and flags come from name lists, so a name added there adds a file here; [=]
    // copies each name into its lambda, which runs later, after the loop.
    for (const QString& name : fighterNames())
        list.push_back({name, {160, 160}, Kind::Transparent, [=] { return drawFighters(name); }});
    const QSize flagSize(158, 66);
    for (const QString& nation : flagNations()) {
        // Each nation gives two files of the same size: -L as drawn and -R mirrored horizontally
        // by mirrored(true, false).
        list.push_back({nation + "-L", flagSize, Kind::Opaque, [=] { return drawFlag(nation, flagSize); }});
        list.push_back(
            {nation + "-R", flagSize, Kind::Opaque, [=] { return drawFlag(nation, flagSize).mirrored(true, false); }});
    }
    // Icon sizes differ by name: VELK at 48, GAME at 16, the rest at 32.
    const std::pair<const char*, int> icons[] = {{"OVER", 32},  {"EMAILPC", 32}, {"NEWEMAILPC", 32}, {"UBCPC", 32},
                                                 {"GBFPC", 32}, {"BOXMAG", 32},  {"VELK", 48},       {"GAME", 16}};
    for (const auto& [name, size] : icons) {
        // name and size are copied into plain locals because a C++17 lambda cannot capture a
        // structured binding.
        const QString n = QString::fromLatin1(name);
        const int s = size;
        list.push_back({n, {s, s}, Kind::Icon, [=] { return drawIcon(n, s); }});
    }
    // The game's own icon at the sizes a desktop asks for.
    for (int s : {32, 48, 64, 128, 256})
        list.push_back({QStringLiteral("GAME-%1").arg(s), {s, s}, Kind::Icon, [=] { return drawIcon("GAME", s); }});
    return list;
}

}  // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before text can be drawn with fonts; arguments() gives the
    // command line as QStrings.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 marks a usage error; 1 marks a failure to create the folders or to draw or save
    // any entry.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ringwright_picgen <resources-folder> [name ...]\n");
        return 2;
    }
    const QDir root(args.at(1));
    // The names after the folder; an empty list means everything. Names are compared exactly, and
    // a name that is not in the catalogue is ignored without a message.
    const QStringList only = args.mid(2);
    // mkpath creates missing parent folders too and succeeds when the folder already exists.
    if (!root.mkpath(QStringLiteral("pictures")) || !root.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create the output folders under %s\n", qPrintable(root.path()));
        return 1;
    }

    int written = 0, failed = 0;
    for (const Entry& e : catalogue()) {
        if (!only.isEmpty() && !only.contains(e.name)) continue;
        QImage img = e.draw();
        // A null image, such as drawIcon returns for an unknown name, is 0 x 0 and fails here too.
        if (img.size() != e.size) {
            std::fprintf(stderr, "%s: drawn at %dx%d, expected %dx%d\n", qPrintable(e.name), img.width(), img.height(),
                         e.size.width(), e.size.height());
            ++failed;
            continue;
        }
        // Opaque pictures lose their alpha as 24-bit RGB; the others keep it as non-premultiplied
        // ARGB.
        img = e.kind == Kind::Opaque ? img.convertToFormat(QImage::Format_RGB888)
                                     : img.convertToFormat(QImage::Format_ARGB32);
        const QString folder = e.kind == Kind::Icon ? QStringLiteral("icons") : QStringLiteral("pictures");
        const QString file = root.filePath(folder + "/" + e.name + ".png");
        // Quality 0 asks Qt's PNG writer for its strongest compression; PNG is lossless, so the
        // pixels are the same either way.
        if (!img.save(file, "PNG", 0)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(e.name), qPrintable(file));
            ++failed;
            continue;
        }
        ++written;
    }
    std::printf("pictures written: %d, failed: %d\n", written, failed);
    // Non-zero when any entry failed, though every other entry has still been written.
    return failed == 0 ? 0 : 1;
}
