/*
 * Answers the game's dialogs for a soak run: msgBox counts each box, prints its title and first
 * line through shown when announce is set, and draws an answer the box's buttons allow from the
 * generator the driver also draws from. The rollback question is the exception. inputBox always
 * returns the configured manager name.
 */
#include "tools/soak/SoakDialogs.h"

#include <cstdio>
#include <vector>

SoakDialogs::SoakDialogs(std::mt19937_64& rng, Options options) : rng_(rng), opt_(std::move(options)) {}

void SoakDialogs::shown(const QString& text, const QString& title) const
{
    if (!opt_.announce) return;
    // Cut at the first carriage return, then at the first newline, so "a\r\nb" prints "a".
    const QString first = text.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
    std::printf("box %s: %s\n", qPrintable(title), qPrintable(first));
    std::fflush(stdout);
}

int SoakDialogs::msgBox(const QString& text, int style, const QString& title)
{
    ++boxes;
    shown(text, title);
    // The start's questions: the offer of the backup, answered as told, and
    // the offer of a new career beside files that cannot be used, always taken.
    if (title == QLatin1String("Database Rollback") && (style & 7) == vb::vbYesNo) {
        if (opt_.answerNo && text.contains(QLatin1String("Restore this database backup"))) return vb::vbNo;
        return vb::vbYes;
    }
    std::vector<int> allowed;
    // Only the low three bits choose the button set; any set not listed gets OK alone.
    switch (style & 7) {
        case vb::vbOKCancel: allowed = {vb::vbOK, vb::vbCancel}; break;
        case vb::vbYesNoCancel: allowed = {vb::vbYes, vb::vbNo, vb::vbCancel}; break;
        case vb::vbYesNo: allowed = {vb::vbYes, vb::vbNo}; break;
        default: allowed = {vb::vbOK}; break;
    }
    // Each draw advances the shared generator, so the number of boxes shown changes the driver's
    // later picks.
    return allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(rng_)];
}

QString SoakDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    ++boxes;
    shown(prompt, title);
    return opt_.managerName;
}
