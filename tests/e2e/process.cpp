// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

// Starts child processes by fork and exec and turns their wait status into one number. Background
// children and commands run to their end both go through Spawn, which builds arguments and
// environment before it forks. For a background child the status is stored once it is reaped, and
// Running, WaitForExit and Stop rely on that stored value. RunCommand instead collects output from
// a pipe until it ends or the deadline passes, then reaps the child.
extern char** environ;

namespace e2e {

namespace {

// The strings and pointer arrays that execvpe needs, built before fork:
// between fork and exec only async-signal-safe calls are allowed.
struct TExecArgs {
  std::vector<std::string> Strings;
  std::vector<char*> Argv;
  std::vector<char*> Envp;
  std::vector<std::string> EnvStrings;

  // Each pointer array is filled only once its strings are complete, because a growing vector
  // would move them and leave the pointers dangling. A copy of this object would still point into
  // the original's strings.
  TExecArgs(const std::vector<std::string>& argv, const TEnvironment& environment) : Strings(argv) {
    for (std::string& s : Strings) Argv.push_back(s.data());
    Argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      bool overridden = false;
      for (const std::string& o : environment)
        overridden = overridden || o.substr(0, o.find('=')) == name;
      if (!overridden) EnvStrings.push_back(entry);
    }
    // With A=1 the inherited A is dropped above and A=1 added here; a bare A is only dropped.
    for (const std::string& o : environment)
      if (o.find('=') != std::string::npos) EnvStrings.push_back(o);
    for (std::string& s : EnvStrings) Envp.push_back(s.data());
    Envp.push_back(nullptr);
  }
};

// Exit code 3 gives 3; death by SIGKILL (9) gives 128 + 9 = 137.
int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// stdoutFd and stderrFd -1 leave those outputs as they are; inheritedFd
// stays open in the child under its own number.
pid_t Spawn(const std::vector<std::string>& argv, const TEnvironment& environment, int stdoutFd,
            int stderrFd, int inheritedFd) {
  TExecArgs args(argv, environment);
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come, so the child checks
    // for itself.
    if (getppid() != parent) _exit(127);
    dup2(devNull, STDIN_FILENO);
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    if (stderrFd >= 0) dup2(stderrFd, STDERR_FILENO);
    // Clearing the close-on-exec flag lets this descriptor survive the exec.
    if (inheritedFd >= 0) fcntl(inheritedFd, F_SETFD, 0);
    execvpe(args.Argv[0], args.Argv.data(), args.Envp.data());
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  close(devNull);
  return pid;
}

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv, const TEnvironment& environment,
                             int inheritedFd, int stderrFd)
    : pid_(Spawn(argv, environment, -1, stderrFd, inheritedFd)) {}

TChildProcess::~TChildProcess() {
  Stop();
}

bool TChildProcess::Running() {
  // A reaped pid may be reused by the system, so it is not waited for again.
  if (status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = DecodeStatus(status);
  return !status_;
}

std::optional<int> TChildProcess::WaitForExit(milliseconds timeout) {
  PollUntil([this] { return !Running(); }, timeout, milliseconds(10));
  return status_;
}

void TChildProcess::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  if (WaitForExit(milliseconds(1000))) return;
  kill(pid_, SIGKILL);
  int status = 0;
  if (waitpid(pid_, &status, 0) == pid_) status_ = DecodeStatus(status);
}

TRunResult RunCommand(const std::vector<std::string>& argv, const TEnvironment& environment,
                      milliseconds timeout, bool withStandardError) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = Spawn(argv, environment, fds[1], withStandardError ? fds[1] : -1, -1);
  // While the parent held this write end, read would never report the end of output.
  close(fds[1]);
  TRunResult result;
  const auto deadline = Clock::now() + timeout;
  bool timedOut = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to recompute the time left.
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // end of output: the command has finished or closed it
    result.Output.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  if (!timedOut)
    timedOut = !PollUntil([&] { return waitpid(pid, &status, WNOHANG) != 0; },
                          std::chrono::duration_cast<milliseconds>(deadline - Clock::now()),
                          milliseconds(2));
  if (timedOut) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  result.ExitCode = timedOut ? -1 : DecodeStatus(status);
  return result;
}

}  // namespace e2e
