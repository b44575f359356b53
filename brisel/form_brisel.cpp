#include "brisel/form_brisel.h"

#include <array>

#include "brisel/layout.h"
#include "core/animation.h"
#include "core/form_actions.h"
#include "core/mouse.h"

namespace brisel {

TFormBrisel* FormBrisel = nullptr;

namespace {

using Form = TFormBrisel;

const std::array<platform::THandlerEntry<Form>, 11> Handlers{{
    {"FormActivate", &Form::FormActivate},
    {"MenNeuClick", &Form::MenNeuClick},
    {"MenHaltClick", &Form::MenHaltClick},
    {"UMenEndeClick", &Form::UMenEndeClick},
    {"MenWeiterClick", &Form::MenWeiterClick},
    {"MenInfoClick", &Form::MenInfoClick},
    {"UMenInfoMemoClick", &Form::UMenInfoMemoClick},
    {"TimerPhaseTimer", &Form::TimerPhaseTimer},
    {"FormMouseDown", &Form::FormMouseDown},
    {"FormMouseMove", &Form::FormMouseMove},
    {"FormMouseUp", &Form::FormMouseUp},
}};

}  // namespace

TFormBrisel::TFormBrisel() {
  platform::LoadLayout<Form>(*this, FormBriselLayout(), Handlers);
}

void TFormBrisel::FormActivate(platform::TObject*) {
  core::ActivateScene(Scene, *this, *TimerPhase);
}

void TFormBrisel::MenNeuClick(platform::TObject* Sender) {
  FormActivate(Sender);
}

void TFormBrisel::MenHaltClick(platform::TObject*) {
  TimerPhase->Enabled = false;
}

void TFormBrisel::UMenEndeClick(platform::TObject*) {
  Close();
}

void TFormBrisel::MenWeiterClick(platform::TObject*) {
  core::ClearDrawingArea(*this);
  TimerPhase->Enabled = true;
}

void TFormBrisel::MenInfoClick(platform::TObject*) {
  UMenInfoMemo->Visible = true;
}

void TFormBrisel::UMenInfoMemoClick(platform::TObject*) {
  UMenInfoMemo->Visible = false;
  core::ClearDrawingArea(*this);
}

void TFormBrisel::TimerPhaseTimer(platform::TObject*) {
  core::Tick(Scene, Canvas);
}

void TFormBrisel::FormMouseDown(platform::TObject*, platform::TMouseButton Button,
                                platform::TShiftState, std::int32_t X, std::int32_t Y) {
  core::MouseDown(Scene, *this, Button, X, Y);
}

void TFormBrisel::FormMouseMove(platform::TObject*, platform::TShiftState, std::int32_t X,
                                std::int32_t Y) {
  core::MouseMove(Scene, *this, X, Y);
}

void TFormBrisel::FormMouseUp(platform::TObject*, platform::TMouseButton, platform::TShiftState,
                              std::int32_t X, std::int32_t Y) {
  core::MouseUp(Scene, *this, X, Y);
}

}  // namespace brisel
