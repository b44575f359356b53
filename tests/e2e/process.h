// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/poll.h"

namespace e2e {

// NAME=value entries laid over this process's environment for a child; a
// NAME alone removes that variable.
using TEnvironment = std::vector<std::string>;

// A program started in the background. The child is killed if this process
// dies (PR_SET_PDEATHSIG), and stopped by the destructor at the latest, so a
// failing or aborted test leaves nothing running.
class TChildProcess {
 public:
  // inheritedFd stays open in the child; stderrFd, if given, becomes its
  // standard error.
  TChildProcess(const std::vector<std::string>& argv, const TEnvironment& environment,
                int inheritedFd = -1, int stderrFd = -1);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // The exit status (or 128 + signal), or nothing if the child still runs
  // after the timeout.
  std::optional<int> WaitForExit(milliseconds timeout);
  // SIGTERM, then SIGKILL if it has not ended within a second.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

struct TRunResult {
  int ExitCode = -1;  // -1 when the command timed out and was killed
  std::string Output;
};

// Runs a command to its end and returns its standard output (and its
// standard error with it, when asked). A command that outlives the timeout
// is killed.
TRunResult RunCommand(const std::vector<std::string>& argv, const TEnvironment& environment,
                      milliseconds timeout, bool withStandardError = false);

}  // namespace e2e
