#pragma once
// Game files kept under names of their own beside the game file (the start
// and the error report's rollback).
#include <QString>
#include <QStringList>

namespace ModSetup {

// Whether a file or one of its companions (-wal, -shm, -journal) holds the name.
bool taken(const QString& name);
// The first of `base`, base-2, base-3 ... that nothing holds, so that
// nothing kept aside is ever replaced.
QString asideName(const QString& base);
// The files kept aside under `base` and its numbered names.
QStringList keptFiles(const QString& base);

enum class Keep {
    // The file goes on changing once kept (the start builds lost tables into
    // it): the kept file is a copy.
    Copy,
    // The file is about to be replaced under its name: the kept file is a
    // second name of it, or a copy where the disk has no second names.
    Link,
};

// The name `file` is kept under beneath `base`: a kept file that already
// holds it (the file itself, or the same bytes, with the same logs), else the
// first free name.
QString keptname(const QString& file, const QString& base);

// Keeps `file` with its logs (-wal, -journal) under keptname(file, base). They
// are written under a working name (the kept name and ".keeping") and made to
// last; only then does the file take the kept name, its logs after it. A
// stop at any step leaves no kept name on a file cut short. The kept name;
// empty when it could not be kept (`systemError` then tells why, and nothing
// new is left beside the file).
QString keepfile(const QString& file, const QString& base, Keep how, int* systemError);

// What keepings of `file` that were stopped left behind, dealt with before
// anything else: a working copy that holds less than the file is cleared, a
// whole one takes its kept name, and logs left at the working name follow
// the file already named.
void finishkeeping(const QString& file);

}  // namespace ModSetup
