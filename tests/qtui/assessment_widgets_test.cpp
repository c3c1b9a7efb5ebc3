// The results window and the life-cycle cost window on their real widgets:
// the choices show only what is chosen, figures stay under the groups the
// run computed them for, the cost window shades its total rows and its
// "Life Cycle" column, and every button and menu entry chosen with the
// mouse reaches its command.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>

#include "assessment/calculation.h"
#include "assessment/factors.h"
#include "assessment/frm_charts.h"
#include "assessment/frm_lcc_result.h"
#include "assessment/frm_result.h"
#include "assessment/lcc_values.h"
#include "assessment/lcia_database.h"
#include "assessment/results.h"
#include "assessment/selection.h"
#include "building/element_library.h"
#include "building/frm_add_group.h"
#include "building/frm_bldg_sys_input.h"
#include "building/project_file.h"
#include "common/number_text.h"
#include "forms/picture_box.h"
#include "qtui/picture_painter.h"
#include "real_windows.h"
#include "support/sample_office.h"

namespace {

// Fixture for the results and life-cycle cost windows. Its constructor gives every test a
// two-group office whose run figures are already in place, so a window can show data without a
// calculation; RunSampleOffice replaces them with a real run when a test needs one.
class AssessmentWidgets : public qtui_test::RealWindows {
 protected:
  // The run building is copied after the names are set, so the results window sees the same two
  // groups that the figures were computed for.
  AssessmentWidgets() {
    ModCal::SetDefaultFactors(prog.assess.factors);
    auto& b = prog.building.Bldg;
    b.ProjFile = folder.Path() + "OFFICE.PRJ";
    b.ProjName = "Office";
    b.NoOfFlrGrp = 2;
    b.FlrGrpName[0] = "Ground floor";
    b.FlrGrpName[1] = "Typical office floor";
    // The whole building's as-built cost, index 1, is the "1000000" that Show Data and the table
    // export are expected to show in the tests below.
    prog.assess.LCAResult.BldgCost[1] = 1000000;
    prog.assess.LCAResult.BldgImp[1][1] = 1480;
    prog.assess.RunBldg = b;  // as a run of it left them
  }
  // Reads what the user actually sees: a combo's current text, otherwise the text of the control's
  // line edit. The tests compare this with the control's own Text so the model and the widget
  // cannot drift apart.
  QString Shown(const forms::Control& control) {
    if (auto* combo = Widget<QComboBox>(control)) return combo->currentText();
    return Widget<QLineEdit>(control)->text();
  }
  // Types into a box over what it holds, as the user does.
  void TypeOver(const forms::TextBox& box, const char* text) {
    // Selecting all first makes the typed text replace the contents instead of going in at the
    // cursor. A box holding "0" then reads "5250", not a mix of old and new digits.
    auto* line = Widget<QLineEdit>(box);
    line->selectAll();
    QTest::keyClicks(line, text);
  }
  // One user action and the check that follows it. The label goes into the failure message so a
  // broken step can be found by name.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::function<bool()> done;
  };
  // The sample office read, every group assessed, and an impact run of it.
  void RunSampleOffice() {
    // The order matters: the data folder is set before the library paths are derived from it, and
    // selections are reset before the run. An empty errText from RunStages means the run
    // succeeded.
    auto& st = prog.building;
    const std::string data = std::string(OSTREVO_SOURCE_DIR) + "/data/";
    std::string error;
    ASSERT_TRUE(testsupport::CopySampleOfficeProject(folder.Path(), error)) << error;
    ASSERT_TRUE(ModCal::LoadLCIADatabase(prog.assess.mat, data + "MATLCIA.ILF", data + "MATLCIA.IDB", error)) << error;
    st.DataDir = data;
    building::SetLibraryPaths(st);
    st.ProjDir = folder.Path();
    ASSERT_EQ(building::ReadProjectFile(folder.Path() + "OFFICE.PRJ", st.Bldg, error), building::ReadStatus::Ok);
    ModCal::ResetAllSelections(prog.assess.sel);
    ASSERT_EQ(ModCal::RunStages(prog, ModCal::kModeAssessment).errText, "");
  }
  // Each step runs even after an earlier one fails. A failure reports the step's label and the
  // latest message box text, if any was recorded.
  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.act();
      EXPECT_TRUE(step.done()) << step.what << " " << (messages.empty() ? "" : messages.back());
    }
  }
};

