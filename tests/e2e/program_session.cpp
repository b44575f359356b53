#include "tests/e2e/program_session.h"

#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// The menu bar is drawn in light greys (its face and its lower edge); the
// drawing area below it starts with a white or a black row.
bool IsMenuBarGrey(TRgb c) {
  const TRgb r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r == g && g == b && r >= 100 && r <= 250;
}

bool IsText(TRgb c) {
  const TRgb r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r + g + b < 3 * 160;
}

// Wider than the blank in "Neu starten", narrower than the padding between
// two items.
constexpr int ItemGap = 8;

}  // namespace

TProgramSession::TProgramSession(const std::string& path, const std::string& title)
    : server_(std::make_unique<TXServer>()),
      user_(std::make_unique<TUserInput>(server_->DisplayName())) {
  program_ = std::make_unique<TChildProcess>(
      std::vector<std::string>{path},
      TEnvironment{"DISPLAY=" + server_->DisplayName(), "QT_QPA_PLATFORM=xcb"});
  const auto window = server_->WaitForWindow(title, milliseconds(15000));
  if (!window) throw std::runtime_error("no window titled " + title);
  window_ = *window;
  MeasureMenuBar(milliseconds(10000));
}

TProgramSession::~TProgramSession() {
  program_->Stop();  // before its X server goes away
}

void TProgramSession::MeasureMenuBar(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // The window may still be placed or sized after it was first mapped.
    if (const auto box = server_->Geometry(window_)) windowBox_ = *box;
    const int x = windowBox_.Width - 5;  // right of every menu item
    const TScreenImage window = GrabWindow();
    int height = 0;
    while (height < window.Height() && IsMenuBarGrey(window.At(x, height))) ++height;
    if (height > 0 && height < window.Height() / 4) {
      client_ = {windowBox_.X, windowBox_.Y + height, windowBox_.Width, windowBox_.Height - height};
      return;
    }
    if (Clock::now() >= deadline) throw std::runtime_error("the menu bar was never drawn");
    std::this_thread::sleep_for(milliseconds(20));
  }
}

TPollResult TProgramSession::WaitForClient(
    const std::function<bool(const TScreenImage&)>& condition, milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  TPollResult result;
  for (;;) {
    result.Last = GrabClient();
    result.Met = condition(result.Last);
    if (result.Met || Clock::now() >= deadline) return result;
    std::this_thread::sleep_for(milliseconds(20));
  }
}

void TProgramSession::ClickClient(int x, int y, TButton button) {
  user_->ClickAt(client_.X + x, client_.Y + y, button);
}

void TProgramSession::DragClient(int fromX, int fromY, int toX, int toY) {
  user_->Drag(client_.X + fromX, client_.Y + fromY, client_.X + toX, client_.Y + toY);
}

std::vector<TBox> TProgramSession::MenuItems() const {
  const int barHeight = MenuBar().Height;
  const TScreenImage bar = server_->Grab(MenuBar());
  std::vector<TBox> items;
  int gap = ItemGap + 1;
  for (int x = 0; x < bar.Width(); ++x) {
    bool text = false;
    for (int y = 0; y < barHeight && !text; ++y) text = IsText(bar.At(x, y));
    if (!text) {
      ++gap;
      continue;
    }
    if (gap > ItemGap) items.push_back({windowBox_.X + x, windowBox_.Y, 0, barHeight});
    items.back().Width = windowBox_.X + x + 1 - items.back().X;
    gap = 0;
  }
  return items;
}

void TProgramSession::ClickMenuItem(int index) {
  const std::vector<TBox> items = MenuItems();
  if (index < 0 || index >= static_cast<int>(items.size()))
    throw std::runtime_error("no menu item " + std::to_string(index));
  const TBox& item = items[static_cast<size_t>(index)];
  user_->ClickAt(item.X + item.Width / 2, item.Y + item.Height / 2, TButton::Left);
}

}  // namespace e2e
