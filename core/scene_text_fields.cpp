// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/scene_text_fields.h"

#include <cstdint>
#include <optional>

namespace core::scenetext {
namespace {

using Error = TSceneTextError;

// Reads and writes the lettered fields of a version 2 scene text. ReadField takes the letter off a
// part, ReadValue stores the rest in the caller's experiment or record by way of the number
// readers, and the experiment is then checked against the program's limits. A number reader
// answers a bad spelling with an empty optional, which ends as BadField. WriteFields goes the
// other way and leaves out what equals the program's own values.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// [1-9][0-9]{0,8} or "0": at most nine digits, so no overflow; a value
// beyond every bound is still refused by the range check.
std::optional<std::int32_t> ReadCount(std::string_view text) {
  // The size test comes before front(), which needs a character. "0" passes, "07" does not, so a
  // number has one spelling.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0'))
    return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

TSceneTextResult FieldFailure(Error error, char field) {
  TSceneTextResult result;
  result.Error = error;
  result.Field = field;
  return result;
}

// "rows x columns" in a lattice, the element count in a column grating.
bool ReadCounts(std::string_view text, bool lattice, TExperiment& experiment) {
  if (!lattice) {
    const std::optional<std::int32_t> count = ReadCount(text);
    // Stored only when readable; ColCount keeps its value, as a column grating has no column
    // field.
    if (count) experiment.RowCount = *count;
    return count.has_value();
  }
  const std::size_t times = text.find_first_of("xX");
  if (times == std::string_view::npos) return false;
  const std::optional<std::int32_t> rows = ReadCount(text.substr(0, times));
  // Only the first x splits: "3x4" gives 3 and 4, while "3x4x5" leaves "4x5", which ReadCount
  // refuses.
  const std::optional<std::int32_t> columns = ReadCount(text.substr(times + 1));
  if (!rows || !columns) return false;
  experiment.RowCount = *rows;
  experiment.ColCount = *columns;
  return true;
}

// Whole pixels, or pixels and one decimal after a comma (not ",0").
std::optional<std::int32_t> ReadTenths(std::string_view text) {
  const std::size_t comma = text.find(',');
  // Without a comma the length is npos, and substr then takes the whole text.
  const std::optional<std::int32_t> whole = ReadCount(text.substr(0, comma));
  // Checked before the multiplication: ReadCount lets 999999999 through, and ten times that would
  // overflow 32 bits.
  if (!whole || *whole > 100000) return std::nullopt;
  if (comma == std::string_view::npos) return *whole * 10;
  const std::string_view decimal = text.substr(comma + 1);
  if (decimal.size() != 1 || !IsDigit(decimal[0]) || decimal[0] == '0') return std::nullopt;
  // "2,5" becomes 2 * 10 + 5 = 25 tenths.
  return *whole * 10 + (decimal[0] - '0');
}

// The value the field gives, written into the experiment or the view.
bool ReadValue(char field, std::string_view value, const TProgramDescription& program,
               TSceneRecord& record, TExperiment& experiment) {
  switch (field) {
    case 'N':
      return ReadCounts(value, program.IsLattice, experiment);
    case 'D': {
      const std::optional<std::int32_t> spacing = ReadCount(value);
      if (spacing) experiment.Spacing = *spacing;
      return spacing.has_value();
    }
    case 'L': {
      const std::optional<std::int32_t> tenths = ReadTenths(value);
      if (tenths) experiment.WavelengthTenths = *tenths;
      return tenths.has_value();
    }
    case 'I':
      record.IntensityShown = true;
      // A switch takes no value: "I" is read, "I1" is a bad field.
      return value.empty();
    default:  // 'S'
      record.ScreenShown = true;
      return value.empty();
  }
}

std::string Tenths(std::int32_t tenths) {
  std::string text = std::to_string(tenths / 10);
  // 25 gives "2,5" and 20 gives "2", since ReadTenths refuses ",0".
  if (tenths % 10 != 0) text += ',' + std::to_string(tenths % 10);
  return text;
}

}  // namespace

bool IsFieldPart(std::string_view part) {
  if (part.empty()) return false;
  const char letter = Upper(part.front());
  return letter == 'N' || letter == 'D' || letter == 'L' || letter == 'I' || letter == 'S';
}

// The part must be one IsFieldPart accepts: front() needs a character, and ReadValue takes any
// unlisted letter for S. The experiment carries over what earlier calls stored in it.
TSceneTextResult ReadField(std::string_view part, const TProgramDescription& program,
                           TSceneRecord& record, TExperiment& experiment) {
  const char field = Upper(part.front());
  if (!ReadValue(field, part.substr(1), program, record, experiment))
    return FieldFailure(Error::BadField, field);
  const TExperimentField outside = FirstFieldOutOfRange(program, experiment);
  if (outside != TExperimentField::None) {
    TSceneTextResult result = FieldFailure(Error::FieldOutOfRange, field);
    // N sets two values in a lattice, so the letter alone would not tell whether rows or columns
    // are out of bounds.
    result.OutOfRange = outside;
    return result;
  }
  return {};
}

std::string WriteFields(const TProgramDescription& program, const TSceneRecord& record) {
  std::string text;
  const TExperiment own = DefaultExperiment(program);
  // A record without an arrangement compares equal to the program's own, so no N, D or L is
  // written.
  const TExperiment experiment = record.Experiment.value_or(own);
  if (experiment.RowCount != own.RowCount || experiment.ColCount != own.ColCount) {
    text += ":N" + std::to_string(experiment.RowCount);
    // In a lattice both counts are written even if one differs, because ReadCounts needs the pair.
    if (program.IsLattice) text += 'x' + std::to_string(experiment.ColCount);
  }
  if (experiment.Spacing != own.Spacing) text += ":D" + std::to_string(experiment.Spacing);
  if (experiment.WavelengthTenths != own.WavelengthTenths)
    text += ":L" + Tenths(experiment.WavelengthTenths);
  if (record.IntensityShown) text += ":I";
  if (record.ScreenShown) text += ":S";
  return text;
}

}  // namespace core::scenetext
