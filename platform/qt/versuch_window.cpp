// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/versuch_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/display/input_shortcuts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/shortcut_keys.h"
#include "platform/qt/versuch_plot.h"

namespace platform::qt {

namespace {

// Mirrors a panel's description into Qt widgets and sends the user's input back. Sync walks the
// controls, creates a widget when an id first appears and then sets texts and values; the Qt
// signals this raises end in Input, which drops them while syncing_ is set. Real input goes
// through the owner's Dispatch to the exchange. InstallVersuchPanel builds the window only for a
// form that is also a TPanelExchange.
QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Can be called again on a filled table: smaller counts drop the surplus cells, and setItem
// deletes the item it replaces. With three columns, a row of five texts shows its first three, and
// a row of two is read only that far.
void ShowTable(QTableWidget& table, const TPanelControl& control) {
  table.setColumnCount(static_cast<int>(control.Columns.size()));
  QStringList heads;
  for (const std::string& head : control.Columns) heads << Text(head);
  table.setHorizontalHeaderLabels(heads);
  table.setRowCount(static_cast<int>(control.Rows.size()));
  for (int r = 0; r < table.rowCount(); ++r) {
    const auto& row = control.Rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table.columnCount() && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(Text(row[static_cast<std::size_t>(c)]));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table.setItem(r, c, item);
    }
  }
}

}  // namespace

TVersuchWindow::TVersuchWindow(TFormWindow& owner, TPanelExchange& exchange)
    : QWidget(&owner, Qt::Tool),
      owner_(owner),
      exchange_(exchange),
      layout_(new QFormLayout(this)) {
  // VersuchWindowOf finds the window by this name, so the two must change together.
  setObjectName("Versuch");
  layout_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  setAccessibleName(Text(exchange.Panel().Title));
  Sync();
  // Comes after Sync so that the hint includes the rows just made; 400 is a least width, and the
  // height is the hint's own.
  resize(sizeHint().expandedTo(QSize(400, 0)));
}

// Null for an id without a widget, which Sync takes as the sign to create one.
QWidget* TVersuchWindow::ControlWidget(const std::string& id) const {
  const auto found = widgets_.find(id);
  return found == widgets_.end() ? nullptr : found->second;
}

void TVersuchWindow::Sync() {
  // Set before any widget is touched: the setters in ShowValues emit the same signals as the
  // user's actions, and clearing a filled combo box alone would report index -1 as a choice.
  syncing_ = true;
  const TPanel& panel = exchange_.Panel();
  setWindowTitle(Text(panel.Title));
  for (const TPanelControl& control : panel.Controls) {
    QWidget* widget = ControlWidget(control.Id);
    if (widget == nullptr) widget = widgets_[control.Id] = CreateWidget(control);
    ShowValues(*widget, control);
  }
  syncing_ = false;
}

// Makes the bare widget for the control's kind, wires its signal to Input and appends its row;
// texts and values follow from ShowValues. Each input travels as one double: a toggle as 1 or 0, a
// button as a fixed 0, a number as its value, a choice as its index. Plots and tables send
// nothing.
QWidget* TVersuchWindow::CreateWidget(const TPanelControl& control) {
  // The lambdas keep copies of this string, so they do not depend on the control living as long as
  // the widget.
  const std::string id = control.Id;
  QWidget* widget = nullptr;
  switch (control.Kind) {
    case TPanelKind::Toggle: {
      auto* box = new QCheckBox(this);
      connect(box, &QCheckBox::toggled, this, [this, id](bool on) { Input(id, on ? 1 : 0); });
      widget = box;
      break;
    }
    case TPanelKind::Button: {
      auto* button = new QPushButton(this);
      connect(button, &QPushButton::clicked, this, [this, id] { Input(id, 0); });
      widget = button;
      break;
    }
    case TPanelKind::Number: {
      auto* spin = new QDoubleSpinBox(this);
      spin->setLocale(QLocale(QLocale::German));
      connect(spin, &QDoubleSpinBox::valueChanged, this, [this, id](double v) { Input(id, v); });
      widget = spin;
      break;
    }
    case TPanelKind::Choice: {
      auto* combo = new QComboBox(this);
      connect(combo, &QComboBox::currentIndexChanged, this, [this, id](int i) { Input(id, i); });
      widget = combo;
      break;
    }
    case TPanelKind::Plot:
      widget = new TVersuchPlot(this);
      break;
    case TPanelKind::Table: {
      auto* table = new QTableWidget(this);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      table->verticalHeader()->setVisible(false);
      table->setMinimumHeight(220);
      table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
      widget = table;
      break;
    }
  }
  widget->setObjectName(Text(id));
  // Check boxes and buttons show their caption themselves; the other kinds get a label, which
  // ShowValues finds again through labelForField.
  const bool labelled = control.Kind == TPanelKind::Number || control.Kind == TPanelKind::Choice ||
                        control.Kind == TPanelKind::Plot || control.Kind == TPanelKind::Table;
  if (labelled) {
    auto* label = new QLabel(this);
    label->setObjectName(Text(id + "-label"));
    label->setBuddy(widget);
    layout_->addRow(label, widget);
  } else {
    layout_->addRow(widget);
  }
  return widget;
}

