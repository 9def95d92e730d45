// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology learns about our controls: names, roles and the figures shown.
#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace farstride::platform {

class FixedList;

// Registers the accessible interfaces of our controls with Qt; later calls do nothing. Qt's own
// interfaces fall short in several places: a control that appears after it was first read hidden
// stays hidden to a screen reader; a drop-down list on Linux reports its current entry as
// its name, so what the list is for is lost; a label with a name reports no text, so the figure it
// shows is lost; a picture and a window are reported as bare client areas, a picture that reacts to
// a click offers no action and a window no way to close it; and a bevelled panel is reported as a
// frame, which screen readers take for a window.
void InstallAccessibleInterfaces();

// A figure label as read out: its meaning, then its figure in the words given for it ("Time to
// travel one light year: 9 hours, 37 minutes and 10 seconds"), or as shown where none were given;
// the meaning alone while the label shows nothing.
QString SpokenFigure(const QLabel& label);

// Gives the lists the shown figures among those given, so that a screen reader tells what a
// choice gives with the entry; the list in focus has them read out at once.
void SpeakFiguresWithLists(const QList<FixedList*>& lists, const QList<const QLabel*>& figures);

// Writes a figure into a label, to be read out as shown. A label known to assistive technology by
// its name does not report its new text by itself, so the change is reported as a change of its
// text.
void SetValueText(QLabel& label, const QString& text);
// The same, with the words a screen reader is to say for the figure, where what the label shows
// would be ambiguous read out as it stands ("9 : 37 : 10  H:M:S"). The words go into the label's
// accessible name; its text and value stay what it shows.
void SetValueText(QLabel& label, const QString& text, const QString& spoken);

// Has a screen reader tell the figures, each with its meaning, as one piece of news from the
// control's window; nothing for no figures. The windows call it once their view is applied, for
// the figures their model names as worth telling.
void SpeakFigures(QWidget& control, const QList<const QLabel*>& figures);

} // namespace farstride::platform
