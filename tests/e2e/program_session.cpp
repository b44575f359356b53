// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "tests/e2e/program_session.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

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

// The events that answer an input of the session: a mouse release on the
// drawing area or the panel, a menu item chosen or its drop-down opened, a
// zoom key, a scene copied or pasted, a key on the drawing or the panel. The
// first activation counts as the input before all others.
bool AnswersInput(const std::string& event) {
  return event == "activate" || event == "release" || event == "menu" || event == "zoom" ||
         event == "copy" || event == "paste" || event == "key";
}

// Whether the events show the input'th answer and then `ticks` ticks.
bool TicksAfter(const std::vector<std::string>& events, int input, int ticks) {
  int answers = 0;
  for (const std::string& event : events) {
    if (answers >= input && event == "tick" && --ticks == 0) return true;
    if (AnswersInput(event)) ++answers;
  }
  return false;
}

void StartWindowManager(TXServer& server, std::unique_ptr<TChildProcess>& manager) {
  manager = std::make_unique<TChildProcess>(std::vector<std::string>{"openbox"},
                                            TEnvironment{"DISPLAY=" + server.DisplayName()});
  if (!server.WindowManagerFrames(milliseconds(15000)))
    throw std::runtime_error("openbox did not come up (is it installed?)");
}

}  // namespace

TProgramSession::TProgramSession(const std::string& path, const std::string& title,
                                 TSessionOptions options)
    : server_(std::make_unique<TXServer>(options.Screen)),
      user_(std::make_unique<TUserInput>(server_->DisplayName())),
      log_(std::make_unique<TEventLog>()) {
  if (options.XftDpi > 0) server_->MergeResources("Xft.dpi: " + std::to_string(options.XftDpi));
  if (options.WindowManager) StartWindowManager(*server_, windowManager_);
  // In sanitizer builds the leak checker lists the suppressions it used
  // when the program ends; that list is not the program's output.
  const char* leakOptions = std::getenv("LSAN_OPTIONS");
  const std::string quietLeakCheck = "LSAN_OPTIONS=" + std::string(leakOptions ? leakOptions : "") +
                                     (leakOptions ? ":" : "") + "print_suppressions=0";
  std::vector<std::string> argv = options.Launcher;
  argv.push_back(path);
  argv.insert(argv.end(), options.Arguments.begin(), options.Arguments.end());
  program_ = std::make_unique<TChildProcess>(
      argv,
      TEnvironment{"DISPLAY=" + server_->DisplayName(), "QT_QPA_PLATFORM=xcb", "BQ_EVENT_TRACE=1",
                   quietLeakCheck},
      -1, log_->WriteFd());
  log_->ChildStarted();
  // The program activates its window once the geometry is final (a window
  // manager's frame fitted): only then is the drawing area measured.
  const auto activated = [](const std::vector<std::string>& events) {
    return std::find(events.begin(), events.end(), "activate") != events.end();
  };
  if (!log_->WaitUntil(activated, milliseconds(15000)))
    throw std::runtime_error(title + " did not activate its window");
  const auto window = server_->WaitForWindow(title, milliseconds(15000));
  if (!window) throw std::runtime_error("no window titled " + title);
  window_ = *window;
  if (options.WindowManager) AwaitOuterSizeFitted(milliseconds(10000));
  MeasureMenuBar(milliseconds(10000));
}

// The program has already settled on its inside size when it activates; the
// X server gets there a moment later.
void TProgramSession::AwaitOuterSizeFitted(milliseconds timeout) const {
  const bool fitted = PollUntil(
      [this] {
        const auto box = server_->Geometry(window_);
        const auto frame = server_->FrameExtents(window_);
        return box && frame && box->Width + frame->Left + frame->Right == OuterWidth &&
               box->Height + frame->Top + frame->Bottom == OuterHeight;
      },
      timeout);
  if (!fitted) throw std::runtime_error("the window's outer size was never fitted to its frame");
}

TProgramSession::~TProgramSession() {
  program_->Stop();  // before its X server goes away
  if (windowManager_) windowManager_->Stop();
}

void TProgramSession::AwaitTicksAfterInputs(milliseconds timeout) const {
  const int input = inputsSent_;
  const auto ticked = [input](const auto& events) {
    return TicksAfter(events, input + 1, TicksAfterInput);
  };
  if (log_->WaitUntil(ticked, timeout)) return;
  std::string seen;
  const auto events = log_->Events();
  for (size_t i = events.size() > 40 ? events.size() - 40 : 0; i < events.size(); ++i)
    seen += " " + events[i];
  throw std::runtime_error("the program did not handle input " + std::to_string(input) +
                           " and tick after it; last events:" + seen);
}

void TProgramSession::MeasureMenuBar(milliseconds timeout) {
  const bool drawn = PollUntil(
      [this] {
        // The window may still be placed or sized after it was first mapped.
        if (const auto box = server_->Geometry(window_)) windowBox_ = *box;
        const int x = windowBox_.Width - 5;  // right of every menu item
        const TScreenImage window = GrabWindow();
        int height = 0;
        while (height < window.Height() && IsMenuBarGrey(window.At(x, height))) ++height;
        if (height <= 0 || height >= window.Height() / 4) return false;
        client_ = {windowBox_.X, windowBox_.Y + height, windowBox_.Width,
                   windowBox_.Height - height};
        return true;
      },
      timeout);
  if (!drawn) throw std::runtime_error("the menu bar was never drawn");
}

TPollResult TProgramSession::WaitForClient(
    const std::function<bool(const TScreenImage&)>& condition, milliseconds timeout) const {
  AwaitTicksAfterInputs();
  TPollResult result;
  result.Met = PollUntil(
      [&] {
        result.Last = GrabClient();
        return condition(result.Last);
      },
      timeout);
  return result;
}

void TProgramSession::ClickClient(int x, int y, TButton button, bool handled) {
  user_->ClickAt(client_.X + x, client_.Y + y, button);
  if (handled) ++inputsSent_;
}

void TProgramSession::DragClient(int fromX, int fromY, int toX, int toY) {
  user_->Drag(client_.X + fromX, client_.Y + fromY, client_.X + toX, client_.Y + toY);
  ++inputsSent_;
}

void TProgramSession::PressKey(const std::string& keys) {
  user_->Key(keys);
  ++inputsSent_;
}

void TProgramSession::AwaitWindowSize(const std::function<bool(int, int)>& condition,
                                      milliseconds timeout) {
  std::optional<TBox> box;
  const bool sized = PollUntil(
      [&] {
        box = server_->Geometry(window_);
        return box && condition(box->Width, box->Height);
      },
      timeout);
  if (!sized)
    throw std::runtime_error("the window never took the size awaited; it is " +
                             (box ? ToString(*box) : std::string("gone")));
  MeasureMenuBar(timeout);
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

void TProgramSession::ClickMenuItem(int index, bool handled) {
  const std::vector<TBox> items = MenuItems();
  if (index < 0 || index >= static_cast<int>(items.size()))
    throw std::runtime_error("no menu item " + std::to_string(index));
  const TBox& item = items[static_cast<size_t>(index)];
  user_->ClickAt(item.X + item.Width / 2, item.Y + item.Height / 2, TButton::Left);
  if (handled) ++inputsSent_;
}

}  // namespace e2e