// Choosing another case must clear the portion, class and group choices and the shown figure, so
// no figure of the earlier case stays on screen.
TEST_F(AssessmentWidgets, ResultsShowNoStaleChoiceAfterACaseChange) {
  assessment::frmResult& w = windows.frmResult();
  w.Show();
  for (const forms::ComboBox* c : {&w.cboSelCase, &w.cboPortion, &w.cboClass, &w.cboCGNo, &w.cboStage})
    EXPECT_FALSE(Widget<QComboBox>(*c)->isEditable()) << c->Name();
  // Portion 2 lists the floor groups in cboCGNo, which is why row 1 then reads "Typical office
  // floor".
  Choose(w.cboPortion, 2);
  Choose(w.cboClass, 4);
  Choose(w.cboCGNo, 1);
  Choose(w.cboStage, 1);
  EXPECT_EQ(Shown(w.cboClass), "Select ........");
  EXPECT_EQ(Shown(w.cboCGNo), "Typical office floor");
  Click(w.cmdShowRes);
  ASSERT_FALSE(w.txtLCCA.Text().empty());
  EXPECT_EQ(Shown(w.txtLCCA), QString::fromStdString(w.txtLCCA.Text()));

  // Row 0 of the case list. Only the stage choice is meant to survive the change.
  Choose(w.cboSelCase, 0);
  EXPECT_EQ(w.cboSelCase.ListIndex(), 0);
  for (const forms::ComboBox* c : {&w.cboPortion, &w.cboClass, &w.cboCGNo}) {
    EXPECT_EQ(c->Text(), "") << c->Name();
    EXPECT_EQ(Shown(*c), "") << c->Name();
  }
  EXPECT_EQ(Shown(w.txtLCCA), "");
  // Stage row 1, chosen above, still shows, so the stage is kept across the case change.
  EXPECT_EQ(Shown(w.cboStage), "As Built");
  Shot(w, "results_after_case_change");
}

// A letter typed into a drop-down list chooses the row it begins, so Show
// Data has a class to show.
TEST_F(AssessmentWidgets, ResultsChoicesTakeNoTypedText) {
  // Key clicks on a combo that is not editable do not enter text; they move to the first row that
  // starts with the typed letters. "Env" lands on row 1, "Envelope".
  assessment::frmResult& w = windows.frmResult();
  w.Show();
  Choose(w.cboPortion, 2);
  Choose(w.cboStage, 1);
  auto* classes = Widget<QComboBox>(w.cboClass);
  classes->setFocus();
  QTest::keyClicks(classes, "Env");
  EXPECT_EQ(w.cboClass.ListIndex(), 1);
  EXPECT_EQ(classes->currentText(), "Envelope");
  Click(w.cmdShowRes);
  EXPECT_FALSE(w.txtLCCA.Text().empty());
}

