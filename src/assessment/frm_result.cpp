/*
 * Runs the results window: combo boxes pick a case (reference, alternative, current), a building
 * part, a class, a group and a stage, and Show Data computes the figures for that choice, stores
 * them in the case's record in the assessment and shows them. The window keeps its own reference
 * and alternative copies of a building, LCA result and group result, filled by Set Current Case As
 * or by loading a result file, and a shown set that TakeCaseData fills from whichever case is
 * chosen. FollowCurrentCase renews the shown set when the current case has changed since it was
 * taken, and each change of choice empties the figures so they never stand under the wrong labels.
 * Save writes the shown set to a result file, and Export writes the figures as shown into a CSV
 * table.
 */
#include "assessment/frm_result.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "assessment/category_captions.h"
#include "assessment/result_table.h"
#include "common/failure_text.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "forms/control_array.h"

namespace assessment {

namespace {

constexpr const char* kResultFilter = "LCA/LCC Result files (*.RES)|*.RES";
constexpr const char* kSaveFailed = "Error encounterd in saving LCA/LCC results";
constexpr const char* kLoadFailed = "Error encounterd in loading LCA/LCC results";
constexpr const char* kTableFailed = "Failed to write results in table!!";
constexpr const char* kNoRun =
    "no results to save: no life cycle impact or cost calculation of this project has completed";
constexpr const char* kReplaced =
    "the figures shown belong to an earlier calculation: press Show Data to show those of the last one";

// Indexed by case number 0..2, the same numbering CaseRecord and kMessages use.
const char* const kCases[] = {"Reference Case", "Alternative Case", "Current Case"};
const char* const kPortions[] = {"Whole Bldg.", "Foundations", "Floors", "Services"};
// Indexed by part; the whole building (0) has no class list.
const std::vector<std::vector<const char*>> kClasses = {
    {},
    {"All Foundations", "Select ........"},
    {"All Flrs.", "Envelope", "Frame", "Contents", "Select ........"},
    {"All Services.", "HVAC", "Elec. & Lgt.", "Fire Sers.", "Lifts & Esca.", "P & D", "Select ........"}};
// Each case's line goes into the message label of the same index, so the three lines stand side by
// side.
const char* const kMessages[] = {"Data computed for the REFERENCE Case.", "Data computed for the ALTERNATIVE Case.",
                                 "Data computed for the CURRENT Case."};
// Rows 1..10 the categories, then energy use and solid waste.
const char* CatCaption(int k) {
  // Energy use and solid waste have no entry in the shared category captions.
  if (k == 11) return "11. Energy Use";
  if (k == 12) return "12. Solid Waste";
  return ModCal::kCategoryCaption[static_cast<size_t>(k)];
}

std::string ChosenText(const forms::ComboBox& cbo) {
  // With nothing chosen the text is empty rather than List(-1).
  return cbo.ListIndex() < 0 ? std::string() : cbo.List(cbo.ListIndex());
}

// Twips: the columns of the result table and its row height.
constexpr int kColCaption = 240, kColChar = 3480, kColUnit = 4920, kColNorm = 6240, kColWgt = 7680;
// Row k of the table sits at kFirstRow + kRowStep·(k−1), so row 12 sits at 2400 + 3300 = 5700.
constexpr int kBoxWidth = 1335, kBoxHeight = 285, kRowStep = 300, kFirstRow = 2400;

}  // namespace

// `showCharts` may be empty; then Show Charts does nothing.
frmResult::frmResult(common::Program& prog, forms::Platform& platform, std::function<void()> showCharts)
    : Form(platform, "frmResult"),
      lblCase(*this, "lblCase"),
      lblPortion(*this, "lblPortion"),
      lblStage(*this, "lblStage"),
      cboSelCase(*this, "cboSelCase"),
      cboPortion(*this, "cboPortion"),
      cboClass(*this, "cboClass"),
      cboCGNo(*this, "cboCGNo"),
      cboStage(*this, "cboStage"),
      cmdShowRes(*this, "cmdShowRes"),
      cmdShowChart(*this, "cmdShowChart"),
      lblMsg(forms::MakeControlArray<forms::Label, 3>(*this, "lblMsg")),
      lblTitle(*this, "lblTitle"),
      lblCatHead(*this, "lblCatHead"),
      lblCharHead(*this, "lblCharHead"),
      lblUnitHead(*this, "lblUnitHead"),
      lblNormHead(*this, "lblNormHead"),
      lblWgtHead(*this, "lblWgtHead"),
      lblCat(forms::MakeControlArray<forms::Label, 13>(*this, "lblCat")),
      lblUnit(forms::MakeControlArray<forms::Label, 13>(*this, "lblUnit")),
      txtBN(forms::MakeControlArray<forms::TextBox, 11>(*this, "txtBN")),
      txtWN(forms::MakeControlArray<forms::TextBox, 11>(*this, "txtWN")),
      txtAW(forms::MakeControlArray<forms::TextBox, 11>(*this, "txtAW")),
      txtLCEA(*this, "txtLCEA"),
      txtLCWA(*this, "txtLCWA"),
      txtLCCA(*this, "txtLCCA"),
      txtProjScore(*this, "txtProjScore"),
      lblTotImp(*this, "lblTotImp"),
      lblCost(*this, "lblCost"),
      lblScore(*this, "lblScore"),
      mnuOpt(*this, nullptr, "mnuOpt", "Options"),
      mnuLoad(*this, &mnuOpt, "mnuLoad", "Load"),
      mnuLoadBC(*this, &mnuLoad, "mnuLoadBC", "Reference Case"),
      mnuLoadAlt(*this, &mnuLoad, "mnuLoadAlt", "Alternative Case"),
      mnuSet(*this, &mnuOpt, "mnuSet", "Set Current Case As"),
      mnuSetBC(*this, &mnuSet, "mnuSetBC", "Reference Case"),
      mnuSetAlt(*this, &mnuSet, "mnuSetAlt", "Alternative Case"),
      mnuSave(*this, &mnuOpt, "mnuSave", "Save Results"),
      mnuSaveBC(*this, &mnuSave, "mnuSaveBC", "Reference Case"),
      mnuSaveAlt(*this, &mnuSave, "mnuSaveAlt", "Alternative Case"),
      mnuSaveCur(*this, &mnuSave, "mnuSaveCur", "Current Case"),
      mnuExpTab(*this, &mnuOpt, "mnuExpTab", "Export Table (*.CSV)"),
      mnuQuit(*this, &mnuOpt, "mnuQuit", "Return"),
      mnuDirRet(*this, nullptr, "mnuDirRet", "Return"),
      prog_(prog),
      showCharts_(std::move(showCharts)) {
  SetCaption("LCA/LCC Results");
  SetClientSize(9360, 6720);
  Layout();
  WireHandlers();
}

void frmResult::Layout() {
  lblCase.SetCaption("Case:");
  lblCase.Move(240, 240, 2055, 255);
  cboSelCase.Move(240, 480, 2055, 315);
  lblPortion.SetCaption("Building Parts:");
  lblPortion.Move(2520, 240, 2055, 255);
  cboPortion.Move(2520, 480, 1695, 315);
  cboClass.Move(4320, 480, 1695, 315);
  cboCGNo.Move(6120, 480, 2895, 315);
  lblStage.SetCaption("Life Cycle Stage:");
  lblStage.Move(240, 960, 2055, 255);
  cboStage.Move(240, 1200, 2055, 315);
  for (forms::ComboBox* c : {&cboSelCase, &cboPortion, &cboClass, &cboCGNo, &cboStage})
    c->SetStyle(forms::ComboStyle::DropDownList);
  cmdShowRes.SetCaption("Show Data");
  cmdShowRes.Move(2520, 1170, 1455, 375);
  cmdShowChart.SetCaption("Show Charts");
  cmdShowChart.Move(4080, 1170, 1455, 375);
  // One message line per case, stacked at 960, 1200 and 1440.
  for (size_t i = 0; i < 3; ++i) lblMsg[i].Move(5640, 960 + 240 * static_cast<int>(i), 3720, 255);

  lblTitle.SetCaption("LCIA/LCC Results:");
  lblTitle.Move(kColCaption, 1800, 3000, 255);
  lblCatHead.SetCaption("Impact Categories");
  lblCatHead.Move(kColCaption, 2100, 3120, 255);
  lblCharHead.SetCaption("Characterised");
  lblCharHead.Move(kColChar, 2100, kBoxWidth, 255);
  lblUnitHead.SetCaption("Unit");
  lblUnitHead.Move(kColUnit, 2100, 1215, 255);
  lblNormHead.SetCaption("Normalised");
  lblNormHead.Move(kColNorm, 2100, kBoxWidth, 255);
  lblWgtHead.SetCaption("Weighted");
  lblWgtHead.Move(kColWgt, 2100, kBoxWidth, 255);
  // Entry 0 of the caption and unit arrays has no row and stays hidden; rows run 1..12.
  lblCat[0].SetVisible(false);
  lblUnit[0].SetVisible(false);
  for (size_t k = 1; k <= 12; ++k) {
    int top = kFirstRow + kRowStep * static_cast<int>(k - 1);
    lblCat[k].SetCaption(CatCaption(k));
    lblCat[k].Move(kColCaption, top, 3120, kBoxHeight);
    lblUnit[k].SetCaption(TabCatUnit[k]);
    lblUnit[k].Move(kColUnit, top, 1215, kBoxHeight);
    // Only the ten categories get characterised, normalised and weighted boxes; rows 11 and 12 use
    // txtLCEA and txtLCWA.
    if (k <= 10) {
      txtBN[k].Move(kColChar, top, kBoxWidth, kBoxHeight);
      txtWN[k].Move(kColNorm, top, kBoxWidth, kBoxHeight);
      txtAW[k].Move(kColWgt, top, kBoxWidth, kBoxHeight);
    }
  }
  // energyRow = 2400 + 3000 = 5400, wasteRow = 5700, and the score row stands apart at 6120.
  const int energyRow = kFirstRow + kRowStep * 10, wasteRow = energyRow + kRowStep, scoreRow = wasteRow + 420;
  txtLCEA.Move(kColChar, energyRow, kBoxWidth, kBoxHeight);
  txtLCWA.Move(kColChar, wasteRow, kBoxWidth, kBoxHeight);
  lblTotImp.SetCaption("Tot. Imp. (Cat.1-10) >");
  lblTotImp.Move(kColNorm - 600, energyRow, 1935, kBoxHeight);
  // Entry 0 of the weighted boxes holds the total of categories 1–10, beside its label.
  txtAW[0].Move(kColWgt, energyRow, kBoxWidth, kBoxHeight);
  lblCost.SetCaption("Stage / LC Cost (VL$) >");
  lblCost.Move(kColNorm - 600, wasteRow, 1935, kBoxHeight);
  txtLCCA.Move(kColWgt, wasteRow, kBoxWidth, kBoxHeight);
  lblScore.SetCaption("Total LCA/LCC Score >");
  lblScore.Move(kColNorm - 600, scoreRow, 1935, kBoxHeight);
  txtProjScore.Move(kColWgt, scoreRow, kBoxWidth, kBoxHeight);
  // These two boxes only carry caption texts (hidden in Form_Load) that the exported table takes
  // as its captions.
  txtBN[0].Move(kColChar, scoreRow, kBoxWidth, kBoxHeight);
  txtWN[0].Move(kColNorm, scoreRow, kBoxWidth, kBoxHeight);
}

void frmResult::WireHandlers() {
  cboSelCase.OnClick = [this] { cboSelCase_Click(); };
  cboPortion.OnClick = [this] { cboPortion_Click(); };
  cboClass.OnClick = [this] { cboClass_Click(); };
  cboCGNo.OnClick = [this] { cboCGNo_Click(); };
  cboStage.OnClick = [this] { cboStage_Click(); };
  cmdShowRes.OnClick = [this] { cmdShowRes_Click(); };
  cmdShowChart.OnClick = [this] { cmdShowChart_Click(); };
  mnuLoadBC.OnClick = [this] { mnuLoadBC_Click(); };
  mnuLoadAlt.OnClick = [this] { mnuLoadAlt_Click(); };
  mnuSetBC.OnClick = [this] { mnuSetBC_Click(); };
  mnuSetAlt.OnClick = [this] { mnuSetAlt_Click(); };
  mnuSaveBC.OnClick = [this] { mnuSaveBC_Click(); };
  mnuSaveAlt.OnClick = [this] { mnuSaveAlt_Click(); };
  mnuSaveCur.OnClick = [this] { mnuSaveCur_Click(); };
  mnuExpTab.OnClick = [this] { mnuExpTab_Click(); };
  mnuQuit.OnClick = [this] { mnuQuit_Click(); };
  mnuDirRet.OnClick = [this] { mnuQuit_Click(); };
}

// Each opening starts with nothing shown, the current case chosen and no
// part or stage; the reference and alternative copies stay.
void frmResult::Form_Load() {
  txtBN[0].SetText("Stage / LC Cost (VL$)");
  txtWN[0].SetText("Tot. Imp. (Cat.1-10)");
  txtBN[0].SetVisible(false);
  txtWN[0].SetVisible(false);
  // The reference and alternative save entries come back only through Set or Load during this
  // opening.
  mnuSaveBC.SetEnabled(false);
  mnuSaveAlt.SetEnabled(false);
  mnuExpTab.SetEnabled(false);
  EmptyMessages();
  cboPortion.Clear();
  for (const char* p : kPortions) cboPortion.AddItem(p);
  cboStage.Clear();
  for (const char* s : ModCal::kStageName) cboStage.AddItem(s);
  cboClass.Clear();
  cboCGNo.Clear();
  cboSelCase.Clear();
  for (const char* c : kCases) cboSelCase.AddItem(c);
  choice_ = CaseChoice{};
  // Forgetting the files saved or loaded before makes the next save dialog ask again.
  ownFile_ = {};
  ClearResultBoxes();
  // Changing the index runs cboSelCase_Click (ChooseCase relies on this), which takes the current
  // case's record and copies.
  cboSelCase.SetListIndex(2);
}

void frmResult::EmptyMessages() {
  for (auto& m : lblMsg) m.SetCaption("");
}

common::CaseResultRec& frmResult::CaseRecord(int caseNo) {
  auto& a = prog_.assess;
  // 0 is the reference, 1 the alternative, any other number the current case.
  return caseNo == 0 ? a.RefResult : caseNo == 1 ? a.AltResult : a.CurResult;
}

void frmResult::ClearResultBoxes() {
  for (size_t k = 1; k <= 10; ++k) {
    txtBN[k].SetText("");
    txtWN[k].SetText("");
  }
  for (auto& t : txtAW) t.SetText("");
  txtLCEA.SetText("");
  txtLCWA.SetText("");
  txtLCCA.SetText("");
  txtProjScore.SetText("");
  mnuExpTab.SetEnabled(false);
}

void frmResult::ShowCaseResult() {
  auto s = static_cast<size_t>(choice_.SelStage);
  // A stage outside 0..4 leaves the boxes as they are.
  if (choice_.SelStage < 0 || s > 4) return;
  const auto& r = ShownResult;
  for (size_t k = 1; k <= 10; ++k) {
    // Res[1] feeds the characterised column, Res[2] the normalised and Res[0] the weighted one;
    // index 0 of Res[0] is the weighted total.
    txtBN[k].SetText(common::DisplayText(r.Res[1][s][k]));
    txtWN[k].SetText(common::DisplayText(r.Res[2][s][k]));
    txtAW[k].SetText(common::DisplayText(r.Res[0][s][k]));
  }
  txtAW[0].SetText(common::DisplayText(r.Res[0][s][0]));
  txtLCEA.SetText(common::DisplayText(r.Egy[s]));
  txtLCWA.SetText(common::DisplayText(r.Waste[s]));
  txtLCCA.SetText(common::DisplayText(r.Cost[s]));
  // The score shows only for a stage the last computation marked available; otherwise the
  // not-available text stands in the box.
  txtProjScore.SetText(scores_.available[s] ? common::DisplayText(prog_.assess.ProjScore[s])
                                            : std::string(kScoreNotAvailable));
  // Export is offered only while figures are shown; ClearResultBoxes withdraws it.
  mnuExpTab.SetEnabled(true);
}

// The part, class and group lists belong to the building of the case
// chosen before: choosing a case starts them again, so no group of one
// building is shown under another.
void frmResult::TakeCaseData(int caseNo) {
  switch (caseNo) {
    case 0:
      ShownBldg = RefBldg;
      ShownLCAResult = RefLCAResult;
      ShownGroupResult = RefGroupResult;
      break;
    case 1:
      ShownBldg = AltBldg;
      ShownLCAResult = AltLCAResult;
      ShownGroupResult = AltGroupResult;
      break;
    // The current case takes the assessment's live results, not a copy kept by this window.
    default:
      ShownBldg = CurrentCaseBuilding();
      ShownLCAResult = prog_.assess.LCAResult;
      ShownGroupResult = prog_.assess.GroupResult;
      break;
  }
}

// Before the project's first completed run no result names a group: the
// building as edited stands for it.
const common::BldgRec& frmResult::CurrentCaseBuilding() const {
  // RunBldg is present once a run has completed.
  return prog_.assess.RunBldg ? *prog_.assess.RunBldg : prog_.building.Bldg;
}

void frmResult::cboSelCase_Click() {
  choice_.SelCase = cboSelCase.ListIndex();
  // With no case chosen (index −1) the shown record and copies stay as they were, though the lower
  // lists and figures are reset below.
  if (choice_.SelCase >= 0 && choice_.SelCase <= 2) {
    ShownResult = CaseRecord(choice_.SelCase);
    TakeCaseData(choice_.SelCase);
  }
  cboPortion.SetListIndex(-1);
  cboClass.Clear();
  cboCGNo.Clear();
  choice_.SelPortion = choice_.SelClass = choice_.SelGroup = -1;
  ClearResultBoxes();
}

void frmResult::cboPortion_Click() {
  ClearResultBoxes();
  cboClass.Clear();
  cboCGNo.Clear();
  choice_.SelPortion = cboPortion.ListIndex();
  // The whole building (0) and no choice at all leave the class list empty.
  if (choice_.SelPortion <= 0) return;
  for (const char* c : kClasses[static_cast<size_t>(choice_.SelPortion)]) cboClass.AddItem(c);
  EmptyMessages();
}

void frmResult::cboClass_Click() {
  ClearResultBoxes();
  cboCGNo.Clear();
  choice_.SelClass = cboClass.ListIndex();
  // Only the class that lists groups goes on to fill the group list.
  if (choice_.SelClass < 0 || choice_.SelClass != GroupEntryClass(choice_.SelPortion)) return;
  // The current case lists the groups of the building the current results
  // were computed for, as Show Data then shows those results.
  if (choice_.SelCase == 2) TakeCaseData(2);
  FillGroupList();
}

void frmResult::FillGroupList() {
  cboCGNo.Clear();
  // A building without a project file lists no groups.
  if (ShownBldg.ProjFile.empty()) return;
  for (const GroupId& g : GroupIds(ShownBldg, cboPortion.ListIndex())) cboCGNo.AddItem(g.name);
  EmptyMessages();
}

// Returns true only for the current case, and only when its building's groups or its LCA or group
// results differ from the shown copies; it then takes the new copies, empties the figures and, if
// a group list was showing, refills it and reselects the group SameGroup matches across the old
// and new lists.
bool frmResult::FollowCurrentCase() {
  if (choice_.SelCase != 2) return false;
  const auto& a = prog_.assess;
  const auto& bldg = CurrentCaseBuilding();
  bool sameGroups = true;
  // All three parts (1..3) are compared, since a change in any one makes the shown copies stale.
  for (int part = 1; part <= 3; ++part) sameGroups = sameGroups && GroupIds(bldg, part) == GroupIds(ShownBldg, part);
  if (sameGroups && a.LCAResult == ShownLCAResult && a.GroupResult == ShownGroupResult) return false;
  const int portion = cboPortion.ListIndex();
  const bool listed = portion > 0 && cboClass.ListIndex() == GroupEntryClass(portion);
  // Taken before TakeCaseData replaces ShownBldg, so the old list is still the one the index
  // refers to.
  const auto before = GroupIds(ShownBldg, portion);
  const int chosen = cboCGNo.ListIndex();
  TakeCaseData(2);
  ClearResultBoxes();
  if (listed) {
    FillGroupList();
    cboCGNo.SetListIndex(SameGroup(before, chosen, GroupIds(ShownBldg, portion)));
  }
  return true;
}

// Figures shown belong to one group: another group empties them, so the
// table never labels one group's figures with another's name.
void frmResult::cboCGNo_Click() { ClearResultBoxes(); }

void frmResult::cboStage_Click() {
  ClearResultBoxes();
  EmptyMessages();
}

void frmResult::cmdShowRes_Click() {
  FollowCurrentCase();
  choice_.SelPortion = cboPortion.ListIndex();
  choice_.SelClass = cboClass.ListIndex();
  choice_.SelGroup = cboCGNo.ListIndex();
  choice_.SelStage = cboStage.ListIndex();
  const auto& c = choice_;
  // A case, a part and a stage are always needed; a class only for a part other than the whole
  // building, and a group only under the class that lists groups.
  if (c.SelCase < 0 || c.SelPortion < 0 || c.SelStage < 0) return;
  if (c.SelPortion != 0 && c.SelClass < 0) return;
  if (c.SelPortion != 0 && c.SelClass == GroupEntryClass(c.SelPortion) && c.SelGroup < 0) return;
  StageScores scores;
  // Computing into a copy leaves the shown record untouched when the computation fails.
  common::CaseResultRec computed = ShownResult;
  if (!ComputeShownResult(ShownLCAResult, ShownGroupResult, c, prog_.assess.factors, computed, scores)) return;
  ShownResult = computed;
  scores_ = scores;
  // The stage scores replace the assessment's project scores on each successful Show Data.
  prog_.assess.ProjScore = scores.value;
  ShownResult.PartCaption = {ChosenText(cboPortion), ChosenText(cboClass), ChosenText(cboCGNo)};
  // The figures, with the part captions, are written back to the case's record, so each case keeps
  // its last shown figures.
  CaseRecord(c.SelCase) = ShownResult;
  lblMsg[static_cast<size_t>(c.SelCase)].SetCaption(kMessages[c.SelCase]);
  ShowCaseResult();
}

void frmResult::cmdShowChart_Click() {
  if (showCharts_) showCharts_();
}

void frmResult::ChooseCase(int caseNo, bool refresh) {
  // Choosing the index already chosen fires no click, so `refresh` runs the handler itself.
  if (cboSelCase.ListIndex() == caseNo) {
    if (refresh) cboSelCase_Click();
  } else {
    cboSelCase.SetListIndex(caseNo);
  }
}

void frmResult::SetCase(int caseNo) {
  auto& a = prog_.assess;
  // Without a completed run the current case holds only zeros, which would
  // read as a design of no impact.
  if (!a.RunBldg) {
    MsgBox(common::WithReason(kSaveFailed, kNoRun));
    return;
  }
  // Figures shown before no longer match once the case's copies change.
  ClearResultBoxes();
  const auto& bldg = CurrentCaseBuilding();
  // Case 0 takes the current record and live data as the reference; any other number makes them
  // the alternative.
  if (caseNo == 0) {
    a.RefResult = a.CurResult;
    RefBldg = bldg;
    RefLCAResult = a.LCAResult;
    RefGroupResult = a.GroupResult;
    mnuSaveBC.SetEnabled(true);
  } else {
    a.AltResult = a.CurResult;
    AltBldg = bldg;
    AltLCAResult = a.LCAResult;
    AltGroupResult = a.GroupResult;
    mnuSaveAlt.SetEnabled(true);
  }
  // The chosen case stays; when it is the one just set, its shown copies
  // follow the new inputs so Show Data and Save never use the old ones.
  if (cboSelCase.ListIndex() == caseNo) cboSelCase_Click();
}

void frmResult::LoadCase(int caseNo) {
  // The parse works on a heap copy seeded with the shown copies, and replaces the case's copies
  // only after it succeeds.
  auto loaded = std::make_unique<CaseData>(CaseData{ShownBldg, ShownLCAResult, ShownGroupResult});
  if (!LoadResultFile(caseNo, *loaded)) return;
  if (caseNo == 0) {
    RefBldg = loaded->Bldg;
    RefLCAResult = loaded->LCAResult;
    RefGroupResult = loaded->GroupResult;
    mnuSaveBC.SetEnabled(true);
  } else {
    AltBldg = loaded->Bldg;
    AltLCAResult = loaded->LCAResult;
    AltGroupResult = loaded->GroupResult;
    mnuSaveAlt.SetEnabled(true);
  }
  // With `refresh`, the shown copies take the loaded data even when that case is already chosen.
  ChooseCase(caseNo, true);
}

void frmResult::SaveCase(int caseNo) {
  // The view of the current case follows the results saved.
  if (caseNo == 2) FollowCurrentCase();
  // The file holds the copies of the case being saved, whichever case is chosen in the list.
  TakeCaseData(caseNo);
  SaveResultFile(caseNo);
  // Without refresh a case already chosen keeps its figures; choosing a different case runs its
  // click handler.
  ChooseCase(caseNo, false);
}

void frmResult::SaveResultFile(int caseNo) {
  std::string name = DefaultResultFileName(ShownBldg.ProjFile, caseNo);
  // A project file name shorter than four characters, or an empty default name, stops the save
  // with the bare message.
  if (ShownBldg.ProjFile.size() < 4 || name.empty()) {
    MsgBox(kSaveFailed);
    return;
  }
  // Zeros saved as the current case would read as a building of no impact.
  if (caseNo == 2 && !prog_.assess.RunBldg) {
    MsgBox(common::WithReason(kSaveFailed, kNoRun));
    return;
  }
  forms::FileDialogRequest request{"Open File for Saving LCA/LCC Results", kResultFilter, "", name,
                                   ownFile_[static_cast<size_t>(caseNo)]};
  auto chosen = GetPlatform().SaveFileDialog(request);
  bool saved = false;
  std::string why;
  if (chosen && !chosen->empty()) {
    auto data = std::make_unique<CaseData>(CaseData{ShownBldg, ShownLCAResult, ShownGroupResult});
    saved = WriteResultFile(*chosen, *data, why);
  }
  // Only a written file becomes the case's own; a cancelled dialog leaves `saved` false and so
  // also brings the failure message.
  if (saved) ownFile_[static_cast<size_t>(caseNo)] = *chosen;
  if (!saved) MsgBox(common::WithReason(kSaveFailed, why));
}

// Needs no open project: without a project file name to form the default
// from, the dialog proposes no name.
bool frmResult::LoadResultFile(int caseNo, CaseData& loaded) {
  // The default name is built from the shown building, which may have no project file.
  forms::FileDialogRequest request{"Open File for Loading LCA/LCC Results", kResultFilter, "",
                                   DefaultResultFileName(ShownBldg.ProjFile, caseNo)};
  auto chosen = GetPlatform().OpenFileDialog(request);
  bool ok = false;
  std::string why;
  if (chosen && !chosen->empty()) {
    auto text = common::ReadWholeFile(*chosen, &why);
    ok = text && ParseResultFile(*text, loaded, why);
  }
  if (ok) ownFile_[static_cast<size_t>(caseNo)] = *chosen;
  if (!ok) MsgBox(common::WithReason(kLoadFailed, why));
  return ok;
}

void frmResult::mnuExpTab_Click() {
  // A table of figures a run has replaced since they were shown is refused.
  if (FollowCurrentCase()) {
    MsgBox(common::WithReason(kTableFailed, kReplaced));
    return;
  }
  // The choice is read again from the lists, so the table records what the lists show now.
  choice_.SelCase = cboSelCase.ListIndex();
  choice_.SelPortion = cboPortion.ListIndex();
  choice_.SelClass = cboClass.ListIndex();
  choice_.SelGroup = cboCGNo.ListIndex();
  choice_.SelStage = cboStage.ListIndex();
  forms::FileDialogRequest request{"Write Results as Excel Table", "LCA/LCC Results (*.CSV)|*.CSV", "", ""};
  auto chosen = GetPlatform().OpenFileDialog(request);
  if (!chosen || chosen->empty()) {
    MsgBox(kTableFailed);
    return;
  }
  ResultTableContent t;
  // The project name comes from the building as edited, whichever case is chosen.
  t.projName = prog_.building.Bldg.ProjName;
  t.choice = {ChosenText(cboSelCase), ChosenText(cboPortion), ChosenText(cboClass), ChosenText(cboCGNo),
              ChosenText(cboStage)};
  for (size_t k = 1; k <= 10; ++k) {
    // The table takes the texts as shown in the boxes, not recomputed numbers.
    t.characterised[k] = txtBN[k].Text();
    t.normalised[k] = txtWN[k].Text();
    t.weighted[k] = txtAW[k].Text();
  }
  t.weightedTotal = txtAW[0].Text();
  t.energy = txtLCEA.Text();
  t.waste = txtLCWA.Text();
  t.cost = txtLCCA.Text();
  t.score = txtProjScore.Text();
  // The two hidden caption boxes supply the captions for the total and the cost rows.
  t.totalCaption = txtWN[0].Text();
  t.costCaption = txtBN[0].Text();
  std::string why;
  bool written = common::WriteDataFile(*chosen, ResultTableWriter(t), &why);
  if (!written) MsgBox(common::WithReason(kTableFailed, why));
}

}  // namespace assessment
