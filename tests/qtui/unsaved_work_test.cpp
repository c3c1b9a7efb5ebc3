// No command ends a window's work unasked: one row per window, edit,
// ending command and answer, on a copy of the sample office (A) in the
// program's own windows. Each row checks the questions asked, the files of
// A byte for byte, and what stays on screen.
#include <QLineEdit>
#include <QListWidget>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "assessment/lcc_values.h"
#include "sample_project_windows.h"

namespace {

// Declared ahead so Row's function fields can take an UnsavedWork&.
class UnsavedWork;

struct Row {
  const char* name;
  std::function<void(UnsavedWork&)> edit;  // on A, open (none: nothing changed)
  std::function<void(UnsavedWork&)> end;   // the command that ends the window or replaces its record
  // Handed to the fixture's answers just before the ending command runs, one per expected question
  // and in the same order.
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<std::string> asked;          // the questions, in order
  std::vector<std::string> changed;        // files of A no longer as they were; every other keeps its bytes
  std::function<void(UnsavedWork&)> then;  // what stays on screen afterwards
};

// gtest uses this to print a failing row by its name instead of its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The using-declarations make the fixture's protected members public, because the free helpers and
// the row lambdas receive only an UnsavedWork& and must reach them.
class UnsavedWork : public qtui_test::ProjectWidgets, public testing::WithParamInterface<Row> {
 public:
  using ProjectWidgets::a;
  using ProjectWidgets::Activate;
  using ProjectWidgets::answers;
  using ProjectWidgets::ChooseMenu;
  using ProjectWidgets::Click;
  using ProjectWidgets::fileAnswers;
  using ProjectWidgets::folder;
  using ProjectWidgets::main;
  using ProjectWidgets::Open;
  using ProjectWidgets::prog;
  using ProjectWidgets::WhenShownModal;
  using ProjectWidgets::Widget;
  using ProjectWidgets::Window;
  using ProjectWidgets::windows;

