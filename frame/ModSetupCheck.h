#pragma once
// The start's look at a whole game file (inside the start only).
#include <QDate>
#include <QString>
#include <QStringList>

namespace ModSetup {

enum class Verdict { Sound, Damaged, NotNow };

struct Finding {
    Verdict verdict = Verdict::Sound;
    QString message;
    // No career has started in the file (it is empty, or its career record
    // table is missing or has no row): the start begins a new one.
    bool noCareer = false;
    // With no career record: the file still holds what only a played career
    // leaves (mails, booked fights, the player's boxers), so it is kept before
    // a new career starts on a fresh world in its place.
    bool traces = false;
    // With a career record: the game tables the file has lost, which the
    // start builds again once a copy of the file is kept.
    QStringList lost = {};
};

// How a file is looked at: the game file itself (a write must be possible, and
// the message says what the player can do), or a copy that may take its place.
enum class Look { GameFile, Copy };

// What the file holds, told as the start must act on it.
Finding inspect(const QString& path, Look purpose = Look::GameFile);

// The game day a file's career record holds; null when it holds none.
QDate careerday(const QString& path);

}  // namespace ModSetup
