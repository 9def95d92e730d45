// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_font.h"

#include <QFontInfo>
#include <QWidget>

namespace farstride::platform {

namespace {

// The Debian package that installs the windows' face.
constexpr auto FacePackage = "fonts-liberation2";

} // namespace

std::optional<QString> MissingFaceMessage(const QWidget& window) {
    const QString wanted = window.font().family();
    // QFontInfo tells the face that fontconfig matched, which is another where the wanted one is
    // missing.
    if (QFontInfo(window.font()).family().compare(wanted, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return QStringLiteral("farstride: the font %1 is not installed, so texts may not fit or show "
                          "as boxes; install the Debian package %2")
        .arg(wanted, QLatin1StringView(FacePackage));
}

} // namespace farstride::platform
