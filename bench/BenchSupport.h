#pragma once
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A game folder holding a complete new world, made once for the whole run.
struct BenchWorld {
    BenchWorld();
    QString folder() const { return dir.path(); }
    QString gameFile() const;
    // Puts a fresh copy of the world in place (for operations that change it).
    void restore();
    QTemporaryDir dir;
    QString pristine;  // a copy of the new world's file
};
BenchWorld& benchWorld();