  building::frmBldgSysInput& Building() { return windows.frmBldgSysInput(); }
  // Replaces a box's text as the user types it.
  void Type(const forms::TextBox& box, const std::string& text) {
    // Selecting everything first makes the typed keys replace the text rather than add to it.
    auto* edit = Widget<QLineEdit>(box);
    edit->selectAll();
    // keyClicks sends real key events, so the box's change and key handlers run as they would for
    // a user.
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  std::string Shown(const forms::TextBox& box) { return Widget<QLineEdit>(box)->text().toStdString(); }
  void SelectRow(const forms::ListBox& list, int row) { ClickRow(list, row); }
  // The ending commands hide the main window when they end the program, so visibility serves as
  // the test of running.
  bool Running() { return Window(main)->isVisible(); }
  void SaveProject(const std::string& typed) {
    // The file name is queued before the menu command, because the Save dialog opens during that
    // command.
    fileAnswers.push_back(typed);
    ChooseMenu(main.mnuFileSave);
  }
};

const std::string kQuit = "Quit program without saving?", kClose = "Close project without saving?";

void Enter(UnsavedWork& t) { t.Click(t.main.cmdEnterProjName); }
void Exit(UnsavedWork& t) { t.ChooseMenu(t.main.mnuFileExit); }
void FrameClose(UnsavedWork& t) { t.Window(t.main)->close(); }
void CloseProject(UnsavedWork& t) { t.ChooseMenu(t.main.mnuFileClose); }
// B is the copy whose floor area is 9600, so a check on CFA shows which project was loaded.
void OpenB(UnsavedWork& t) { t.Open(t.folder.Path() + "b/OFFICE.PRJ"); }
// Floor area 4800 -> 5000, Roof deleted, Return: the building edited.
void EditBuilding(UnsavedWork& t) {
  Enter(t);
  t.Type(t.Building().txtCFA, "5000");
  t.SelectRow(t.Building().lstFloorName, 2);
  t.Click(t.Building().cmdDeleteFloor);  // "Roof will be removed ..." OK
  t.Click(t.Building().cmdReturn);
}
void TypeFloorArea(UnsavedWork& t) {
  Enter(t);
  t.Type(t.Building().txtCFA, "5300");
}
void Ended(UnsavedWork& t) { EXPECT_FALSE(t.Running()); }
// After a Cancel, the building window must still be shown, with the typed 5300 in place.
void StillTyped(UnsavedWork& t) {
  EXPECT_TRUE(t.Running());
  EXPECT_TRUE(t.Building().Visible());
  EXPECT_EQ(t.Shown(t.Building().txtCFA), "5300");
}

// The group and component editors, modal: Edit Floor on "Typical office
// floor" (5 in the building); its frame component's first element is the
// floor slab, whose user values give a life of 60.
const std::string kGroupQ = "Save data before closing this form?",
                  kComponentQ =
                      "Press Yes to save data before closing this form; No to skip saving; and Cancel to "
                      "abort.";
building::frmAddGroup& Group(UnsavedWork& t) { return t.windows.frmAddGroup(); }
building::frmGroupComp& Component(UnsavedWork& t) { return t.windows.frmGroupComp(); }
// The comma sequences the two calls; row 1 is "Typical office floor".
void SelectTypicalFloor(UnsavedWork& t) { Enter(t), t.SelectRow(t.Building().lstFloorName, 1); }
// Edit Floor, then `act` in the group editor, which ends it.
std::function<void(UnsavedWork&)> InGroup(std::function<void(UnsavedWork&)> act) {
  return [act](UnsavedWork& t) {
    // The hook is set before the click because the group editor is modal: act must run while it is
    // shown, and the click returns only after act has ended it.
    t.WhenShownModal(Group(t), [&t, act] { act(t); });
    t.Click(t.Building().cmdEditFloor);
  };
}
// Edit Component on the frame, then `act` in the component editor, which
// ends it; then the group editor's Return.
std::function<void(UnsavedWork&)> InFrame(std::function<void(UnsavedWork&)> act) {
  return InGroup([act](UnsavedWork& t) {
    // Row 1 is the frame component, whose editor the next hook drives.
    t.SelectRow(Group(t).lstGrpComp, 1);
    t.WhenShownModal(Component(t), [&t, act] { act(t); });
    t.Click(Group(t).cmdEditGrpComp);
    // Ends the group editor once the component editor has closed, so InGroup's click can return.
    t.Click(Group(t).cmdReturn);
  });
}
void CloseByFrame(UnsavedWork& t, const forms::Form& f) { t.Window(f)->close(); }

// The central plant window on A's plant files; the plant view's start hour
// 7 typed as 8 in its cell's box, then entered (not yet confirmed by OK).
const std::string kPlantSave = "Save data before closing this form?";
plant_input::frmCPlt& Plant(UnsavedWork& t) { return t.windows.frmCPlt(); }
void PlantView(UnsavedWork& t) {
  // Assigning, rather than appending, replaces any queued names; the plant window's file dialogs
  // then receive the WSS file, then the NAC file.
  t.fileAnswers = {t.a + "OFFICE.WSS", t.a + "OFFICE.NAC"};
  Plant(t).Show();
  t.ChooseMenu(Plant(t).mnuEType);
}
void PlantViewOk(UnsavedWork& t) { PlantView(t), t.Click(Plant(t).cmdOK); }
void TypeStartHour(UnsavedWork& t) {
  PlantView(t);
  auto* table = t.Widget<QWidget>(Plant(t).msgPlt)->findChild<QAbstractItemView*>();
  // Without this pass, visualRect would not yet give the cell's real place on screen.
  QApplication::processEvents();  // the grid lays out its cells
  // Clicks model row 1, column 2, the start-hour cell, through the grid's own view, as a user
  // would.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 2)).center());
  t.Type(Plant(t).txtData, "8");
}
// Enter Cell moves the typed 8 into the grid, but OK is never pressed.
void EnterStartHour(UnsavedWork& t) { TypeStartHour(t), t.Click(Plant(t).cmdEntCell); }
void LoadPlant(UnsavedWork& t) { t.ChooseMenu(Plant(t).mnuFLoad); }  // its dialog cancelled
void PlantEnded(UnsavedWork& t) { EXPECT_FALSE(Plant(t).IsLoaded()); }

const std::string kApplyWeights = "Save and Apply Weighting Factor/Cost Para. Values?",
                  kConfirmLcc = "Confirm the values for LCC assessment before closing this form?";
void TypeWeight(UnsavedWork& t) {
  t.ChooseMenu(t.main.mnuEditWeights);
  t.Type(t.windows.frmNormWgt().txtWgtFtr[1], "7");
}
// View > LCC Results, Copy All to ->, a value typed for the assessment.
void TypeLcc(UnsavedWork& t) {
  t.ChooseMenu(t.main.mnuViewLCC);
  t.Click(t.windows.frmLCCResult().cmdCopy);
  t.Type(t.windows.frmLCCResult().Box(assessment::kRowFdn, 1), "123");
}

// One test instance runs for each entry, and its name becomes the test's name.
const Row kRows[] = {
    // -- the project: the main window and the building window --
    {"BuildingEditedAfterSave_Exit_Cancel",
     [](UnsavedWork& t) {
       // The project is saved before the edit, so OFFICE.PRJ changes on disk while the later edits
       // stay unsaved.
       Enter(t);
       t.SaveProject(t.a + "OFFICE.PRJ");
       EditBuilding(t);
     },
     Exit,
     {QMessageBox::Cancel},
     {kQuit},
     {"OFFICE.PRJ"},
     [](UnsavedWork& t) {
       EXPECT_TRUE(t.Running());
       const std::string saved = t.folder.Read("a/OFFICE.PRJ");  // as saved: Roof and 4800
       // Roof and 4800 still being in the file shows that Cancel wrote none of the later edits.
       EXPECT_NE(saved.find("\"Roof\""), std::string::npos);
       EXPECT_NE(saved.find(",4800\r\n"), std::string::npos);
     }},
    {"BuildingEditedAfterSave_Frame_OK", EditBuilding, FrameClose, {QMessageBox::Ok}, {kQuit}, {}, Ended},
    {"BuildingEdited_Close_Cancel",
     EditBuilding,
     CloseProject,
     {QMessageBox::Cancel},
     {kClose},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.prog.building.Bldg.NoOfFlrGrp, 2); }},
    {"BuildingEdited_Open_OK",
     EditBuilding,
     OpenB,
     {QMessageBox::Ok},
     {kClose},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.prog.building.Bldg.CFA, 9600.0f); }},
    {"FloorAreaTyped_Exit_Cancel", TypeFloorArea, Exit, {QMessageBox::Cancel}, {kQuit}, {}, StillTyped},
    {"FloorAreaTyped_Frame_Cancel", TypeFloorArea, FrameClose, {QMessageBox::Cancel}, {kQuit}, {}, StillTyped},
    {"FloorAreaTyped_SaveWithoutExtension",
     TypeFloorArea,
     [](UnsavedWork& t) { t.SaveProject(t.a + "OFFICE"); },
     {},
     {},
     {"OFFICE.PRJ"},
     [](UnsavedWork& t) {
       // No question is asked, the .PRJ extension is added to the typed name, and the window
       // counts as saved.
       EXPECT_FALSE(t.main.Unsaved());
       EXPECT_NE(t.folder.Read("a/OFFICE.PRJ").find(",5300\r\n"), std::string::npos);
     }},
    {"NothingChanged_Exit", Enter, Exit, {}, {}, {}, Ended},
    {"NothingChanged_Close",
     Enter,
     CloseProject,
     {},
     {},
     {},
     [](UnsavedWork& t) { EXPECT_FALSE(t.Building().IsLoaded()); }},

    // -- group and component editors --
    {"GroupNumberTyped_Return_Yes",
     SelectTypicalFloor,
     InGroup([](UnsavedWork& t) { t.Type(Group(t).txtGroupNo, "6"), t.Click(Group(t).cmdReturn); }),
     {QMessageBox::Yes},
     {kGroupQ},
     {"TYPICAL_FLOOR.FLR"},
     [](UnsavedWork& t) { EXPECT_EQ(t.Building().lstFlrNo.List(1), " 6"); }},
    {"GroupNameTyped_Frame_CancelThenNo",
     SelectTypicalFloor,
     InGroup([](UnsavedWork& t) {
       t.Type(Group(t).txtGroupName, "Office floor");
       // This close is answered Cancel, so the editor must stay open with the typed name. The
       // Return that follows asks again and is answered No.
       CloseByFrame(t, Group(t));
       EXPECT_EQ(t.Shown(Group(t).txtGroupName), "Office floor");
       t.Click(Group(t).cmdReturn);
     }),
     {QMessageBox::Cancel, QMessageBox::No},
     {kGroupQ, kGroupQ},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.Building().lstFloorName.List(1), "Typical office floor"); }},
    {"GroupNothingChanged_Frame",
     SelectTypicalFloor,
     InGroup([](UnsavedWork& t) { CloseByFrame(t, Group(t)); }),
     {},
     {},
     {},
     {}},
    {"ComponentNumberTyped_Return_YesThenGroupNo",
     SelectTypicalFloor,
     InFrame([](UnsavedWork& t) { t.Type(Component(t).txtCompNo, "3"), t.ChooseMenu(Component(t).mnuDirRet); }),
     {QMessageBox::Yes, QMessageBox::No},
     {kComponentQ, kGroupQ},
     {"TYP_FRAME.FLC"},
     {}},
    {"ComponentElementShown_Frame",
     SelectTypicalFloor,
     InFrame([](UnsavedWork& t) { t.SelectRow(Component(t).lstElm, 2), CloseByFrame(t, Component(t)); }),
     {},
     {},
     {},
     {}},
    // Load Element (the slab's own file), Edit, 45 over the life 60.
    {"SlabLifeTyped_Frame_Yes",
     SelectTypicalFloor,
     InFrame([](UnsavedWork& t) {
       auto& c = Component(t);
       // Element 0 is the slab; its file name is queued before Load Element opens the dialog.
       t.SelectRow(c.lstElm, 0);
       t.fileAnswers.push_back(t.a + "TYP_RC_SLAB.FLE");
       t.Click(c.cmdLoadElm);
       // The component window is activated again before Edit is clicked.
       t.Activate(c);
       t.Click(c.cmdChgElmD);
       t.Type(c.txtLifeU, "45");
       // The Yes here brings the second, default-values message. The new values are written to
       // TYP_RC_SLAB_.FLE, leaving the loaded file as it was.
       CloseByFrame(t, c);
     }),
     {QMessageBox::Yes},
     {kComponentQ,
      "Default values will be replaced by the user input. Make sure corresponding changes are made to "
      "the element inputs!"},
     {"TYP_RC_SLAB_.FLE"},
     [](UnsavedWork& t) { EXPECT_EQ(t.folder.Read("a/TYP_RC_SLAB_.FLE"), "2\r\n8,5,60,1060\r\n20,3,45,9.5\r\n"); }},

    // -- energy input windows --
    // Each opens the energy input on A's model; the edits are the user's.
    {"EnergyInputNothingChanged_Return",
     [](UnsavedWork& t) {
       // The energy input's dialogs receive the ECI file, then the ASS file.
       t.fileAnswers = {t.a + "OFFICE.ECI", t.a + "OFFICE.ASS"};
       t.ChooseMenu(t.main.mnuEditBEUInput);
     },
     [](UnsavedWork& t) { t.ChooseMenu(t.windows.frmEgyCalInput().mnuFReturn); },
     {},
     {},
     {},
     [](UnsavedWork& t) { EXPECT_FALSE(t.windows.frmEgyCalInput().IsLoaded()); }},
    {"EnergyInputZoneNameTyped_Exit_Cancel",
     [](UnsavedWork& t) {
       t.fileAnswers = {t.a + "OFFICE.ECI", t.a + "OFFICE.ASS"};
       t.ChooseMenu(t.main.mnuEditBEUInput);
       t.Type(t.windows.frmEgyCalInput().txtZnNam, "East wing");
     },
     Exit,
     {QMessageBox::Cancel},
     {"Save data before closing this form?"},
     {},
     [](UnsavedWork& t) {
       EXPECT_TRUE(t.Running());
       EXPECT_EQ(t.Shown(t.windows.frmEgyCalInput().txtZnNam), "East wing");
     }},
    {"EnergyInputDamagedModel_Save_No",
     [](UnsavedWork& t) {
       t.folder.Write("a/OFFICE.ECI", "\"Energy Calculation Input for Project: Office\"\r\n3\r\n\"Ground\"\r\n");
       t.fileAnswers = {t.a + "OFFICE.ECI"};  // read and refused: the air-side file is not read
       t.ChooseMenu(t.main.mnuEditBEUInput);
     },
     [](UnsavedWork& t) {
       t.fileAnswers = {t.a + "OFFICE.ECI"};  // No: back to the dialog, then cancelled
       t.ChooseMenu(t.windows.frmEgyCalInput().mnuFSave);
     },
     {QMessageBox::No},
     {"OFFICE.ECI already exists.\nIt could not be read: unexpected end of file (line 4).\nDo you want to replace it?",
      "Error writing energy input data!!"},
     {"OFFICE.ECI"},
     [](UnsavedWork& t) {
       // OFFICE.ECI is listed as changed only because the edit wrote these damaged bytes. The
       // check shows that the refused save left them untouched.
       EXPECT_EQ(t.folder.Read("a/OFFICE.ECI"),
                 "\"Energy Calculation Input for Project: Office\"\r\n3\r\n\"Ground\"\r\n");
     }},
    {"ConstructionRecorded_Frame_No",
     nullptr,
     [](UnsavedWork& t) {
       // This row has no edit step: opening the energy input and the construction edits all happen
       // in the ending step.
       t.fileAnswers = {t.a + "OFFICE.ECI", t.a + "OFFICE.ASS"};
       t.ChooseMenu(t.main.mnuEditBEUInput);
       // In the modal construction window: construction 1's first layer
       // 0.1 -> 0.12 m, Record Changes, the frame close.
       auto* timer = new QTimer(t.Window(t.main));
       QObject::connect(timer, &QTimer::timeout, [&t, timer] {
         auto& cons = t.windows.frmSelCons();
         QWidget* window = t.Window(cons);
         // Until the construction window is shown and is the active modal widget, each tick does
         // nothing and waits for the next.
         if (window == nullptr || !window->isVisible() || QApplication::activeModalWidget() != window) return;
         timer->stop();
         // The timer is stopped and deleted after its first real run, so the edits happen only
         // once.
         timer->deleteLater();
         cons.lstCons.SetListIndex(1);
         t.Type(cons.txtMatThk, "0.12");
         t.Click(cons.cmdChg);
         // Closing by the frame asks "Save data first?", which is answered No.
         window->close();
       });
       timer->start(5);
       t.ChooseMenu(t.windows.frmEgyCalInput().mnuEConstr);
     },
     {QMessageBox::No},
     {"Save data first?"},
     {},
     [](UnsavedWork& t) {
       EXPECT_FALSE(t.windows.frmSelCons().IsLoaded());
       // Because the answer was No, the layer thickness stays at 0.1 as read from the file.
       EXPECT_EQ(t.prog.energyInput.cons.LayThk[1][1], 0.1f);  // as the file holds it
     }},
    {"MaskOverAProjectMask_No_Exit_Cancel",
     [](UnsavedWork& t) {
       t.fileAnswers = {t.a + "OFFICE.ECI", t.a + "OFFICE.ASS"};
       t.ChooseMenu(t.main.mnuEditBEUInput);
       t.ChooseMenu(t.windows.frmEgyCalInput().mnuEShMask);
       auto& mask = t.windows.frmShMask();
       mask.cboOri.SetListIndex(5);
       t.Type(mask.txtWW, "1.2");
       t.Type(mask.txtWH, "2");
       // E_FINS names a mask file that already exists, which brings the first question when
       // Generate is pressed.
       t.Type(mask.txtShMaskFNam, "E_FINS");
     },
     [](UnsavedWork& t) {
       t.Click(t.windows.frmShMask().cmdGO);  // generated, not saved over E_FINS.SHM
       Exit(t);
     },
     {QMessageBox::No, QMessageBox::Cancel},
     {"E_FINS.SHM already exists in the project folder. Replace it?", "Save shading mask before closing this form?"},
     {},
     [](UnsavedWork& t) {
       EXPECT_TRUE(t.Running());
       EXPECT_TRUE(t.windows.frmShMask().Visible());
     }},

    // -- plant, weighting, cost and LCC windows --
    {"PlantCellEntered_Frame_Yes",
     EnterStartHour,
     [](UnsavedWork& t) {
       // Yes saves through the plant file dialogs, so the same two names are queued again.
       t.fileAnswers = {t.a + "OFFICE.WSS", t.a + "OFFICE.NAC"};
       t.Window(Plant(t))->close();
     },
     {QMessageBox::Yes},
     {kPlantSave},
     {"OFFICE.WSS"},
     [](UnsavedWork& t) {
       PlantEnded(t);
       // The saved plant file now holds the entered 8 as the start hour.
       EXPECT_NE(t.folder.Read("a/OFFICE.WSS").find("\r\n8,19\r\n"), std::string::npos);
     }},
    {"PlantCellEntered_Frame_No",
     EnterStartHour,
     [](UnsavedWork& t) { t.Window(Plant(t))->close(); },
     {QMessageBox::No},
     {kPlantSave},
     {},
     PlantEnded},
    {"PlantCellTyped_Frame_Cancel",
     TypeStartHour,
     [](UnsavedWork& t) { t.Window(Plant(t))->close(); },
     {QMessageBox::Cancel},
     {kPlantSave},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.Shown(Plant(t).txtData), "8"); }},
    {"PlantCellEntered_Load_Cancel",
     EnterStartHour,
     LoadPlant,
     {QMessageBox::Cancel},
     {kPlantSave},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(Plant(t).msgPlt.TextMatrix(1, 2), "8"); }},
    {"PlantNothingChangedAfterOk_Exit",
     PlantViewOk,
     [](UnsavedWork& t) { t.ChooseMenu(Plant(t).mnuFExit); },
     {},
     {},
     {},
     PlantEnded},
    {"PlantNothingChangedAfterOk_Load", PlantViewOk, LoadPlant, {}, {}, {}, nullptr},
    {"WeightTyped_Frame_Cancel",
     TypeWeight,
     [](UnsavedWork& t) { t.Window(t.windows.frmNormWgt())->close(); },
     {QMessageBox::Cancel},
     {kApplyWeights},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.Shown(t.windows.frmNormWgt().txtWgtFtr[1]), "7"); }},
    {"WeightTyped_Exit_No",
     TypeWeight,
     Exit,
     {QMessageBox::No},
     {kApplyWeights},
     {},
     [](UnsavedWork& t) {
       EXPECT_FALSE(t.Running());
       // Exiting with No leaves the weight unapplied, so the program's factor is not 7.
       EXPECT_NE(t.prog.assess.factors.WgtFtr[1], 7.0f);
     }},
    {"WeightsAsShown_Frame",
     [](UnsavedWork& t) { t.ChooseMenu(t.main.mnuEditWeights); },
     [](UnsavedWork& t) { t.Window(t.windows.frmNormWgt())->close(); },
     {},
     {},
     {},
     [](UnsavedWork& t) { EXPECT_FALSE(t.windows.frmNormWgt().IsLoaded()); }},
    {"LccTyped_Frame_Cancel",
     TypeLcc,
     [](UnsavedWork& t) { t.Window(t.windows.frmLCCResult())->close(); },
     {QMessageBox::Cancel},
     {kConfirmLcc},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.Shown(t.windows.frmLCCResult().Box(assessment::kRowFdn, 1)), "123"); }},
    {"LccTyped_CostRun_No",
     TypeLcc,
     [](UnsavedWork& t) { t.ChooseMenu(t.main.mnuRunLCC); },
     {QMessageBox::No},
     {"The values for LCC assessment typed in this window are not confirmed. Show the costs of the run just "
      "completed and drop them?",
      "The LCC results window keeps the values typed there: it shows the costs from before the run just completed."},
     {},
     [](UnsavedWork& t) { EXPECT_EQ(t.Shown(t.windows.frmLCCResult().Box(assessment::kRowFdn, 1)), "123"); }},
    {"LccTyped_Exit_Cancel",
     TypeLcc,
     Exit,
     {QMessageBox::Cancel},
     {kConfirmLcc},
     {},
     [](UnsavedWork& t) { EXPECT_TRUE(t.windows.frmLCCResult().Visible()); }},
};

TEST_P(UnsavedWork, AsksExactlyWhenUnsavedAndCancelKeepsEverything) {
  const Row& row = GetParam();
  // Every row starts from project A opened in the main window.
  Open(a + "OFFICE.PRJ");
  if (row.edit) row.edit(*this);
  // The log is cleared here, so only questions raised by the ending command are compared.
  messages.clear();
  answers = row.answers;
  row.end(*this);
  EXPECT_EQ(messages, row.asked);
  auto files = Files(a);
  for (const std::string& name : row.changed) {
    // A listed file must differ from A's original. It is then reset to the original so the loop
    // below checks only the files that should be unchanged.
    EXPECT_NE(files[name], aFiles[name]) << name;
    files[name] = aFiles[name];
  }
  for (const auto& [name, bytes] : files) EXPECT_EQ(bytes, aFiles[name]) << name << " changed";
  // A count mismatch catches files that were added or removed.
  EXPECT_EQ(files.size(), aFiles.size());
  if (row.then) row.then(*this);
}

// Names each instance after row.name, so a failure names the window, edit, command and answer.
INSTANTIATE_TEST_SUITE_P(Rows, UnsavedWork, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
