// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and using the windows' controls.
#include "controls.h"

#include "platform/form.h"
#include "platform/stretched_picture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace farstride::test {

const QWidget* WithControls(const QWidget* window) {
    if (auto* form = qobject_cast<platform::Form*>(const_cast<QWidget*>(window)))
        form->Built();
    return window;
}

void NoControl(const QWidget* window, const QString& name) {
    qFatal("No control %s in %s", qPrintable(name), qPrintable(window->objectName()));
}

QRadioButton* RadioItem(const QWidget* window, const QString& group, int item) {
    return Control<QRadioButton>(window, QStringLiteral("%1_item%2").arg(group).arg(item));
}

QRadioButton* RadioItem(const QWidget* window, const char* group, int item) {
    return RadioItem(window, QString::fromLatin1(group), item);
}

void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

void ClickItem(const QWidget* window, const char* group, int item) {
    Click(RadioItem(window, group, item));
}

// The event loop runs between the user's keys: a refusal's message, for one, comes once the key's
// change has been handled.
void Settle() {
    QCoreApplication::processEvents();
}

void TypeOver(QLineEdit* edit, const QString& keys) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    Settle();
    for (const QChar key : keys) {
        QTest::keyClicks(edit, QString(key));
        Settle();
    }
}

void PasteOver(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Settle();
}

void ClickSplashAway(platform::Form* splash) {
    Click(Control<platform::StretchedPicture>(splash, "Image1"));
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace farstride::test
