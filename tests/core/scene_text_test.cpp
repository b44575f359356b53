// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/scene_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace core {
namespace {

using Error = TSceneTextError;
// Both limits must still read as coordinates. The digits of the lower one, 2147483648, are one
// more than Max32, so a reader that took them as a positive 32-bit number before applying the sign
// would overflow.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct TGoodCase {
  const char* Input;
  // The first member is the source, std::nullopt when the text has no Q point; the second lists
  // the Z points in the order of the text.
  TSceneRecord Expected;
  const char* Canonical;  // what WriteSceneText makes of it
};

TEST(SceneText, ReadsGoodTextsAndAddressesAndWritesThemCanonically) {
  const TGoodCase cases[] = {
      {"brisel:v1", {}, "brisel:v1"},
      {"brisel:v1:Q120,283", {TPoint{120, 283}, {}}, "brisel:v1:Q120,283"},
      {"brisel:v1:Z5,6:Z-7,0", {std::nullopt, {{5, 6}, {-7, 0}}}, "brisel:v1:Z5,6:Z-7,0"},
      {"brisel:v1:Q0,0:Z-2147483648,2147483647",
       {TPoint{0, 0}, {{Min32, Max32}}},
       "brisel:v1:Q0,0:Z-2147483648,2147483647"},
      // Case of the letters, blanks and line breaks around, escaped separators.
      {"  Brisel:V1:q1,2:z3,4\r\n", {TPoint{1, 2}, {{3, 4}}}, "brisel:v1:Q1,2:Z3,4"},
      {"brisel%3Av1%3aQ1%2C2", {TPoint{1, 2}, {}}, "brisel:v1:Q1,2"},
      // A page address: the scene is its fragment.
      {"http://127.0.0.1:8000/brisel.html#brisel:v1:Q10,20:Z30,40",
       {TPoint{10, 20}, {{30, 40}}},
       "brisel:v1:Q10,20:Z30,40"},
      {"file:///media/stick/brisel.html?x=1#brisel:v1:Z1,1",
       {std::nullopt, {{1, 1}}},
       "brisel:v1:Z1,1"},
      {"brisel:v1:Z1,1:Z2,2:Z3,3:Z4,4:Z5,5:Z6,6:Z7,7:Z8,8:Z9,9:Z10,10",
       {std::nullopt,
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
       "brisel:v1:Z1,1:Z2,2:Z3,3:Z4,4:Z5,5:Z6,6:Z7,7:Z8,8:Z9,9:Z10,10"},
  };
  for (const TGoodCase& c : cases) {
    const TSceneTextResult result = ReadSceneText(c.Input, BriselProgram);
    ASSERT_TRUE(result.Ok()) << c.Input << ": " << SceneTextMessageEnglish(result, BriselProgram);
    EXPECT_EQ(result.Scene, c.Expected) << c.Input;
    // Writing starts from the record alone, so the input's case, blanks, escapes and address are
    // gone: "brisel%3Av1%3aQ1%2C2" comes back as "brisel:v1:Q1,2".
    EXPECT_EQ(WriteSceneText(BriselProgram, result.Scene), c.Canonical) << c.Input;
  }
  EXPECT_EQ(ReadSceneText("quarnet:v1:Q1,2:Z1,8", QuarnetProgram).Scene,
            (TSceneRecord{TPoint{1, 2}, {{1, 8}}}));
}

struct TBadCase {
  // A std::string and not a const char* as above, because one case holds a NUL byte in the middle,
  // which would end a C string after "brisel:v1".
  std::string Input;
  Error Expected;
  // Points count from 1 with the source included; 0 stands for an error that belongs to no single
  // point. In the last case below Q0,0 is point 1, the ten allowed targets are points 2 to 11, and
  // Z11,11 is point 12.
  std::int32_t Point = 0;
};

// Neighbouring cases pin fine distinctions. A raw line break at the end is trimmed in the good
// cases, yet %0A there is a control character, so trimming does not reach decoded characters.
// v1234567890 is refused as no version at all, while v3 is well formed but unknown. 2147483648
// lies one above the range and -2147483649 one below.
TEST(SceneText, RefusesBadInputWithTheReasonAndThePoint) {
  const TBadCase cases[] = {
      {"", Error::Empty},
      {" \n ", Error::Empty},
      {std::string(MaxSceneInputLength + 1, 'x'), Error::TooLong},
      {"brisel:v1:" + std::string(4 << 20, 'Z'), Error::TooLong},  // megabytes
      {"brisel:v1:Q1,\x01"
       "2",
       Error::ControlCharacter},
      {std::string("brisel:v1\0:Q1,2", 15), Error::ControlCharacter},
      {"brisel:v1:Q1,2%0A", Error::ControlCharacter},
      {"brisel:v1:Q1,2\x7F", Error::ControlCharacter},
      {"brisel:v1:Q1,\xC3\xA4", Error::BadCharacter},
      {"brisel:v1:Q1, 2", Error::BadCharacter},
      {"brisel:v1:<script>", Error::BadCharacter},
      {"brisel:v1:Q1,2%", Error::BadCharacter},
      {"brisel:v1:Q1,2%4", Error::BadCharacter},
      {"brisel:v1:Q1,2%zz", Error::BadCharacter},
      {"brisel.html#brisel:v1#Q1,2", Error::BadCharacter},
      {"http://host/brisel.html", Error::AddressWithoutScene},
      {"http://host/brisel.html#", Error::AddressWithoutScene},
      {"hello", Error::NoScene},
      {":v1:Q1,2", Error::NoScene},
      {"briselx:v1", Error::NoScene},
      {"quarnet:v1:Q1,2", Error::OtherProgram},
      {"brisel", Error::MissingVersion},
      {"brisel:", Error::MissingVersion},
      {"brisel:1:Q1,2", Error::MissingVersion},
      {"brisel:v:Q1,2", Error::MissingVersion},
      {"brisel:v01", Error::MissingVersion},
      {"brisel:v1234567890", Error::MissingVersion},
      {"brisel:v3:Q1,2", Error::UnknownVersion},
      {"brisel:v1:N2:Q1,2", Error::BadPoint, 1},  // fields came with version 2
      {"brisel:v1:Q1,2:I", Error::BadPoint, 2},
      {"brisel:v1:", Error::BadPoint, 1},
      {"brisel:v1:Q1,2:", Error::BadPoint, 2},
      {"brisel:v1:X1,2", Error::BadPoint, 1},
      {"brisel:v1:Q1", Error::BadPoint, 1},
      {"brisel:v1:Q1,", Error::BadPoint, 1},
      {"brisel:v1:Q,1", Error::BadPoint, 1},
      {"brisel:v1:Q1,2,3", Error::BadPoint, 1},
      {"brisel:v1:Q01,2", Error::BadPoint, 1},
      {"brisel:v1:Q-0,2", Error::BadPoint, 1},
      {"brisel:v1:Q--1,2", Error::BadPoint, 1},
      {"brisel:v1:Q1-,2", Error::BadPoint, 1},
      {"brisel:v1:Z1,2:Zab,3", Error::BadPoint, 2},
      {"brisel:v1:Q2147483648,0", Error::NumberOutOfRange, 1},
      {"brisel:v1:Z0,-2147483649", Error::NumberOutOfRange, 1},
      {"brisel:v1:Z0,99999999999999999999", Error::NumberOutOfRange, 1},
      {"brisel:v1:Z1,2:Q3,4", Error::SourceNotFirst, 2},
      {"brisel:v1:Q1,2:Q3,4", Error::SourceNotFirst, 2},
      {"brisel:v1:Q0,0:Z1,1:Z2,2:Z3,3:Z4,4:Z5,5:Z6,6:Z7,7:Z8,8:Z9,9:Z10,10:Z11,11",
       Error::TooManyTargets, 12},
  };
  for (const TBadCase& c : cases) {
    // One input is over four million characters long, so failure messages show at most the first
    // 60.
    const std::string shown = c.Input.substr(0, 60);
    const TSceneTextResult result = ReadSceneText(c.Input, BriselProgram);
    EXPECT_EQ(result.Error, c.Expected) << shown;
    EXPECT_EQ(result.Point, c.Point) << shown;
    // An error hands out no partial scene: "brisel:v1:Q1,2:Q3,4" fails at point 2, and the good
    // point 1 must not show in the result.
    EXPECT_EQ(result.Scene, TSceneRecord{}) << shown;
  }
}

TEST(SceneText, MessagesAreOneLineAndNameTheCause) {
  const auto german = [](const char* text, const TProgramDescription& program) {
    return SceneTextMessageGerman(ReadSceneText(text, program), program);
  };
  EXPECT_EQ(german("quarnet:v1", BriselProgram),
            "Das ist eine Szene für Quarnet, nicht für Brisel.");
  EXPECT_EQ(german("brisel:v1", QuarnetProgram),
            "Das ist eine Szene für Brisel, nicht für Quarnet.");
  EXPECT_EQ(german("brisel:v7", BriselProgram),
            "Die Szene hat Version 7; Brisel kennt die Versionen 1 bis 2.");
  EXPECT_EQ(german("brisel:v1:Z1,1:Zx", BriselProgram), "Punkt 2 der Szene ist unlesbar.");
  EXPECT_EQ(SceneTextMessageEnglish(ReadSceneText("brisel:v1:Q3000000000,1", BriselProgram),
                                    BriselProgram),
            "point 1 of the scene lies outside the range of numbers");
  // The errors are taken by number, so they must be consecutive from 1 up to FieldTwice; one
  // placed after it would not be reached.
  for (int error = 1; error <= static_cast<int>(Error::FieldTwice); ++error) {
    TSceneTextResult result;
    result.Error = static_cast<Error>(error);
    for (const std::string& text : {SceneTextMessageGerman(result, QuarnetProgram),
                                    SceneTextMessageEnglish(result, QuarnetProgram)}) {
      EXPECT_FALSE(text.empty()) << error;
      EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    }
  }
}

TEST(SceneText, RecordOfASceneTakesTheSourceAndTheTargetsInSlotOrder) {
  TScene scene(QuarnetProgram);
  EXPECT_EQ(SceneRecordOf(scene), TSceneRecord{}) << "before the first reset";
  ResetScene(scene, 800, 540);
  EXPECT_EQ(SceneRecordOf(scene), TSceneRecord{}) << "free slots are no targets";
  // Positions are written straight into the table, source first; the targets' slots 1 and 2 decide
  // that Z1,2 comes before Z3,4 in the text.
  scene.ZeigerTable[0] = {{7, 8}, 33, TZeigerKind::Source};
  scene.ZeigerTable[1] = {{1, 2}, 5, TZeigerKind::Target};
  scene.ZeigerTable[2] = {{3, 4}, 5, TZeigerKind::Target};
  EXPECT_EQ(WriteSceneText(QuarnetProgram, SceneRecordOf(scene)), "quarnet:v1:Q7,8:Z1,2:Z3,4");
}

// Random texts, and good texts with a character dropped, doubled or changed:
// every input is either a scene that reads back as it is written, or an
// error with a message.
TEST(SceneText, FuzzedTextsAreScenesOrErrorsWithAMessage) {
  const char* env = std::getenv("BQ_FUZZ_EVENTS");
  // A value without digits gives 0 rounds; the last check then compares 0 with 0 and fails, so an
  // empty run does not pass.
  const long rounds = env ? std::strtol(env, nullptr, 10) : 200000;
  // The fixed seed makes a failing round come back in the next run with the same standard library.
  std::mt19937 random(20261215);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const std::string alphabet = "bBrisQqZzv0123456789:,-%#/ \n\x01\x80\xFFxNDLIS";
  const std::string seeds[] = {"brisel:v1:Q120,283:Z450,100:Z-5,2147483647",
                               "http://h/brisel.html#brisel:v1:Z1,2", "brisel:v1",
                               "brisel:v2:N2:D20:L4,5:I:S:Q1,2:Z3,4", "brisel:v2:L12:N30:Z1,1"};
  long errors = 0;
  for (long round = 0; round < rounds; ++round) {
    std::string text = seeds[pick(0, 4)];
    // About one round in four starts from nothing, so its text is at most four random characters
    // instead of a damaged scene.
    if (pick(0, 3) == 0) text.clear();
    for (int edits = pick(1, 4); edits > 0; --edits) {
      // The upper bound is the size itself: for "brisel:v1" the place runs from 0 to 9, and 9 lets
      // the insertion append. Deleting and changing skip that place, as no character stands there.
      const std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(pick(0, int(text.size())));
      const char c = alphabet[pick(0, int(alphabet.size()) - 1)];
      switch (pick(0, 2)) {
        case 0:
          text.insert(at, 1, c);
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        default:
          if (at < text.size()) text[at] = c;
          break;
      }
    }
    const TSceneTextResult result = ReadSceneText(text, BriselProgram);
    if (result.Ok()) {
      ASSERT_LE(result.Scene.Targets.size(), std::size_t(TargetSlotCount)) << text;
      // The written text is read again rather than compared with the input, which may differ from
      // it in case, blanks or escapes and still be good.
      const std::string written = WriteSceneText(BriselProgram, result.Scene);
      ASSERT_EQ(ReadSceneText(written, BriselProgram).Scene, result.Scene) << text;
    } else {
      ++errors;
      ASSERT_EQ(result.Scene, TSceneRecord{}) << text;
      ASSERT_FALSE(SceneTextMessageGerman(result, BriselProgram).empty()) << text;
    }
  }
  // With the default 200000 rounds at least 100001 must fail; fewer would mean that the error
  // branch gets too little exercise.
  EXPECT_GT(errors, rounds / 2) << "the mutations should mostly break the text";
}

}  // namespace
}  // namespace core
