// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/form_window.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/display/design_density.h"
#include "platform/display/zoom.h"
#include "platform/qt/event_trace.h"
#include "platform/qt/memo_view.h"
#include "platform/qt/menu_keys.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/shortcut_keys.h"
#include "platform/qt/zoom_controller.h"

namespace platform::qt {

namespace {

// How long the first activation waits for a window manager's frame: a
// manager that announces itself but never frames the window, or refuses its
// size (a tiling one), gets the scene reset at whatever geometry the window
// has then. Managers that do frame windows do so right after the map; the
// limit only bounds the wait for those that never do.
constexpr int FrameWaitLimitMs = 2000;

}  // namespace

TFormWindow::TFormWindow(TForm& form)
    : form_(form),
      drawingArea_(new TDrawingArea(form, DispatchTo(), this)),
      designOuterSize_(form.Width, form.Height) {
  setWindowTitle(QString::fromStdString(form.Caption));
  ApplyProgramIdentity(*this, QString::fromStdString(form.Icon));
  setCentralWidget(drawingArea_);
  BuildMenuBar();
  shortcuts_ = new TShortcutKeys(*this);
  InstallMenuKeys(*this, *shortcuts_);
  designSize_ = designOuterSize_;
  zoom_ = new TZoomController(*this);
  const double scale = drawingArea_->WidgetScale();
  designOuterSize_ = QSize(static_cast<int>(std::ceil(form.Width * scale)),
                           static_cast<int>(std::ceil(form.Height * scale)));
  CreateControls(zoom_->ControlDpi());
  zoom_->ScaleWidgets();
  CreateTimers();
  // Left and Top place the frame; the size is the outer size until a window
  // manager's frame is known (FitOuterSize).
  move(form.Left, form.Top);
  resize(designOuterSize_);
  if (zoom_->StartQuarters() != MinZoomQuarters) zoom_->KeepInsideScreen();
}

void TFormWindow::Dispatch(const char* traceName, const std::function<void()>& handler,
                           TDrawingArea::TPaint paint) {
  handler();
  drawingArea_->ShowCanvasChanges(paint);
  if (traceName) TraceEvent(traceName);
}

TDispatch TFormWindow::DispatchTo() {
  return [this](const char* traceName, const std::function<void()>& handler) {
    Dispatch(traceName, handler);
  };
}

QWidget* TFormWindow::ControlWidget(const TControl& control) const {
  const auto found = controls_.find(&control);
  return found == controls_.end() ? nullptr : found->second;
}

QTimer* TFormWindow::Clock(const TTimer& timer) const {
  for (const auto& [model, clock] : timers_)
    if (model == &timer) return clock;
  return nullptr;
}

void TFormWindow::ShowAndActivate() {
  frame_ = ExpectedWindowFrame();
  show();
  raise();
  // Without a window manager Qt hands the input focus over itself once the
  // window is mapped.
  activateWindow();
  firstActivationWanted_ = true;
  if (frame_ == TWindowFrame::Unknown && windowHandle()) windowHandle()->installEventFilter(this);
  if (frame_ != TWindowFrame::None)
    QTimer::singleShot(FrameWaitLimitMs, this, [this] {
      frameWaitOver_ = true;
      ActivateOnceGeometrySettles();
    });
  ActivateOnceGeometrySettles();
}

// The scene reset places the grating from the client size, so it must see
// the size that the window keeps.
bool TFormWindow::GeometrySettled() const {
  if (frame_ == TWindowFrame::None || frameWaitOver_) return true;
  const bool fittedFrame = outerSizeFitted_ && frameGeometry().size() == designOuterSize_;
  if (frame_ == TWindowFrame::Coming) return fittedFrame;
  // Unknown: no frame by the first expose means that none comes.
  return outerSizeFitted_ ? fittedFrame : exposed_;
}

// The first expose of the window, where no one could say whether a frame
// comes: by then a reparenting window manager has put it around the window.
bool TFormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    exposed_ = true;
    FitOuterSize();
    ActivateOnceGeometrySettles();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFormWindow::ActivateOnceGeometrySettles() {
  if (firstActivationDone_ || !firstActivationWanted_ || !GeometrySettled()) return;
  firstActivationDone_ = true;
  Dispatch("activate", [this] { form_.Activated(); });
  for (const auto& action : std::exchange(afterFirstActivation_, {})) action();
}

void TFormWindow::AfterFirstActivation(std::function<void()> action) {
  if (firstActivationDone_)
    action();
  else
    afterFirstActivation_.push_back(std::move(action));
}

template <typename TContainer>
void TFormWindow::AddMenuItem(TContainer& container, TMenuItem& item) {
  const QString caption = QString::fromStdString(item.Caption);
  if (item.Items.empty()) {
    QAction* action = container.addAction(caption);
    action->setObjectName(QString::fromStdString(item.Name));
    connect(action, &QAction::triggered, this,
            [this, &item] { Dispatch("menu", [&item] { item.Click(); }); });
    return;
  }
  // An item with a drop-down fires its click every time the drop-down opens,
  // whether a sub-item is chosen afterwards or not.
  QMenu* menu = container.addMenu(caption);
  menu->setObjectName(QString::fromStdString(item.Name));
  connect(menu, &QMenu::aboutToShow, this,
          [this, &item] { Dispatch("menu", [&item] { item.Click(); }); });
  for (const auto& sub : item.Items) AddMenuItem(*menu, *sub);
}

void TFormWindow::BuildMenuBar() {
  if (!form_.Menu) return;
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);  // the bar belongs inside the window's outer size
  for (TMenuItem* item : form_.Menu->Items) AddMenuItem(*bar, *item);
}

