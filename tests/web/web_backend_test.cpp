// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The browser host's C++ half, natively: what the page is told to build, what
// it is told after each event, and the modal box that cannot block.
#include "platform/web/web_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brisel/form_brisel.h"
#include "core/mouse.h"
#include "platform/display/zoom.h"
#include "platform/forms/application.h"
#include "platform/web/canvas_packet.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/text_checks.h"
#include "tests/web/page_copy.h"

namespace {

using platform::Application;
using platform::TMouseButton;
using platform::web::TWebBackend;
using platform::web::UnpackCanvasRects;

// A program as its web main starts it, activated as by the page's first show.
template <typename TFormClass>
class WebProgram {
 public:
  // The backend moves into Application, so its raw pointer is taken first. CreateForm fills the
  // caller's global, and form_ is read from it only after that. Run comes back at once here, as
  // the page and not a loop delivers the events. The last TakeUpdates throws away the record of
  // starting up, so a test reads only what its own events caused.
  explicit WebProgram(TFormClass*& global, bool activate = true) {
    Application.Title = "Brisel";
    auto backend = std::make_unique<TWebBackend>();
    backend_ = backend.get();
    Application.SetBackend(std::move(backend));
    Application.CreateForm(global);
    form_ = global;
    Application.Run();
    if (activate) backend_->Activate();
    backend_->TakeUpdates();
  }
  // Application is one global for all tests: each program ends its run and takes its backend out
  // again, so that the next can install its own.
  ~WebProgram() {
    Application.Terminate();
    Application.SetBackend(nullptr);
  }
  TWebBackend& Backend() { return *backend_; }
  TFormClass& Form() { return *form_; }
  // Nothing is read between the three events, so the next take holds the effects of all of them
  // together.
  void Click(TMouseButton button, int x, int y) {
    backend_->MouseMove(x, y);
    backend_->MouseDown(button, x, y);
    backend_->MouseUp(button, x, y);
  }

