// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <functional>
#include <utility>

namespace platform {

// A value whose assignment the presenting host may observe, so that the
// framework-style `Timer.Enabled = true` reaches the real widget.
template <typename T>
class TProperty {
 public:
  TProperty() = default;
  explicit TProperty(T value) : value_(std::move(value)) {}

  TProperty& operator=(T value) {
    value_ = std::move(value);
    if (onChange_) onChange_();
    return *this;
  }
  operator const T&() const { return value_; }
  const T& Get() const { return value_; }

  // Called after every assignment (also of an unchanged value).
  void Observe(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  T value_{};
  std::function<void()> onChange_;
};

}  // namespace platform
