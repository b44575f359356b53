// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// session_replay brisel|quarnet: drives the program as the page does and
// prints "<checkpoint> <hash>" lines. The same lines natively and in
// WebAssembly mean the same pixels on both.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "brisel/form_brisel.h"
#include "platform/forms/application.h"
#include "platform/web/page_api.h"
#include "quarnet/frm_quarnet.h"
#include "tests/support/canvas_hash.h"

namespace {

using platform::Application;
using platform::web::TWebBackend;

constexpr std::int32_t Left = 0, Right = 1;

class TReplay {
 public:
  explicit TReplay(TWebBackend& backend) : backend_(backend) {}

  // FNV-1a over the canvas (size and pixels) and the page's update record.
  void Checkpoint(const char* name) {
    const platform::TCanvas& canvas = backend_.Form()->Canvas;
    const std::string updates = bq_take_updates();
    if (updates.find("\"message\":{") != std::string::npos) ++messagesSeen_;
    const std::uint64_t hash =
        testsupport::Fnv1a(updates.data(), updates.size(), testsupport::CanvasHash(canvas));
    std::printf("%s %016llx\n", name, static_cast<unsigned long long>(hash));
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) bq_timer_fire(0);
  }
  // A press as the page delivers it: a move to the point first.
  void Click(std::int32_t button, std::int32_t x, std::int32_t y) {
    bq_mouse_move(x, y);
    bq_mouse_down(button, x, y);
    bq_mouse_up(button, x, y);
  }
  void Menu(const char* name) {
    const std::int32_t index = backend_.MenuIndexOf(name);
    if (index >= 0) bq_menu_click(index);
  }
  // A 31-bit linear congruential generator: the same numbers on every target.
  std::int32_t Random(std::int32_t low, std::int32_t high) {
    seed_ = (seed_ * 1103515245u + 12345u) & 0x7FFFFFFFu;
    return low + static_cast<std::int32_t>((seed_ >> 8) % std::uint32_t(high - low + 1));
  }
  int MessagesSeen() const { return messagesSeen_; }

 private:
  TWebBackend& backend_;
  std::uint32_t seed_ = 20261215u;
  int messagesSeen_ = 0;
};

void Edit(TReplay& r) {
  r.Click(Left, 120, 260);  // the source
  r.Ticks(3);
  r.Checkpoint("source");
  for (int i = 0; i < 11; ++i) {  // the eleventh is one too many in Brisel
    r.Click(Right, 430 + 30 * (i % 4), 60 + 45 * i);
    r.Ticks(2);
    r.Checkpoint(("target-" + std::to_string(i)).c_str());
  }
  r.Ticks(3);
  r.Click(Left, 300, 300);  // ignored while a box is open
  bq_message_closed();
  r.Ticks(1);
  r.Checkpoint("after-box");
  bq_mouse_move(430, 60);  // drag the first target beyond the drawing and back
  bq_mouse_down(Left, 430, 60);
  for (std::int32_t step = 0; step < 12; ++step) bq_mouse_move(430 - 45 * step, 60 + 50 * step);
  bq_mouse_up(Left, 200, 500);
  r.Ticks(2);
  r.Checkpoint("dragged");
  r.Click(Right, 460, 105);  // delete the second target
  r.Ticks(2);
  r.Checkpoint("deleted");
}

void Menus(TReplay& r) {
  r.Menu("MenInfo");
  r.Ticks(2);
  r.Checkpoint("info");
  bq_control_click(0);
  r.Ticks(1);
  r.Checkpoint("info-closed");
  r.Menu("MenHalt");
  r.Ticks(3);
  r.Menu("MenWeiter");
  r.Ticks(1);
  r.Checkpoint("halt-weiter");
  r.Menu("MenNeu");
  r.Ticks(2);
  r.Checkpoint("neu");
}

void RandomTail(TReplay& r, int events) {
  for (int i = 1; i <= events; ++i) {
    const std::int32_t x = r.Random(-40, 860), y = r.Random(-40, 580);
    switch (r.Random(0, 9)) {
      case 0:
        r.Click(Left, x, y);
        break;
      case 1:
        r.Click(Right, x, y);
        bq_message_closed();
        break;
      case 2:
        bq_mouse_down(Left, x, y);
        break;
      case 3:
      case 4:
        bq_mouse_move(x, y);
        break;
      case 5:
        bq_mouse_up(Left, x, y);
        break;
      default:
        r.Ticks(1);
    }
    if (i % 200 == 0) r.Checkpoint(("random-" + std::to_string(i)).c_str());
  }
}

template <typename TFormClass>
int Replay(TFormClass*& global, const char* name) {
  Application.Title = platform::ApplicationTitleFromPath(name);
  auto owned = std::make_unique<TWebBackend>();
  TWebBackend& backend = *owned;
  platform::web::SetPageBackend(&backend);
  Application.SetBackend(std::move(owned));
  Application.CreateForm(global);
  Application.Run();
  TReplay r(backend);
  r.Ticks(2);  // before the first activation: nothing
  bq_activate();
  r.Ticks(5);
  r.Checkpoint("activated");
  Edit(r);
  Menus(r);
  RandomTail(r, 3000);
  std::printf("messages %d\n", r.MessagesSeen());
  Application.Terminate();
  platform::web::SetPageBackend(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argc > 1 ? argv[1] : "";
  if (std::strcmp(program, "brisel") == 0) return Replay(brisel::FormBrisel, program);
  if (std::strcmp(program, "quarnet") == 0) return Replay(quarnet::FrmQuarnet, program);
  std::fprintf(stderr, "usage: session_replay brisel|quarnet\n");
  return 2;
}
