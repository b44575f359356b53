// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's worker: it gets only the canvas's changed parts, packed by the
// page's program, and must show exactly the whole canvas scaled afresh,
// through ticks, drags and new zooms; a malformed packet changes nothing.
#include "platform/web/presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/animation.h"
#include "core/mouse.h"
#include "platform/display/change_tracker.h"
#include "platform/web/canvas_packet.h"
#include "tests/support/ten_target_scene.h"
#include "tests/web/page_copy.h"

namespace {

using platform::TCanvas;
using platform::TRect;
using platform::web::PackCanvasRects;
using platform::web::UnpackCanvasRects;

// Both sides of the page in one object: scene_, canvas_ and sent_ belong to the program,
// presenter_ to the worker. Only packet_ passes between them, so a part left out of a packet
// leaves the worker's mirror behind the canvas.
class Presenter : public testing::Test {
 protected:
  Presenter() : scene_(testsupport::TenTargetScene(core::QuarnetProgram)) {}

  // The program's side as the page's main thread runs it, then the worker's.
  void SendAndShow() {
    const std::vector<TRect> changed = sent_.TakeChanged(canvas_, canvas_.TakeDirtyRects());
    PackCanvasRects(canvas_, changed, packet_);
    // The buffer is asked for at this packet's length in words and must be filled before Show,
    // which reads it.
    std::copy(packet_.begin(), packet_.end(), presenter_.PacketBuffer(packet_.size()));
    // Put copies only the rectangles Show names. A pixel that changed but was not named stays old
    // on the page, and the comparison with the canvas finds it.
    page_.Put(presenter_.Image(), presenter_.Show());
  }
  void ExpectPageShowsCanvas(const char* when, int quarters) {
    EXPECT_TRUE(page_.Holds(testsupport::ScaledAfresh(canvas_, quarters))) << when;
  }

  core::TScene scene_;
  TCanvas canvas_{testsupport::TenTargetWidth, testsupport::TenTargetHeight};
  platform::TChangeTracker sent_;
  std::vector<std::uint32_t> packet_;
  platform::web::TPresenter presenter_;
  testsupport::TPageCopy page_;
};

TEST_F(Presenter, ShowsTheWholeCanvasScaledFromTheChangedPartsAlone) {
  // Quarters of the canvas size: 6 is 1.5x, 4 is 1x, 11 is 2.75x and 15 is 3.75x.
  for (const int quarters : {6, 4, 11, 15}) {
    presenter_.SetZoom(quarters);  // the worker scales all of its mirror again
    // No packet comes with a new zoom. Put clears its copy when the size changes, so the whole
    // picture has to be named here; the ticks that follow name only changed parts.
    page_.Put(presenter_.Image(), presenter_.Show());
    for (int tick = 0; tick < 6; ++tick) {
      core::Tick(scene_, canvas_);
      SendAndShow();
    }
    ExpectPageShowsCanvas("after ticks", quarters);
    // Picks targets 2, 5, 2 and 1 for the four zooms. The position is copied, since the drag moves
    // the target itself.
    const core::TPoint from = scene_.ZeigerTable[1 + quarters % 5].Position;
    core::THover hover;
    core::MouseMove(scene_, canvas_, hover, from.X, from.Y);
    core::MouseDown(scene_, canvas_, hover, core::TButton::Left, from.X, from.Y);
    core::MouseMove(scene_, canvas_, hover, from.X + 41, from.Y + 17);
    core::MouseUp(scene_, canvas_, from.X + 41, from.Y + 17);
    // One send covers the press, the move and the release together.
    SendAndShow();
    ExpectPageShowsCanvas("after a drag", quarters);
  }
  EXPECT_GT(packet_.size(), 3u) << "the drag changed pixels";
  // Nothing was drawn since the last send, so the packet shrinks to its three header words.
  SendAndShow();
  EXPECT_EQ(packet_.size(), 3u) << "nothing changed: the header alone";
}

TEST(CanvasPacket, MalformedPacketsChangeNothing) {
  TCanvas source(8, 6);
  source.Pen.Color = platform::clRed;
  source.MoveTo(1, 1);
  source.LineTo(6, 4);
  source.MoveTo(7, 0);  // not sent
  // Draws the single pixel (7, 0), which lies in neither rectangle: red in the source, it must
  // stay white in the mirror.
  source.LineTo(8, 0);
  std::vector<std::uint32_t> good;
  PackCanvasRects(source, {{1, 1, 7, 5}, {0, 5, 2, 6}}, good);
  // Each case spoils one word of a fresh copy. Word 0 is a side of the canvas, word 2 the number
  // of rectangles, and words 3 and 5 the left and right of the first one. Right is exclusive: 9
  // passes the width of 8, and 1 equals the left, which leaves no columns.
  const auto edited = [&](std::size_t at, std::uint32_t value) {
    std::vector<std::uint32_t> packet = good;
    packet[at] = value;
    return packet;
  };
  const auto shortened = std::vector<std::uint32_t>(good.begin(), good.end() - 1);
  const struct {
    const char* What;
    std::vector<std::uint32_t> Packet;
  } cases[] = {
      {"no header", {8, 6}},
      {"more rectangles than words", edited(2, 1000)},
      {"a pixel missing", shortened},
      {"a rectangle right of the canvas", edited(5, 9)},
      {"a negative left", edited(3, 0xFFFFFFFF)},
      {"an empty rectangle", edited(5, 1)},
      {"a canvas too large", edited(0, platform::web::MaxMirrorSide + 1)},
  };
  for (const auto& c : cases) {
    TCanvas mirror(8, 6);
    std::vector<TRect> copied{{9, 9, 9, 9}};
    EXPECT_FALSE(UnpackCanvasRects(c.Packet, mirror, copied)) << c.What;
    // (3, 2) lies on the red line from (1, 1) to (6, 4), so it would be red had any of the first
    // rectangle been copied.
    EXPECT_EQ(mirror.Pixel(3, 2), platform::clWhite) << c.What;
  }
  TCanvas mirror(3, 3);  // a new size comes with the packet
  std::vector<TRect> copied;
  ASSERT_TRUE(UnpackCanvasRects(good, mirror, copied));
  EXPECT_EQ(copied, (std::vector<TRect>{{1, 1, 7, 5}, {0, 5, 2, 6}}));
  ASSERT_EQ(mirror.Width(), 8);
  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 0; x < 8; ++x) {
      const bool sent = TRect{1, 1, 7, 5}.Contains(x, y) || TRect{0, 5, 2, 6}.Contains(x, y);
      EXPECT_EQ(mirror.Pixel(x, y), sent ? source.Pixel(x, y) : platform::clWhite) << x << "," << y;
    }
  }
}

}  // namespace