TEST_F(AssessmentWidgets, EveryResultsCommandReachesTheWindow) {
  assessment::frmResult& w = windows.frmResult();
  w.Show();
  const std::string res = folder.Path() + "OFFICE_C.RES";
  // Portion 0 with stage 1 shows the whole building's as-built cost set up by the fixture. The
  // export step runs this again because the loads before it change the case.
  auto showWholeBuilding = [&] {
    Choose(w.cboPortion, 0);
    Choose(w.cboStage, 1);
    Click(w.cmdShowRes);
  };
  // The steps share one window and depend on their order. Saving the reference or alternative case
  // needs the Set steps before it to have enabled those menus.
  Run({
      {"Show Data", showWholeBuilding, [&] { return Shown(w.txtLCCA) == "1000000" && w.mnuExpTab.Enabled(); }},
      {"Show Charts", [&] { Click(w.cmdShowChart); }, [&] { return windows.frmCharts().Visible(); }},
      {"Set Current Case As > Reference Case", [&] { ChooseMenu(w.mnuSetBC); },
       [&] { return w.mnuSaveBC.Enabled() && w.RefBldg.ProjName == "Office" && Shown(w.txtLCCA).isEmpty(); }},
      {"Set Current Case As > Alternative Case", [&] { ChooseMenu(w.mnuSetAlt); },
       [&] { return w.mnuSaveAlt.Enabled() && w.AltBldg.ProjName == "Office"; }},
      {"Save Results > Current Case",
       [&] {
         // The answer is queued before the menu is chosen because the file dialog that the menu
         // opens takes it from the queue.
         fileAnswers.push_back(res);
         ChooseMenu(w.mnuSaveCur);
       },
       [&] { return !folder.Read("OFFICE_C.RES").empty() && w.cboSelCase.ListIndex() == 2; }},
      {"Save Results > Reference Case",
       [&] {
         fileAnswers.push_back(folder.Path() + "REF.RES");
         ChooseMenu(w.mnuSaveBC);
       },
       [&] { return folder.Read("REF.RES") == folder.Read("OFFICE_C.RES") && w.cboSelCase.ListIndex() == 0; }},
      {"Save Results > Alternative Case",
       [&] {
         fileAnswers.push_back(folder.Path() + "ALT.RES");
         ChooseMenu(w.mnuSaveAlt);
       },
       [&] { return !folder.Read("ALT.RES").empty() && w.cboSelCase.ListIndex() == 1; }},
      {"Load > Reference Case",
       [&] {
         fileAnswers.push_back(res);
         ChooseMenu(w.mnuLoadBC);
       },
       [&] { return w.cboSelCase.ListIndex() == 0 && w.ShownBldg.ProjName == "Office"; }},
      {"Load > Alternative Case",
       [&] {
         fileAnswers.push_back(res);
         ChooseMenu(w.mnuLoadAlt);
       },
       [&] { return w.cboSelCase.ListIndex() == 1; }},
      {"Export Table (*.CSV)",
       [&] {
         // Show Data is chosen again here so that the exported table holds the 1000000 figure of
         // the current case.
         showWholeBuilding();
         fileAnswers.push_back(folder.Path() + "T.CSV");
         ChooseMenu(w.mnuExpTab);
       },
       [&] { return folder.Read("T.CSV").find("1000000") != std::string::npos; }},
      {"Options > Return", [&] { ChooseMenu(w.mnuQuit); }, [&] { return !w.IsLoaded(); }},
      {"Return", [&] { w.Show(), ChooseMenu(w.mnuDirRet); }, [&] { return !w.IsLoaded(); }},
  });
  // No step may raise a message box; every command is expected to go through silently.
  EXPECT_EQ(messages, std::vector<std::string>{});
}

// After a run of the sample office, the building window moves the ground
// floor down, deletes the roof and adds a podium: the results window still
// shows, and saves, each floor's figures under that floor's own name.
TEST_F(AssessmentWidgets, ResultsStayWithTheBuildingTheRunComputed) {
  auto& st = prog.building;
  std::string error;
  RunSampleOffice();
  // Each floor's abiotic depletion over the life cycle, by name.
  std::map<std::string, float> figure;
  // Figures are keyed by name, not by index, because the building window is about to reorder,
  // delete and insert groups.
  for (size_t g = 0; g < 3; ++g) figure[st.Bldg.FlrGrpName[g]] = prog.assess.GroupResult.FlrGrpImp[g][0][1];
  const std::vector<std::string> runFloors = {"Ground floor", "Typical office floor", "Roof"};

  building::frmBldgSysInput& bldg = windows.frmBldgSysInput();
  bldg.Show();
  // With groups Ground, Typical, Roof: Down on row 0 gives Typical, Ground, Roof; deleting row 2
  // removes Roof; Add with row 0 chosen and group number 2 gives Typical, Podium, Ground, as the
  // asserts check.
  ClickRow(bldg.lstFloorName, 0);
  Click(bldg.cmdFlrDn);
  ClickRow(bldg.lstFloorName, 2);
  Click(bldg.cmdDeleteFloor);
  ClickRow(bldg.lstFloorName, 0);
  building::frmAddGroup& group = windows.frmAddGroup();
  // The actions are registered before the Add click that opens the modal group window, because
  // that click does not return until the window closes.
  WhenShownModal(group, [&] {
    QTest::keyClicks(Widget<QLineEdit>(group.txtGroupName), "Podium");
    QTest::keyClicks(Widget<QLineEdit>(group.txtGroupNo), "2");
    Click(group.cmdSaveGroup);
    Click(group.cmdReturn);
  });
  Click(bldg.cmdAddFloor);
  Click(bldg.cmdReturn);
  ASSERT_EQ(st.Bldg.NoOfFlrGrp, 3);
  ASSERT_EQ(st.Bldg.FlrGrpName[1], "Podium");

  assessment::frmResult& w = windows.frmResult();
  w.Show();
  Choose(w.cboPortion, 2);
  Choose(w.cboClass, 4);
  Choose(w.cboStage, 0);
  std::vector<std::string> listed;
  // The group list comes from the run, not from the edited building, so it still reads Ground,
  // Typical, Roof, and each entry must show its own figure.
  for (int i = 0; i < w.cboCGNo.ListCount(); ++i) {
    listed.push_back(w.cboCGNo.List(i));
    Choose(w.cboCGNo, i);
    Click(w.cmdShowRes);
    EXPECT_EQ(Shown(w.txtBN[1]).toStdString(), common::DisplayText(figure[listed.back()])) << listed.back();
  }
  EXPECT_EQ(listed, runFloors);

  fileAnswers.push_back(folder.Path() + "OFFICE_C.RES");
  ChooseMenu(w.mnuSaveCur);
  // CaseData is built on the heap, and the saved file is parsed back so that its group names and
  // figures can be checked against the run's order.
  auto saved = std::make_unique<assessment::CaseData>();
  ASSERT_TRUE(assessment::ParseResultFile(folder.Read("OFFICE_C.RES"), *saved, error)) << error;
  ASSERT_EQ(saved->Bldg.NoOfFlrGrp, 3);
  for (size_t g = 0; g < 3; ++g) {
    EXPECT_EQ(saved->Bldg.FlrGrpName[g], runFloors[g]);
    EXPECT_EQ(saved->GroupResult.FlrGrpImp[g][0][1], figure[runFloors[g]]) << runFloors[g];
  }
  ChooseMenu(w.mnuSetBC);
  EXPECT_EQ(w.RefBldg.FlrGrpName[1], "Typical office floor");
  // The only message is the confirmation from deleting Roof; the fixture's default answer lets the
  // deletion go ahead.
  EXPECT_EQ(messages, std::vector<std::string>{"Roof will be removed from the Project. Continue?"});
}

