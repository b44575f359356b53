// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "programs/window_layout.h"

namespace programs {

// Appends a blank line, the two-line prompt, another blank line, the date and the credit to the
// description; the views still point at the caller's text.
std::vector<std::string_view> InformationLines(std::vector<std::string_view> description,
                                               std::string_view date, std::string_view credit) {
  std::vector<std::string_view> lines = std::move(description);
  lines.insert(lines.end(), {"", "Weiter im Programm?  Hier", "klicken!", "", date, credit});
  return lines;
}

}  // namespace programs
