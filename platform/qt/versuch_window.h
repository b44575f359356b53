// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QStringList>
#include <QWidget>
#include <map>
#include <string>

#include "platform/forms/panel.h"

class QFormLayout;

namespace platform::qt {

class TFormWindow;

// The form's tool panel in a tool window of its own beside the main window:
// one Qt widget per control of the panel's description, in its order, kept
// in step with the form whenever it reports a change. Input goes back to
// the form through the main window's dispatch, so what it draws is shown.
class TVersuchWindow : public QWidget {
 public:
  TVersuchWindow(TFormWindow& owner, TPanelExchange& exchange);

  // Shows the panel's current state: widgets for new controls, values and
  // texts for all.
  void Sync();
  void Toggle();
  QWidget* ControlWidget(const std::string& id) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* CreateWidget(const TPanelControl& control);
  void ShowValues(QWidget& widget, const TPanelControl& control);
  void Input(const std::string& id, double value);

  TFormWindow& owner_;
  TPanelExchange& exchange_;
  QFormLayout* layout_;
  std::map<std::string, QWidget*> widgets_;
  bool syncing_ = false;  // values set by Sync are not the user's input
};

// The tool window of a form that has a panel: F2 on the main window or on
// the tool window opens and closes it; it opens at the start when the
// arguments hold "--versuch", which is taken out of them.
void InstallVersuchPanel(TFormWindow& window, QStringList& arguments);
TVersuchWindow* VersuchWindowOf(const TFormWindow& window);

}  // namespace platform::qt
