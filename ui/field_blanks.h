// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping characters the user cannot see out of the typed fields.
#pragma once

#include <QString>

class QLineEdit;

namespace farstride::ui {

// Drops from the field what a change from `previous` brought that the user cannot see: a paste
// or a drop loses the blanks around what it brought, and the field keeps no blank at either end,
// such as a space typed after a number. The stripped text changes the field again, through its
// change handler; the cursor then stays after what was brought, unless that handler put another
// text in. Returns whether there was a blank to drop.
bool DropUnseenBlanks(QLineEdit& edit, const QString& previous);

} // namespace farstride::ui
