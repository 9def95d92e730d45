// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the regional number format.
#include "regional_format.h"

#include "platform/application.h"

namespace farstride::ui {
namespace {

void ApplyRegionalNumberFormat() {
    SetCurrentNumberFormat(NumberFormatOf(QLocale::system()));
}

} // namespace

UserNumberFormat NumberFormatOf(const QLocale& locale) {
    return UserNumberFormat::FromSymbols(locale.decimalPoint().toStdString(),
                                         locale.groupSeparator().toStdString());
}

void FollowRegionalNumberFormat(platform::Application& application) {
    ApplyRegionalNumberFormat();
    QObject::connect(&application, &platform::Application::LocaleChange, &application,
                     &ApplyRegionalNumberFormat);
}

} // namespace farstride::ui
