// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <QWidget>

#include "platform/forms/panel.h"

namespace platform::qt {

// A plot control of the tool panel: the samples as a curve from left (the
// first) to right (the last), 0 at the bottom and 1 at the top, its marks as
// vertical lines with their labels. Screen readers get the caption as its
// name and the summary as its description.
class TVersuchPlot : public QWidget {
 public:
  explicit TVersuchPlot(QWidget* parent);
  void Show(const TPanelControl& plot);
  QSize sizeHint() const override { return {300, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPanelControl plot_;
};

}  // namespace platform::qt
