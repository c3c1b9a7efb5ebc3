/*
 * Checks the results window against a scripted platform and a temporary folder, for the current,
 * reference and alternative cases. Each test sets up a program whose building record and as-built
 * results come from OpenProject. It then picks entries in the window's combo boxes, clicks its
 * buttons and menus, and reads back text boxes, captions, menu states and the platform's recorded
 * dialogs, messages and files. Ran copies the building into RunBldg, and the tests expect the
 * window to list groups from that copy. A building edit made without a following Ran therefore
 * does not reach the group list. The chart callback only counts how often it was called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "assessment/factors.h"
#include "assessment/frm_result.h"
#include "assessment/results.h"
#include "common/paths.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

using assessment::frmResult;

// Failure messages for the load and save menus; ExpectMessage compares them with what the window
// shows, character for character.
constexpr const char* kLoadFailed = "Error encounterd in loading LCA/LCC results";
constexpr const char* kSaveFailed = "Error encounterd in saving LCA/LCC results";
// Positions in cboSelCase; after Show the window sits on kCur, which reads "Current Case".
enum { kRef, kAlt, kCur };
// Positions in cboPortion as Choose passes them; kWhole is the one that shows "Whole Bldg.".
enum { kWhole, kFdn, kFlr, kSer };

// Counts '\n' only, so a CRLF line counts once and a last line without a newline is not counted.
int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class ResultWindowTest : public testing::Test {
 protected:
  // Default factors are set before the project opens and before Show, so the score and the
  // window's first view both see them.
  ResultWindowTest() {
    ModCal::SetDefaultFactors(prog.assess.factors);
    OpenProject("House.PRJ", "House", {"Level 1", "Level 2"}, 1000000);
    w->Show();
  }

  // The open project: its floor groups and an as-built cost, as a run of it
  // left them.
  void OpenProject(const std::string& file, const std::string& name, const std::vector<std::string>& floors,
                   float cost) {
    // The record is reset first so that a second OpenProject keeps no group names or counts from
    // the first.
    auto& b = prog.building.Bldg;
    b = common::BldgRec{};
    b.ProjFile = file;
    b.ProjName = name;
    b.NoOfFlrGrp = static_cast<common::Integer>(floors.size());
    for (size_t i = 0; i < floors.size(); ++i) b.FlrGrpName[i] = floors[i];
    // Only slot 1 of cost and impact is filled; stage 1 of the whole building reads these, giving
    // txtLCCA "1000000" and txtBN[1] "1480".
    prog.assess.LCAResult.BldgCost[1] = cost;
    prog.assess.LCAResult.BldgImp[1][1] = 1480;
    Ran();
  }
  // A run of the building as it stands completed.
  void Ran() { prog.assess.RunBldg = prog.building.Bldg; }
  // A negative argument leaves that box alone. The portion is set first because it fills the class
  // list, and the class fills the group list; choosing kWhole leaves the class list empty.
  void Choose(int portion, int cls, int group, int stage) {
    w->cboPortion.SetListIndex(portion);
    if (cls >= 0) w->cboClass.SetListIndex(cls);
    if (group >= 0) w->cboCGNo.SetListIndex(group);
    if (stage >= 0) w->cboStage.SetListIndex(stage);
  }
  // Looks at txtBN and txtAW slots 1 to 10, slot 0 of txtAW and the two totals; txtWN and txtLCEA
  // are not checked.
  bool BoxesEmpty() const {
    for (size_t k = 1; k <= 10; ++k)
      if (!w->txtBN[k].Text().empty() || !w->txtAW[k].Text().empty()) return false;
    return w->txtAW[0].Text().empty() && w->txtLCCA.Text().empty() && w->txtProjScore.Text().empty();
  }
  bool MessagesEmpty() const {
    return w->lblMsg[0].Caption().empty() && w->lblMsg[1].Caption().empty() && w->lblMsg[2].Caption().empty();
  }
  // A new opening: the menu enables start over, while the stored reference and alternative copies
  // are kept.
  void Reopen() {
    w->Unload();
    w->Show();
  }

  testsupport::TempFolder folder;
  testsupport::ScriptedPlatform platform;
  // The program is held on the heap and w is declared last, so the window is built after, and
  // destroyed before, the program and platform it refers to.
  std::unique_ptr<common::Program> progPtr = std::make_unique<common::Program>();
  common::Program& prog = *progPtr;
  int chartsShown = 0;
  // The chart callback captures this so that cmdShowChart can be counted in chartsShown.
  std::unique_ptr<frmResult> w = std::make_unique<frmResult>(prog, platform, [this] { ++chartsShown; });
};

TEST_F(ResultWindowTest, ShowDataDoesNothingWithoutAFullChoice) {
  // Each setup leaves one choice missing: portion, stage, class or group.
  const std::vector<std::function<void()>> setups = {
      [] {},                                   // no part, no stage
      [this] { Choose(kWhole, -1, -1, -1); },  // no stage
      [this] { Choose(kFlr, -1, -1, 1); },     // a part without a class
      [this] { Choose(kFlr, 4, -1, 1); },      // "Select ........" without a group
  };
  for (size_t i = 0; i < setups.size(); ++i) {
    SCOPED_TRACE(i);
    // Reopen clears whatever the previous setup chose.
    Reopen();
    setups[i]();
    // A marker value: if Show Data wrote the case record, Cost[1] would no longer be 7.
    prog.assess.CurResult.Cost[1] = 7;
    w->cmdShowRes.Click();
    EXPECT_EQ(prog.assess.CurResult.Cost[1], 7.0f);
    EXPECT_TRUE(BoxesEmpty());
    EXPECT_TRUE(MessagesEmpty());
    EXPECT_FALSE(w->mnuExpTab.Enabled());
  }
}

TEST_F(ResultWindowTest, WholeBuildingShownUntilAnotherStageIsChosen) {
  Choose(kWhole, -1, -1, 1);
  EXPECT_EQ(w->cboClass.ListCount(), 0);
  w->cmdShowRes.Click();
  const auto& cur = prog.assess.CurResult;
  EXPECT_EQ(cur.PartCaption, (std::array<std::string, 3>{"Whole Bldg.", "", ""}));
  EXPECT_EQ(w->lblMsg[2].Caption(), "Data computed for the CURRENT Case.");
  EXPECT_EQ(w->txtBN[1].Text(), "1480");
  EXPECT_EQ(w->txtWN[1].Text(), "1");
  EXPECT_EQ(w->txtAW[1].Text(), "0.13");
  EXPECT_EQ(w->txtAW[0].Text(), "0.13");
  EXPECT_EQ(w->txtLCCA.Text(), "1000000");
  EXPECT_EQ(w->txtProjScore.Text(), "2.303929");
  EXPECT_TRUE(w->mnuExpTab.Enabled());

  // Choosing another stage clears the shown figures and disables export, but the stored CurResult
  // still holds the earlier cost.
  w->cboStage.SetListIndex(0);
  EXPECT_TRUE(BoxesEmpty());
  EXPECT_TRUE(MessagesEmpty());
  EXPECT_FALSE(w->mnuExpTab.Enabled());
  EXPECT_EQ(cur.Cost[1], 1000000.0f);  // the stored case keeps its values
}

// Show Data on the current case still chosen shows a run made since; the
// reference copies keep what was set.
TEST_F(ResultWindowTest, ShowDataTakesTheCurrentCaseAfresh) {
  // The reference copy is taken before the new calculation, so it keeps the old whole-building
  // cost of 1000000.
  w->mnuSetBC.Click();
  Choose(kFlr, 4, 1, 1);
  w->cmdShowRes.Click();
  // No floor group cost was set by OpenProject, so floor group 1 shows 0.
  EXPECT_EQ(w->txtLCCA.Text(), "0");
  prog.assess.LCAResult.BldgCost[1] = 12127740;  // a new calculation
  prog.assess.GroupResult.FlrGrpCost[1][1] = 250;
  w->cmdShowRes.Click();
  EXPECT_EQ(w->txtLCCA.Text(), "250");
  EXPECT_EQ(prog.assess.CurResult.Cost[1], 250.0f);
  EXPECT_EQ(w->lblMsg[2].Caption(), "Data computed for the CURRENT Case.");
  Choose(kWhole, -1, -1, 1);
  w->cmdShowRes.Click();
  // The float 12127740 is printed with seven significant digits in exponent form, which gives
  // "1.212774E+07".
  EXPECT_EQ(w->txtLCCA.Text(), "1.212774E+07");
  EXPECT_EQ(w->RefLCAResult.BldgCost[1], 1000000.0f);
  // A group added since the run: the group list names the groups the
  // results were computed for, until a run computes the new one.
  prog.building.Bldg.NoOfFlrGrp = 3;
  prog.building.Bldg.FlrGrpName[2] = "Roof";
  Choose(kFlr, 4, -1, 1);
  EXPECT_EQ(w->cboCGNo.ListCount(), 2);
  // After Ran, choosing the whole building and then the floors again rebuilds the list, now with
  // "Roof" at position 2.
  Ran();
  Choose(kWhole, -1, -1, 1);
  Choose(kFlr, 4, 2, 1);
  EXPECT_EQ(w->cboCGNo.Text(), "Roof");
  // A run without the roof: it is chosen no more, and nothing shows.
  prog.building.Bldg.FlrGrpName[2] = "Attic";
  Ran();
  w->cmdShowRes.Click();
  EXPECT_EQ(w->cboCGNo.ListIndex(), -1);
  EXPECT_TRUE(BoxesEmpty());
}

TEST_F(ResultWindowTest, ZeroElectricityPriceShowsTheScoreAsNotAvailable) {
  // With a zero price only the score is withheld; the weights are still shown.
  prog.assess.factors.EgyPrice[0] = 0;
  Choose(kWhole, -1, -1, 1);
  w->cmdShowRes.Click();
  EXPECT_EQ(w->txtProjScore.Text(), frmResult::kScoreNotAvailable);
  EXPECT_EQ(w->txtAW[0].Text(), "0.13");
}

TEST_F(ResultWindowTest, MenusFollowTheSetCommandsWithinOneOpening) {
  EXPECT_EQ(w->cboSelCase.Text(), "Current Case");
  EXPECT_FALSE(w->mnuSaveBC.Enabled());
  EXPECT_FALSE(w->mnuSaveAlt.Enabled());
  EXPECT_FALSE(w->mnuExpTab.Enabled());
  // These menus can be used even before anything is set or shown.
  for (auto* m : {&w->mnuSaveCur, &w->mnuLoadBC, &w->mnuLoadAlt, &w->mnuSetBC, &w->mnuSetAlt}) EXPECT_TRUE(m->Usable());
  w->mnuSetBC.Click();
  EXPECT_TRUE(w->mnuSaveBC.Enabled());
  EXPECT_FALSE(w->mnuSaveAlt.Enabled());
  EXPECT_EQ(w->RefBldg.ProjName, "House");

  // Save stays disabled on each new opening until Set is used again, while RefBldg keeps its copy.
  Reopen();  // a new opening: Save disabled again, the copies stay
  EXPECT_FALSE(w->mnuSaveBC.Enabled());
  EXPECT_EQ(w->RefBldg.ProjName, "House");
}

TEST_F(ResultWindowTest, ChoosingACaseStartsPartClassAndGroupAgain) {
  w->mnuSetBC.Click();
  OpenProject("Tower.PRJ", "Tower", {"Podium", "Typical", "Roof"}, 5);
  // The window took the House project at its first Show; only Reopen makes it follow Tower.
  Reopen();  // the current case follows the program only when chosen again
  Choose(kFlr, 4, 2, 1);
  EXPECT_EQ(w->cboCGNo.ListCount(), 3);
  // Switching case clears the portion, class and group lists, so the next choice has to start from
  // the portion.
  w->cboSelCase.SetListIndex(kRef);
  EXPECT_EQ(w->cboPortion.ListIndex(), -1);
  EXPECT_EQ(w->cboClass.ListCount(), 0);
  EXPECT_EQ(w->cboCGNo.ListCount(), 0);
  // The group list now comes from the reference copy, which still holds House's two floor groups.
  Choose(kFlr, 4, -1, -1);  // the reference building's groups
  ASSERT_EQ(w->cboCGNo.ListCount(), 2);
  EXPECT_EQ(w->cboCGNo.List(1), "Level 2");
}

// Set while the reference case is chosen replaces ShownBldg at once and clears the portion, so
// nothing stale from the old copy stays selected.
TEST_F(ResultWindowTest, SetIntoTheChosenCaseRefreshesTheShownCopies) {
  w->mnuSetBC.Click();
  w->cboSelCase.SetListIndex(kRef);
  OpenProject("Tower.PRJ", "Tower", {"Podium"}, 5);
  Choose(kWhole, -1, -1, 1);
  w->mnuSetBC.Click();
  EXPECT_EQ(w->cboSelCase.ListIndex(), kRef);
  EXPECT_EQ(w->ShownBldg.ProjName, "Tower");
  EXPECT_EQ(w->cboPortion.ListIndex(), -1);
  Choose(kWhole, -1, -1, 1);
  w->cmdShowRes.Click();
  EXPECT_EQ(prog.assess.RefResult.Cost[1], 5.0f);
  EXPECT_EQ(w->lblMsg[0].Caption(), "Data computed for the REFERENCE Case.");
}

TEST_F(ResultWindowTest, SaveAndLoadReferenceAndAlternative) {
  // The proposed name comes from the project file House.PRJ, giving House_C.RES; the alternative
  // case below proposes House_A.RES.
  std::string cur = folder.Path() + "House_C.RES";
  platform.ExpectSaveDialog(cur);
  w->mnuSaveCur.Click();
  const auto& d = platform.Dialogs().back();
  EXPECT_EQ(d.title, "Open File for Saving LCA/LCC Results");
  EXPECT_EQ(d.filter, "LCA/LCC Result files (*.RES)|*.RES");
  EXPECT_EQ(d.fileName, "House_C.RES");
  EXPECT_EQ(CountLines(folder.Read("House_C.RES")), 635 + 2 * 71);

  // A later run with no project open: loading proposes no name.
  auto fresh = std::make_unique<common::Program>();
  ModCal::SetDefaultFactors(fresh->assess.factors);
  frmResult other(*fresh, platform, [] {});
  other.Show();
  platform.ExpectOpenDialog(cur);
  other.mnuLoadAlt.Click();
  EXPECT_EQ(platform.Dialogs().back().title, "Open File for Loading LCA/LCC Results");
  EXPECT_EQ(platform.Dialogs().back().fileName, "");
  EXPECT_EQ(other.AltBldg.ProjName, "House");
  EXPECT_EQ(other.AltLCAResult.BldgCost[1], 1000000.0f);
  EXPECT_EQ(other.cboSelCase.ListIndex(), kAlt);
  EXPECT_EQ(other.ShownBldg.FlrGrpName[1], "Level 2");
  EXPECT_TRUE(other.mnuSaveAlt.Enabled());
  EXPECT_FALSE(other.mnuSaveBC.Enabled());
  // Loading fills AltBldg and AltLCAResult only; AltResult stays at its default until Show Data
  // computes it.
  EXPECT_EQ(fresh->assess.AltResult, common::CaseResultRec{});  // the case record waits for Show Data

  platform.ExpectSaveDialog(folder.Path() + "copy.RES");
  other.mnuSaveAlt.Click();
  EXPECT_EQ(platform.Dialogs().back().fileName, "House_A.RES");
  // Saving what was loaded gives the same bytes that were saved from the current case.
  EXPECT_EQ(folder.Read("copy.RES"), folder.Read("House_C.RES"));
}

TEST_F(ResultWindowTest, LoadIntoTheChosenCaseRefreshesTheShownCopies) {
  platform.ExpectSaveDialog(folder.Path() + "h.RES");
  w->mnuSaveCur.Click();
  w->cboSelCase.SetListIndex(kAlt);
  EXPECT_EQ(w->ShownBldg.ProjName, "");
  platform.ExpectOpenDialog(folder.Path() + "h.RES");
  w->mnuLoadAlt.Click();
  EXPECT_EQ(w->ShownBldg.ProjName, "House");
  Choose(kWhole, -1, -1, 1);
  w->cmdShowRes.Click();
  EXPECT_EQ(prog.assess.AltResult.Cost[1], 1000000.0f);
}

TEST_F(ResultWindowTest, FailedLoadsAndSavesChangeNothing) {
  w->mnuSetAlt.Click();
  // A file that stops after a few lines: the load fails and AltBldg keeps the House copy set just
  // before.
  folder.Write("short.RES", "\"X.PRJ\"\r\n\"X\"\r\n1\r\n\"F.FDN\",\"F\",1\r\n0\r\n0\r\n");
  platform.ExpectOpenDialog(folder.Path() + "short.RES");
  platform.ExpectMessage(kLoadFailed);
  w->mnuLoadAlt.Click();
  // A cancelled open dialog is reported with the same message as a bad file.
  platform.ExpectOpenDialog(std::nullopt);
  platform.ExpectMessage(kLoadFailed);
  w->mnuLoadBC.Click();
  EXPECT_EQ(w->AltBldg.ProjName, "House");
  EXPECT_EQ(w->RefBldg.ProjName, "");
  EXPECT_EQ(w->cboSelCase.ListIndex(), kCur);
  EXPECT_FALSE(w->mnuSaveBC.Enabled());

  // No project open: saving fails at once, without a dialog.
  ModCal::ClearProjectData(prog);
  prog.building.Bldg.ProjFile = "";
  platform.ExpectMessage(kSaveFailed);
  w->mnuSaveCur.Click();
  EXPECT_EQ(platform.Dialogs().size(), 2u);
  // Nor is the current case of no run set as the reference.
  platform.ExpectMessage(
      std::string(kSaveFailed) +
      "\nno results to save: no life cycle impact or cost calculation of this project has completed");
  w->mnuSetBC.Click();
  EXPECT_FALSE(w->mnuSaveBC.Enabled());
  // A cancelled save fails too; the case is chosen all the same.
  platform.ExpectSaveDialog(std::nullopt);
  platform.ExpectMessage(kSaveFailed);
  w->mnuSaveAlt.Click();
  EXPECT_EQ(w->cboSelCase.ListIndex(), kAlt);

  // An overflowed result is never written: the message names it on a
  // second line, and no file is made.
  prog.building.Bldg.ProjFile = "HOUSE.PRJ";
  Ran();
  // An infinite figure is refused at save time; the message names the field and its line in the
  // file, and no file is left behind.
  prog.assess.LCAResult.FlrEgy[2] = std::numeric_limits<float>::infinity();
  const std::string over = folder.Path() + "over.RES";
  platform.ExpectSaveDialog(over);
  platform.ExpectMessage(std::string(kSaveFailed) + "\ncannot save " + over +
                         ": the value of FlrEgy on line 47 is not a finite number (an overflow)");
  w->mnuSaveCur.Click();
  EXPECT_FALSE(common::FileExists(over));
}

TEST_F(ResultWindowTest, ExportTableAndCharts) {
  Choose(kWhole, -1, -1, 1);
  w->cmdShowRes.Click();
  platform.ExpectOpenDialog(folder.Path() + "t.CSV");
  w->mnuExpTab.Click();
  EXPECT_EQ(platform.Dialogs().back().title, "Write Results as Excel Table");
  EXPECT_EQ(platform.Dialogs().back().filter, "LCA/LCC Results (*.CSV)|*.CSV");
  std::string table = folder.Read("t.CSV");
  // The table written for the whole building at stage 1 runs to 20 lines, starting with the
  // project row.
  EXPECT_EQ(CountLines(table), 20);
  EXPECT_EQ(table.substr(0, table.find("\r\n")), "\"Project:\",\"House\",\"\",\"\",\"\"");
  EXPECT_NE(table.find("\"Current Case\",\"Whole Bldg.\",\"\",\"\",\"As Built\"\r\n"), std::string::npos);
  EXPECT_NE(table.find("\"Total LCA/LCC Score\",\"2.303929\""), std::string::npos);

  // A cancelled export dialog gives the table failure message.
  platform.ExpectOpenDialog(std::nullopt);
  platform.ExpectMessage("Failed to write results in table!!");
  w->mnuExpTab.Click();

  // A figure that overflowed shows as Inf: the table is refused, naming
  // it, and no file is made.
  prog.assess.LCAResult.BldgEgy[1] = std::numeric_limits<float>::infinity();
  w->cmdShowRes.Click();
  ASSERT_EQ(w->txtLCEA.Text(), "Inf");
  const std::string over = folder.Path() + "over.CSV";
  platform.ExpectOpenDialog(over);
  platform.ExpectMessage("Failed to write results in table!!\ncannot save " + over +
                         ": the value of 11. Energy Use on line 18 is not a finite number (an overflow)");
  w->mnuExpTab.Click();
  EXPECT_FALSE(common::FileExists(over));

  w->cmdShowChart.Click();
  EXPECT_EQ(chartsShown, 1);
}

}  // namespace
