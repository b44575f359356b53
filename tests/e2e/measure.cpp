// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Measures both programs as a user runs them on an X server: the time from
// starting the process to the first tick on the screen, the CPU time used
// over 30 s of animation with ten targets, and the resident memory. With
// --zoom: the CPU time of the program and of the X server with ten targets
// at zoom 1, 1.5 and 3 (Ctrl+Plus) on a 3840 x 2160 screen, and the
// program's context switches a tick. With --map: the CPU time with ten
// targets without and with the intensity map shown (key I), hidden and
// shown in turns over five rounds of the given seconds each, and the times
// from the key to the map's coarse and full picture as the program's event
// trace reports them.
//
//   e2e_measure [runs-for-start-up] [seconds-of-animation]
//   e2e_measure --zoom [seconds-of-animation]
//   e2e_measure --map [seconds-of-animation]

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/program_session.h"

namespace e2e {
namespace {

struct TProgram {
  std::string Path;
  std::string Title;
  int TargetClicks;  // right clicks that, with the source, make ten targets
};

// Black pixels in the right half of the window, below the menu bar and the
// top edge of the drawing area: only the grating and its axis are black there.
bool ShowsGrating(const TScreenImage& window) {
  const TBox area{window.Width() / 2, 60, window.Width() / 2 - 10, window.Height() - 70};
  return window.Count(area, Black) > 0;
}

struct TStartUp {
  double WindowMs = -1;  // the window is mapped
  double TickMs = -1;    // the first tick's grating is on the screen
};

// Milliseconds from the fork to the window and to the first screen that
// shows the grating.
TStartUp MeasureStartUp(const TProgram& program) {
  TXServer server;
  const auto start = Clock::now();
  TChildProcess child({program.Path}, {"DISPLAY=" + server.DisplayName(), "QT_QPA_PLATFORM=xcb"});
  const auto since = [start] {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  TStartUp result;
  std::optional<TBox> place;
  while (Clock::now() - start < std::chrono::seconds(20)) {
    if (!place) {
      if (const auto window = server.FindWindow(program.Title)) {
        result.WindowMs = since();
        place = server.Geometry(*window);
      }
    } else if (ShowsGrating(server.Grab(*place))) {
      result.TickMs = since();
      break;
    }
    std::this_thread::sleep_for(milliseconds(2));
  }
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// utime + stime in clock ticks, fields 14 and 15 of /proc/PID/stat.
long CpuTicks(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream rest(text.substr(text.rfind(')') + 2));  // after the command's name
  std::string field;
  long utime = 0, stime = 0;
  for (int index = 3; rest >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// Seconds on a CPU of all the process's threads so far, from the
// scheduler's nanosecond sums (the first field of each thread's schedstat):
// /proc/PID/stat counts whole clock ticks of 10 ms, too coarse for a program
// that needs about 1 ms in 100. Those are the fallback where there is no
// schedstat.
double CpuSeconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long nanoseconds = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream file(task.path() / "schedstat");
    long long onCpu = 0;
    if (!(file >> onCpu))
      return static_cast<double>(CpuTicks(pid)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    nanoseconds += onCpu;
  }
  return static_cast<double>(nanoseconds) * 1e-9;
}

// Context switches of all the process's threads so far: each is a thread put
// to sleep or woken. Unlike the CPU time, their count does not depend on how
// fast or how busy the machine is.
long ContextSwitches(pid_t pid) {
  long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream file(task.path() / "status");
    for (std::string line; std::getline(file, line);)
      if (line.find("ctxt_switches:") != std::string::npos)
        total += std::stol(line.substr(line.find(':') + 1));
  }
  return total;
}

std::string StatusLine(pid_t pid, const std::string& key) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(file, line);)
    if (line.rfind(key + ":", 0) == 0) return line;
  return key + ": ?";
}

void SetTenTargets(TProgramSession& session, const TProgram& program) {
  session.ClickClient(60, 300, TButton::Left);
  for (int i = 0; i < program.TargetClicks; ++i)
    session.ClickClient(200 + 120 * (i % 5), 150 + 250 * (i / 5), TButton::Right);
}

struct TCpuShare {
  double Wall = 0;     // seconds
  double Program = 0;  // per cent of one core
  double Server = 0;
  double SwitchesPerTick = 0;  // the program's, at 10 ticks a second
};

// CPU of the program and of its X server over the given time, after a
// second for the last input to settle.
TCpuShare MeasureCpu(TProgramSession& session, int seconds) {
  session.AwaitTicksAfterInputs();
  std::this_thread::sleep_for(milliseconds(1000));
  const pid_t pid = session.Program().Pid(), server = session.Server().Pid();
  const double before = CpuSeconds(pid), serverBefore = CpuSeconds(server);
  const long switchesBefore = ContextSwitches(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double used = CpuSeconds(pid) - before, serverUsed = CpuSeconds(server) - serverBefore;
  const long switches = ContextSwitches(pid) - switchesBefore;
  TCpuShare share;
  share.Wall = std::chrono::duration<double>(Clock::now() - start).count();
  share.Program = 100.0 * used / share.Wall;
  share.Server = 100.0 * serverUsed / share.Wall;
  share.SwitchesPerTick = static_cast<double>(switches) / (10.0 * share.Wall);
  return share;
}

void MeasureAnimation(const TProgram& program, int seconds) {
  TProgramSession session(program.Path, program.Title);
  SetTenTargets(session, program);
  const TCpuShare share = MeasureCpu(session, seconds);
  const pid_t pid = session.Program().Pid();
  session.GrabWindow().SavePng("/tmp/" + program.Title + "-ten-targets.png");
  std::printf("  CPU over %.1f s with ten targets: %.1f %% of one core\n", share.Wall,
              share.Program);
  std::printf("  the X server meanwhile: %.1f %%\n", share.Server);
  std::printf("  %s, %s\n", StatusLine(pid, "VmRSS").c_str(), StatusLine(pid, "VmHWM").c_str());
}

// The scene is set at 1x, then Ctrl+Plus steps a quarter at a time.
void MeasureZoomed(const TProgram& program, int quarters, int seconds) {
  TSessionOptions options;
  options.Screen = {3840, 2160};
  TProgramSession session(program.Path, program.Title, options);
  SetTenTargets(session, program);
  const int canvasWidth = session.Client().Width;
  for (int step = 4; step < quarters; ++step) session.PressKey("ctrl+plus");
  session.AwaitWindowSize(
      [&](int width, int) { return width == (canvasWidth * quarters + 3) / 4; });
  const TCpuShare share = MeasureCpu(session, seconds);
  session.GrabWindow().SavePng("/tmp/" + program.Title + "-zoom-" + std::to_string(quarters) +
                               ".png");
  std::printf(
      "  zoom %.2f, window %s: program %.2f %%, X server %.2f %%, together %.2f %% (%.1f s); "
      "%.1f context switches a tick\n",
      quarters / 4.0, ToString(session.WindowBox()).c_str(), share.Program, share.Server,
      share.Program + share.Server, share.Wall, share.SwitchesPerTick);
}

// The figure after "map-level-<level> " in the trace, "?" until there is one.
std::string MapTime(const std::vector<std::string>& events, int level) {
  const std::string prefix = "map-level-" + std::to_string(level) + " ";
  std::string time = "?";
  for (const std::string& event : events)
    if (event.rfind(prefix, 0) == 0) time = event.substr(prefix.size());
  return time;
}

// The map is computed once; then it is hidden and shown in turns, so that
// a drift of the machine's speed falls on both figures alike. The medians
// of the rounds, and each round's figures.
void MeasureMap(const TProgram& program, int seconds) {
  constexpr int Rounds = 5;
  TProgramSession session(program.Path, program.Title);
  SetTenTargets(session, program);
  const std::size_t before = session.Log().Events().size();
  session.PressKey("i");
  session.Log().WaitUntil(
      [&](const std::vector<std::string>& events) {
        return MapTime({events.begin() + std::min(before, events.size()), events.end()}, 2) != "?";
      },
      milliseconds(60000));
  const std::vector<std::string> events = session.Log().Events();
  const std::vector<std::string> since(events.begin() + std::min(before, events.size()),
                                       events.end());
  std::vector<double> without, with, serverWithout, serverWith;
  std::string rounds;
  for (int round = 0; round < Rounds; ++round) {
    session.PressKey("i");
    const TCpuShare off = MeasureCpu(session, seconds);
    session.PressKey("i");
    const TCpuShare on = MeasureCpu(session, seconds);
    without.push_back(off.Program);
    with.push_back(on.Program);
    serverWithout.push_back(off.Server);
    serverWith.push_back(on.Server);
    char figures[48];
    std::snprintf(figures, sizeof figures, " %.2f/%.2f", off.Program, on.Program);
    rounds += figures;
  }
  session.GrabWindow().SavePng("/tmp/" + program.Title + "-map.png");
  std::printf(
      "%s, ten targets, %d rounds of %d s: program %.2f %% without the map, %.2f %% with it "
      "(medians; rounds without/with:%s); X server %.2f %% and %.2f %%; map: coarse after %s ms, "
      "full after %s ms\n",
      program.Title.c_str(), Rounds, seconds, Median(without), Median(with), rounds.c_str(),
      Median(serverWithout), Median(serverWith), MapTime(since, 1).c_str(),
      MapTime(since, 2).c_str());
}

void Measure(const TProgram& program, int runs, int seconds) {
  std::printf("%s (%s)\n", program.Title.c_str(), program.Path.c_str());
  std::vector<double> windows, ticks;
  for (int i = 0; i < runs; ++i) {
    const TStartUp startUp = MeasureStartUp(program);
    windows.push_back(startUp.WindowMs);
    ticks.push_back(startUp.TickMs);
  }
  std::printf("  start to window shown, %d runs: median %.0f ms\n", runs, Median(windows));
  std::printf("  start to first drawn tick, %d runs: median %.0f ms, min %.0f ms, max %.0f ms\n",
              runs, Median(ticks), *std::min_element(ticks.begin(), ticks.end()),
              *std::max_element(ticks.begin(), ticks.end()));
  MeasureAnimation(program, seconds);
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
  // Brisel: ten right clicks. Quarnet: the source brings the mirror target,
  // nine right clicks add the rest.
  const e2e::TProgram brisel{BQ_BRISEL_PATH, "Brisel", 10};
  const e2e::TProgram quarnet{BQ_QUARNET_PATH, "Quarnet", 9};
  if (argc > 1 && std::string(argv[1]) == "--zoom") {
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    for (const e2e::TProgram& program : {brisel, quarnet}) {
      std::printf("%s, ten targets, 3840 x 2160 screen\n", program.Title.c_str());
      for (int quarters : {4, 6, 12}) e2e::MeasureZoomed(program, quarters, seconds);
    }
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "--map") {
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    for (const e2e::TProgram& program : {brisel, quarnet}) e2e::MeasureMap(program, seconds);
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
  e2e::Measure(brisel, runs, seconds);
  e2e::Measure(quarnet, runs, seconds);
  return 0;
}
