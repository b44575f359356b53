// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <exception>

#include "tests/e2e/x_server.h"

// The real windows on an X server of their own (a 3840 x 2160 Xvfb, no
// window manager), through Qt's X11 platform.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  try {
    const e2e::TXServer server({3840, 2160});
    qputenv("DISPLAY", server.DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "no X server: %s\n", error.what());
    return 1;
  }
}
