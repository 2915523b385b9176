#include "platform/Dialogs.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace {
std::shared_ptr<Dialogs>& current()
{
    static std::shared_ptr<Dialogs> d = std::make_shared<QtDialogs>();
    return d;
}

QWidget* mainWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}
}  // namespace

Dialogs& dialogs() { return *current(); }

std::shared_ptr<Dialogs> setDialogs(std::shared_ptr<Dialogs> replacement)
{
    auto previous = current();
    current() = std::move(replacement);
    return previous;
}

QString defaultMsgTitle() { return QString::fromUtf8(BuildSettings::ProductTitle); }

int QtDialogs::msgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(mainWindow());
    box.setWindowTitle(title.isEmpty() ? defaultMsgTitle() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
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
    return ok ? text : QString();
}

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title)
{
    shown.push_back({false, text, style, title});
    if (!msgAnswers.empty()) {
        const int answer = msgAnswers.front();
        msgAnswers.pop_front();
        return answer;
    }
    if ((style & 0x7) == vb::vbYesNo || (style & 0x7) == vb::vbYesNoCancel)
        return defaultYes ? vb::vbYes : vb::vbNo;
    return vb::vbOK;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    shown.push_back({true, prompt, 0, title});
    if (inputAnswers.empty()) return QString();
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const auto& s : shown) list << s.text;
    return list;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    return dialogs().msgBox(text, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return dialogs().inputBox(prompt, title, defaultText);
}
