// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The programs as the Debian package installs them: each starts on a private
// X server, shows its window at its place with its menu bar, draws its
// grating and gives the window manager its icon at every size. The folder
// that the environment variable BQ_PACKAGE_ROOT names holds the unpacked
// package (usr/bin/brisel, usr/bin/quarnet); scripts/test-package runs this.
// BQ_PACKAGE_LAUNCHER, when set, holds the words that run a binary of
// another architecture (qemu-aarch64 and its options), blank-separated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program_session.h"
#include "tests/e2e/scene_checks.h"

namespace e2e {
namespace {

struct TPackagedProgram {
  const char* File;
  const char* Title;
  TBox Window;
  std::size_t MenuItems;
  int CentreDivisor;  // the grating's centre row: ClientHeight div this
  TSpot TopLeftDot;   // the black grating dots' top left, from the centre
};

class PackagedProgram : public testing::TestWithParam<TPackagedProgram> {};

TSessionOptions LauncherFromEnvironment() {
  TSessionOptions options;
  if (const char* words = std::getenv("BQ_PACKAGE_LAUNCHER")) {
    std::istringstream in(words);
    for (std::string word; in >> word;) options.Launcher.push_back(word);
  }
  return options;
}

TEST_P(PackagedProgram, ShowsItsWindowGratingAndIcon) {
  const TPackagedProgram& program = GetParam();
  const char* root = std::getenv("BQ_PACKAGE_ROOT");
  ASSERT_NE(root, nullptr) << "BQ_PACKAGE_ROOT must name the unpacked package";
  TProgramSession session(std::string(root) + "/usr/bin/" + program.File, program.Title,
                          LauncherFromEnvironment());

  EXPECT_EQ(session.WindowBox(), program.Window);
  EXPECT_EQ(session.MenuItems().size(), program.MenuItems);
  const TBox client = session.Client();
  const TSpot centre{client.Width - client.Width / 20, client.Height / program.CentreDivisor};
  const TPollResult drawn =
      session.WaitForClient([centre](const TScreenImage& c) { return ShowsAxis(c, centre); });
  ASSERT_TRUE(drawn.Met) << "no grating axis at y = " << centre.Y;
  const auto dots = GratingAboveAxis(drawn.Last, centre);
  ASSERT_TRUE(dots) << "no grating dots above the axis";
  EXPECT_EQ(dots->X, centre.X + program.TopLeftDot.X);
  EXPECT_EQ(dots->Y, centre.Y + program.TopLeftDot.Y);

  const auto sizes = session.Server().IconSizes(session.Window());
  for (const int side : {16, 32, 48, 256}) {
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{side, side}), sizes.end())
        << "no " << side << " x " << side << " icon among " << sizes.size();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Both, PackagedProgram,
    testing::Values(
        TPackagedProgram{"brisel", "Brisel", {224, 196, OuterWidth, OuterHeight}, 4, 3, {-3, -38}},
        TPackagedProgram{
            "quarnet", "Quarnet", {269, 205, OuterWidth, OuterHeight}, 2, 2, {-59, -59}}),
    [](const auto& info) { return std::string(info.param.Title); });

}  // namespace
}  // namespace e2e
