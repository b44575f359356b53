#include "quarnet/frm_quarnet.h"

#include <array>

#include "core/animation.h"
#include "core/form_actions.h"
#include "core/mouse.h"
#include "quarnet/layout.h"

namespace quarnet {

TFrmQuarnet* FrmQuarnet = nullptr;

namespace {

using Form = TFrmQuarnet;

const std::array<platform::THandlerEntry<Form>, 8> Handlers{{
    {"FormActivate", &Form::FormActivate},
    {"MenNeuClick", &Form::MenNeuClick},
    {"MenInfoClick", &Form::MenInfoClick},
    {"UMenInfoMemoClick", &Form::UMenInfoMemoClick},
    {"TimerPhaseTimer", &Form::TimerPhaseTimer},
    {"FormMouseDown", &Form::FormMouseDown},
    {"FormMouseMove", &Form::FormMouseMove},
    {"FormMouseUp", &Form::FormMouseUp},
}};

}  // namespace

TFrmQuarnet::TFrmQuarnet() {
  platform::LoadLayout<Form>(*this, FrmQuarnetLayout(), Handlers);
}

void TFrmQuarnet::FormActivate(platform::TObject*) {
  core::ActivateScene(Scene, *this, *TimerPhase);
}

void TFrmQuarnet::MenNeuClick(platform::TObject* Sender) {
  FormActivate(Sender);
}

void TFrmQuarnet::MenInfoClick(platform::TObject*) {
  UMenInfoMemo->Visible = true;
}

void TFrmQuarnet::UMenInfoMemoClick(platform::TObject*) {
  UMenInfoMemo->Visible = false;
  core::ClearDrawingArea(*this);
}

void TFrmQuarnet::TimerPhaseTimer(platform::TObject*) {
  core::Tick(Scene, Canvas);
}

void TFrmQuarnet::FormMouseDown(platform::TObject*, platform::TMouseButton Button,
                                platform::TShiftState, std::int32_t X, std::int32_t Y) {
  core::MouseDown(Scene, *this, Button, X, Y);
}

void TFrmQuarnet::FormMouseMove(platform::TObject*, platform::TShiftState, std::int32_t X,
                                std::int32_t Y) {
  core::MouseMove(Scene, *this, X, Y);
}

void TFrmQuarnet::FormMouseUp(platform::TObject*, platform::TMouseButton, platform::TShiftState,
                              std::int32_t X, std::int32_t Y) {
  core::MouseUp(Scene, *this, X, Y);
}

}  // namespace quarnet
