// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window set past the splash.
#include "start.h"

#include "platform/application.h"
#include "ui/window_set.h"

#include <QTest>

namespace farstride::test {

QList<platform::Form*> StartPastTheSplash(const ModalAnswerer::Handler& answer,
                                          std::optional<QPoint> at) {
    ui::CreateWindowSet();
    const ModalAnswerer splash(answer);
    platform::Form* main = platform::App().MainForm();
    // Placed before it shows, as the event loop centres it.
    if (at)
        main->move(*at);
    main->show();
    if (!QTest::qWaitFor([&] { return !splash.Shown().isEmpty(); }))
        return {};
    return splash.Shown();
}

} // namespace farstride::test
