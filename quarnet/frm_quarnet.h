#pragma once

#include <cstdint>

#include "core/scene.h"
#include "platform/forms.h"

namespace quarnet {

// Quarnet's main window: a lattice grating, an animation that always runs,
// and the information panel.
class TFrmQuarnet : public platform::TForm {
 public:
  TFrmQuarnet();  // loads the layout (layout.cpp): components and event bindings

  // Components, created from the layout; the form owns them.
  platform::TMainMenu* MainMenu = nullptr;
  platform::TMenuItem* MenNeu = nullptr;
  platform::TMenuItem* MenInfo = nullptr;
  platform::TMemo* UMenInfoMemo = nullptr;
  platform::TTimer* TimerPhase = nullptr;
  platform::TStaticText* TextLambda = nullptr;

  core::TScene Scene{core::QuarnetProgram};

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
};

// The program's one window; Application.CreateForm stores it here.
extern TFrmQuarnet* FrmQuarnet;

}  // namespace quarnet
