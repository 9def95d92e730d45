// What assistive technology learns about our controls: names, roles and the figures shown.
#pragma once

#include <QString>

class QLabel;

namespace farstride::platform {

// Registers the accessible interfaces of our controls with Qt; later calls do nothing. Qt's own
// interfaces fall short in four places: a drop-down list on Linux reports its current entry as
// its name, so what the list is for is lost; a label with a name reports no value, so the
// figure it shows is lost; a picture is reported as a bare client area, and one that reacts to a
// click offers no action; and a window offers no way to close it.
void InstallAccessibleInterfaces();

// Writes a figure into a label. A label known to assistive technology by its name does not
// report its new text by itself, so the change is reported as a change of its value.
void SetValueText(QLabel& label, const QString& text);

} // namespace farstride::platform
