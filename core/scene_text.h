// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/experiment.h"
#include "core/program.h"
#include "core/scene.h"

namespace core {

// A scene as one line of text, the same for the command line, the clipboard
// and the page's address:
//
//   brisel:v1:Q120,283:Z450,100:Z560,-20
//
// the program's name, the version of the format, then the source (Q, if set)
// and the targets (Z) in slot order, each as x,y in canvas pixels. Only
// letters, digits, ':', ',' and '-' occur, so the text stands in a URL
// fragment as it is. A page address carrying a scene after its '#' is read
// as that scene.
//
// Version 2 adds fields for another arrangement and for the view of the
// "Versuch" panel (scene_text_fields.h), only those that differ from the
// program's own values:
//
//   brisel:v2:N2:D20:L4,5:I:Q100,180:Z300,90
//
// A scene with the program's own arrangement and the view off is written as
// version 1, as it always was.
constexpr int SceneTextVersion = 1;
constexpr int LatestSceneTextVersion = 2;
// Longer input is refused before it is looked at.
constexpr std::size_t MaxSceneInputLength = 2048;

// What a scene text carries: the source, if one is set, and the targets in
// the order of their slots.
struct TSceneRecord {
  std::optional<TPoint> Source;
  std::vector<TPoint> Targets;  // at most TargetSlotCount
  // Another arrangement than the program's own; never the program's own.
  std::optional<TExperiment> Experiment = std::nullopt;
  bool IntensityShown = false;  // the panel's intensity map
  bool ScreenShown = false;     // the panel's screen curve
  bool operator==(const TSceneRecord&) const = default;
};

enum class TSceneTextError : std::uint8_t {
  None,
  Empty,
  TooLong,
  ControlCharacter,
  BadCharacter,
  AddressWithoutScene,
  NoScene,
  OtherProgram,
  MissingVersion,
  UnknownVersion,
  BadPoint,
  NumberOutOfRange,
  SourceNotFirst,
  TooManyTargets,
  BadField,         // a version 2 field that cannot be read
  FieldOutOfRange,  // a version 2 field's value beyond its bounds
  FieldTwice,
};

struct TSceneTextResult {
  TSceneRecord Scene;  // empty unless Error is None
  TSceneTextError Error = TSceneTextError::None;
  std::int32_t Point = 0;         // 1-based number of the point at fault
  std::int32_t Version = 0;       // UnknownVersion: the version found
  std::string_view OtherProgram;  // OtherProgram: the program it was made for
  char Field = '\0';              // the field's letter, for the field errors
  TExperimentField OutOfRange = TExperimentField::None;  // FieldOutOfRange: which value
  bool Ok() const { return Error == TSceneTextError::None; }
};

// The source (slot 0, when it is one), the targets of slots 1..10 and the
// scene's arrangement when it is not the program's own; the view is off.
TSceneRecord SceneRecordOf(const TScene& scene);

std::string WriteSceneText(const TProgramDescription& program, const TSceneRecord& record);

// Reads a scene text, or a page address with one in its fragment, for the
// given program. Surrounding blanks and line breaks are ignored; every other
// deviation from the format is an error.
TSceneTextResult ReadSceneText(std::string_view input, const TProgramDescription& program);

// One line telling why the text is no scene of the program.
std::string SceneTextMessageGerman(const TSceneTextResult& result,
                                   const TProgramDescription& program);
std::string SceneTextMessageEnglish(const TSceneTextResult& result,
                                    const TProgramDescription& program);

}  // namespace core
