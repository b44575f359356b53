// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/scene_text.h"

#include <array>
#include <limits>

#include "core/scene_text_fields.h"

namespace core {
namespace {

using Error = TSceneTextError;

// Turns a scene into one line of text and reads such a line back. Reading goes through
// SceneOfInput, which trims the input, cuts off an address and decodes escapes, then Split at the
// colons, ReadHeader for program name and version, and ReadParts for points and fields. The first
// failure ends the reading and comes back as the result. The reader sees only the text and a
// program description, so applying the record to a scene is up to the caller.
constexpr std::array<const TProgramDescription*, 2> KnownPrograms{&BriselProgram, &QuarnetProgram};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Control characters and anything beyond ASCII end the reading.
Error CheckCharacters(std::string_view text) {
  // The cast comes before the comparisons because char may be signed: byte 0xE9 would then be -23
  // and count as a control character instead of a non-ASCII one.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return Error::ControlCharacter;
    if (byte >= 0x80) return Error::BadCharacter;
  }
  return Error::None;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char lower = Lower(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Mail programs and chat clients sometimes escape ':' and ',' as %3A, %2C.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: in "1%2" the '%' is at index 1 and 1 + 2 reaches the size 3, so
    // the escape is cut short.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // %3A gives 3 * 16 + 10 = 58, the colon. Decoding is a single pass: %253A becomes "%3A", whose
    // '%' SceneOfInput then rejects.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

bool IsSceneCharacter(char c) {
  return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'z') || c == ':' || c == ',' || c == '-';
}

// Empty parts are kept, so "a::b" gives three parts and an empty text gives one. ReadHeader relies
// on this when it reads parts[0] without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// -?(0|[1-9][0-9]*), "-0" excluded: each number has one spelling.
enum class TNumber : std::uint8_t { Ok, Malformed, OutOfRange };

// Writes value only when it returns Ok.
TNumber ReadNumber(std::string_view text, std::int32_t& value) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || (text.size() > 1 && text.front() == '0') || (negative && text == "0"))
    return TNumber::Malformed;
  for (const char c : text)
    if (!IsDigit(c)) return TNumber::Malformed;
  // Leading zeros are already excluded, so more than ten digits are out of range for certain. The
  // limit also keeps the magnitude below 10^10, far from overflowing 64 bits.
  if (text.size() > 10) return TNumber::OutOfRange;
  std::int64_t magnitude = 0;
  for (const char c : text) magnitude = magnitude * 10 + (c - '0');
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  // Compared after the sign is applied, so that -2147483648 passes and 2147483648 does not.
  if (signedValue < std::numeric_limits<std::int32_t>::min() ||
      signedValue > std::numeric_limits<std::int32_t>::max())
    return TNumber::OutOfRange;
  value = static_cast<std::int32_t>(signedValue);
  return TNumber::Ok;
}

// "x,y" after the point's letter.
Error ReadPoint(std::string_view text, TPoint& point) {
  // Splits at the first comma; a second one, as in "1,2,3", lands in the text for Y and makes it
  // malformed.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return Error::BadPoint;
  // Both numbers are read before either is judged, so a malformed one outranks one out of range:
  // "99999999999,x" is a BadPoint.
  const TNumber x = ReadNumber(text.substr(0, comma), point.X);
  const TNumber y = ReadNumber(text.substr(comma + 1), point.Y);
  if (x == TNumber::Malformed || y == TNumber::Malformed) return Error::BadPoint;
  if (x == TNumber::OutOfRange || y == TNumber::OutOfRange) return Error::NumberOutOfRange;
  return Error::None;
}

// Point 0 means that the error belongs to no particular point.
TSceneTextResult Failure(Error error, std::int32_t point = 0) {
  TSceneTextResult result;
  result.Error = error;
  result.Point = point;
  return result;
}

