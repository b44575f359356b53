// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/event_log.h"
#include "tests/e2e/process.h"
#include "tests/e2e/screen_image.h"
#include "tests/e2e/user_input.h"
#include "tests/e2e/x_server.h"

namespace e2e {

// The outer size of both windows; with no window manager there is no frame,
// so the X window itself has this size.
constexpr int OuterWidth = 827;
constexpr int OuterHeight = 595;

// Ticks that must follow the handling of the last input before a picture
// of the drawing area counts: a mouse release erases every mark and only
// the next tick draws them again, and a picture grabbed while the tick
// after the input is still being painted may show the last one before it.
// After the second tick the first one's painting has reached the screen.
constexpr int TicksAfterInput = 2;

struct TSessionOptions {
  bool WindowManager = false;  // openbox on the private X server
  TScreenSize Screen;
  // The desktop's scale as X announces it (Xft.dpi); 0: none announced,
  // which Qt takes as 96.
  int XftDpi = 0;
  // Command-line arguments after the program's path.
  std::vector<std::string> Arguments;
  // What runs the program, before its path: empty for the program itself,
  // or an emulator with its options (qemu-aarch64 for an arm64 build).
  std::vector<std::string> Launcher;
};

struct TPollResult {
  bool Met = false;
  TScreenImage Last;  // the drawing area as last seen
};

// One of the programs running on a private X server: its window found, the
// menu bar measured on screen, and the drawing area located below it.
class TProgramSession {
 public:
  // Throws std::runtime_error when the server, the program or its window
  // does not come up in time.
  TProgramSession(const std::string& path, const std::string& title, TSessionOptions options = {});
  ~TProgramSession();

  TXServer& Server() { return *server_; }
  TUserInput& User() { return *user_; }
  TChildProcess& Program() { return *program_; }
  // What the program has handled, and what else it wrote to standard error.
  const TEventLog& Log() const { return *log_; }
  TWindowId Window() const { return window_; }
  TBox WindowBox() const { return windowBox_; }
  // The drawing area and the menu bar above it, on the screen.
  TBox Client() const { return client_; }
  TBox MenuBar() const {
    return {windowBox_.X, windowBox_.Y, windowBox_.Width, client_.Y - windowBox_.Y};
  }

  TScreenImage GrabClient() const { return server_->Grab(client_); }
  TScreenImage GrabWindow() const { return server_->Grab(windowBox_); }
  // Waits until the program has handled its first activation and every
  // input sent through this session, and then drew TicksAfterInput ticks.
  // Throws std::runtime_error, with the events seen, when that takes too long.
  void AwaitTicksAfterInputs(milliseconds timeout = milliseconds(15000)) const;
  // After AwaitTicksAfterInputs, grabs the drawing area every 20 ms until
  // the condition holds or the timeout passes.
  TPollResult WaitForClient(const std::function<bool(const TScreenImage&)>& condition,
                            milliseconds timeout = milliseconds(5000)) const;

  // Mouse actions at client coordinates of the drawing area. An input that
  // the program will not see through (a click behind a modal box, or a
  // press that opens one and so never gets its release) is sent with
  // handled = false.
  void ClickClient(int x, int y, TButton button, bool handled = true);
  void DragClient(int fromX, int fromY, int toX, int toY);
  // A key that the program answers (the zoom keys, Ctrl+C, Ctrl+V), as
  // xdotool names it.
  void PressKey(const std::string& keys);
  // Waits until the window's size meets the condition (after a zoom key),
  // then measures its menu bar and drawing area again.
  void AwaitWindowSize(const std::function<bool(int width, int height)>& condition,
                       milliseconds timeout = milliseconds(10000));

  // The menu bar items from left to right, on the screen: runs of text
  // pixels in the menu bar, split where the gap is wider than a blank.
  std::vector<TBox> MenuItems() const;
  void ClickMenuItem(int index, bool handled = true);

 private:
  void AwaitOuterSizeFitted(milliseconds timeout) const;
  void MeasureMenuBar(milliseconds timeout);

  std::unique_ptr<TXServer> server_;
  std::unique_ptr<TUserInput> user_;
  std::unique_ptr<TChildProcess> windowManager_;
  std::unique_ptr<TEventLog> log_;
  std::unique_ptr<TChildProcess> program_;
  int inputsSent_ = 0;
  TWindowId window_ = 0;
  TBox windowBox_;
  TBox client_;
};

}  // namespace e2e
