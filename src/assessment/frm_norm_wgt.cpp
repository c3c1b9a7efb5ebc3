/*
 * Runs the weighting factors window over the factor tables held in the program's assessment
 * record: it shows the weights in use and the fixed normalisation factors, and lets the user
 * switch between the default and the user's tables or type new weights. Each option click copies a
 * whole table set (weights into the boxes, cost parameters and energy prices into the in-use
 * slots) at once. OK, File > Save and the closing question all read the boxes through
 * TypedWeights, which stores nothing when any box overflows. SaveAndApply then writes the
 * weighting file and puts the user's weights, cost parameters and prices in use.
 */
#include "assessment/frm_norm_wgt.h"

#include "assessment/category_captions.h"
#include "assessment/weighting_file.h"
#include "common/data_file.h"
#include "common/paths.h"
#include "forms/control_array.h"
#include "forms/typed_input.h"

namespace assessment {

using common::Single;

namespace {

// Shared by OK's prompt and the question asked before the window ends, so both ask the same thing.
constexpr const char* kQuestion = "Save and Apply Weighting Factor/Cost Para. Values?";

// Row 0 is the weight of cost; rows 1..10 the categories.
const char* RowCaption(int i) {
  // Rows 1..10 index the shared category captions directly, so entry 0 of that table is never read
  // here.
  return i == 0 ? "Equivalent % Increase in Life Cycle Impact for each % Increase in Life Cycle Cost"
                : ModCal::kCategoryCaption[static_cast<size_t>(i)];
}

}  // namespace

// The three control arrays hold 11 entries indexed 0..10, and row i of each belongs together:
// label, typed weight, normalisation factor.
frmNormWgt::frmNormWgt(common::Program& prog, forms::Platform& platform, frmCostPara& costPara)
    : Form(platform, "frmNormWgt"),
      lblWgtFtr(forms::MakeControlArray<forms::Label, 11>(*this, "lblWgtFtr")),
      txtWgtFtr(forms::MakeControlArray<forms::TextBox, 11>(*this, "txtWgtFtr")),
      txtNormFtr(forms::MakeControlArray<forms::TextBox, 11>(*this, "txtNormFtr")),
      lblWgtHead(*this, "lblWgtHead"),
      lblNormHead(*this, "lblNormHead"),
      lblNote(*this, "lblNote"),
      Frame1(*this, "Frame1"),
      Option1(Frame1, "Option1"),
      Option2(Frame1, "Option2"),
      cmdOkay(*this, "cmdOkay"),
      mnuF(*this, nullptr, "mnuF", "File"),
      mnuFOpen(*this, &mnuF, "mnuFOpen", "Open User Defined Values"),
      mnuFSave(*this, &mnuF, "mnuFSave", "Save User Defined Values"),
      mnuFReturn(*this, &mnuF, "mnuFReturn", "Return"),
      mnuCost(*this, nullptr, "mnuCost", "Cost Parameters"),
      // A doubled "&" shows as one: the entry reads "View & Edit".
      mnuCostPara(*this, &mnuCost, "mnuCostPara", "View && Edit"),
      f_(prog.assess.factors),
      costPara_(costPara) {
  SetCaption("Weighting Factors");
  SetClientSize(9000, 6480);
  lblWgtHead.SetCaption("Weighting Factors");
  lblWgtHead.Move(5280, 240, 1575, 495);
  lblNormHead.SetCaption("* Normalisation Factors");
  lblNormHead.Move(7080, 240, 1815, 495);
  for (size_t i = 0; i <= 10; ++i) {
    // Row 0 has the taller two-line label at 720; category rows follow at 1320 + 360·(i−1), so row
    // 10 sits at 4560 and ends at 4845, just above the note at 4980.
    int top = i == 0 ? 720 : 1320 + 360 * static_cast<int>(i - 1);
    lblWgtFtr[i].SetCaption(RowCaption(i));
    lblWgtFtr[i].Move(240, top, 4920, i == 0 ? 495 : 285);
    txtWgtFtr[i].Move(5280, top, 1575, 285);
    txtNormFtr[i].Move(7080, top, 1575, 285);
    // The normalisation boxes only show values; nothing reads them back.
    txtNormFtr[i].SetLocked(true);
  }
  lblNote.SetCaption(
      "* Normalisation factors are based on consumption of 1TJ of electricity in Valdora. No changes to these "
      "factors allowed.");
  lblNote.Move(240, 4980, 8415, 495);
  Frame1.SetCaption("Select Weighting Factors");
  Frame1.Move(240, 5520, 5415, 735);
  Option1.SetCaption("Default Values");
  Option1.Move(240, 300, 2400, 255);
  Option2.SetCaption("User Defined Values");
  Option2.Move(2760, 300, 2535, 255);
  cmdOkay.SetCaption("OK");
  cmdOkay.Move(7080, 5700, 1575, 375);

  Option1.OnClick = [this] { Option1_Click(); };
  Option2.OnClick = [this] { Option2_Click(); };
  cmdOkay.OnClick = [this] { cmdOkay_Click(); };
  // File > Return goes through the same checks and question as OK.
  mnuFReturn.OnClick = [this] { cmdOkay_Click(); };
  mnuFOpen.OnClick = [this] { mnuFOpen_Click(); };
  mnuFSave.OnClick = [this] { mnuFSave_Click(); };
  mnuCostPara.OnClick = [this] { mnuCostPara_Click(); };
  // ValuesShown gives the text of what this window edits, so a change to the cost parameters
  // counts as much as a typed weight.
  EditsRecord<std::string>([this] { return ValuesShown(); });
  // The closing question's save step saves and applies only when every weight reads; returning
  // false when one overflows reports that nothing was stored.
  AsksBeforeEnding(kQuestion, [this] {
    auto typed = TypedWeights();
    if (typed) SaveAndApply(*typed);
    return typed.has_value();
  });
}

// Typed weights come from the boxes as stored numbers; the cost parameters and energy prices come
// from the user's tables, written exactly, since no box here shows them.
std::string frmNormWgt::ValuesShown() const {
  common::DataWriter out;
  for (Single v : f_.UsrCostPara) out.SngExact(v);
  for (Single v : f_.UsrEgyPrice) out.SngExact(v);
  return forms::StoredNumbers(txtWgtFtr) + out.Text();
}

void frmNormWgt::ShowWeights(const std::array<Single, 11>& w) {
  for (size_t i = 0; i <= 10; ++i) forms::ShowNumber(txtWgtFtr[i], w[i]);
}

void frmNormWgt::Form_Load() {
  ownWgt_.clear();
  ShowWeights(f_.WgtFtr);
  // Display text of the factors in use; these boxes are never parsed.
  for (size_t i = 0; i <= 10; ++i) txtNormFtr[i].SetText(common::DisplayText(f_.NormFtr[i]));
  // Each opening clears the change and selection flags and leaves both options unset and unbolded,
  // so neither table counts as chosen until one is clicked.
  f_.FtrChanged = f_.DefFtrSelected = f_.UsrFtrSelected = false;
  Option1.SetValue(false);
  Option2.SetValue(false);
  Option1.SetFontBold(false);
  Option2.SetFontBold(false);
}

void frmNormWgt::Option1_Click() {
  // The default weights only fill the boxes; WgtFtr stays as it was until OK applies typed
  // weights, while cost parameters and energy prices switch to the defaults at once.
  ShowWeights(f_.DefWgtFtr);
  f_.CostPara = f_.DefCostPara;
  f_.EgyPrice = f_.DefEgyPrice;
  Option1.SetFontBold(true);
  Option2.SetFontBold(false);
  f_.UsrFtrSelected = false;
  f_.DefFtrSelected = true;
}

void frmNormWgt::Option2_Click() {
  ShowWeights(f_.UsrWgtFtr);
  f_.CostPara = f_.UsrCostPara;
  f_.EgyPrice = f_.UsrEgyPrice;
  Option2.SetFontBold(true);
  Option1.SetFontBold(false);
  f_.UsrFtrSelected = true;
  f_.DefFtrSelected = false;
}

std::optional<std::array<Single, 11>> frmNormWgt::TypedWeights() {
  std::array<Single, 11> w{};
  // The first box that will not read as a Single stops the loop, so the user hears of one box
  // only; box 3, for example, gives "category 3", and none of the 11 values is returned.
  for (size_t i = 0; i <= 10; ++i) {
    auto v = forms::BoxSingle(txtWgtFtr[i]);
    if (!v) {
      std::string row = i == 0 ? "the life-cycle cost" : "category " + std::to_string(i);
      MsgBox("The weighting factor of " + row + " is too large. Nothing is stored.");
      return std::nullopt;
    }
    w[i] = *v;
  }
  return w;
}

// The typed weights become the user's before the question, whatever its
// answer; only Yes puts the user's values in use.
void frmNormWgt::cmdOkay_Click() {
  auto typed = TypedWeights();
  if (!typed) return;
  // The flag is only raised here, never lowered, so once raised it stays raised until SaveAndApply
  // or the next load clears it.
  for (size_t i = 0; i <= 10; ++i)
    if ((*typed)[i] != f_.WgtFtr[i]) f_.FtrChanged = true;
  f_.UsrWgtFtr = *typed;
  // With nothing changed the window closes without asking.
  if (!f_.FtrChanged) {
    Unload();
    return;
  }
  // Cancel keeps the window open; No closes with the weights in use unchanged.
  switch (MsgBox(kQuestion, forms::MsgButtons::YesNoCancel)) {
    case forms::MsgResult::Cancel:
      return;
    case forms::MsgResult::Yes:
      SaveAndApply(f_.UsrWgtFtr);
      Unload();
      return;
    default:
      Unload();
      return;
  }
}

void frmNormWgt::SaveAndApply(const std::array<Single, 11>& typed) {
  f_.UsrWgtFtr = typed;
  // The result of the write is not checked: the weights go into use whether or not a file was
  // written.
  WriteWeightingFile(f_.UsrWgtFtr);  // a cancelled dialog saves nothing and goes on
  f_.WgtFtr = f_.UsrWgtFtr;
  f_.CostPara = f_.UsrCostPara;
  f_.EgyPrice = f_.UsrEgyPrice;
  f_.FtrChanged = false;
  // Marks the values now shown as stored, since they are now the ones in use.
  RecordReadOrSaved();
}

bool frmNormWgt::WriteWeightingFile(const std::array<Single, 11>& weights) {
  forms::FileDialogRequest request;
  request.title = "Save Weighting / Cost Para. File";
  request.filter = "Weighting/Cost Para. Data Files (*.WGT)|*.WGT";
  // The file read or written earlier lets the dialog save to it again without asking.
  request.ownFile = ownWgt_;
  auto chosen = GetPlatform().SaveFileDialog(request);
  // An empty path counts the same as a cancelled dialog.
  if (!chosen || chosen->empty()) return false;
  std::string why;
  bool written = assessment::WriteWeightingFile(*chosen, {weights, f_.UsrCostPara}, why);
  if (written) {
    ownWgt_ = *chosen;
    RecordReadOrSaved();
  } else {
    MsgBox("The weighting file was not saved: " + why + ".");
  }
  return written;
}

// The typed weights become the user's before the dialog, whether or not
// the file is then written.
void frmNormWgt::mnuFSave_Click() {
  auto typed = TypedWeights();
  if (!typed) return;
  f_.UsrWgtFtr = *typed;
  WriteWeightingFile(f_.UsrWgtFtr);
}

void frmNormWgt::mnuFOpen_Click() {
  forms::FileDialogRequest request;
  request.title = "Open Weighting Data File";
  request.filter = "Weighting Data Files (*.WGT)|*.WGT";
  auto chosen = GetPlatform().OpenFileDialog(request);
  if (!chosen || chosen->empty()) return;
  std::string why;
  WeightingValues loaded;
  auto text = common::ReadWholeFile(*chosen, &why);
  // Reading and parsing must both succeed before any table changes, so a bad file leaves
  // everything as it was.
  bool ok = text && ParseWeightingFile(*text, loaded, why);
  if (!ok) {
    MsgBox("The weighting file could not be read (" + why +
           "). The user weighting factors and cost parameters are unchanged.");
    return;
  }
  ownWgt_ = *chosen;
  f_.UsrWgtFtr = loaded.wgtFtr;
  // Only weights and cost parameters come from the file; the user's energy prices stay as they
  // were.
  f_.UsrCostPara = loaded.costPara;
  // Option2_Click is what carries the loaded tables into the boxes and the in-use slots.
  if (Option2.Value()) {
    Option2_Click();  // already chosen: setting it again would run nothing
  } else {
    // Here changing the option's value is what runs Option2_Click.
    Option2.SetValue(true);
  }
  RecordReadOrSaved();
}

// Opens the cost parameters window modally.
void frmNormWgt::mnuCostPara_Click() { costPara_.Show(true); }

}  // namespace assessment
