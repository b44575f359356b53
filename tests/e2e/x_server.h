// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/e2e/screen_image.h"

// Xlib's Display, kept out of the tests' namespace (Xlib defines macros such
// as None and Status that clash with ordinary code).
struct _XDisplay;

namespace e2e {

using TWindowId = unsigned long;

// The widths of a window manager's frame edges.
struct TFrame {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

struct TScreenSize {
  int Width = 1280;
  int Height = 1024;
};

// A private Xvfb (24-bit, no window manager) on a display number that the
// server picks itself, with one client connection for grabbing the screen
// and finding windows.
class TXServer {
 public:
  // Throws std::runtime_error when the server does not come up.
  explicit TXServer(TScreenSize size = {});
  ~TXServer();
  TXServer(const TXServer&) = delete;
  TXServer& operator=(const TXServer&) = delete;

  const std::string& DisplayName() const { return displayName_; }
  pid_t Pid() const { return xvfb_->Pid(); }
  TScreenSize Size() const { return size_; }
  TScreenImage Grab(const TBox& area) const;
  TScreenImage GrabScreen() const { return Grab({0, 0, size_.Width, size_.Height}); }

  // Merges X resources ("Xft.dpi: 144") into the server's resource
  // database, where toolkits read the desktop's settings when they start.
  // The server runs with -noreset, so they stay when clients come and go.
  void MergeResources(const std::string& lines) const;

  // The mapped top-level windows, bottom to top.
  std::vector<TWindowId> MappedWindows() const;
  // A mapped window whose title is exactly the given one (titles are
  // compared as they are, unlike xdotool's case-blind search): a top-level
  // one, or one that a window manager has put into its frame.
  std::optional<TWindowId> FindWindow(const std::string& title) const;
  std::optional<TWindowId> WaitForWindow(const std::string& title, milliseconds timeout) const;
  // The window's place on the screen and its size (without a window
  // manager's frame).
  std::optional<TBox> Geometry(TWindowId window) const;
  // The frame that a window manager put around the window (_NET_FRAME_EXTENTS).
  std::optional<TFrame> FrameExtents(TWindowId window) const;
  // The window that has the keyboard focus.
  std::optional<TWindowId> FocusedWindow() const;
  // The sizes (width, height) of the icon pictures that the window hands the
  // window manager in _NET_WM_ICON.
  std::vector<std::pair<int, int>> IconSizes(TWindowId window) const;

  // A window manager frames a window mapped now: a probe window is mapped
  // and, within the timeout, put into a frame. (A manager announces itself
  // on the root window before it takes on new windows.)
  bool WindowManagerFrames(milliseconds timeout) const;

  // Kills the server as a crash would, leaving its clients with a broken
  // connection; this process's own connection is closed first, and nothing
  // more can be asked of the server.
  void Crash();

 private:
  std::optional<TWindowId> FindTitled(TWindowId parent, const std::string& title, int depth) const;

  TScreenSize size_;
  std::unique_ptr<TChildProcess> xvfb_;
  std::string displayName_;
  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
