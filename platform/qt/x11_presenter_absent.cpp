// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The host built without its X11 path: no window gets a presenter, so the
// drawing area shows every tick through Qt's backing store on any platform.
// The members past For() are never reached; they keep the linker content.
#include "platform/qt/x11_presenter.h"

namespace platform::qt {

struct TX11Presenter::TConnection {};

std::unique_ptr<TX11Presenter> TX11Presenter::For(QWindow&) {
  return nullptr;
}

TX11Presenter::~TX11Presenter() = default;

std::uint32_t* TX11Presenter::BeginWrite(QSize) {
  return nullptr;
}

std::uint32_t* TX11Presenter::BeginWriteCanvas(QSize) {
  return nullptr;
}

std::int32_t TX11Presenter::Stride() const {
  return 0;
}

void TX11Presenter::Put(const std::vector<QRect>&) {}

void TX11Presenter::PutEnlarged(const std::vector<QRect>&, int, QPoint, const std::vector<QRect>&) {
}

bool TX11Presenter::EnlargesOnServer() const {
  return false;
}

}  // namespace platform::qt
