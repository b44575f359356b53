// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/forms.h"

namespace platform {

// Presents forms: a real window system, or the headless stand-in of the tests.
class TBackend {
 public:
  virtual ~TBackend() = default;
  // Creates the form's window, still hidden; from here on its timers run.
  virtual void Present(TForm& form) = 0;
  // Shows and activates the main form, runs the message loop until it closes.
  virtual int Run(TForm& mainForm) = 0;
  // Modal box with one OK button and no icon; returns when it is closed.
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
};

// The file name without directory and without everything from its first dot
// on, each letter after the first in lower case: "/usr/bin/BRISEL.x" -> "Brisel".
std::string ApplicationTitleFromPath(std::string_view executablePath);

class TApplication {
 public:
  std::string Title;

  // The program chooses how its forms are presented before it creates them.
  void SetBackend(std::unique_ptr<TBackend> backend) { backend_ = std::move(backend); }
  bool HasBackend() const { return backend_ != nullptr; }
  TBackend& Backend();  // std::logic_error when none was set

  void Initialize() {}

  // Creates the form; `global` holds the new object before its constructor
  // runs, so the form's own construction may already reach it through there.
  template <typename TFormClass>
  void CreateForm(TFormClass*& global) {
    Backend();  // no backend: a fault before anything is built
    void* storage = ::operator new(sizeof(TFormClass));
    global = static_cast<TFormClass*>(storage);
    TFormClass* form = nullptr;
    try {
      form = ::new (storage) TFormClass();
    } catch (...) {  // no half-built form behind the global
      global = nullptr;
      ::operator delete(storage);
      throw;
    }
    Adopt(std::unique_ptr<TForm>(form));
  }

  int Run();
  void Terminate();  // frees the forms

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<TBackend> backend_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication Application;

// The framework's message box, titled with the application title.
void ShowMessage(const std::string& text);

}  // namespace platform
