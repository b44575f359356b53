// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>

class QScreen;

namespace platform::qt {

class TFormWindow;

// The presentation zoom of one window: the starting zoom from the desktop's
// scale, Ctrl+Plus / Ctrl+Minus / Ctrl+0, and F11 for full screen at the
// largest zoom that fits. The canvas keeps its size in canvas pixels; the
// window, the picture, the panel and the toolkit's texts grow with the zoom.
class TZoomController : public QObject {
 public:
  explicit TZoomController(TFormWindow& window);

  // The desktop's scale in quarter steps (Qt's device pixel ratio times the
  // logical dpi over 96: Xft.dpi, QT_SCALE_FACTOR), and the zoom to start
  // with: that, capped so that the design's outer size fits the screen.
  int DesktopQuarters() const { return desktopQuarters_; }
  int StartQuarters() const { return startQuarters_; }
  // Pixels per inch at which the child controls' design values are laid
  // out on the canvas: the screen's, less the desktop's scale that the zoom
  // already shows.
  int ControlDpi() const;
  // Factor for the toolkit's own texts (menus, message box), which Qt sizes
  // for the desktop's scale already.
  double TextScale() const;

  void ZoomIn();
  void ZoomOut();
  void ResetZoom();
  void ToggleFullScreen();
  // A window grown past the screen's edge moves back inside it.
  void KeepInsideScreen();
  // Fonts and places of the menus and child controls for the current zoom.
  void ScaleWidgets();

 private:
  int Quarters() const;
  int LargestWindowedQuarters() const;
  void ZoomTo(int quarters);
  void InstallShortcuts();

  TFormWindow& window_;
  int desktopQuarters_;
  int startQuarters_;
  QFont menuFont_;
  bool fullScreen_ = false;
  int windowedQuarters_ = 4;
  QRect windowedGeometry_;
};

}  // namespace platform::qt
