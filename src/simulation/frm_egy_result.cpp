/*
 * Lays out and drives the window that shows the six annual energy totals of prog_.sim.AnnEgy
 * beside boxes for the confirmed values, and holds the two helpers that describe or clear the
 * state of the last air-conditioning run. The constructor places the controls and ties each copy
 * button to cmdChgTo_Click with its own index. Form_Load then fills the shown column from AnnEgy,
 * empties the confirm column and builds the note. cmdOkay_Click writes AnnEgy only when every
 * confirm box holds a number that BoxSingle accepts.
 */
#include "simulation/frm_egy_result.h"

#include "common/number_text.h"
#include "forms/control_array.h"
#include "forms/typed_input.h"

namespace simulation {

namespace {

// Captions in the slot order of AnnEgy; cmdOkay_Click uses the same text to name the row whose
// number failed.
const std::array<const char*, common::kAnnEgySlots> kRowCaptions{"HVAC (kWh)",
                                                                 "Elec and Lighting (kWh)",
                                                                 "Fire Services (kWh)",
                                                                 "Lifts and Escalators (kWh)",
                                                                 "Plumbing and Drainage (kWh)",
                                                                 "Systems using Town Gas (MJ)*"};

}  // namespace

std::string ACFiguresNote(const common::SimulationState& sim) {
  if (!sim.ACRunFailed) return "";
  // ACRunOf picks between the two texts; the plant run sets it to the plant file and time when it
  // completes.
  if (sim.ACRunOf.empty())
    return "The last air-conditioning run failed: the figures shown are not from a completed run.";
  return "The last air-conditioning run failed: the figures shown are those of the last completed run (" + sim.ACRunOf +
         ").";
}

// After this, ACFiguresNote returns "" until a later run fails; mnuFLoad_Click calls it once
// results are loaded from a file.
void ForgetACRun(common::SimulationState& sim) {
  sim.ACRunOf.clear();
  sim.ACRunFailed = false;
}

frmEgyResult::frmEgyResult(common::Program& prog, forms::Platform& platform)
    : Form(platform, "frmEgyResult"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      lblNote(*this, "lblNote"),
      lblAEC(forms::MakeControlArray<forms::Label, common::kAnnEgySlots>(*this, "lblAEC")),
      txtAEC(forms::MakeControlArray<forms::TextBox, common::kAnnEgySlots>(*this, "txtAEC")),
      txtAAEC(forms::MakeControlArray<forms::TextBox, common::kAnnEgySlots>(*this, "txtAAEC")),
      cmdChgTo(forms::MakeControlArray<forms::CommandButton, common::kAnnEgySlots + 1>(*this, "cmdChgTo")),
      cmdExit(*this, "cmdExit"),
      cmdOkay(*this, "cmdOkay"),
      prog_(prog) {
  SetCaption("Energy Calculation Results");
  // The extra 1320 makes room for lblNote below the buttons: it starts at 5160 and is 1215 high,
  // ending at 6375, inside the 6480 height.
  SetClientSize(8415, 5160 + 1320);
  Label1.SetCaption("Annual Operating Energy Use of Services Systems");
  Label1.Move(240, 120, 7935, 375);
  Label1.SetFontBold(true);
  Label1.SetAlignment(forms::Alignment::Center);
  Label4.SetCaption("Services");
  Label4.Move(240, 600, 2655, 495);
  Label2.SetCaption("Predicted / Last Confirmed Values");
  Label2.Move(3000, 600, 1815, 495);
  Label2.SetAlignment(forms::Alignment::Center);
  Label3.SetCaption("Value for Impact and Cost Estimates");
  Label3.Move(6240, 600, 1935, 495);
  Label3.SetAlignment(forms::Alignment::Center);
  for (size_t i = 0; i < common::kAnnEgySlots; ++i) {
    // Rows are 420 apart from 1200, so with six slots the last row's top is 1200 + 420 * 5 = 3300,
    // above the Copy All button at 3720.
    int top = 1200 + 420 * static_cast<int>(i);
    lblAEC[i].Move(240, top, 2655, 285);
    txtAEC[i].Move(3000, top, 1815, 285);
    // The shown column is locked, so the user can change only the confirm column.
    txtAEC[i].SetLocked(true);
    txtAEC[i].SetAlignment(forms::Alignment::Right);
    cmdChgTo[i].SetCaption("Copy to ->");
    cmdChgTo[i].Move(4920, top, 1215, 285);
    txtAAEC[i].Move(6240, top, 1935, 285);
    txtAAEC[i].SetAlignment(forms::Alignment::Right);
  }
  cmdChgTo[common::kAnnEgySlots].SetCaption("Copy All to ->");
  cmdChgTo[common::kAnnEgySlots].Move(4920, 3720, 1215, 375);
  Label5.SetCaption("Copy Predicted / Last Confirmed Values to Cells at the right and make changes as apppropriate");
  Label5.Move(240, 3720, 4575, 495);
  Label6.SetCaption(
      "* Any changes to the Town Gas Consumption result should be made through changing the inputs; changes made "
      "here have no effect on final calculation results");
  Label6.Move(240, 4320, 4575, 735);
  lblNote.Move(240, 5160, 7935, 1215);  // room for five lines
  cmdExit.SetCaption("Return (no change)");
  cmdExit.Move(5040, 4560, 1575, 375);
  cmdOkay.SetCaption("Confirm and Exit");
  cmdOkay.Move(6720, 4560, 1455, 375);

  for (size_t i = 0; i < cmdChgTo.size(); ++i) {
    int index = static_cast<int>(i);
    // Each lambda captures its own index; the button at index kAnnEgySlots is the one that copies
    // every row.
    cmdChgTo[i].OnClick = [this, index] { cmdChgTo_Click(index); };
  }
  cmdExit.OnClick = [this] { cmdExit_Click(); };
  cmdOkay.OnClick = [this] { cmdOkay_Click(); };
}

// The confirm boxes are emptied on every load, so earlier confirmations must be copied or typed
// again. cmdExit is shown again because a copy may have hidden it.
void frmEgyResult::Form_Load() {
  for (size_t i = 0; i < common::kAnnEgySlots; ++i) {
    lblAEC[i].SetCaption(kRowCaptions[i]);
    forms::ShowNumber(txtAEC[i], prog_.sim.AnnEgy[i]);
    txtAAEC[i].SetText("");
  }
  std::string note = ACFiguresNote(prog_.sim);
  // A newline is added only when both the run note and the hand-over notes are present.
  if (!prog_.sim.HandOverNotes.empty()) note += (note.empty() ? "" : "\n") + prog_.sim.HandOverNotes;
  lblNote.SetCaption(note);
  lblNote.SetVisible(!note.empty());
  cmdExit.SetVisible(true);
}

void frmEgyResult::cmdChgTo_Click(int index) {
  const int rows = common::kAnnEgySlots;  // cmdChgTo(rows) copies every row
  for (int i = 0; i < rows; ++i)
    if (index >= rows || index == i) forms::CopyBox(txtAEC[static_cast<size_t>(i)], txtAAEC[static_cast<size_t>(i)]);
  // After any copy, the Return (no change) button stays hidden until the next Form_Load.
  cmdExit.SetVisible(false);
}

void frmEgyResult::cmdOkay_Click() {
  std::array<common::Single, common::kAnnEgySlots> confirmed{};
  // Every box is checked for emptiness before any is parsed, so a missing value is reported ahead
  // of a number that cannot be read.
  for (size_t i = 0; i < common::kAnnEgySlots; ++i) {
    if (txtAAEC[i].Text().empty()) {
      MsgBox("Missing confirmed energy use value(s)");
      return;
    }
  }
  // Values are gathered into confirmed and assigned together. A failure at any row therefore
  // leaves AnnEgy unchanged.
  for (size_t i = 0; i < common::kAnnEgySlots; ++i) {
    auto value = forms::BoxSingle(txtAAEC[i]);
    if (!value) {
      MsgBox(std::string(kRowCaptions[i]) + ": the number is too large. Nothing is stored.");
      return;
    }
    confirmed[i] = *value;
  }
  prog_.sim.AnnEgy = confirmed;
  Unload();
}

void frmEgyResult::cmdExit_Click() { Unload(); }

}  // namespace simulation
