// Modal message boxes with a type and buttons, answerable by tests.
#pragma once

#include <QString>

#include <functional>

namespace farstride::platform {

enum class MessageType { Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo };
enum class MessageButton { Ok, Yes, No };

struct MessageRequest {
    MessageType Type;
    // Lines are separated by single carriage returns.
    QString Text;
    MessageButtons Buttons;
};

// Shows a message box and returns the button pressed (closing the box counts as No or OK).
MessageButton ShowMessage(MessageType type, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok);

// Replaces how boxes are presented; tests install one that records and answers them.
// An empty presenter restores the real message box.
using MessagePresenter = std::function<MessageButton(const MessageRequest&)>;
void SetMessagePresenter(MessagePresenter presenter);

} // namespace farstride::platform
