// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT, as a session's end or Ctrl+C in a terminal send them, turned into the
// program's own termination, so that the windows close and the run ends with status 0.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace farstride::platform {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Calls `terminate` in the event loop for each signal received while the object lives. One
    // object at a time.
    explicit TerminationSignals(std::function<void()> terminate);
    ~TerminationSignals() override;

private:
    std::function<void()> m_terminate;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace farstride::platform
