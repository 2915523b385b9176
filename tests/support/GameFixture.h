#pragma once
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Each test gets its own empty game folder, a fixed random seed and scripted
// dialogs; screens and connections are torn down afterwards.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& fileName) const;
    // Creates zarvo.mdb with every table, as a start does (answering the
    // new career's questions with the given manager name).
    void startGame(const QString& managerName = QStringLiteral("Test Manager"));

    QTemporaryDir dir;
    std::shared_ptr<ScriptedDialogs> dlg;
    std::shared_ptr<Dialogs> previousDialogs;
};