void TVersuchWindow::ShowValues(QWidget& widget, const TPanelControl& control) {
  // A caption "Start" with the key S reads "Start (S)"; a key of 0 adds nothing.
  const QString key = control.Key ? QString(" (%1)").arg(QChar(control.Key)) : QString();
  const QString caption = Text(control.Caption);
  widget.setEnabled(control.Enabled);
  layout_->setRowVisible(&widget, control.Visible);
  widget.setAccessibleName(caption);
  if (auto* label = qobject_cast<QLabel*>(layout_->labelForField(&widget)))
    label->setText(caption + key);
  if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
    box->setText(caption + key);
    box->setChecked(control.Checked);
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    button->setText(caption + key);
  } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(&widget)) {
    // Decimals and range go before the value, because the spin box rounds and clamps with what is
    // set at that moment: under Qt's default maximum of 99.99, a value of 250 would become 99.99.
    spin->setDecimals(control.Decimals);
    spin->setRange(control.Min, control.Max);
    spin->setSingleStep(control.Step);
    spin->setValue(control.Value);
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    // Clearing drops the selection, so the index is set only after the choices are back.
    combo->clear();
    for (const std::string& choice : control.Choices) combo->addItem(Text(choice));
    combo->setCurrentIndex(static_cast<int>(control.Value));
  } else if (auto* plot = dynamic_cast<TVersuchPlot*>(&widget)) {
    plot->Show(control);
  } else if (auto* table = qobject_cast<QTableWidget*>(&widget)) {
    table->setAccessibleDescription(Text(control.Summary));
    ShowTable(*table, control);
  }
}

void TVersuchWindow::Input(const std::string& id, double value) {
  if (syncing_) return;
  // The action holds id by reference, and keyPressEvent reads used right after its own Dispatch;
  // both count on Dispatch running the action before it returns.
  owner_.Dispatch("versuch", [this, &id, value] { exchange_.PanelInput(id, value); });
}

void TVersuchWindow::Toggle() {
  setVisible(!isVisible());
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

// The keyboard lands on the first control, so that F2 and Tab reach them all.
void TVersuchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A reopened window that still remembers a focused child keeps it.
  if (focusWidget() == nullptr) focusNextChild();
  // Reported from the show and hide events rather than from Toggle, so that the show() at the
  // start and the hide() on a key reach the exchange too.
  owner_.Dispatch(nullptr, [this] { exchange_.SetPanelOpen(true); });
}

void TVersuchWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  owner_.Dispatch(nullptr, [this] { exchange_.SetPanelOpen(false); });
}

// The keys the panel's own (PanelKeyOf); the fields keep the letters they
// take, so a letter that arrives here is nobody's text.
void TVersuchWindow::keyPressEvent(QKeyEvent* event) {
  const TPanelKey action = PanelKeyOf(KeyNameOf(*event), ShiftStateOf(*event), false);
  if (action.Kind == TPanelKey::TKind::Close) {
    hide();
    owner_.activateWindow();
    return;
  }
  if (action.Kind == TPanelKey::TKind::Control) {
    bool used = false;
    owner_.Dispatch("versuch", [this, action, &used] { used = exchange_.PanelKey(action.Letter); });
    // A letter the exchange did not use goes on to QWidget's own handling.
    if (used) return;
  }
  QWidget::keyPressEvent(event);
}

void InstallVersuchPanel(TFormWindow& window, QStringList& arguments) {
  auto* exchange = dynamic_cast<TPanelExchange*>(&window.Form());
  if (!exchange) return;
  auto* panel = new TVersuchWindow(window, *exchange);
  window.Shortcuts().On(TShortcut::Panel, [panel] { panel->Toggle(); });
  // removeAll takes out every occurrence and returns their number, so an argument given twice
  // still opens the window once.
  if (arguments.removeAll("--versuch") > 0) window.AfterFirstActivation([panel] { panel->show(); });
}

// Null when the window has no panel: findChild then finds nothing, and the cast of a null pointer
// stays null.
TVersuchWindow* VersuchWindowOf(const TFormWindow& window) {
  // By name: without a meta-object of its own, findChild's cast would take any widget.
  return dynamic_cast<TVersuchWindow*>(
      window.findChild<QWidget*>("Versuch", Qt::FindDirectChildrenOnly));
}

}  // namespace platform::qt