// "v" and the number of the format, 1 to 9 digits without a leading zero.
std::optional<std::int32_t> ReadVersion(std::string_view text) {
  // At most nine digits, so the largest version, 999999999, fits 32 bits without an overflow check
  // in the loop. The test of text[1] refuses both "v0" and "v01".
  if (text.size() < 2 || text.size() > 10 || Lower(text.front()) != 'v' || text[1] == '0')
    return std::nullopt;
  std::int32_t version = 0;
  for (const char c : text.substr(1)) {
    if (!IsDigit(c)) return std::nullopt;
    version = version * 10 + (c - '0');
  }
  return version;
}

TSceneTextResult ReadHeader(const std::vector<std::string_view>& parts,
                            const TProgramDescription& program) {
  if (!EqualsIgnoringCase(parts[0], program.Name)) {
    // The name of another known program gets its own error with that name, so the caller can tell
    // it from text that is no scene.
    for (const TProgramDescription* other : KnownPrograms) {
      if (!EqualsIgnoringCase(parts[0], other->Name)) continue;
      TSceneTextResult result = Failure(Error::OtherProgram);
      result.OtherProgram = other->Name;
      return result;
    }
    return Failure(Error::NoScene);
  }
  const std::optional<std::int32_t> version =
      parts.size() > 1 ? ReadVersion(parts[1]) : std::nullopt;
  if (!version) return Failure(Error::MissingVersion);
  TSceneTextResult result;
  result.Version = *version;
  // Version stays set beside the error, so the unsupported number can still be reported.
  if (*version < SceneTextVersion || *version > LatestSceneTextVersion)
    result.Error = Error::UnknownVersion;
  return result;
}

// A version 2 field into the result; each field at most once.
TSceneTextResult ReadFieldPart(std::string_view part, const TProgramDescription& program,
                               TSceneTextResult& result, TExperiment& experiment,
                               std::string& seen) {
  const char field = static_cast<char>(Lower(part.front()));
  // The letters in seen are lower case, so a field repeated in the other case is caught too.
  if (seen.find(field) != std::string::npos) {
    TSceneTextResult twice = Failure(Error::FieldTwice);
    twice.Field = static_cast<char>(field - 'a' + 'A');
    return twice;
  }
  seen += field;
  return scenetext::ReadField(part, program, result.Scene, experiment);
}

// The points (and in version 2 the fields) after the header. Points are
// counted on their own: the number in a message is the point's.
TSceneTextResult ReadParts(const std::vector<std::string_view>& parts, std::int32_t version,
                           const TProgramDescription& program) {
  TSceneTextResult result;
  TExperiment experiment = DefaultExperiment(program);
  std::string seen;
  std::int32_t number = 0;
  // Parts 0 and 1 are the name and version; ReadHeader has made sure that both exist.
  for (std::size_t i = 2; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // In a version 1 text a field part is not recognised: it is counted as a point and judged by
    // its letter below.
    if (version >= 2 && scenetext::IsFieldPart(part)) {
      const TSceneTextResult field = ReadFieldPart(part, program, result, experiment, seen);
      if (!field.Ok()) return field;
      continue;
    }
    ++number;
    // An empty part, as after a trailing colon, gets the letter '\0' and fails as a BadPoint.
    const char letter = part.empty() ? '\0' : Lower(part.front());
    if (letter != 'q' && letter != 'z') return Failure(Error::BadPoint, number);
    // This also rules out a second source. A text without any source is accepted.
    if (letter == 'q' && number != 1) return Failure(Error::SourceNotFirst, number);
    // Checked before the coordinates are read. The reported number counts the source as well: with
    // one present, the eleventh target is point 12.
    if (letter == 'z' && result.Scene.Targets.size() == TargetSlotCount)
      return Failure(Error::TooManyTargets, number);
    TPoint point;
    if (const Error error = ReadPoint(part.substr(1), point); error != Error::None)
      return Failure(error, number);
    if (letter == 'q')
      result.Scene.Source = point;
    else
      result.Scene.Targets.push_back(point);
  }
  // Fields that merely spell out the defaults leave the record's Experiment unset, as
  // SceneRecordOf does for a scene with the default arrangement.
  if (experiment != DefaultExperiment(program)) result.Scene.Experiment = experiment;
  return result;
}

