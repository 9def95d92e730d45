// SPDX-License-Identifier: GPL-3.0-or-later
// Looking for a windowing system the way Qt's X11 and Wayland platforms connect to one.
#include "desktop.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace farstride::platform {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

// xcb_connect also reads the X authority, so a server that would refuse us counts as absent.
bool XServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A relative display name is a socket in XDG_RUNTIME_DIR, as libwayland-client resolves it.
std::string WaylandSocketPath(std::string_view display) {
    if (display.starts_with('/')) {
        return std::string{display};
    }
    const std::string_view runtimeFolder = Variable("XDG_RUNTIME_DIR");
    return runtimeFolder.empty() ? std::string{}
                                 : std::string{runtimeFolder} + '/' + std::string{display};
}

// Wayland has no handshake: a compositor that accepts the socket connection is there.
bool WaylandCompositorAnswers(std::string_view display) {
    const std::string path = WaylandSocketPath(display);
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return false;
    }
    const bool accepted =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return accepted;
}

// Why no desktop was found, naming each display that was tried.
std::string Unanswered(std::string_view x11Display, std::string_view waylandDisplay) {
    if (x11Display.empty() && waylandDisplay.empty()) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    std::string tried;
    for (const auto& [name, value] :
         {std::pair{"DISPLAY", x11Display}, std::pair{"WAYLAND_DISPLAY", waylandDisplay}}) {
        if (value.empty()) {
            continue;
        }
        tried += tried.empty() ? "" : " or ";
        tried += name;
        tried += '=';
        tried += value;
    }
    return "none answers at " + tried;
}

// Whether one of Qt's platforms, as QT_QPA_PLATFORM names it (options after a colon), can start:
// X11's and Wayland's need their server; the others (offscreen, vnc, eglfs…) need none.
bool PlatformCanStart(std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    if (name == "xcb") {
        return !Variable("DISPLAY").empty() && XServerAnswers();
    }
    if (name.starts_with("wayland")) {
        const std::string_view display = Variable("WAYLAND_DISPLAY");
        // libwayland-client's own default when WAYLAND_DISPLAY is not set.
        return WaylandCompositorAnswers(display.empty() ? "wayland-0" : display);
    }
    return true;
}

// QT_QPA_PLATFORM lists the platforms Qt tries in turn, separated by semicolons.
bool AnyChosenPlatformCanStart(std::string_view platforms) {
    for (std::size_t start = 0; start <= platforms.size();) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        if (PlatformCanStart(platforms.substr(start, end - start))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<std::string> MissingDesktopMessage() {
    if (!Variable("WAYLAND_SOCKET").empty()) {
        return std::nullopt;
    }
    const std::string_view chosen = Variable("QT_QPA_PLATFORM");
    const std::string_view waylandDisplay = Variable("WAYLAND_DISPLAY");
    const std::string_view x11Display = Variable("DISPLAY");
    if (!chosen.empty()) {
        if (AnyChosenPlatformCanStart(chosen)) {
            return std::nullopt;
        }
        return "farstride: this program needs a graphical desktop, QT_QPA_PLATFORM=" +
               std::string{chosen} + " asks for one, and " + Unanswered(x11Display, waylandDisplay);
    }
    // The Wayland socket first: it costs one connect, and an X server may only be started on
    // demand by the compositor.
    if ((!waylandDisplay.empty() && WaylandCompositorAnswers(waylandDisplay)) ||
        (!x11Display.empty() && XServerAnswers())) {
        return std::nullopt;
    }
    return "farstride: this program needs a graphical desktop (X11 or Wayland), and " +
           Unanswered(x11Display, waylandDisplay);
}

} // namespace farstride::platform