// The sample run, "Typical office floor" shown; the ground floor deleted and
// the run made again: the earlier run's figures are not exported, and Show
// Data shows the floor's own, not the roof's (now second in the list).
TEST_F(AssessmentWidgets, ResultsFollowARunThatChangedTheGroups) {
  RunSampleOffice();
  assessment::frmResult& w = windows.frmResult();
  w.Show();
  // Portion 2, class 4 and group 1 show Typical office floor, as the run left it.
  Choose(w.cboPortion, 2), Choose(w.cboClass, 4), Choose(w.cboCGNo, 1), Choose(w.cboStage, 0);
  Click(w.cmdShowRes);
  building::frmBldgSysInput& bldg = windows.frmBldgSysInput();
  bldg.Show();
  ClickRow(bldg.lstFloorName, 0);
  Click(bldg.cmdDeleteFloor);
  Click(bldg.cmdReturn);
  ASSERT_EQ(ModCal::RunStages(prog, ModCal::kModeAssessment).errText, "");
  // After the ground floor is deleted and the run is repeated, Typical office floor is group 0, so
  // its new figure is read from index 0.
  const float typical = prog.assess.GroupResult.FlrGrpImp[0][0][1];
  ChooseMenu(w.mnuExpTab);
  // Exporting after the groups changed must warn rather than write the earlier run's figures; the
  // check looks for that line in the last message.
  EXPECT_NE(messages.back().find("\nthe figures shown belong to an earlier calculation"), std::string::npos);
  Click(w.cmdShowRes);
  EXPECT_EQ(Shown(w.txtBN[1]).toStdString(), common::DisplayText(typical));
  EXPECT_EQ(prog.assess.CurResult.PartCaption[2], "Typical office floor");
}