 private:
  TWebBackend* backend_ = nullptr;
  TFormClass* form_ = nullptr;
};

using testsupport::Contains;

TEST(WebBackend, DescribesMenusInPreOrderWithParentsAndControlsAt96Dpi) {
  WebProgram program(brisel::FormBrisel);
  const std::string form = program.Backend().DescribeForm();
  EXPECT_TRUE(Contains(form, R"("caption":"Brisel","title":"Brisel","width":819,"height":541)"))
      << form;
  const char* menu[][2] = {{"MenNeu", "-1"},
                           {"MenHalt", "-1"},
                           {"UMenEnde", "1"},
                           {"MenWeiter", "-1"},
                           {"MenInfo", "-1"}};
  for (int i = 0; i < 5; ++i) {
    // Pre-order puts a child right behind its parent: MenHalt is 1, its child UMenEnde 2, and
    // MenWeiter follows as 3. The index is what MenuClick takes and what "parent" refers to.
    EXPECT_EQ(program.Backend().MenuIndexOf(menu[i][0]), i);
    EXPECT_TRUE(Contains(form, std::string("\"name\":\"") + menu[i][0] + "\",\"caption\":")) << i;
  }
  EXPECT_TRUE(Contains(form, R"("caption":"Anhalten","parent":-1,"dropDown":true)"));
  EXPECT_TRUE(Contains(form, R"("caption":"Aufhoeren","parent":1,"dropDown":false)"));
  // 177, 0, 622, 346 designed at 120 dpi; the font -15 likewise.
  EXPECT_TRUE(Contains(form, R"("name":"UMenInfoMemo","bounds":[142,0,498,277],"visible":false)"));
  // The factor is 96/120 = 0.8: 177 gives 141.6, rounded to 142, 622 gives 497.6 and so 498, 346
  // gives 276.8 and so 277; -15 gives exactly -12.
  EXPECT_TRUE(Contains(form, R"("font":{"name":"Comic Sans MS","height":-12})"));
  EXPECT_TRUE(Contains(form, "\"Wellenlänge\""));
  EXPECT_TRUE(Contains(form, "\"   zu löschen (rechte Maustaste)\""));
}

TEST(WebBackend, TimerStateFollowsTheMenusAndAufhoerenCloses) {
  WebProgram program(brisel::FormBrisel);
  TWebBackend& backend = program.Backend();
  struct Step {
    const char* item;
    const char* expected;
  };
  // The steps share one program and build on each other: MenWeiter's true tells something only
  // because MenHalt stopped the timer before.
  const Step steps[] = {{"MenHalt", R"("timers":[[100,false]])"},
                        {"MenWeiter", R"("timers":[[100,true]])"},
                        {"MenInfo", R"("visible":[true,false])"},
                        {"UMenEnde", R"("closed":true)"}};
  for (const Step& step : steps) {
    backend.MenuClick(backend.MenuIndexOf(step.item));
    const std::string updates = backend.TakeUpdates();
    EXPECT_TRUE(Contains(updates, step.expected)) << step.item << ": " << updates;
  }
  // The form still answers after "closed" was reported. The dirty rectangle is the whole client
  // area, 819 by 541, not just the panel's place.
  backend.ControlClick(0);  // the panel hides and the drawing area is wiped
  const std::string updates = backend.TakeUpdates();
  EXPECT_TRUE(Contains(updates, R"("dirty":[0,0,819,541])")) << updates;
  EXPECT_TRUE(Contains(updates, R"("visible":[false,false])")) << updates;
}

TEST(WebBackend, BoxIsReportedOnceAndBlocksInputButNotTheTimer) {
  WebProgram program(brisel::FormBrisel);
  TWebBackend& backend = program.Backend();
  program.Click(TMouseButton::mbLeft, 100, 200);
  // The points lie 20 and 40 pixels apart, so no press hits an earlier target, which would delete
  // it instead of adding one. Ten are allowed; the press with i = 10, at 600, 450, opens the box.
  for (int i = 0; i < 11; ++i) program.Click(TMouseButton::mbRight, 400 + 20 * i, 50 + 40 * i);
  const std::string first = backend.TakeUpdates();
  EXPECT_TRUE(
      Contains(first, R"("message":{"text":"nicht mehr als 10 Zielpunkte!","title":"Brisel"})"))
      << first;
  EXPECT_TRUE(backend.MessageOpen());
  // Reading the record uses up the message but does not close the box: only MessageClosed does
  // that.
  EXPECT_TRUE(Contains(backend.TakeUpdates(), R"("message":null)"));

  // A copy, not a reference, so that it keeps the values from before the blocked events.
  const core::TScene before = program.Form().Scene;
  program.Click(TMouseButton::mbLeft, 600, 100);      // would move the source
  backend.MenuClick(backend.MenuIndexOf("MenHalt"));  // would stop the timer
  EXPECT_EQ(program.Form().Scene.ZeigerTable[0].Position.X, before.ZeigerTable[0].Position.X);
  // The record names the timers' state even when nothing changed it. This take also empties the
  // dirty area, so what is dirty below comes from the tick alone.
  EXPECT_TRUE(Contains(backend.TakeUpdates(), R"("timers":[[100,true]])"));
  backend.TimerFire(0);
  EXPECT_EQ(program.Form().Scene.PhaseCount, before.PhaseCount + 1);
  EXPECT_FALSE(Contains(backend.TakeUpdates(), R"("dirty":null)"));

  backend.MessageClosed();
  EXPECT_FALSE(backend.MessageOpen());
  // The same press as the blocked one above now moves the source, which shows that the open box
  // alone had held it back.
  program.Click(TMouseButton::mbLeft, 600, 100);
  EXPECT_EQ(program.Form().Scene.ZeigerTable[0].Position.X, 600);
}

// The page reads the text of TakeUpdates only when TakeChanges says that
// more than the picture changed; ticks alone never need it.
TEST(WebBackend, ChangesTellWhenMoreThanThePictureIsToBeRead) {
  WebProgram program(brisel::FormBrisel);
  TWebBackend& backend = program.Backend();
  // The returned function keeps the name by value, as it runs long after this call has returned,
  // and looks up the index only when it runs.
  const auto menu = [&backend](const char* name) {
    return [&backend, name] { backend.MenuClick(backend.MenuIndexOf(name)); };
  };
  struct Step {
    const char* what;
    std::function<void()> event;
    bool other;
  };
  // The order matters, as the cursor's shape carries over from step to step. Adding the target
  // under the resting mouse changes only the picture; the cross comes with the next move, to 501,
  // 100.
  const Step steps[] = {
      {"tick", [&backend] { backend.TimerFire(0); }, false},
      {"first move: the arrow", [&backend] { backend.MouseMove(400, 300); }, true},
      {"over the paper", [&backend] { backend.MouseMove(410, 310); }, false},
      {"target added", [&program] { program.Click(TMouseButton::mbRight, 500, 100); }, false},
      {"onto the target: the cross", [&backend] { backend.MouseMove(501, 100); }, true},
      {"off it: the arrow", [&backend] { backend.MouseMove(300, 300); }, true},
      {"timer stopped", menu("MenHalt"), true},
      {"timer going again", menu("MenWeiter"), true},
      {"panel shown", menu("MenInfo"), true},
      {"panel hidden", [&backend] { backend.ControlClick(0); }, true},
      {"tick", [&backend] { backend.TimerFire(0); }, false},
  };
  for (const Step& step : steps) {
    step.event();
    const TWebBackend::TChanges changes = backend.TakeChanges();
    EXPECT_EQ(changes.OtherUpdates, step.other) << step.what;
    // Asking does not clear the flag: it stays up until TakeUpdates has read the text, so a page
    // that asks twice loses nothing.
    EXPECT_EQ(backend.TakeChanges().OtherUpdates, step.other) << step.what << ", asked again";
    backend.TakeUpdates();
    EXPECT_FALSE(backend.TakeChanges().OtherUpdates) << step.what << ", once read";
  }
  // Eleven presses pass the limit of ten, whatever targets stand already; a press after the box
  // has opened is not taken.
  for (int i = 0; i < 11; ++i) program.Click(TMouseButton::mbRight, 400 + 20 * i, 50 + 40 * i);
  EXPECT_TRUE(backend.TakeChanges().OtherUpdates) << "the box";
  EXPECT_TRUE(Contains(backend.TakeUpdates(), "nicht mehr als 10 Zielpunkte!"));
  EXPECT_FALSE(backend.TakeChanges().OtherUpdates) << "the box, once reported";
}

// The picture that TakeChanges keeps follows the canvas at the page's zoom.
TEST(WebBackend, ChangesKeepTheShownImageAtTheZoom) {
  WebProgram program(quarnet::FrmQuarnet);
  TWebBackend& backend = program.Backend();
  backend.SetZoom(6);
  backend.TimerFire(0);
  platform::TCanvas& canvas = program.Form().Canvas;
  // The line is drawn straight on the canvas, without an event of the page, and must reach the
  // image all the same. With three different channels a swap of red and blue would show.
  canvas.Pen.Color = platform::RGB(0x12, 0x34, 0x56);  // three channels apart
  canvas.MoveTo(10, 10);
  canvas.LineTo(60, 30);
  const TWebBackend::TChanges changes = backend.TakeChanges();
  const std::int32_t width = platform::ShownLength(canvas.Width(), 6);
  const std::int32_t height = platform::ShownLength(canvas.Height(), 6);
  ASSERT_EQ(changes.Shown->size(), 1u);  // a new zoom: all of it
  EXPECT_EQ(changes.Shown->front(), (platform::TRect{0, 0, width, height}));
  // The canvas scaled afresh in the desktop's order, as the page's bytes.
  std::vector<std::uint32_t> words(std::size_t(width) * std::size_t(height));
  platform::ScaleRectAs<platform::TPixelOrder::Xrgb>(
      {canvas.Bits(), canvas.Width(), canvas.Height(), canvas.Width()}, 6, {0, 0, width, height},
      words.data(), width);
  // A word 0x00123456 becomes the bytes 0x12, 0x34, 0x56, 255. They are built by shifts, so the
  // comparison does not hang on the machine's byte order.
  std::vector<std::uint8_t> whole;
  for (const std::uint32_t pixel : words)  // 0x00RRGGBB -> R, G, B, 255
    whole.insert(whole.end(),
                 {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255});
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), backend.Image().Rgba()));
  EXPECT_TRUE(backend.TakeChanges().Shown->empty()) << "nothing drawn since";
}

