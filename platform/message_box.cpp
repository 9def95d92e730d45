// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes through QMessageBox.
#include "message_box.h"

#include "application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace farstride::platform {
namespace {

MessagePresenter presenter;

MessageButton AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    default:
        return MessageButton::None;
    }
}

// The box belongs to the window it answers for: the modal window on top, or else the main window
// once it is on screen. A box without one is placed by the window system as it likes.
QWidget* OwnerOfMessageBox() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* main = App().MainForm();
    return main && main->isVisible() ? main : nullptr;
}

MessageButton ShowQtMessageBox(const MessageRequest& request) {
    QMessageBox box(OwnerOfMessageBox());
    switch (request.Type) {
    case MessageType::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        break;
    case MessageType::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case MessageType::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirmation"));
        break;
    }
    QString text = request.Text;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    if (request.Buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape and the box's close button press its escape button, which Qt would make No.
        // This one is never shown and, without a text, is no key's shortcut. Where the desktop
        // lays the reject buttons out first, as GNOME does, Qt would make it the default button
        // and give the focus to no button; Yes takes both, under every desktop.
        QPushButton* closed = box.addButton(QString(), QMessageBox::RejectRole);
        closed->setAccessibleName(QStringLiteral("Close without an answer"));
        closed->setAutoDefault(false);
        closed->hide();
        box.setEscapeButton(closed);
        box.setDefaultButton(QMessageBox::Yes);
        box.exec();
        return AnswerOf(box.standardButton(box.clickedButton()));
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageButton::Ok;
}

} // namespace

MessageButton ShowMessage(MessageType type, const QString& text, MessageButtons buttons) {
    const MessageRequest request{type, text, buttons};
    return presenter ? presenter(request) : ShowQtMessageBox(request);
}

void SetMessagePresenter(MessagePresenter newPresenter) {
    presenter = std::move(newPresenter);
}

} // namespace farstride::platform
