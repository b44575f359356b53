// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Scene texts and page links as they have been handed out (worksheets, QR
// codes, messages to a class). Whatever changes later, each must still open
// exactly this scene: never edit a row, only add new ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/headless_backend.h"

namespace {

// Opens fixed scene texts and links in a new window and compares the resulting slot table with the
// slots written beside each text. Both tests pass their TLink rows one by one to ExpectOpens,
// which is instantiated with the window type of the program. Slots missing from a row must come
// out Free.
struct TSlot {
  // Index into ZeigerTable. The source sits in slot 0 and targets fill slots from 1 in text order,
  // even in rows without a source.
  int Index;
  core::TZeigerKind Kind;
  platform::TPoint Position;
};

struct TLink {
  const char* Text;
  std::vector<TSlot> Shown;  // every other slot is free
};

constexpr auto Q = core::TZeigerKind::Source;
constexpr auto Z = core::TZeigerKind::Target;

template <typename TWindow>
void ExpectOpens(const TLink& link) {
  testsupport::UseHeadlessBackend();
  TWindow window;
  window.Activated();
  const auto result = window.ApplySceneText(link.Text);
  // A failed ASSERT leaves only this helper, so the caller's loop still tries the remaining links.
  ASSERT_TRUE(result.Applied) << link.Text << ": " << result.English;
  std::vector<bool> shown(core::SlotCount, false);
  for (const TSlot& slot : link.Shown) {
    const core::TZeiger& actual = window.Scene.ZeigerTable[slot.Index];
    EXPECT_EQ(actual.Kind, slot.Kind) << link.Text << ", slot " << slot.Index;
    EXPECT_EQ(actual.Position, slot.Position) << link.Text << ", slot " << slot.Index;
    shown[slot.Index] = true;
  }
  // Catches pointers the text did not name: "quarnet:v1:Q300,400" must leave slot 1 free, although
  // a left click there also sets a mirror target at 300,140.
  for (int i = 0; i < core::SlotCount; ++i) {
    if (!shown[i]) {
      EXPECT_EQ(window.Scene.ZeigerTable[i].Kind, core::TZeigerKind::Free)
          << link.Text << ", " << i;
    }
  }
  EXPECT_EQ(window.Scene.PhaseCount, 0);
}

TEST(HandedOutSceneLinks, BriselOpensEachAsItWasMade) {
  // In the last row %3A stands for a colon and %2C for a comma, so it reads brisel:v1:Q1,2.
  const TLink links[] = {
      {"brisel:v1", {}},
      {"brisel:v1:Q120,283:Z450,100:Z560,420",
       {{0, Q, {120, 283}}, {1, Z, {450, 100}}, {2, Z, {560, 420}}}},
      {"http://127.0.0.1:8000/brisel.html#brisel:v1:Q60,180:Z700,180:Z700,215",
       {{0, Q, {60, 180}}, {1, Z, {700, 180}}, {2, Z, {700, 215}}}},
      {"file:///media/USB/brisel.html#brisel:v1:Z-40,900:Z2000,-3",
       {{1, Z, {-40, 900}}, {2, Z, {2000, -3}}}},
      {"brisel:v1:Q100,100:Z100,100:Z110,100:Z120,100:Z130,100:Z140,100:Z150,100:Z160,100:"
       "Z170,100:Z180,100:Z190,100",
       {{0, Q, {100, 100}},
        {1, Z, {100, 100}},
        {2, Z, {110, 100}},
        {3, Z, {120, 100}},
        {4, Z, {130, 100}},
        {5, Z, {140, 100}},
        {6, Z, {150, 100}},
        {7, Z, {160, 100}},
        {8, Z, {170, 100}},
        {9, Z, {180, 100}},
        {10, Z, {190, 100}}}},
      {"brisel%3Av1%3AQ1%2C2", {{0, Q, {1, 2}}}},
  };
  for (const TLink& link : links) ExpectOpens<brisel::TFormBrisel>(link);
}

TEST(HandedOutSceneLinks, QuarnetOpensEachAsItWasMade) {
  // C++ reads -2147483648 as minus applied to 2147483648, which exceeds a 32-bit int, hence
  // -2147483647 - 1 for the smallest coordinate.
  const TLink links[] = {
      {"quarnet:v1:Q300,400:Z300,140", {{0, Q, {300, 400}}, {1, Z, {300, 140}}}},
      {"quarnet:v1:Q300,400", {{0, Q, {300, 400}}}},
      {"quarnet:v1:Q250,300:Z380,220:Z500,270",
       {{0, Q, {250, 300}}, {1, Z, {380, 220}}, {2, Z, {500, 270}}}},
      {"https://schule.example/physik/quarnet.html#quarnet:v1:Z420,380", {{1, Z, {420, 380}}}},
      {"quarnet:v1:Q-2147483648,2147483647:Z-2147483648,-2147483648",
       {{0, Q, {-2147483647 - 1, 2147483647}}, {1, Z, {-2147483647 - 1, -2147483647 - 1}}}},
  };
  for (const TLink& link : links) ExpectOpens<quarnet::TFrmQuarnet>(link);
}

}  // namespace