// For a page with a worker: the canvas's drawn parts, packed; a mirror
// fed with every packet holds the canvas, also after a new size.
TEST(WebBackend, CanvasChangesPackWhatWasDrawnSinceTheLastTake) {
  WebProgram program(quarnet::FrmQuarnet);
  TWebBackend& backend = program.Backend();
  const platform::TCanvas& canvas = program.Form().Canvas;
  // The mirror is never given a size here: it gets that, like its pixels, from the packets alone.
  platform::TCanvas mirror;
  std::vector<platform::TRect> copied;
  const auto take = [&] {
    const TWebBackend::TCanvasChanges changes = backend.TakeCanvasChanges();
    // Without rectangles the packet is empty and there is nothing to unpack.
    if (changes.RectCount > 0) {
      EXPECT_TRUE(UnpackCanvasRects(backend.CanvasPacket(), mirror, copied));
    }
    return changes.RectCount;
  };
  EXPECT_EQ(take(), 1u) << "all of the canvas first";
  EXPECT_EQ(take(), 0u) << "nothing drawn since";
  EXPECT_TRUE(backend.CanvasPacket().empty());
  program.Click(TMouseButton::mbLeft, 60, 300);
  for (int tick = 0; tick < 3; ++tick) {
    backend.TimerFire(0);
    EXPECT_GT(take(), 0u) << "tick " << tick;
  }
  // The reference canvas follows the form's new size. One side grows and the other shrinks, so old
  // contents could not pass for the new.
  program.Form().SetClientSize(canvas.Width() + 40, canvas.Height() - 30);
  EXPECT_EQ(take(), 1u) << "all of the canvas after a new size";
  backend.TimerFire(0);
  EXPECT_GT(take(), 0u) << "a tick at the new size";
  // The sizes are asserted first, since std::equal would read past the end of a smaller mirror.
  ASSERT_EQ(mirror.Width(), canvas.Width());
  ASSERT_EQ(mirror.Height(), canvas.Height());
  EXPECT_TRUE(
      std::equal(canvas.Bits(), canvas.Bits() + canvas.Width() * canvas.Height(), mirror.Bits()));
}

