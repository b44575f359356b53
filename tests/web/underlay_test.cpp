// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The page's picture with a shade under the canvas: map on, then a tick, an
// erase by a press and a drag; the shown image (and the worker's packets)
// hold the shade wherever the canvas is white and the canvas elsewhere, and
// the canvas holds exactly the pixels of the same session with the map off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/forms/application.h"
#include "platform/web/canvas_packet.h"
#include "platform/web/page_api.h"
#include "platform/web/presenter.h"
#include "tests/support/shaded_form.h"
#include "tests/web/brisel_page.h"

namespace {

using platform::Application;
using platform::TMouseButton;
using platform::web::TWebBackend;
using testsupport::TShadedBrisel;

TShadedBrisel* shaded = nullptr;  // the application's global of the form

using testsupport::PanelInputById;

class PageUnderlay : public ::testing::Test {
 protected:
  void SetUp() override {
    Application.Title = "Brisel";
    auto backend = std::make_unique<TWebBackend>();
    web_ = backend.get();
    platform::web::SetPageBackend(web_);
    Application.SetBackend(std::move(backend));
    Application.CreateForm(shaded);
    Application.Run();
    web_->Activate();
    plain_.SetClientSize(shaded->ClientWidth(), shaded->ClientHeight());
    plain_.Activated();
  }
  void TearDown() override {
    platform::web::SetPageBackend(nullptr);
    Application.Terminate();
    Application.SetBackend(nullptr);
  }
  void Click(TMouseButton button, int x, int y) {
    web_->MouseMove(x, y);
    web_->MouseDown(button, x, y);
    web_->MouseUp(button, x, y);
    plain_.MouseMove(0, x, y);
    plain_.MouseDown(button, 0, x, y);
    plain_.MouseUp(button, 0, x, y);
  }
  void Drag(int x0, int y0, int x1, int y1) {
    web_->MouseMove(x0, y0);
    web_->MouseDown(TMouseButton::mbLeft, x0, y0);
    web_->MouseMove(x1, y1);
    web_->MouseUp(TMouseButton::mbLeft, x1, y1);
    plain_.MouseMove(0, x0, y0);
    plain_.MouseDown(TMouseButton::mbLeft, 0, x0, y0);
    plain_.MouseMove(0, x1, y1);
    plain_.MouseUp(TMouseButton::mbLeft, 0, x1, y1);
  }
  void Tick() {
    web_->TimerFire(0);
    plain_.TimerPhaseTimer(nullptr);
  }
  // The session of the test, the picture taken after each event as the page does.
  template <typename TTake>
  void Session(TTake take) {
    Click(TMouseButton::mbLeft, 150, 300);
    Click(TMouseButton::mbRight, 600, 120);
    Tick();
    take();
    ASSERT_EQ(PanelInputById("intensity", 1), 1);
    take();
    int rounds = 0;
    while (bq_step_underlay(1.0) == 1 && ++rounds < 100) take();
    take();
    EXPECT_GE(shaded->Steps, 8);
    Tick();
    take();
    Click(TMouseButton::mbLeft, 200, 350);  // a new source erases the old one
    take();
    Drag(600, 120, 640, 200);
    Tick();
    take();
  }
  // Where the canvas is white the shade (with the map shown), elsewhere the
  // canvas; the canvas as without the map. The image in RGBA bytes.
  void CheckPicture(const platform::web::TShownImage& image, bool mapShown) const {
    const platform::TCanvas& canvas = shaded->Canvas;
    ASSERT_TRUE(std::equal(canvas.Bits(), canvas.Bits() + canvas.Width() * canvas.Height(),
                           plain_.Canvas.Bits()));
    ASSERT_EQ(image.Width(), canvas.Width());
    const std::uint8_t* rgba = image.Rgba();
    std::int64_t wrong = 0, white = 0;
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) {
        const std::uint32_t pixel = canvas.Pixel(x, y);
        const bool isWhite = pixel == platform::clWhite;
        white += isWhite;
        const std::uint8_t* p = rgba + 4 * (std::size_t(y) * canvas.Width() + x);
        const std::uint32_t shown = (p[0] << 16) | (p[1] << 8) | p[2];
        wrong += shown != (isWhite && mapShown ? TShadedBrisel::Shade(x, y) : pixel);
      }
    EXPECT_EQ(wrong, 0) << (mapShown ? "map shown" : "map hidden");
    EXPECT_GT(white, canvas.Width() * canvas.Height() / 2);
    EXPECT_LT(white, canvas.Width() * canvas.Height());
  }
  TWebBackend* web_ = nullptr;
  brisel::TFormBrisel plain_;
};

TEST_F(PageUnderlay, TheShownImageHoldsTheShadeWhereTheCanvasIsWhite) {
  Session([&] { web_->TakeChanges(); });
  CheckPicture(web_->Image(), true);
  ASSERT_EQ(PanelInputById("intensity", 0), 1);
  web_->TakeChanges();
  CheckPicture(web_->Image(), false);
}

// The worker gets the canvas's own pixels and the map beside them, and
// composes them itself; hidden, the map leaves the canvas's pixels again.
TEST_F(PageUnderlay, TheWorkerComposesTheMapItGetsBesideThePackets) {
  platform::web::TPresenter presenter;
  std::vector<platform::TRect> copied;
  platform::TCanvas canvasOnly;
  auto send = [&] {
    web_->TakeCanvasChanges();
    const std::vector<std::uint32_t>& packet = web_->CanvasPacket();
    if (!packet.empty()) {
      std::copy(packet.begin(), packet.end(), presenter.PacketBuffer(packet.size()));
      ASSERT_TRUE(platform::web::UnpackCanvasRects(packet, canvasOnly, copied));
    }
    const std::vector<std::uint32_t>& underlay = web_->UnderlayPacket();
    if (!underlay.empty())
      std::copy(underlay.begin(), underlay.end(), presenter.UnderlayPacketBuffer(underlay.size()));
    presenter.Show();
  };
  Session(send);
  CheckPicture(presenter.Image(), true);
  EXPECT_TRUE(std::equal(canvasOnly.Bits(),
                         canvasOnly.Bits() + canvasOnly.Width() * canvasOnly.Height(),
                         shaded->Canvas.Bits()))
      << "the canvas packets carry the canvas's own pixels";
  ASSERT_EQ(PanelInputById("intensity", 0), 1);
  send();
  CheckPicture(presenter.Image(), false);
}

// The worker composes the map itself, so a step of the map alone sends only
// the map's rows, no canvas pixels.
TEST_F(PageUnderlay, AStepOfTheMapSendsNoCanvasPixels) {
  Click(TMouseButton::mbLeft, 150, 300);
  Tick();
  web_->TakeCanvasChanges();
  ASSERT_FALSE(web_->CanvasPacket().empty());  // the first packet: all of the canvas
  ASSERT_EQ(PanelInputById("intensity", 1), 1);
  web_->TakeCanvasChanges();
  int steps = 0;
  while (bq_step_underlay(1.0) == 1 && ++steps < 100) {
    web_->TakeCanvasChanges();
    EXPECT_TRUE(web_->CanvasPacket().empty()) << "step " << steps;
    EXPECT_FALSE(web_->UnderlayPacket().empty()) << "step " << steps;
  }
  EXPECT_GE(steps, 1);
  EXPECT_GE(shaded->Steps, 8);
}

}  // namespace
