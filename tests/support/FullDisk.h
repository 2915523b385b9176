/*
 * Makes a full disk for SQLite by registering, as the default VFS, a copy of the current default
 * VFS with its own xOpen. Each file opened through it gets a File header, and the real VFS's file
 * sits just after that header in the same allocation. The io methods pass every call through to
 * the real file, except write, truncate and shared-memory mapping, which return SQLITE_FULL while
 * the static `full` is set. FillsAt listens to OfficeEvents signals and to ScriptedDialogs boxes
 * and sets `full` at the step a CareerStep names. Files opened before FullDisk was constructed are
 * not wrapped.
 */
#pragma once
#include "support/ScriptedDialogs.h"

#include "frame/OfficeEvents.h"

#include <sqlite3.h>

#include <QObject>
#include <QString>

// A disk that fills up: while `full`, every file the engine opens from now on
// refuses to grow or to be written, as a full disk does.
class FullDisk {
public:
    FullDisk()
    {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "ringwright-full-disk";
        // SQLite allocates szOsFile bytes for each open file; adding the real size leaves room for
        // the real file directly after the header, which is where real() points (this + 1).
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        // Lets open() reach the real VFS through its vfs argument.
        vfs_.pAppData = real_;
        vfs_.xOpen = &FullDisk::open;
        // The second argument, 1, makes this VFS the default for databases opened from now on.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk()
    {
        // `full` is cleared first, so files still open can write again, and the real VFS is made
        // default before this one is unregistered.
        full = false;
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    static inline bool full = false;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* f = of(file);
        // SQLite does not call xClose on a file whose xOpen failed and left pMethods null, so the
        // wrapper's methods are installed only after the real open succeeds.
        f->base.pMethods = nullptr;
        const int rc = real->xOpen(real, name, f->real(), flags, outFlags);
        if (rc == SQLITE_OK) f->base.pMethods = methods();
        return rc;
    }
    static const sqlite3_io_methods* methods()
    {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            // Version 2 includes the shared-memory methods but not the memory-mapped fetch methods
            // of version 3.
            io.iVersion = 2;
            io.xClose = [](sqlite3_file* f) { return of(f)->real()->pMethods->xClose(of(f)->real()); };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
                return of(f)->real()->pMethods->xRead(of(f)->real(), b, n, o);
            };
            io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                // Only writes, truncates and shm mapping look at `full`; reads, syncs and locks go
                // through unchanged, so reading the database still works on a full disk.
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xTruncate(of(f)->real(), n);
            };
            io.xSync = [](sqlite3_file* f, int fl) { return of(f)->real()->pMethods->xSync(of(f)->real(), fl); };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
                return of(f)->real()->pMethods->xFileSize(of(f)->real(), n);
            };
            io.xLock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xLock(of(f)->real(), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xUnlock(of(f)->real(), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), r);
            };
            io.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, a);
            };
            io.xSectorSize = [](sqlite3_file* f) { return of(f)->real()->pMethods->xSectorSize(of(f)->real()); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) {
                return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
            };
            io.xShmMap = [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xShmMap(of(f)->real(), pg, sz, extend, p);
            };
            io.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                return of(f)->real()->pMethods->xShmLock(of(f)->real(), o, n, fl);
            };
            io.xShmBarrier = [](sqlite3_file* f) { of(f)->real()->pMethods->xShmBarrier(of(f)->real()); };
            io.xShmUnmap = [](sqlite3_file* f, int d) { return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), d); };
            return io;
        }();
        return &m;
    }
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

// The disk fills at one step of making a career: once the progress caption
// or the box titled `caption` has shown and `steps` more steps of the bar have
// been drawn (the step of world generation that builds class `steps`); "new
// mail": once the welcome mail has arrived; an empty caption: before anything
// is written.
struct CareerStep {
    const char* name;
    const char* caption;
    int steps;
};
// The steps before the new career is whole on disk.
inline constexpr CareerStep kCareerSteps[] = {
    {"full from the start", "", 0},
    {"the world's first class", "Loading...Please Wait", 1},
    {"the world's ninth class", "Loading...Please Wait", 9},
    {"the name asked", "Management Name Entry", 0},
    {"the first cards", "Setup Fights", 0},
    {"the welcome mail", "new mail", 0},
};

class FillsAt {
public:
    FillsAt(const CareerStep& step, ScriptedDialogs& dialogs) : step_(step), dialogs_(dialogs)
    {
        // An empty caption means full from the start, before anything is written.
        FullDisk::full = !*step.caption;
        OfficeEvents& ev = OfficeEvents::instance();
        QObject::connect(&ev, &OfficeEvents::progressStarted, &ctx_, [this](const QString& caption) {
            // The progress caption starts the counting. Steps drawn before it are ignored by
            // reached.
            if (caption == QLatin1String(step_.caption)) reached(true);
        });
        QObject::connect(&ev, &OfficeEvents::progressStepped, &ctx_, [this] { reached(false); });
        QObject::connect(&ev, &OfficeEvents::newMail, &ctx_, [this] {
            if (QLatin1String(step_.caption) == QLatin1String("new mail")) FullDisk::full = true;
        });
        // A box whose title matches the caption fills the disk as it shows.
        dialogs_.onShow = [this](const ScriptedDialogs::Shown& box) {
            if (box.title == QLatin1String(step_.caption)) FullDisk::full = true;
        };
    }
    // onShow captures `this`, so it is cleared before this object goes.
    ~FillsAt() { dialogs_.onShow = nullptr; }
    FillsAt(const FillsAt&) = delete;
    FillsAt& operator=(const FillsAt&) = delete;

private:
    void reached(bool started)
    {
        // For example, with steps 9: reached(true) starts the count at 0, and the ninth
        // progressStepped brings drawn_ to 9 and sets full. With steps 0, the start itself sets
        // full.
        if (started) counting_ = true;
        if (!counting_) return;
        if (!started && step_.steps > 0) ++drawn_;
        if (drawn_ == step_.steps) FullDisk::full = true;
    }
    CareerStep step_;
    ScriptedDialogs& dialogs_;
    bool counting_ = false;
    int drawn_ = 0;
    // Context object for the three connections; Qt drops them when ctx_ is destroyed along with
    // this object.
    QObject ctx_;
};
