// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QMainWindow>
#include <QSize>
#include <map>
#include <utility>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/drawing_area.h"
#include "platform/qt/window_manager.h"

class QTimer;

namespace platform::qt {

// The real window of one form: menu bar, drawing area, child controls and
// timers, all built from the form model once, when the form is presented.
class TShortcutKeys;
class TZoomController;

class TFormWindow : public QMainWindow {
 public:
  explicit TFormWindow(TForm& form);

  TForm& Form() const { return form_; }
  TDrawingArea* DrawingArea() const { return drawingArea_; }
  QWidget* ControlWidget(const TControl& control) const;
  QTimer* Clock(const TTimer& timer) const;
  TZoomController& Zoom() const { return *zoom_; }
  TShortcutKeys& Shortcuts() const { return *shortcuts_; }
  // The form's outer size as designed, at 1x.
  QSize DesignOuterSize() const { return designSize_; }

  // Shows the window at the form's place and asks the window system to
  // activate it. The showing counts as the form's first activation (on an
  // X server without a window manager none may ever be reported), but that
  // activation, and with it the scene reset, waits until the window has its
  // final geometry: a window manager's frame known and the outer size fitted
  // into it, or at once when no manager frames windows (at the first expose
  // where the host cannot ask the X server, TWindowFrame::Unknown).
  void ShowAndActivate();
  // Runs the action as an event of its own right after the form's first
  // activation, or at once when that has happened.
  void AfterFirstActivation(std::function<void()> action);

  // Runs one event of the form's, shows what its handlers drew and notes it
  // in the trace under traceName (none: not traced). Every event of the
  // window's widgets, menus and timers comes this way.
  void Dispatch(const char* traceName, const std::function<void()>& handler,
                TDrawingArea::TPaint paint = TDrawingArea::TPaint::Scheduled);

  // Changes that the form model reports through its host.
  void SyncControlVisibility(const TControl& control);
  // False when the timer is not one of this form's.
  bool SyncTimer(const TTimer& timer);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Dispatch, for the widgets that deliver events of their own.
  TDispatch DispatchTo();
  template <typename TContainer>
  void AddMenuItem(TContainer& container, TMenuItem& item);
  void BuildMenuBar();
  void CreateControls(int logicalDpi);
  void PlaceControl(TControl& control, QWidget& widget);
  void CreateTimers();
  void FitOuterSize();
  void TrackOuterGeometry();
  bool GeometrySettled() const;
  void ActivateOnceGeometrySettles();

  TForm& form_;
  TDrawingArea* drawingArea_;
  TZoomController* zoom_ = nullptr;
  TShortcutKeys* shortcuts_ = nullptr;
  std::map<const TControl*, QWidget*> controls_;
  std::vector<std::pair<const TTimer*, QTimer*>> timers_;
  QSize designSize_;       // at 1x
  QSize designOuterSize_;  // at the starting zoom
  bool outerSizeFitted_ = false;
  TWindowFrame frame_ = TWindowFrame::None;
  bool exposed_ = false;  // the window was exposed once (watched for TWindowFrame::Unknown)
  bool frameWaitOver_ = false;
  bool firstActivationWanted_ = false;
  bool firstActivationDone_ = false;
  std::vector<std::function<void()>> afterFirstActivation_;
};

}  // namespace platform::qt
