// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/intensity_map.h"
#include "core/mouse.h"
#include "core/program.h"
#include "core/scene.h"
#include "platform/forms/forms.h"
#include "platform/forms/panel.h"
#include "platform/forms/scene_exchange.h"
#include "programs/keyboard_cursor.h"
#include "programs/versuch_panel.h"

namespace programs {

// The main window that both programs share: the scene, the animation timer,
// the information panel and the handlers that are the same in both. Each
// program's window class derives from it, adds its own menu items and loads
// its layout.
class TProgramWindow : public platform::TForm,
                       public platform::TSceneExchange,
                       public platform::TPanelExchange {
 public:
  // Components, created from the layout; the form owns them.
  platform::TMainMenu* MainMenu = nullptr;
  platform::TMenuItem* MenNeu = nullptr;
  platform::TMenuItem* MenInfo = nullptr;
  platform::TMemo* UMenInfoMemo = nullptr;
  platform::TTimer* TimerPhase = nullptr;
  platform::TStaticText* TextLambda = nullptr;

  core::TScene Scene;

  // The scene reset from the client size, the timer on, the clearing rectangle.
  void FormActivate(platform::TObject* Sender);
  void MenNeuClick(platform::TObject* Sender);
  void MenInfoClick(platform::TObject* Sender);
  void UMenInfoMemoClick(platform::TObject* Sender);
  void TimerPhaseTimer(platform::TObject* Sender);
  void FormMouseDown(platform::TObject* Sender, platform::TMouseButton Button,
                     platform::TShiftState Shift, std::int32_t X, std::int32_t Y);
  void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, std::int32_t X,
                     std::int32_t Y);
  void FormMouseUp(platform::TObject* Sender, platform::TMouseButton Button,
                   platform::TShiftState Shift, std::int32_t X, std::int32_t Y);
  // The drawing by keyboard (keyboard_cursor.h); a used key becomes 0.
  void FormKeyDown(platform::TObject* Sender, platform::TKeyCode& Key, platform::TShiftState Shift);

  // The timer off, or the clearing rectangle and the timer on: what Brisel's
  // "Anhalten" and "Weiter" do, and the pause key in both programs.
  void PauseAnimation();
  void ResumeAnimation();

  // The scene as text, and a scene text applied as "Neu starten" followed by
  // the mouse presses that make it (programs/scene_transfer.cpp).
  std::string SceneText() const override;
  TApplyResult ApplySceneText(std::string_view text) override;

  // Another arrangement, as an edit of the running scene
  // (programs/program_window_experiment.cpp): the chains and the old grating
  // erased, the source and the targets where they are, the next tick draws.
  // False, and nothing changes, for values beyond the program's bounds.
  bool SetExperiment(const core::TExperiment& experiment);
  // "Standard": the program's own arrangement.
  void ResetExperiment();
  // One of PreparedExperiments(), by its index: its scene text applied.
  TApplyResult OpenPreparedExperiment(std::size_t index);
  // The panel's controls of the arrangement (experiment_panel.h) worked.
  bool ExperimentInput(std::string_view id, double value);

  // The "Versuch" panel (versuch_panel.h): what the scene text and the
  // hosts set, and what the hosts show.
  const TVersuchState& Versuch() const { return versuch_; }
  void SetIntensityShown(bool shown);
  void SetScreenShown(bool shown);
  void SetPanelOpen(bool open) override;
  const platform::TPanel& Panel() const override { return panel_; }
  bool PanelInput(std::string_view id, double value) override;
  bool PanelKey(platform::TKeyCode key) override;
  std::string PanelCopyText(std::string_view id) const override;
  platform::TUnderlay Underlay() const override;
  bool StepUnderlay() override;

 protected:
  explicit TProgramWindow(const core::TProgramDescription& program);

  // Rectangle(0, 0, Width, Height) with the window's outer size and the pen as
  // the last drawing left it: wipes the whole drawing area white.
  void ClearDrawingArea();

 private:
  // The hover record of the mouse editing, kept in the window's Tag and Cursor.
  core::THover Hover() const;
  void SetHover(const core::THover& hover);
  // The scene as a screen reader tells it, after every edit (not every tick).
  void UpdateDescription();
  // The panel built afresh from the state and the scene; the host hears of
  // it when it differs from what it shows.
  void UpdatePanel();
  // A target was set, picked up or put down: the screen and the table follow it.
  void TargetTouched(std::int32_t slot);

  TKeyboardCursor keyboard_;
  // The map under the canvas (versuch_map.cpp): started again when the
  // source or the grating moved, computed in the host's idle steps.
  void RestartMapIfMoved();
  bool MapWanted() const;

  TVersuchState versuch_;
  TVersuchData data_;
  platform::TPanel panel_;
  core::TIntensityMap map_;
};

}  // namespace programs
