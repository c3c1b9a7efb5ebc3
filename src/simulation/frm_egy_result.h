#pragma once
// The energy confirmation window: the six annual energy totals AnnEgy()
// beside six empty boxes in which the user confirms them, by copying the
// shown values across and changing them where wanted. "Confirm and Exit"
// with all six filled stores the confirmed values into AnnEgy(), from
// which the assessment takes the operating energy.
#include <array>
#include <string>

#include "common/program.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace simulation {

// What the air-conditioning figures are after a failed run: the last
// completed run's (its plant file and time), or no run's; "" while the
// last run completed.
std::string ACFiguresNote(const common::SimulationState& sim);
// The air-conditioning figures are no run's any more (loaded or entered).
void ForgetACRun(common::SimulationState& sim);

class frmEgyResult : public forms::Form {
 public:
  frmEgyResult(common::Program& prog, forms::Platform& platform);

  forms::Label Label1, Label2, Label3, Label4, Label5, Label6;
  // Whose figures are shown where they are not all the last run's: the
  // notes of the energy calculation's Exit and of a failed run.
  forms::Label lblNote;
  std::array<forms::Label, common::kAnnEgySlots> lblAEC;
  std::array<forms::TextBox, common::kAnnEgySlots> txtAEC;              // shown values
  std::array<forms::TextBox, common::kAnnEgySlots> txtAAEC;             // confirmed values
  std::array<forms::CommandButton, common::kAnnEgySlots + 1> cmdChgTo;  // the last copies every row
  forms::CommandButton cmdExit, cmdOkay;

  void cmdChgTo_Click(int index);
  // Stores the six confirmed values, each read as the leading number of
  // its text; an empty box, or a number beyond the Single range, stores
  // nothing and keeps the window open.
  void cmdOkay_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;

 private:
  common::Program& prog_;
};

}  // namespace simulation