TEST_F(AssessmentWidgets, EveryCostWindowCommandReachesTheWindow) {
  assessment::frmLCCResult& w = windows.frmLCCResult();
  w.Show();
  auto& cost = prog.assess.LCAResult.BldgCost;
  // Show is skipped when the window is still open, so steps that close it can be followed by steps
  // that need it open.
  auto reopen = [&] {
    if (!w.IsLoaded()) w.Show();
  };
  Run({
      {"the assessment view before the copy", [&] { Click(w.Option2); },
       [&] { return Shown(w.Box(assessment::kRowBldg, 1)) == "0" && !w.cmdUpDate.Visible(); }},
      {"the predicted view", [&] { Click(w.Option1); },
       [&] { return Shown(w.Box(assessment::kRowBldg, 1)) == "1000000"; }},
      {"File > Confirm and Exit before the copy", [&] { ChooseMenu(w.mnuFExit); },
       [&] {
         // Confirming before the copy is refused with exactly this message; the next step clears
         // it so the final check expects none.
         return messages == std::vector<std::string>{"Copy all data to Values for LCC Assessment before confirmation"};
       }},
      {"Copy All to ->", [&] { messages.clear(), Click(w.cmdCopy); },
       [&] { return w.cmdUpDate.Visible() && !w.cmdCopy.Visible() && w.Option2.Value(); }},
      {"typing and Update LCC",
       [&] {
         // Only the foundation row is typed in and the other item rows are 0 after the copy, so
         // the building total row reads the same 5250 after Update.
         TypeOver(w.Box(assessment::kRowFdn, 1), "5250");
         Click(w.cmdUpDate);
       },
       [&] { return Shown(w.Box(assessment::kRowBldg, 1)) == "5250"; }},
      {"File > Save Results Shown",
       [&] {
         fileAnswers.push_back(folder.Path() + "OFFICE.LCC");
         ChooseMenu(w.mnuFSave);
       },
       [&] { return folder.Read("OFFICE.LCC").find("\r\n5250\r\n") != std::string::npos; }},
      {"File > Load Results into Current Form",
       [&] {
         TypeOver(w.Box(assessment::kRowFdn, 1), "1");
         fileAnswers.push_back(folder.Path() + "OFFICE.LCC");
         answers = {QMessageBox::Yes};  // load over the value typed
         ChooseMenu(w.mnuFLoad);
         // Clearing here drops the question asked by the load, which was answered with Yes, so the
         // check at the end of the test still expects no messages.
         messages.clear();
       },
       [&] { return Shown(w.Box(assessment::kRowFdn, 1)) == "5250"; }},
      {"File > Export Results Shown (.CSV)",
       [&] {
         fileAnswers.push_back(folder.Path() + "LCC.CSV");
         ChooseMenu(w.mnuFExp);
       },
       [&] { return folder.Read("LCC.CSV").find("\"Foundation\",5250,") != std::string::npos; }},
      {"Confirm and Exit", [&] { Click(w.cmdOkay); }, [&] { return !w.IsLoaded() && cost[1] == 5250; }},
      {"Return (no changes)", [&] { reopen(), Click(w.cmdExit); }, [&] { return !w.IsLoaded(); }},
      {"File > Return (no changes)", [&] { reopen(), ChooseMenu(w.mnuFRet); }, [&] { return !w.IsLoaded(); }},
      {"the close box", [&] { reopen(), Window(w)->close(); }, [&] { return !w.IsLoaded() && cost[1] == 5250; }},
      {"File > Confirm and Exit after the copy",
       [&] {
         reopen();
         Click(w.cmdCopy);
         TypeOver(w.Box(assessment::kRowFdn, 1), "6000");
         Click(w.cmdUpDate);
         // After a second copy, File > Confirm and Exit is accepted and writes the typed 6000 into
         // the building's as-built cost.
         ChooseMenu(w.mnuFExit);
       },
       [&] { return !w.IsLoaded() && cost[1] == 6000; }},
  });
  EXPECT_EQ(messages, std::vector<std::string>{});
}

TEST_F(AssessmentWidgets, CostWindowShadesTotalsAndTheLifeCycleColumn) {
  assessment::frmLCCResult& w = windows.frmLCCResult();
  w.Show();
  const QColor face = qtui::ToQColor(forms::kButtonFace);
  const QColor plain = qtui::ToQColor(forms::kWindowBackground);
  // The two colours must differ, or the pixel checks below could not tell a shaded box from a
  // plain one.
  ASSERT_NE(face, plain);
  for (int row = 0; row < 12; ++row) {
    for (int stage = 0; stage < 5; ++stage) {
      SCOPED_TRACE("row " + std::to_string(row) + " stage " + std::to_string(stage));
      // A box is shaded in column 0, the "Life Cycle" column, and in every row that is not an item
      // row, which covers the total rows.
      const bool shaded = stage == 0 || !assessment::IsLccItemRow(row);
      EXPECT_EQ(w.Box(row, stage).BackColor(), shaded ? forms::kButtonFace : forms::kWindowBackground);
      auto* box = Widget<QLineEdit>(w.Box(row, stage));
      // The pixel check confirms that the style actually paints the back colour, not only that the
      // property is set.
      const QImage shown = box->grab().toImage();
      EXPECT_EQ(shown.pixelColor(shown.width() - 4, shown.height() / 2), shaded ? face : plain);
    }
  }
  Shot(w, "cost_window_shading");
}

}  // namespace
