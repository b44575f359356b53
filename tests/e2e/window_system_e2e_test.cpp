// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Both programs where the window system is not the quiet private X server of
// the other tests: a window manager that frames the window after it is
// shown, no display at all, a display that dies under the running program,
// and a main window destroyed by someone else.

#include <string>
#include <vector>

#include "tests/e2e/session_test_base.h"

// Named, not anonymous: the test files are compiled together in one unit.
namespace e2e::window_system_tests {

struct TProgram {
  const char* Path;
  const char* Title;  // the window's title
  const char* Name;   // the command that starts it
};

const TProgram Brisel{BQ_BRISEL_PATH, "Brisel", "brisel"};
const TProgram Quarnet{BQ_QUARNET_PATH, "Quarnet", "quarnet"};
constexpr int MenNeu = 0;  // "Neu starten" comes first in both menu bars

void PrintTo(const TProgram& program, std::ostream* out) {
  *out << program.Title;
}

struct TSetting {
  TProgram Program;
  bool WindowManager;
};

void PrintTo(const TSetting& setting, std::ostream* out) {
  *out << setting.Program.Title << (setting.WindowManager ? " under openbox" : "");
}

std::string NameOf(const ::testing::TestParamInfo<TSetting>& info) {
  return std::string(info.param.Program.Title) +
         (info.param.WindowManager ? "UnderOpenbox" : "WithoutWindowManager");
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

// The row with the most black pixels inside the clearing rectangle's
// outline: the grating's dash-dot axis.
int AxisRow(const TScreenImage& client) {
  const TBox inside = InsideOutline(client);
  int best = -1, most = 0;
  for (int y = inside.Y; y < inside.Bottom(); ++y) {
    const int black = client.Count({inside.X, y, inside.Width, 1}, Black);
    if (black > most) most = black, best = y;
  }
  return best;
}

class WindowSystem : public SessionTest, public ::testing::WithParamInterface<TSetting> {
 protected:
  WindowSystem() : SessionTest(GetParam().Program.Path, GetParam().Program.Title, Options()) {}

  static TSessionOptions Options() {
    TSessionOptions options;
    options.WindowManager = GetParam().WindowManager;
    return options;
  }

  TScreenImage FirstGrating() {
    const TPollResult grating = Session().WaitForClient([](const TScreenImage& c) {
      return c.Count({0, 0, c.Width(), c.Height()}, Black) > 0;
    });
    EXPECT_TRUE(grating.Met) << "no grating drawn";
    return grating.Last;
  }

  // From the running program, after what it wrote while starting: one line
  // on standard error, and exit code 1.
  void ExpectEndsWithOneLine(size_t outputBefore, const std::string& words) {
    const auto code = Session().Program().WaitForExit(milliseconds(10000));
    ASSERT_TRUE(code) << "the program goes on running";
    EXPECT_EQ(*code, 1);
    ASSERT_TRUE(Session().Log().WaitForEnd(milliseconds(5000)));
    const std::string output = Session().Log().Output().substr(outputBefore);
    EXPECT_EQ(LineCount(output), 1) << output;
    EXPECT_NE(output.find(words), std::string::npos) << output;
  }
};

// The first reset places the grating from the client size the window keeps:
// right after start it stands where "Neu starten" puts it, to the pixel.
TEST_P(WindowSystem, FirstGratingStandsWhereNeuStartenPutsIt) {
  if (GetParam().WindowManager) {
    EXPECT_LT(Session().WindowBox().Height, OuterHeight) << "openbox put no frame around it";
  }
  const TScreenImage first = FirstGrating();
  Session().ClickMenuItem(MenNeu);
  const TPollResult reset =
      Session().WaitForClient([&first](const TScreenImage& c) { return c == first; });
  EXPECT_TRUE(reset.Met) << "axis at y = " << AxisRow(first) << " after start, "
                         << AxisRow(reset.Last) << " after Neu starten";
}

TEST_P(WindowSystem, EndsWhenItsWindowIsDestroyed) {
  FirstGrating();
  const size_t outputBefore = Session().Log().Output().size();
  const TRunResult closed =
      RunCommand({"xdotool", "windowclose", std::to_string(Session().Window())},
                 {"DISPLAY=" + Session().Server().DisplayName()}, milliseconds(10000));
  ASSERT_EQ(closed.ExitCode, 0);
  ExpectEndsWithOneLine(outputBefore, "das Fenster wurde von außen zerstört");
}

TEST_P(WindowSystem, EndsWithOneLineWhenTheXServerDies) {
  FirstGrating();
  const size_t outputBefore = Session().Log().Output().size();
  Session().Server().Crash();
  ExpectEndsWithOneLine(outputBefore, "die Verbindung zur grafischen Sitzung ist abgebrochen");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowSystem,
                         ::testing::Values(TSetting{Brisel, false}, TSetting{Brisel, true},
                                           TSetting{Quarnet, false}, TSetting{Quarnet, true}),
                         NameOf);

class NoDisplay : public ::testing::TestWithParam<TProgram> {};

// Without a display to be had, one line says what is wrong and what to do,
// in German and English, and the exit code is 1, not Qt's abort.
TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithOne) {
  const std::vector<std::pair<std::string, TEnvironment>> cases{
      {"no display set", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}},
      {"an unreachable display", {"DISPLAY=127.0.0.1:4093", "QT_QPA_PLATFORM"}},
      {"a host that does not exist", {"DISPLAY=bq-no-such-host.invalid:0", "QT_QPA_PLATFORM"}},
      {"Wayland without a compositor",
       {"DISPLAY", "WAYLAND_DISPLAY=bq-no-compositor", "QT_QPA_PLATFORM=wayland"}},
  };
  const std::string web = std::string("scripts/run ") + GetParam().Name + " --web";
  for (const auto& [what, environment] : cases) {
    SCOPED_TRACE(what);
    const TRunResult run = RunCommand({GetParam().Path}, environment, milliseconds(20000), true);
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_EQ(LineCount(run.Output), 1) << run.Output;
    EXPECT_EQ(run.Output.rfind(std::string(GetParam().Title) + ": keine grafische Sitzung", 0), 0u)
        << run.Output;
    EXPECT_NE(run.Output.find("no graphical session"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(web), std::string::npos) << run.Output;
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, NoDisplay, ::testing::Values(Brisel, Quarnet),
                         [](const auto& info) { return std::string(info.param.Title); });

}  // namespace e2e::window_system_tests