// The worker failed after the page had handed the picture over: the page
// shows it itself again, on the stand-in it drew before or on a new one.
TEST(WebBackend, APictureTakenBackFromTheWorkerIsScaledAgainWhole) {
  WebProgram program(quarnet::FrmQuarnet);
  TWebBackend& backend = program.Backend();
  backend.SetZoom(6);
  testsupport::TPageCopy standIn;
  standIn.Put(backend.Image(), *backend.TakeChanges().Shown);
  backend.TakeCanvasChanges();
  program.Click(TMouseButton::mbLeft, 60, 300);
  backend.TimerFire(0);
  // The drawn parts are now used up by the worker's way of taking them, so the TakeChanges below
  // must not rely on them to know what its own image lacks.
  backend.TakeCanvasChanges();
  const std::vector<platform::TRect> shown = *backend.TakeChanges().Shown;
  // This one has never held a picture, so it can match only if the rectangles cover the whole
  // image.
  testsupport::TPageCopy newStandIn;
  for (testsupport::TPageCopy* copy : {&standIn, &newStandIn}) {
    copy->Put(backend.Image(), shown);
    EXPECT_TRUE(copy->Holds(testsupport::ScaledAfresh(program.Form().Canvas, 6)));
  }
  EXPECT_TRUE(backend.TakeChanges().Shown->empty()) << "then only what changes";
}

// Keys reach the form through the page's entry point; the access record
// carries the name, the keys, the description, the cursor and each
// announcement once; while the box is open no key is taken.
TEST(WebBackend, KeysAndTheAccessRecord) {
  WebProgram<brisel::TFormBrisel> program(brisel::FormBrisel);
  TWebBackend& backend = program.Backend();
  const std::string first = backend.TakeAccess();
  EXPECT_TRUE(Contains(first, "\"name\":\"Zeichenfläche mit Gitter, Quelle und Zielpunkten\""));
  EXPECT_TRUE(Contains(first, "\"description\":\"Keine Quelle gesetzt. Keine Zielpunkte.\""));
  EXPECT_TRUE(Contains(first, "Umschalt+F10")) << first;
  EXPECT_FALSE(backend.AccessChanged());

  // The result tells whether the form took the key: Space sets the source, Ctrl+C is left alone.
  EXPECT_TRUE(backend.KeyDown(platform::VK_SPACE, 0));
  EXPECT_FALSE(backend.KeyDown('C', platform::ssCtrl));
  ASSERT_TRUE(backend.AccessChanged());
  const std::string afterSource = backend.TakeAccess();
  // The key cursor starts in the middle of the client area; 819 by 541 gives 409, 270 in whole
  // numbers.
  const std::int32_t x = program.Form().ClientWidth() / 2, y = program.Form().ClientHeight() / 2;
  EXPECT_TRUE(Contains(afterSource, "\"said\":[\"Quelle gesetzt\"]")) << afterSource;
  EXPECT_TRUE(Contains(afterSource, "\"cursor\":{\"shown\":true,\"x\":" + std::to_string(x) +
                                        ",\"y\":" + std::to_string(y)));
  EXPECT_TRUE(Contains(backend.TakeAccess(), "\"said\":[]")) << "each announcement once";

  for (int i = 1; i <= 10; ++i) program.Click(TMouseButton::mbRight, 30 * i, 400);
  backend.KeyDown(platform::VK_F10, platform::ssShift);  // the eleventh: the box
  ASSERT_TRUE(backend.MessageOpen());
  // The same key was taken above; now the box holds it back. The record can still be read and
  // counts ten targets, so the eleventh was not added.
  EXPECT_FALSE(backend.KeyDown(platform::VK_SPACE, 0));
  EXPECT_TRUE(Contains(backend.TakeAccess(), "10 Zielpunkte."));
}

}  // namespace
