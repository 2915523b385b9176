/*
 * Maps the game's message-box style word onto a QMessageBox, and its answer back to the game's
 * codes. Text prompts are shown through QInputDialog. Both use the visible main window as parent
 * and fall back to defaultMsgTitle when no title is given.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget* mainWindow()
{
    // Without a QApplication object there are no top-level widgets to search, so the box goes
    // unparented.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}
}  // namespace

int QtDialogs::msgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(mainWindow());
    box.setWindowTitle(title.isEmpty() ? defaultMsgTitle() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // Bits 4 to 6 of the style pick the icon and bits 0 to 2 the buttons; a button value not
    // listed below gets a lone OK.
    switch (style & 0x70) {
        case vb::vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vb::vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vb::vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vb::vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    switch (style & 0x7) {
        case vb::vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case vb::vbYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case vb::vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // The default button is the first, second or third of the box's buttons.
    QList<QMessageBox::StandardButton> order;
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (box.button(b)) order << b;
    // Bits 8 and 9 give the position of the default button: for Yes/No/Cancel, 0x100 picks No, and
    // a position past the last button leaves Qt's own default.
    const int wanted = (style & 0x300) >> 8;
    if (wanted < order.size()) box.setDefaultButton(order.at(wanted));
    switch (box.exec()) {
        case QMessageBox::Yes: return vb::vbYes;
        case QMessageBox::No: return vb::vbNo;
        case QMessageBox::Cancel: return vb::vbCancel;
        default: return vb::vbOK;
    }
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(mainWindow(), title.isEmpty() ? defaultMsgTitle() : title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // Cancelling gives a null QString, whatever text was typed.
    return ok ? text : QString();
}
