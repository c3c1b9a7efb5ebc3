/*
 * Shows life-cycle costs as twelve rows (items and totals) by five stages, holding two sets:
 * predicted_, copied from the project's LCA result record, and assessment_, the values to confirm.
 * The window opens on the predicted view. Copy All copies the item rows into assessment_, switches
 * to the assessment view, hides Copy and Return, and offers Update. Update reads the boxes and
 * re-totals them. Confirm writes assessment_ back to the record, but only when that record still
 * matches the snapshot taken at filling. Save, load and export work on what the boxes show. A
 * finished costing run refills the window unless the user keeps typed values.
 */
#include "assessment/frm_lcc_result.h"

#include <limits>

#include "assessment/lcc_values.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "forms/control_array.h"
#include "forms/typed_input.h"

namespace assessment {

using common::Single;

namespace {

constexpr const char* kLccFilter = "LCC Calculation Result File (*.LCC)|*.LCC";
constexpr const char* kNoProject = "Open a Project File first!";
constexpr const char* kCopyFirst = "Copy all data to Values for LCC Assessment before confirmation";
constexpr const char* kReplaceTyped =
    "The values for LCC assessment typed in this window are not confirmed. Show the costs of the run just "
    "completed and drop them?";
constexpr const char* kOutOfDate =
    "The LCC results window keeps the values typed there: it shows the costs from before the run just completed.";
constexpr const char* kLoadOverTyped =
    "The values for LCC assessment typed in this window are not confirmed. Load the file over them?";
constexpr const char* kConfirmBeforeClosing = "Confirm the values for LCC assessment before closing this form?";
constexpr const char* kViewFirst = "View Values for LCC Assessment before Confirmation";
constexpr const char* kRecordChanged =
    "The life-cycle costs have changed since this window was filled (a new costing run, or the project was "
    "closed). Nothing is confirmed: return and open the window again to review the new costs.";

const char* const kRowCaption[kLccRows] = {"Foundation",      "Envelope", "Frame",         "Contents",
                                           "Floors Tot.",     "HVAC",     "Elec && Light", "Fire Services",
                                           "Lifts && Escal.", "P && D",   "Services Tot.", "Building Total"};
const char* const kStageCaption[kLccStages] = {"Life Cycle", "As Built", "Optg (Mat'l)", "Optg (Egy)", "Demolition"};
// Items are 360 apart, and each total or new group starts 480 lower. That gap leaves room for the
// rules at 2280, 3840 and 6120. The rules at 1440 and 1800 bracket the stage captions at 1560.
constexpr int kRowTop[kLccRows] = {1920, 2400, 2760, 3120, 3480, 3960, 4320, 4680, 5040, 5400, 5760, 6240};
constexpr int kRuleY[6] = {1440, 1800, 2280, 3840, 6120, 6600};

// Screen columns run As Built .. Demolition, then Life Cycle.
int StageLeft(size_t s) { return s == 0 ? 7440 : 1680 + 1440 * static_cast<int>(s - 1); }

forms::Font BoldFont(float size) {
  forms::Font f;
  f.Bold = true;
  f.Size = size;
  return f;
}

}  // namespace

frmLCCResult::frmLCCResult(common::Program& prog, forms::Platform& platform)
    : Form(platform, "frmLCCResult"),
      Label1(*this, "Label1"),
      cmdOkay(*this, "cmdOkay"),
      cmdExit(*this, "cmdExit"),
      Frame1(*this, "Frame1"),
      Option1(Frame1, "Option1"),
      cmdCopy(Frame1, "cmdCopy"),
      Option2(Frame1, "Option2"),
      cmdUpDate(*this, "cmdUpDate"),
      lblStage(forms::MakeControlArray<forms::Label, 5>(*this, "lblStage")),
      lblFdnCost(*this, "lblFdnCost"),
      lblFlrEnv(*this, "lblFlrEnv"),
      lblFlrFram(*this, "lblFlrFram"),
      lblFlrCont(*this, "lblFlrCont"),
      lblFlrs(*this, "lblFlrs"),
      lblHVAC(*this, "lblHVAC"),
      lblElec(*this, "lblElec"),
      lblFS(*this, "lblFS"),
      lblLift(*this, "lblLift"),
      lblPD(*this, "lblPD"),
      lblSers(*this, "lblSers"),
      lblBldg(*this, "lblBldg"),
      txtFdn(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtFdn")),
      txtEnv(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtEnv")),
      txtFram(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtFram")),
      txtCont(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtCont")),
      txtFlrs(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtFlrs")),
      txtHVAC(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtHVAC")),
      txtELec(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtELec")),
      txtFSer(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtFSer")),
      txtLift(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtLift")),
      txtPaD(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtPaD")),
      txtSers(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtSers")),
      txtBldg(forms::MakeControlArray<forms::TextBox, 5>(*this, "txtBldg")),
      Line1(forms::MakeControlArray<forms::Line, 6>(*this, "Line1")),
      mnuF(*this, nullptr, "mnuF", "File"),
      mnuFLoad(*this, &mnuF, "mnuFLoad", "Load Results into Current Form"),
      mnuFSave(*this, &mnuF, "mnuFSave", "Save Results Shown"),
      mnuFExp(*this, &mnuF, "mnuFExp", "Export Results Shown (.CSV)"),
      mnuFSep1(*this, &mnuF, "mnuFSep1", "-"),
      mnuFRet(*this, &mnuF, "mnuFRet", "Return (no changes)"),
      mnuFSep2(*this, &mnuF, "mnuFSep2", "-"),
      mnuFExit(*this, &mnuF, "mnuFExit", "Confirm and Exit"),
      prog_(prog) {
  SetCaption("Life Cycle Costing Results");
  SetClientSize(9255, 7005);
  Layout();
  WireHandlers();
  // In the predicted view the compared state is assessment_ as it stands. Typing counts as an edit
  // only in the assessment view.
  EditsRecord<LccValues>([this] { return AssessmentShown(); });
  // The close goes ahead only if Confirm passed all its checks and unloaded the window.
  AsksBeforeEnding(kConfirmBeforeClosing, [this] {
    cmdOkay_Click();
    return !IsLoaded();
  });
}

// row must lie in 0..kLccRows-1. The order matches kRowCaption and Box.
forms::Label& frmLCCResult::RowLabel(int row) {
  forms::Label* labels[kLccRows] = {&lblFdnCost, &lblFlrEnv, &lblFlrFram, &lblFlrCont, &lblFlrs, &lblHVAC,
                                    &lblElec,    &lblFS,     &lblLift,    &lblPD,      &lblSers, &lblBldg};
  return *labels[row];
}

// row is 0..11 and stage is 0..4, with stage 0 the Life Cycle column.
forms::TextBox& frmLCCResult::Box(int row, int stage) {
  std::array<forms::TextBox, 5>* rows[kLccRows] = {&txtFdn,  &txtEnv,  &txtFram, &txtCont, &txtFlrs, &txtHVAC,
                                                   &txtELec, &txtFSer, &txtLift, &txtPaD,  &txtSers, &txtBldg};
  return (*rows[row])[static_cast<size_t>(stage)];
}

void frmLCCResult::Layout() {
  const forms::Font bold = BoldFont(8.25f);
  Label1.SetCaption("Life Cycle Costing Results (VL$)");
  Label1.Move(360, 120, 6135, 375);
  Label1.SetFont(BoldFont(9.75f));
  cmdOkay.SetCaption("Confirm and Exit");
  cmdOkay.Move(6600, 120, 2175, 375);
  cmdExit.SetCaption("Return (no changes)");
  // cmdExit shares cmdOkay's place. Copy All hides cmdExit, and FillFromRecord shows it again.
  cmdExit.Move(6600, 120, 2175, 375);
  Frame1.Move(360, 480, 8415, 855);
  Frame1.SetFont(BoldFont(9.75f));
  Option1.SetCaption("Predicted / Last Confirmed Values");
  Option1.Move(120, 360, 3375, 255);
  cmdCopy.SetCaption("Copy All to ->");
  cmdCopy.Move(3480, 360, 1455, 375);
  Option2.SetCaption("Values for LCC Assessment");
  Option2.Move(5520, 360, 2775, 255);
  cmdUpDate.SetCaption("Update LCC");
  cmdUpDate.Move(3840, 840, 1455, 375);
  for (forms::CommandButton* b : {&cmdOkay, &cmdExit, &cmdCopy, &cmdUpDate}) b->SetFont(bold);
  for (size_t s = 0; s < kLccStages; ++s) {
    lblStage[s].SetCaption(kStageCaption[s]);
    // Stage 1 sits at 1680 and stage 4 at 6000. Stage 0 sits at 7440, one 1440 step right of
    // Demolition.
    lblStage[s].Move(StageLeft(s), 1560, 1335, 255);
    lblStage[s].SetFont(bold);
  }
  for (int row = 0; row < kLccRows; ++row) {
    auto& label = RowLabel(row);
    label.SetCaption(kRowCaption[row]);
    label.Move(360, kRowTop[row], 1215, 285);
    label.SetFont(bold);
    for (size_t s = 0; s < kLccStages; ++s) {
      forms::TextBox& box = Box(row, static_cast<int>(s));
      box.Move(StageLeft(s), kRowTop[row], 1335, 285);
      // The totals and the "Life Cycle" column are shaded in the button face.
      if (s == 0 || !IsLccItemRow(row)) box.SetBackColor(forms::kButtonFace);
    }
  }
  for (size_t i = 0; i < Line1.size(); ++i) Line1[i].SetPoints(360, kRuleY[i], 8760, kRuleY[i]);
}

void frmLCCResult::WireHandlers() {
  Option1.OnClick = [this] { Option1_Click(); };
  Option2.OnClick = [this] { Option2_Click(); };
  cmdCopy.OnClick = [this] { cmdCopy_Click(); };
  cmdUpDate.OnClick = [this] { cmdUpDate_Click(); };
  cmdOkay.OnClick = [this] { cmdOkay_Click(); };
  cmdExit.OnClick = [this] { cmdExit_Click(); };
  mnuFExit.OnClick = [this] { cmdOkay_Click(); };
  mnuFRet.OnClick = [this] { cmdExit_Click(); };
  mnuFSave.OnClick = [this] { mnuFSave_Click(); };
  mnuFLoad.OnClick = [this] { mnuFLoad_Click(); };
  mnuFExp.OnClick = [this] { mnuFExp_Click(); };
}

// Each opening refills from the record and drops anything typed or loaded before.
void frmLCCResult::Form_Load() { FillFromRecord(); }

// A box's number is taken even when the box holds no number of its own. The Life Cycle column and
// the total rows keep assessment_'s values.
LccValues frmLCCResult::AssessmentShown() {
  LccValues v = assessment_;
  if (!Option2.Value()) return v;
  for (int row = 0; row < kLccRows; ++row) {
    if (!IsLccItemRow(row)) continue;
    for (int s = 1; s <= 4; ++s) {
      auto& cell = v[static_cast<size_t>(row)][static_cast<size_t>(s)];
      // A number that cannot be stored differs from every stored one.
      cell = ReadBox(row, s).value_or(std::numeric_limits<Single>::quiet_NaN());
    }
  }
  // This read is silent. Clearing the first bad box's name keeps a later ReportBadBox from naming
  // a box found here.
  badBox_.clear();
  return v;
}

// Does nothing while the window is closed. Unconfirmed typing is kept unless the user answers Yes
// (No is the default). After a refill the fresh contents count as unedited.
void frmLCCResult::CostingRunEnded() {
  if (!IsLoaded()) return;
  if (Unsaved() && MsgBox(kReplaceTyped, forms::MsgButtons::YesNoDefaultNo) != forms::MsgResult::Yes) {
    MsgBox(kOutOfDate);
    return;
  }
  FillFromRecord();
  RecordReadOrSaved();
}

// The window as it opens: the predicted column from the record, the
// assessment column at 0 (its boxes hold no numbers yet), the predicted
// view shown and "Copy All to ->" offered.
void frmLCCResult::FillFromRecord() {
  predicted_ = ReadCostCells(prog_.assess.LCAResult);
  // Confirm compares the record against this copy, so costs changed after filling are never
  // overwritten.
  filledFrom_ = predicted_;
  assessment_ = LccValues{};
  // With the names cleared, the next save or load dialog starts again from the project's default
  // file name.
  lccFileName_.clear();
  ownLcc_.clear();
  ownCsv_.clear();
  for (int row = 0; row < kLccRows; ++row)
    for (int s = 0; s < kLccStages; ++s) Box(row, s).SetText("");
  Option1.SetValue(false);
  Option2.SetValue(false);
  Option1.SetFontBold(false);
  Option2.SetFontBold(false);
  cmdCopy.SetVisible(true);
  cmdUpDate.SetVisible(false);
  cmdExit.SetVisible(true);
  Option1.SetValue(true);
}

void frmLCCResult::ShowValue(int row, int stage, Single value) { forms::ShowNumber(Box(row, stage), value); }

void frmLCCResult::ShowColumn(const LccValues& v) {
  for (int s = 0; s < kLccStages; ++s)
    for (int row = 0; row < kLccRows; ++row) ShowValue(row, s, v[static_cast<size_t>(row)][static_cast<size_t>(s)]);
}

std::optional<double> frmLCCResult::ReadBoxNumber(int row, int stage, bool asShown) {
  auto& box = Box(row, stage);
  const auto shown = box.Number();
  // With asShown false, the box's own number is used when it has one. Otherwise, or with asShown
  // true, the text is parsed. A number NearestSingle refuses is rejected, and only the first
  // rejected box is named.
  const double number = asShown || !shown ? LccBoxNumber(box.Text()) : *shown;
  if (common::NearestSingle(number)) return number;
  if (badBox_.empty())
    badBox_ = forms::PlainCaption(RowLabel(row).Caption()) + " / " + lblStage[static_cast<size_t>(stage)].Caption();
  return std::nullopt;
}

std::optional<Single> frmLCCResult::ReadBox(int row, int stage) {
  auto number = ReadBoxNumber(row, stage);
  // Rounds to the nearest Single. In a box typed 1234567.89 the value becomes 1234567.875.
  return number ? common::NearestSingle(*number) : std::nullopt;
}

// Shows at most one message, naming the first bad box, then forgets it.
void frmLCCResult::ReportBadBox(const std::string& consequence) {
  if (badBox_.empty()) return;
  MsgBox(badBox_ + ": the number is too large. " + consequence);
  badBox_.clear();
}

// Reads all sixty boxes from their text, totals and Life Cycle included, keeping doubles. Reading
// goes on after a failure, but only the first bad box is reported.
std::optional<LccNumbers> frmLCCResult::ReadAllBoxes(const std::string& consequence) {
  LccNumbers v{};
  bool ok = true;
  for (int s = 0; s < kLccStages; ++s)
    for (int row = 0; row < kLccRows; ++row) {
      auto x = ReadBoxNumber(row, s, true);
      if (x) v[static_cast<size_t>(row)][static_cast<size_t>(s)] = *x;
      ok = ok && x.has_value();
    }
  if (!ok) {
    ReportBadBox(consequence);
    return std::nullopt;
  }
  return v;
}

bool frmLCCResult::Retotal(LccValues& v) {
  if (RecalcTotals(v)) return true;
  MsgBox("The totals are too large to be held. The values are not updated.");
  return false;
}

// The predicted view: what the boxes hold goes to the assessment column
// (a number too large keeps its previous value), the predicted column is
// shown. Totals are not recomputed here.
void frmLCCResult::Option1_Click() {
  Option1.SetFontBold(true);
  Option2.SetFontBold(false);
  cmdUpDate.SetVisible(false);
  // Each box is read before its predicted value overwrites it. The numbers leaving the screen,
  // totals included, land in assessment_.
  for (int s = 0; s < kLccStages; ++s)
    for (int row = 0; row < kLccRows; ++row) {
      if (auto x = ReadBox(row, s)) assessment_[static_cast<size_t>(row)][static_cast<size_t>(s)] = *x;
      ShowValue(row, s, predicted_[static_cast<size_t>(row)][static_cast<size_t>(s)]);
    }
  ReportBadBox("The previous value is kept.");
}

void frmLCCResult::Option2_Click() {
  Option2.SetFontBold(true);
  Option1.SetFontBold(false);
  // Update is offered only after Copy All has run.
  if (!cmdCopy.Visible()) cmdUpDate.SetVisible(true);
  // Re-totalling before showing makes the totals agree with the item values brought back from the
  // predicted view.
  Retotal(assessment_);
  ShowColumn(assessment_);
}

void frmLCCResult::cmdCopy_Click() {
  Option1.SetValue(true);
  for (int row = 0; row < kLccRows; ++row) {
    if (!IsLccItemRow(row)) continue;
    // Only item rows of stages 1..4 are copied. The totals and the Life Cycle column come from
    // Retotal when the assessment view is shown.
    for (size_t s = 1; s <= 4; ++s) assessment_[static_cast<size_t>(row)][s] = predicted_[static_cast<size_t>(row)][s];
  }
  Option2.SetValue(true);
  cmdUpDate.SetVisible(true);
  // From here on, the window ends through Confirm or by closing. cmdOkay no longer refuses with
  // kCopyFirst.
  cmdExit.SetVisible(false);
  cmdCopy.SetVisible(false);
}

// Reads the item rows of stages 1..4, re-totals and shows the assessment
// column; a total row or the "Life Cycle" column is never read. A box
// typed as one plain number keeps its digits (1234567.89 is not shown
// back as 1234568), so a later save writes them as typed.
bool frmLCCResult::Update() {
  LccValues next = assessment_;
  // The texts are kept before ShowColumn rewrites the boxes in display form.
  common::Array2<std::string, kLccRows, kLccStages> typed;
  bool ok = true;
  for (int row = 0; row < kLccRows; ++row) {
    if (!IsLccItemRow(row)) continue;
    for (int s = 1; s <= 4; ++s) {
      typed[static_cast<size_t>(row)][static_cast<size_t>(s)] = Box(row, s).Text();
      auto x = ReadBox(row, s);
      if (x) next[static_cast<size_t>(row)][static_cast<size_t>(s)] = *x;
      ok = ok && x.has_value();
    }
  }
  ReportBadBox("The previous value is kept.");
  if (!Retotal(next)) {
    // On overflowing totals, the boxes go back to the last accepted values and all typing is
    // dropped.
    ShowColumn(assessment_);
    return false;
  }
  assessment_ = next;
  ShowColumn(assessment_);
  for (int row = 0; row < kLccRows; ++row) {
    if (!IsLccItemRow(row)) continue;
    for (int s = 1; s <= 4; ++s) {
      const std::string& text = typed[static_cast<size_t>(row)][static_cast<size_t>(s)];
      double number = 0;
      // Skips boxes whose shown text equals the typed text, and skips texts that are not one plain
      // number. A text goes back only when its Single equals the stored value.
      if (text == Box(row, s).Text() || !common::ParseNumber(text, number)) continue;
      auto single = common::ToSingle(number);
      if (single && *single == assessment_[static_cast<size_t>(row)][static_cast<size_t>(s)]) Box(row, s).SetText(text);
    }
  }
  // False when any box was refused, even though the accepted boxes were applied.
  return ok;
}

// Four checks must pass, in order: values copied, assessment view shown, record unchanged since
// filling, and Update succeeded. Only then is assessment_ written and the window unloaded.
void frmLCCResult::cmdOkay_Click() {
  if (cmdCopy.Visible()) {
    MsgBox(kCopyFirst);
    return;
  }
  if (!Option2.Value()) {
    MsgBox(kViewFirst);
    return;
  }
  if (ReadCostCells(prog_.assess.LCAResult) != filledFrom_) {
    MsgBox(kRecordChanged);
    return;
  }
  if (!Update()) return;
  WriteCostCells(prog_.assess.LCAResult, assessment_);
  Unload();
}

// Returns true, after the message, when no project file is open. Callers stop on true.
bool frmLCCResult::NeedsProject() {
  if (!prog_.building.Bldg.ProjFile.empty()) return false;
  MsgBox(kNoProject);
  return true;
}

void frmLCCResult::mnuFSave_Click() {
  if (NeedsProject()) return;
  if (lccFileName_.empty()) lccFileName_ = DefaultLccFileName(prog_.building.Bldg.ProjFile);
  // The file name is proposed as the project's default, or as the last file saved or loaded.
  auto chosen = GetPlatform().SaveFileDialog({"Save LCC Calculation Results", kLccFilter, "", lccFileName_, ownLcc_});
  if (!chosen || chosen->empty()) return;
  // Boxes are read after the dialog, as their text shows. The assessment view saves unconfirmed
  // typing, and the predicted view saves predicted values.
  auto values = ReadAllBoxes("Nothing is saved.");
  if (!values) return;
  std::string why;
  if (WriteLccFile(*chosen, *values, why)) {
    lccFileName_ = *chosen;
    ownLcc_ = *chosen;
    if (Option2.Value()) RecordReadOrSaved();  // the values for the assessment are in the file
  } else {
    MsgBox("The LCC results were not saved: " + why + ".");
  }
}

// Every number of the file is read before any box changes.
void frmLCCResult::mnuFLoad_Click() {
  if (NeedsProject()) return;
  if (lccFileName_.empty()) lccFileName_ = DefaultLccFileName(prog_.building.Bldg.ProjFile);
  forms::FileDialogRequest request{"Load LCC Calculation Results", kLccFilter, "", lccFileName_};
  request.readsChosenFile = true;
  auto chosen = GetPlatform().SaveFileDialog(request);
  if (!chosen || chosen->empty()) return;
  std::string why;
  LccValues loaded{};
  auto text = common::ReadWholeFile(*chosen, &why);
  if (!text || !ParseLccFile(*text, loaded, why)) {
    MsgBox("The LCC results could not be loaded (" + why + "). No value was changed.");
    return;
  }
  // The question comes only after the file parsed, so a bad file never asks and changes nothing.
  if (Unsaved() && MsgBox(kLoadOverTyped, forms::MsgButtons::YesNoDefaultNo) != forms::MsgResult::Yes) return;
  lccFileName_ = *chosen;
  ownLcc_ = *chosen;
  // Only the boxes change. assessment_ takes the numbers when Update, the predicted view or
  // Confirm next reads the boxes.
  ShowColumn(loaded);
  // In the assessment view the boxes now match the file, so they count as unedited.
  if (Option2.Value()) RecordReadOrSaved();
}

void frmLCCResult::mnuFExp_Click() {
  auto chosen = GetPlatform().SaveFileDialog(
      {"Export LCC Calculation Results", "LCC Calculation Result File (*.CSV)|*.CSV", "", "", ownCsv_});
  if (!chosen || chosen->empty()) return;
  auto numbers = ReadAllBoxes("Nothing is exported.");
  if (!numbers) return;
  LccValues values{};  // the table holds Singles
  for (size_t row = 0; row < kLccRows; ++row)
    for (size_t s = 0; s < kLccStages; ++s) values[row][s] = *common::NearestSingle((*numbers)[row][s]);
  std::array<std::string, kLccStages> stageCaption;
  // Headings follow the screen captions. The Life Cycle column is stage 0 here, although the
  // screen shows it last.
  for (size_t s = 0; s < kLccStages; ++s) stageCaption[s] = lblStage[s].Caption();
  std::array<std::string, kLccRows> rowCaption;
  for (int row = 0; row < kLccRows; ++row) rowCaption[static_cast<size_t>(row)] = RowLabel(row).Caption();
  std::string why;
  if (common::WriteFileSafely(*chosen, FormatLccTable(stageCaption, rowCaption, values), &why)) {
    // The CSV name is remembered only after a successful write.
    ownCsv_ = *chosen;
  } else {
    MsgBox("The LCC results were not exported: " + why + ".");
  }
}

}  // namespace assessment