// The scene part of the input: the text itself, or an address's fragment.
TSceneTextResult SceneOfInput(std::string_view input, std::string& scene) {
  // Measured before trimming, so surrounding blanks count towards the limit.
  if (input.size() > MaxSceneInputLength) return Failure(Error::TooLong);
  input = Trimmed(input);
  // Runs after trimming: a line break at the end of pasted text is dropped, while one in the
  // middle is a ControlCharacter.
  if (const Error error = CheckCharacters(input); error != Error::None) return Failure(error);
  const std::size_t hash = input.find('#');
  if (hash != std::string_view::npos) {
    input.remove_prefix(hash + 1);
    if (input.empty()) return Failure(Error::AddressWithoutScene);
  } else if (input.find("://") != std::string_view::npos) {
    return Failure(Error::AddressWithoutScene);
  }
  const std::optional<std::string> decoded = PercentDecoded(input);
  if (!decoded) return Failure(Error::BadCharacter);
  scene = *decoded;
  // Checked again because decoding can bring in new characters: %0A becomes a line break.
  if (const Error error = CheckCharacters(scene); error != Error::None) return Failure(error);
  // Reached for input that is blank throughout; nothing after a '#' has already been answered as
  // AddressWithoutScene.
  if (scene.empty()) return Failure(Error::Empty);
  for (const char c : scene)
    if (!IsSceneCharacter(c)) return Failure(Error::BadCharacter);
  return {};
}

}  // namespace

TSceneRecord SceneRecordOf(const TScene& scene) {
  TSceneRecord record;
  // Before the first reset slot 0 has the default Kind, Source, and would be recorded as a source
  // that was never set.
  if (!scene.IsReset) return record;
  const TZeiger& source = scene.ZeigerTable[0];
  if (source.Kind == TZeigerKind::Source) record.Source = source.Position;
  for (std::int32_t i = 1; i <= TargetSlotCount; ++i)
    if (scene.ZeigerTable[i].Kind == TZeigerKind::Target)
      record.Targets.push_back(scene.ZeigerTable[i].Position);
  if (scene.Experiment != DefaultExperiment(*scene.Program)) record.Experiment = scene.Experiment;
  return record;
}

std::string WriteSceneText(const TProgramDescription& program, const TSceneRecord& record) {
  std::string text;
  for (const char c : program.Name) text += Lower(c);
  const std::string fields = scenetext::WriteFields(program, record);
  // The version rises only when there are fields, which ReadParts recognises from version 2 on.
  text += ":v" + std::to_string(fields.empty() ? SceneTextVersion : LatestSceneTextVersion);
  text += fields;
  const auto point = [&text](char letter, TPoint p) {
    text += ':';
    text += letter;
    text += std::to_string(p.X) + ',' + std::to_string(p.Y);
  };
  // The source must come before the targets, or ReadParts refuses it as SourceNotFirst. A source
  // at (3, -4) is written as ":Q3,-4".
  if (record.Source) point('Q', *record.Source);
  for (const TPoint target : record.Targets) point('Z', target);
  return text;
}

TSceneTextResult ReadSceneText(std::string_view input, const TProgramDescription& program) {
  std::string scene;
  if (TSceneTextResult result = SceneOfInput(input, scene); !result.Ok()) return result;
  // The parts are views into scene, which must stay alive and unchanged until ReadParts has
  // returned.
  const std::vector<std::string_view> parts = Split(scene, ':');
  const TSceneTextResult header = ReadHeader(parts, program);
  if (!header.Ok()) return header;
  return ReadParts(parts, header.Version, program);
}

}  // namespace core
