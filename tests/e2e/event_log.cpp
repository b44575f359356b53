// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/event_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace e2e {

namespace {

constexpr const char* EventPrefix = "bq-event: ";

}  // namespace

TEventLog::TEventLog() {
  int fds[2];
  // With O_CLOEXEC no other program started meanwhile inherits the writing end by accident and so
  // keeps the reader from seeing the end.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  readFd_ = fds[0];
  writeFd_ = fds[1];
  reader_ = std::thread([this] { ReadLines(); });
}

TEventLog::~TEventLog() {
  // Without this the parent's own copy could still be open, read() would never report the end, and
  // join() would hang.
  ChildStarted();
  reader_.join();  // the child has been stopped: its end is closed
  close(readFd_);
}

void TEventLog::ChildStarted() {
  std::lock_guard lock(mutex_);
  if (writeFd_ >= 0) close(writeFd_);
  // Marks the copy as closed, so that the destructor's second call does not close a number that
  // may belong to another file by then.
  writeFd_ = -1;
}

void TEventLog::ReadLines() {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(readFd_, buffer, sizeof buffer);
    if (n <= 0) break;
    // A read may stop inside a line: "bq-event: ti" waits here until "ck" and the line break
    // complete it as one event.
    pending.append(buffer, static_cast<size_t>(n));
    std::lock_guard lock(mutex_);
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.rfind(EventPrefix, 0) == 0) {
        events_.push_back(line.substr(std::char_traits<char>::length(EventPrefix)));
      } else {
        output_ += line + "\n";
        std::fprintf(stderr, "%s\n", line.c_str());
      }
    }
    changed_.notify_all();
  }
  std::lock_guard lock(mutex_);
  // A last piece without a line break counts as output, even when it starts like an event.
  output_ += pending;
  ended_ = true;
  changed_.notify_all();
}

std::vector<std::string> TEventLog::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::string TEventLog::Output() const {
  std::lock_guard lock(mutex_);
  return output_;
}

bool TEventLog::WaitUntil(const std::function<bool(const std::vector<std::string>&)>& condition,
                          milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The condition runs with mutex_ held, so it must not call Events() or Output(), which lock it
  // again.
  return changed_.wait_for(lock, timeout, [&] { return condition(events_); });
}

bool TEventLog::WaitForEnd(milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return ended_; });
}

}  // namespace e2e
