// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and reports how long it took until its
// first top-level window was mapped, and its resident memory one second
// later. Prints "<milliseconds> <resident KiB>" and ends the program.
//
// usage: startup_probe PROGRAM [ARGS...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

// Passed to posix_spawnp so the started program inherits this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Deleter that lets the unique_ptr close the X connection on every return after it opens.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The _NET_WM_PID of a window, or 0 when it has none.
long windowPid(Display* display, Window window) {
  // With only_if_exists set, an atom no client has interned comes back as None, and then no window
  // can carry the property.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL,
                         &type, &format, &items, &after, &data) == Success &&
      data != nullptr && items == 1 && format == 32) {
    // Xlib hands format-32 properties back as an array of long, even where long is 64 bits, so the
    // cast reads the one requested item.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // "VmRSS:   12345 kB": stol skips the blanks after the prefix and stops at " kB", giving
    // 12345; -1 if the process or the line is gone.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display.get());
  // Selecting on the root before the spawn, and syncing so the server has the selection, means
  // even a very early map of a top-level window is reported.
  XSelectInput(display.get(), root, SubstructureNotifyMask);
  XSync(display.get(), False);

  pid_t pid = 0;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The program's output is discarded so stdout carries only the probe's result line.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY,
                                   0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY,
                                   0);
  // The time is taken before the spawn, so it includes process creation.
  const auto start = Clock::now();
  if (posix_spawnp(&pid, argv[1], &files, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[1]);
    return 2;
  }
  posix_spawn_file_actions_destroy(&files);

  const int fd = ConnectionNumber(display.get());
  const auto deadline = start + std::chrono::seconds(20);
  double shownMs = -1;
  while (shownMs < 0 && Clock::now() < deadline) {
    while (XPending(display.get()) > 0) {
      XEvent event;
      XNextEvent(display.get(), &event);
      // xmap.event is the window the notice went to; only children of the root, the top-level
      // windows, count.
      if (event.type != MapNotify || event.xmap.event != root) continue;
      const long owner = windowPid(display.get(), event.xmap.window);
      // A window without _NET_WM_PID (0) is accepted; one naming another process is not.
      if (owner != 0 && owner != pid) continue;
      shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start)
                    .count();
      break;
    }
    // The break above only left the XPending loop.
    if (shownMs >= 0) break;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    // Waits up to 1 ms for X traffic, so a map is seen within about a millisecond without busy
    // polling.
    timeval wait{0, 1000};
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }

  long rss = -1;
  if (shownMs >= 0) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    rss = residentKiB(pid);
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // Exit code 1 means no window within 20 s; 2 means a usage or start-up failure.
  if (shownMs < 0) {
    std::fprintf(stderr, "%s showed no window\n", argv[1]);
    return 1;
  }
  std::printf("%.1f %ld\n", shownMs, rss);
  return 0;
}
