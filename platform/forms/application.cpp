// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/forms/application.h"

#include <cctype>
#include <stdexcept>

namespace platform {

// Keeps the forms in the order they were created and passes them to the backend, which must be set
// before the first one. The oldest form is run as the main form, and the list owns them all until
// Terminate destroys them.
TApplication Application;

std::string ApplicationTitleFromPath(std::string_view executablePath) {
  const auto slash = executablePath.find_last_of('/');
  std::string_view name =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  // The cast is needed because tolower is undefined for negative char values.
  for (std::size_t i = 1; i < title.size(); ++i)
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  return title;
}

TBackend& TApplication::Backend() {
  if (!backend_) throw std::logic_error("the application has no backend to present its forms");
  return *backend_;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // Presented before it is stored, so a form whose Present throws is destroyed and never listed.
  Backend().Present(*form);
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  return Backend().Run(*forms_.front());
}

void TApplication::Terminate() {
  forms_.clear();
}

void ShowMessage(const std::string& text) {
  Application.Backend().ShowMessage(text, Application.Title);
}

}  // namespace platform
