// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scene texts that carry another arrangement and the panel's view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "core/scene_text.h"

namespace core {
namespace {

using Error = TSceneTextError;

// A text to read and what must come of it. Experiment is empty when the text asks for nothing but
// the program's own arrangement; Canonical is what the writer makes of the record.
struct TFieldCase {
  const TProgramDescription* Program;
  const char* Input;
  // In order: rows, columns (0 for Brisel), spacing in pixels, wavelength in tenths of a pixel.
  // L4,5 is read as 45.
  std::optional<TExperiment> Experiment;
  bool Intensity, Screen;
  const char* Canonical;
};

TEST(SceneTextFields, ReadTheArrangementAndTheViewAndWriteOnlyWhatDiffers) {
  // Fields left out take the program's own values: L6 alone gives Brisel 15 elements, 5 pixels
  // apart, with wavelength 60. The writer falls back to version 1 when neither arrangement nor
  // view differs from the defaults.
  const TFieldCase cases[] = {
      {&BriselProgram, "brisel:v2:N2:D20:L4,5:Q100,180:Z300,90", TExperiment{2, 0, 20, 45}, false,
       false, "brisel:v2:N2:D20:L4,5:Q100,180:Z300,90"},
      // Any order and case; written in one order, before the points.
      {&BriselProgram, "Brisel:V2:Q1,2:s:l6:i", TExperiment{15, 0, 5, 60}, true, true,
       "brisel:v2:L6:I:S:Q1,2"},
      {&BriselProgram, "brisel:v2:I", std::nullopt, true, false, "brisel:v2:I"},
      // The program's own values, spelled out or left out: version 1 again.
      {&BriselProgram, "brisel:v2:N15:D5:L2:Q1,2", std::nullopt, false, false, "brisel:v1:Q1,2"},
      {&BriselProgram, "brisel:v2", std::nullopt, false, false, "brisel:v1"},
      {&BriselProgram, "brisel:v2:N30:D2:L1", TExperiment{30, 0, 2, 10}, false, false,
       "brisel:v2:N30:D2:L1"},
      {&BriselProgram, "brisel:v2:N1:D40:L20", TExperiment{1, 0, 40, 200}, false, false,
       "brisel:v2:N1:D40:L20"},
      {&QuarnetProgram, "quarnet:v2:N2x2:D12:L3,7:S:Q100,100:Z300,440", TExperiment{2, 2, 12, 37},
       false, true, "quarnet:v2:N2x2:D12:L3,7:S:Q100,100:Z300,440"},
      {&QuarnetProgram, "quarnet:v2:N1X15", TExperiment{1, 15, 8, 30}, false, false,
       "quarnet:v2:N1x15"},
      {&QuarnetProgram, "http://h/quarnet.html#quarnet%3Av2%3AN15x1%3AI", TExperiment{15, 1, 8, 30},
       true, false, "quarnet:v2:N15x1:I"},
  };
  for (const TFieldCase& c : cases) {
    const TSceneTextResult result = ReadSceneText(c.Input, *c.Program);
    ASSERT_TRUE(result.Ok()) << c.Input << ": " << SceneTextMessageEnglish(result, *c.Program);
    EXPECT_EQ(result.Scene.Experiment, c.Experiment) << c.Input;
    EXPECT_EQ(result.Scene.IntensityShown, c.Intensity) << c.Input;
    EXPECT_EQ(result.Scene.ScreenShown, c.Screen) << c.Input;
    const std::string written = WriteSceneText(*c.Program, result.Scene);
    // The written text may differ from the input in order, case and fields, but reading it back
    // must lose nothing.
    EXPECT_EQ(written, c.Canonical) << c.Input;
    EXPECT_EQ(ReadSceneText(written, *c.Program).Scene, result.Scene) << c.Input;
  }
}

// Field is the upper-case letter of the refused field, even when the text had it in lower case, as
// with n3. German is null where the exact wording is not compared.
struct TBadFieldCase {
  const TProgramDescription* Program;
  const char* Input;
  Error Expected;
  char Field;
  const char* German;
};

TEST(SceneTextFields, RefuseMangledAndOutOfRangeFieldsNamingTheField) {
  // BadField is about spelling, FieldOutOfRange about a number that reads well but lies outside
  // the limits. So L99999 is out of range, while a ten-digit N, a leading zero or a needless ,0 is
  // unreadable. N takes one count for Brisel and rows x columns for Quarnet; each program refuses
  // the other's form.
  const TBadFieldCase cases[] = {
      {&BriselProgram, "brisel:v2:N:Q1,2", Error::BadField, 'N',
       "Die Angabe N der Szene ist unlesbar."},
      {&BriselProgram, "brisel:v2:N02", Error::BadField, 'N', nullptr},
      {&BriselProgram, "brisel:v2:N-2", Error::BadField, 'N', nullptr},
      {&BriselProgram, "brisel:v2:N2x2", Error::BadField, 'N', nullptr},
      {&BriselProgram, "brisel:v2:N1234567890", Error::BadField, 'N', nullptr},
      {&BriselProgram, "brisel:v2:D5,5", Error::BadField, 'D', nullptr},
      {&BriselProgram, "brisel:v2:L2,0", Error::BadField, 'L', nullptr},
      {&BriselProgram, "brisel:v2:L2,55", Error::BadField, 'L', nullptr},
      {&BriselProgram, "brisel:v2:L,5", Error::BadField, 'L', nullptr},
      {&BriselProgram, "brisel:v2:L2,", Error::BadField, 'L', nullptr},
      {&BriselProgram, "brisel:v2:I1", Error::BadField, 'I', nullptr},
      {&BriselProgram, "brisel:v2:Sx", Error::BadField, 'S', nullptr},
      {&BriselProgram, "brisel:v2:N0", Error::FieldOutOfRange, 'N',
       "Die Zahl der Elemente (N) muss zwischen 1 und 30 liegen."},
      {&BriselProgram, "brisel:v2:N31", Error::FieldOutOfRange, 'N', nullptr},
      {&BriselProgram, "brisel:v2:D1", Error::FieldOutOfRange, 'D',
       "Der Abstand (D) muss zwischen 2 und 40 Pixeln liegen."},
      {&BriselProgram, "brisel:v2:D41", Error::FieldOutOfRange, 'D', nullptr},
      {&BriselProgram, "brisel:v2:L0,9", Error::FieldOutOfRange, 'L',
       "Die Wellenlänge (L) muss zwischen 1 und 20 Pixeln liegen."},
      {&BriselProgram, "brisel:v2:L20,1", Error::FieldOutOfRange, 'L', nullptr},
      {&BriselProgram, "brisel:v2:L99999", Error::FieldOutOfRange, 'L', nullptr},
      {&BriselProgram, "brisel:v2:N2:Q1,2:n3", Error::FieldTwice, 'N',
       "Die Angabe N steht mehrmals in der Szene."},
      {&BriselProgram, "brisel:v2:I:I", Error::FieldTwice, 'I', nullptr},
      {&QuarnetProgram, "quarnet:v2:N2", Error::BadField, 'N', nullptr},
      {&QuarnetProgram, "quarnet:v2:N2x", Error::BadField, 'N', nullptr},
      {&QuarnetProgram, "quarnet:v2:Nx2", Error::BadField, 'N', nullptr},
      {&QuarnetProgram, "quarnet:v2:N2x2x2", Error::BadField, 'N', nullptr},
      {&QuarnetProgram, "quarnet:v2:N16x2", Error::FieldOutOfRange, 'N',
       "Die Zahl der Zeilen (N) muss zwischen 1 und 15 liegen."},
      {&QuarnetProgram, "quarnet:v2:N2x0", Error::FieldOutOfRange, 'N',
       "Die Zahl der Spalten (N) muss zwischen 1 und 15 liegen."},
  };
  for (const TBadFieldCase& c : cases) {
    const TSceneTextResult result = ReadSceneText(c.Input, *c.Program);
    EXPECT_EQ(result.Error, c.Expected) << c.Input;
    EXPECT_EQ(result.Field, c.Field) << c.Input;
    // A refused text yields the empty record, so nothing read before the bad field gets out:
    // N2:Q1,2:n3 leaves neither the N nor the point.
    EXPECT_EQ(result.Scene, TSceneRecord{}) << c.Input;
    const std::string german = SceneTextMessageGerman(result, *c.Program);
    const std::string english = SceneTextMessageEnglish(result, *c.Program);
    if (c.German) {
      EXPECT_EQ(german, c.German) << c.Input;
    }
    // Range messages carry the letter in brackets, the others as a word of its own. A bare search
    // for the letter could hit one inside another word.
    const std::string named = "(" + std::string(1, c.Field) + ")";
    const std::string field = " " + std::string(1, c.Field) + " ";
    for (const std::string& message : {german, english})
      EXPECT_TRUE(message.find(named) != std::string::npos ||
                  message.find(field) != std::string::npos)
          << c.Input << ": " << message;
  }
  EXPECT_EQ(
      SceneTextMessageEnglish(ReadSceneText("quarnet:v2:N2x16", QuarnetProgram), QuarnetProgram),
      "the number of columns (N) must lie between 1 and 15");
}

TEST(SceneTextFields, RecordOfASceneCarriesItsArrangementOnlyWhenItDiffers) {
  TScene scene(BriselProgram);
  ResetScene(scene, 800, 540);
  // The source in slot 0 becomes the Q point; the other slots are free after the reset and add
  // nothing to the text.
  scene.ZeigerTable[0] = {{7, 8}, 0, TZeigerKind::Source};
  EXPECT_EQ(WriteSceneText(BriselProgram, SceneRecordOf(scene)), "brisel:v1:Q7,8");
  // Only the element count differs from Brisel's 15, 5 and 20, so N3 is the single field written.
  // The source survives the new arrangement.
  ApplyExperiment(scene, {3, 0, 5, 20});
  EXPECT_EQ(WriteSceneText(BriselProgram, SceneRecordOf(scene)), "brisel:v2:N3:Q7,8");
  // Going back to the program's own values counts as no arrangement at all, even though one was
  // applied.
  ApplyExperiment(scene, DefaultExperiment(BriselProgram));
  EXPECT_EQ(SceneRecordOf(scene).Experiment, std::nullopt);
}

// Good version 2 texts mangled a character at a time, in both programs:
// a scene that reads back as written, with an arrangement within bounds, or
// an error with a message; the field errors name their field.
TEST(SceneTextFields, FuzzedFieldsAreScenesOrErrorsNamingTheField) {
  // BQ_FUZZ_EVENTS sets the number of rounds; the generator's seed is fixed, so a failure can be
  // repeated.
  const char* env = std::getenv("BQ_FUZZ_EVENTS");
  const long rounds = env ? std::strtol(env, nullptr, 10) : 100000;
  std::mt19937 random(20261218);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  // Characters of the notation itself, so that edits often give texts that are nearly right.
  const std::string alphabet = "NnDdLlIiSsXx0123456789:,-vQZ";
  struct TSeed {
    const TProgramDescription* Program;
    std::string Text;
  };
  // Values at the limits, such as N30, D2, D40 and L1, let a single edited digit push a field out
  // of range.
  const TSeed seeds[] = {
      {&BriselProgram, "brisel:v2:N2:D20:L4,5:I:S:Q100,180:Z300,90"},
      {&BriselProgram, "brisel:v2:N30:D2:L19,9"},
      {&QuarnetProgram, "quarnet:v2:N2x3:D12:L3,7:I:Q1,2:Z3,4"},
      {&QuarnetProgram, "quarnet:v2:N15x15:D40:L1:S"},
  };
  long errors = 0;
  for (long round = 0; round < rounds; ++round) {
    // The upper bound 3 must follow the number of seeds.
    const TSeed& seed = seeds[pick(0, 3)];
    std::string text = seed.Text;
    for (int edits = pick(1, 3); edits > 0; --edits) {
      // Position 10 is just behind "brisel:v2:" and on the last colon of "quarnet:v2:", so the
      // edits spare the program name and the 2. The end is a valid place to insert; erasing or
      // replacing there is skipped. Even after three erasures the seeds stay longer than ten
      // characters, which pick needs for its bounds.
      const auto at = static_cast<std::size_t>(pick(10, int(text.size())));
      const char c = alphabet[pick(0, int(alphabet.size()) - 1)];
      const int how = pick(0, 2);
      if (how == 0) text.insert(at, 1, c);
      if (how == 1 && at < text.size()) text.erase(at, 1);
      if (how == 2 && at < text.size()) text[at] = c;
    }
    const TProgramDescription& program = *seed.Program;
    const TSceneTextResult result = ReadSceneText(text, program);
    if (result.Ok()) {
      if (result.Scene.Experiment) {
        ASSERT_EQ(FirstFieldOutOfRange(program, *result.Scene.Experiment), TExperimentField::None)
            << text;
        // An arrangement equal to the program's own must come back as none, or equal scenes would
        // compare unequal.
        ASSERT_NE(*result.Scene.Experiment, DefaultExperiment(program)) << text;
      }
      const std::string written = WriteSceneText(program, result.Scene);
      ASSERT_EQ(ReadSceneText(written, program).Scene, result.Scene) << text;
      continue;
    }
    ++errors;
    ASSERT_EQ(result.Scene, TSceneRecord{}) << text;
    const std::string message = SceneTextMessageGerman(result, program);
    ASSERT_FALSE(message.empty()) << text;
    // Other errors need not concern a single field, so only these three must name the letter.
    if (result.Error == Error::BadField || result.Error == Error::FieldOutOfRange ||
        result.Error == Error::FieldTwice) {
      ASSERT_NE(message.find(result.Field), std::string::npos) << text << ": " << message;
    }
  }
  // With 100000 rounds more than 25000 must fail, or the error branch would be little tried.
  EXPECT_GT(errors, rounds / 4) << "the mutations should often break the text";
}

}  // namespace
}  // namespace core
