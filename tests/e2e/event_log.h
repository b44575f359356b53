// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/process.h"

namespace e2e {

// Reads a program's standard error while it runs: the lines that its event
// trace (BQ_EVENT_TRACE=1) writes, "bq-event: tick" and the like, become
// events in the order the program handled them; every other line is passed
// on to this process's standard error and kept as the program's output.
class TEventLog {
 public:
  TEventLog();   // throws std::runtime_error when no pipe can be made
  ~TEventLog();  // waits until the writing end is closed everywhere
  TEventLog(const TEventLog&) = delete;
  TEventLog& operator=(const TEventLog&) = delete;

  // The writing end for the child; the parent's copy is closed by
  // ChildStarted().
  int WriteFd() const { return writeFd_; }
  void ChildStarted();

  std::vector<std::string> Events() const;
  std::string Output() const;
  // Waits until the condition holds for the events seen so far.
  bool WaitUntil(const std::function<bool(const std::vector<std::string>&)>& condition,
                 milliseconds timeout) const;
  // Waits until the program has closed its standard error (it has ended).
  bool WaitForEnd(milliseconds timeout) const;

 private:
  void ReadLines();

  int readFd_ = -1;
  int writeFd_ = -1;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::string> events_;
  std::string output_;
  bool ended_ = false;
  std::thread reader_;
};

}  // namespace e2e