// Child controls and their fonts were designed at 120 pixels per inch; they
// scale to the screen, the window keeps its outer size.
void TFormWindow::CreateControls(int logicalDpi) {
  for (TControl* control : form_.Controls()) {
    control->Left = ScaleForDensity(control->Left, logicalDpi);
    control->Top = ScaleForDensity(control->Top, logicalDpi);
    control->Width = ScaleForDensity(control->Width, logicalDpi);
    control->Height = ScaleForDensity(control->Height, logicalDpi);
    QWidget* widget = nullptr;
    if (auto* memo = dynamic_cast<TMemo*>(control)) {
      memo->Font.Height = ScaleForDensity(memo->Font.Height, logicalDpi);
      widget = new TMemoView(*memo, std::abs(memo->Font.Height), DispatchTo(), drawingArea_);
    } else if (auto* text = dynamic_cast<TStaticText*>(control)) {
      auto* label = new QLabel(QString::fromStdString(text->Caption), drawingArea_);
      label->setFont(FontFor(form_.Font, std::abs(ScaleForDensity(form_.Font.Height, logicalDpi))));
      label->setVisible(text->Visible);
      widget = label;
    } else {
      continue;
    }
    PlaceControl(*control, *widget);
    controls_[control] = widget;
  }
  form_.UpdateExcludedRects();
}

// The control keeps its bounds in canvas pixels; its widget covers them at
// any zoom (at a fractional one by up to a pixel more, hiding the smeared
// edge of the picture below).
void TFormWindow::PlaceControl(TControl& control, QWidget& widget) {
  widget.setGeometry(drawingArea_->ToLogical(control.BoundsRect()));
}

// A shown panel takes the keyboard, so that it is read and can be closed by
// key; hidden, it hands the keyboard back to the drawing.
void TFormWindow::SyncControlVisibility(const TControl& control) {
  QWidget* widget = ControlWidget(control);
  if (!widget) return;
  const bool hadFocus = widget->hasFocus();
  widget->setVisible(control.Visible);
  if (widget->focusPolicy() == Qt::NoFocus) return;
  if (control.Visible) {
    // After the menu that showed it has handed the focus back.
    QTimer::singleShot(0, widget, [widget] {
      if (!widget->isVisible() || !widget->isActiveWindow()) return;
      widget->setFocus(Qt::OtherFocusReason);
      if (widget->hasFocus()) TraceEvent("control-focus");
    });
  } else if (hadFocus) {
    drawingArea_->setFocus(Qt::OtherFocusReason);
  }
}

void TFormWindow::CreateTimers() {
  for (TTimer* timer : form_.Timers()) {
    auto* clock = new QTimer(this);
    clock->setTimerType(Qt::PreciseTimer);
    // A tick paints at once: the update request it would post costs the
    // event loop a second wake-up every tick.
    connect(clock, &QTimer::timeout, this, [this, timer] {
      Dispatch(
          "tick", [timer] { timer->Fire(); }, TDrawingArea::TPaint::Now);
    });
    timers_.emplace_back(timer, clock);
    SyncTimer(*timer);
  }
}

bool TFormWindow::SyncTimer(const TTimer& timer) {
  QTimer* clock = Clock(timer);
  if (clock == nullptr) return false;
  const int interval = timer.Interval;
  if (clock->interval() != interval) clock->setInterval(interval);
  if (!timer.Enabled || interval <= 0)
    clock->stop();
  else if (!clock->isActive())
    clock->start();  // a running clock keeps its phase: no fresh interval
  return true;
}

bool TFormWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      // The form fires OnActivate the first time only; until the geometry
      // has settled that first time is still to come.
      firstActivationWanted_ = true;
      if (firstActivationDone_)
        Dispatch(nullptr, [this] { form_.Activated(); });
      else
        ActivateOnceGeometrySettles();
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      FitOuterSize();
      TrackOuterGeometry();
      ActivateOnceGeometrySettles();
      break;
    default:
      break;
  }
  return handled;
}

// Once a window manager has put a frame around the window, the inside
// shrinks by that frame so that the outer size stays as designed.
void TFormWindow::FitOuterSize() {
  if (outerSizeFitted_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame == QSize(0, 0)) return;
  outerSizeFitted_ = true;
  resize(designOuterSize_ - frame);
}

// The outer size in canvas pixels: what the clearing rectangle reaches.
void TFormWindow::TrackOuterGeometry() {
  const QRect outer = frameGeometry();
  const double scale = drawingArea_->WidgetScale();
  form_.Left = outer.x();
  form_.Top = outer.y();
  form_.Width = static_cast<std::int32_t>(std::ceil(outer.width() / scale - 1e-9));
  form_.Height = static_cast<std::int32_t>(std::ceil(outer.height() / scale - 1e-9));
}

}  // namespace platform::qt
