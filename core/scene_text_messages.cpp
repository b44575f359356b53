// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Why a text is no scene of the program, in one line each, German for the
// window and English beside it on standard error.
#include <string>

#include "core/scene_text.h"

namespace core {
namespace {

using Error = TSceneTextError;

// Turns a failed TSceneTextResult into one line of text, in German or in English. Each public
// function switches on Error and fills its sentence from the result's other members, so the one
// belonging to the error must be set: Point, Version, OtherProgram, or Field with OutOfRange. For
// FieldOutOfRange the sentence comes from a helper that asks the program for its limits. The two
// languages are parallel copies, so a new error or a new kind of value needs a case in both.
std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// The joining word is passed in so that both languages share this: 1, 9 and "und" give "1 und 9".
std::string Range(std::int32_t lo, std::int32_t hi, const char* word) {
  return Number(lo) + " " + word + " " + Number(hi);
}

// What the out-of-range value is, and its bounds, in German.
std::string OutOfRangeGerman(const TSceneTextResult& result, const TProgramDescription& program) {
  // The limits are taken from the program being run, so the sentence names the same program's
  // bounds that the text was read for.
  const TExperimentLimits l = ExperimentLimits(program);
  // Shared middle of the sentences below, for example " (D) muss zwischen ". The blanks at both
  // ends belong to it, as the parts are joined without any.
  const std::string field = " (" + std::string(1, result.Field) + ") muss zwischen ";
  switch (result.OutOfRange) {
    case TExperimentField::Rows:
      // Rows holds the element count in a column grating, so the wording depends on the kind of
      // program.
      return std::string(program.IsLattice ? "Die Zahl der Zeilen" : "Die Zahl der Elemente") +
             field + Range(l.MinRows, l.MaxRows, "und") + " liegen.";
    case TExperimentField::Cols:
      return "Die Zahl der Spalten" + field + Range(l.MinCols, l.MaxCols, "und") + " liegen.";
    case TExperimentField::Spacing:
      return "Der Abstand" + field + Range(l.MinSpacing, l.MaxSpacing, "und") + " Pixeln liegen.";
    // Whatever is not rows, columns or spacing is reported as the wavelength, None included. A new
    // TExperimentField needs its own case above, or it would be described wrongly.
    default:
      return "Die Wellenlänge" + field +
             Range(l.MinWavelengthTenths / 10, l.MaxWavelengthTenths / 10, "und") +
             " Pixeln liegen.";
  }
}

// Same cases as OutOfRangeGerman, but the sentence starts in lower case and has no full stop, like
// the other English messages.
std::string OutOfRangeEnglish(const TSceneTextResult& result, const TProgramDescription& program) {
  const TExperimentLimits l = ExperimentLimits(program);
  const std::string field = " (" + std::string(1, result.Field) + ") must lie between ";
  switch (result.OutOfRange) {
    case TExperimentField::Rows:
      return std::string(program.IsLattice ? "the number of rows" : "the number of elements") +
             field + Range(l.MinRows, l.MaxRows, "and");
    case TExperimentField::Cols:
      return "the number of columns" + field + Range(l.MinCols, l.MaxCols, "and");
    case TExperimentField::Spacing:
      return "the spacing" + field + Range(l.MinSpacing, l.MaxSpacing, "and") + " pixels";
    default:
      return "the wavelength" + field +
             Range(l.MinWavelengthTenths / 10, l.MaxWavelengthTenths / 10, "and") + " pixels";
  }
}

}  // namespace

std::string SceneTextMessageGerman(const TSceneTextResult& result,
                                   const TProgramDescription& program) {
  const std::string name(program.Name);
  // Built for every error but used only by the three point errors, which complete it: Point 3
  // gives "Punkt 3 der Szene ist unlesbar." Point counts from 1; for the other errors it may still
  // be 0.
  const std::string point = "Punkt " + Number(result.Point) + " der Szene ";
  // There is no default case, so compilers that check switches over enumerations can warn when a
  // new error has no message here.
  switch (result.Error) {
    case Error::None:
      // Success gives an empty string, so the result can be asked for its message without testing
      // Ok() first.
      return "";
    case Error::Empty:
      return "Keine Szene: der Text ist leer.";
    case Error::TooLong:
      return "Keine Szene: der Text ist länger als " + Number(MaxSceneInputLength) + " Zeichen.";
    case Error::ControlCharacter:
      return "Keine Szene: der Text enthält ein Steuerzeichen.";
    case Error::BadCharacter:
      return "Keine Szene: der Text enthält ein unerlaubtes Zeichen.";
    case Error::AddressWithoutScene:
      return "Die Adresse enthält keine Szene.";
    case Error::NoScene:
      return "Das ist keine Szene für " + name + ".";
    case Error::OtherProgram:
      // OtherProgram is only a view, so the characters it points to must still exist when the
      // message is made. The copy into a string also lets + join it.
      return "Das ist eine Szene für " + std::string(result.OtherProgram) + ", nicht für " + name +
             ".";
    case Error::MissingVersion:
      return "Die Szene hat keine lesbare Versionsangabe.";
    case Error::UnknownVersion:
      return "Die Szene hat Version " + Number(result.Version) + "; " + name +
             " kennt die Versionen " + Number(SceneTextVersion) + " bis " +
             Number(LatestSceneTextVersion) + ".";
    case Error::BadPoint:
      return point + "ist unlesbar.";
    case Error::NumberOutOfRange:
      return point + "liegt außerhalb des Zahlenbereichs.";
    case Error::SourceNotFirst:
      return point + "ist eine Quelle; die Quelle darf nur als erster Punkt stehen.";
    case Error::TooManyTargets:
      return "Die Szene hat mehr als " + Number(TargetSlotCount) + " Zielpunkte.";
    case Error::BadField:
      return "Die Angabe " + std::string(1, result.Field) + " der Szene ist unlesbar.";
    case Error::FieldOutOfRange:
      return OutOfRangeGerman(result, program);
    case Error::FieldTwice:
      return "Die Angabe " + std::string(1, result.Field) + " steht mehrmals in der Szene.";
  }
  // Reached only if Error holds a value outside the enumeration; it also gives the function a
  // return on every path.
  return "";
}

// Keep the cases in step with SceneTextMessageGerman: the same error must draw on the same members
// of the result in both.
std::string SceneTextMessageEnglish(const TSceneTextResult& result,
                                    const TProgramDescription& program) {
  const std::string name(program.Name);
  // Ends in a blank like its German counterpart; Point 3 gives "point 3 of the scene cannot be
  // read".
  const std::string point = "point " + Number(result.Point) + " of the scene ";
  switch (result.Error) {
    case Error::None:
      return "";
    case Error::Empty:
      return "not a scene: the text is empty";
    case Error::TooLong:
      return "not a scene: the text is longer than " + Number(MaxSceneInputLength) + " characters";
    case Error::ControlCharacter:
      return "not a scene: the text contains a control character";
    case Error::BadCharacter:
      return "not a scene: the text contains a character that is not allowed";
    case Error::AddressWithoutScene:
      return "the address carries no scene";
    case Error::NoScene:
      return "this is not a scene for " + name;
    case Error::OtherProgram:
      return "this is a scene for " + std::string(result.OtherProgram) + ", not for " + name;
    case Error::MissingVersion:
      return "the scene has no readable version";
    case Error::UnknownVersion:
      return "the scene has version " + Number(result.Version) + "; " + name + " knows versions " +
             Number(SceneTextVersion) + " to " + Number(LatestSceneTextVersion);
    case Error::BadPoint:
      return point + "cannot be read";
    case Error::NumberOutOfRange:
      return point + "lies outside the range of numbers";
    case Error::SourceNotFirst:
      return point + "is a source; the source may only stand first";
    case Error::TooManyTargets:
      return "the scene has more than " + Number(TargetSlotCount) + " targets";
    case Error::BadField:
      // The count-and-character constructor makes a one-letter string; adding the bare char to a
      // literal would move a pointer instead of joining text.
      return "field " + std::string(1, result.Field) + " of the scene cannot be read";
    case Error::FieldOutOfRange:
      return OutOfRangeEnglish(result, program);
    case Error::FieldTwice:
      return "field " + std::string(1, result.Field) + " stands more than once in the scene";
  }
  return "";
}

}  // namespace core
