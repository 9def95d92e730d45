// SPDX-License-Identifier: GPL-3.0-or-later
// A signal handler may call almost nothing: it writes a byte into a socket pair, and the event
// loop, which watches the other end, does the rest.
#include "termination_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace farstride::platform {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT};
// [0] written by the handler, [1] read by the event loop.
int g_pair[2] = {-1, -1};

void Handle(int) {
    const char byte = 1;
    // Nothing to do if the socket is full: a byte is waiting already.
    [[maybe_unused]] const auto written = ::write(g_pair[0], &byte, 1);
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> terminate)
    : m_terminate(std::move(terminate)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(g_pair[1], bytes, sizeof bytes) > 0) {
        }
        m_terminate();
    });
    SetHandler(Handle);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    SetHandler(SIG_DFL);
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

} // namespace farstride::platform
