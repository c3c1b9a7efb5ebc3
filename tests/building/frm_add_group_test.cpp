/*
 * Tests the group editor window, frmAddGroup, by driving it through a scripted platform instead of
 * real dialogs. The fixture builds a Program with its project folder inside a temporary folder.
 * The editor is built with a callback that hands back the fixture's componentEditor form. Helpers
 * open the editor for a new or an existing group, as the building window would, and script what
 * the component editor leaves in st.CurComp. Tests then click controls and check the lists, the
 * st.CurGrp arrays, the assessment factors in sel and the files written. Each message or dialog a
 * click raises must be queued with ExpectMessage, ExpectOpenDialog or ExpectSaveDialog before that
 * click.
 */
#include "building/frm_add_group.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assessment/selection.h"
#include "building/group_file.h"
#include "common/paths.h"
#include "forms/keys.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

using building::frmAddGroup;
using forms::MsgResult;

// What the component editor saw when it was shown.
struct CompExchange {
  // Copied from st.CurComp before the scripted editor overwrites it, so tests see what Add or Edit
  // handed over.
  common::CompRec comp;
  common::Integer selCompIdx = 0;
  std::string grpName;
};

class GroupEditorTest : public testing::Test {
 protected:
  // ProjDir ends in a slash because tests build paths by appending a bare file name to it, as in
  // st.ProjDir + "W2.FLR". Writing the empty .keep file makes the proj folder exist before any
  // group file is read or saved there.
  GroupEditorTest() {
    st.ProjDir = folder.Path() + "proj/";
    folder.Write("proj/.keep", "");
    // Gives every test the same starting factors; the checks below expect 1.0 wherever a test has
    // not set a value itself.
    ModCal::ResetAllSelections(sel);
  }

  void Kind(common::Integer grpType) {
    st.GrpType = grpType;
    // Any code other than 100 or 200 gets the word Services; the editor builds its captions and
    // messages from this word.
    st.GrpTypeName = grpType == 100 ? "Foundation" : grpType == 200 ? "Floor" : "Services";
  }
  // Opens the editor as the building window's Add does.
  void OpenNew(common::Integer grpType) {
    // A selected index of -1 with an empty file name marks a new group, so the editor opens empty
    // rather than reading a file.
    Kind(grpType);
    st.SelGrpIdx = -1;
    st.CurGrp.GrpFile.clear();
    st.CurGrp.GrpName.clear();
    st.CurGrp.GrpQty = 0;
    w->Show();
  }
  // Writes a floor group of components named A, B, ... in the project
  // folder and opens it as the building window's Edit of row `row` does.
  void OpenExisting(int components, int row = 2, float qty = 3) {
    // Defaults put the group on row 2 of the building with 3 in the building.
    common::GroupRec g;
    g.GrpFile = "G.FLR";
    g.GrpName = "Typical floor";
    g.GrpQty = qty;
    g.NoOfComp = static_cast<common::Integer>(components);
    for (int i = 0; i < components; ++i) {
      auto c = static_cast<size_t>(i);
      g.GrpCompFile[c] = std::string(1, static_cast<char>('A' + i)) + ".FLC";
      g.GrpCompName[c] = std::string(1, static_cast<char>('A' + i));
      // Types cycle 0, 1, 2, which the editor shows as Envelope, Frame, Contents.
      g.GrpCompType[c] = static_cast<common::Integer>(i % 3);
      // Quantities are 1, 2, 3, ..., so B has 2.0; the Edit and Delete tests check this value.
      g.GrpCompQty[c] = 1.0f + static_cast<float>(i);
    }
    // The group is serialised by WriteGroupFile with the floor code 200 and stored as proj/G.FLR,
    // where the editor reads it on Show.
    folder.Write("proj/G.FLR", testsupport::SavedText([&](const std::string& path, std::string& error) {
                   return building::WriteGroupFile(path, g, 200, error);
                 }));
    Kind(200);
    st.SelGrpIdx = static_cast<common::Integer>(row);
    st.CurGrp.GrpFile = "G.FLR";
    // Differs from the file's "Typical floor", so a test can tell the name shown came from the
    // file and that st.CurGrp keeps the row's own name.
    st.CurGrp.GrpName = "Old name";
    st.CurGrp.GrpQty = qty;
    w->Show();
  }

  // The next showing of the component editor records the exchange and
  // leaves CurComp with the values given (an empty name: nothing added).
  void ComponentEditorReturns(std::string file, std::string name, common::Integer type, float qty,
                              std::function<void()> alsoDo = {}) {
    // Registers a handler for the next modal showing of frmGroupComp. The arguments are captured
    // by copy, so the handler still holds them after this helper returns.
    platform.OnModal("frmGroupComp", [=, this](forms::Form& f) {
      // Recorded before the new values are written, so seen holds what the editor was given rather
      // than what it returns.
      seen = {st.CurComp, st.SelCompIdx, st.CurGrp.GrpName};
      st.CurComp.CompFile = file;
      st.CurComp.CompName = name;
      st.CurComp.CompType = type;
      st.CurComp.CompQty = qty;
      if (alsoDo) alsoDo();
      f.Unload();
    });
  }

  // Reads every row of a list box into a vector so whole lists compare in one check.
  static std::vector<std::string> Items(const forms::ListBox& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
    return out;
  }
  std::vector<std::string> Names() const {
    // Takes as many component names from the array as the list has rows, so a check confirms the
    // array and the list agree row by row.
    return {st.CurGrp.GrpCompName.begin(), st.CurGrp.GrpCompName.begin() + w->lstGrpComp.ListCount()};
  }
  // Counts the showings of frmGroupComp, so a test can show a refusal came before the component
  // editor was shown.
  int EditorShowings() const {
    int n = 0;
    for (const auto& s : platform.ShownForms()) n += s.form == "frmGroupComp";
    return n;
  }
  // Yields "A", "B", ..., the component names OpenExisting writes.
  std::vector<std::string> Letters(int n) const {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string(1, static_cast<char>('A' + i)));
    return out;
  }

  // Members are built in declaration order. The folder, platform, program and component form
  // therefore exist before w is constructed from them, and w is destroyed first.
  testsupport::TempFolder folder;
  testsupport::ScriptedPlatform platform;
  std::unique_ptr<common::Program> progPtr = std::make_unique<common::Program>();
  common::Program& prog = *progPtr;
  common::BuildingState& st = prog.building;
  common::SelectionTables& sel = prog.assess.sel;
  forms::Form componentEditor{platform, "frmGroupComp"};
  // Every component-editor showing asked for by w goes to componentEditor, which
  // ComponentEditorReturns scripts.
  std::unique_ptr<frmAddGroup> w =
      std::make_unique<frmAddGroup>(prog, platform, [this]() -> forms::Form& { return componentEditor; });
  CompExchange seen;
};

TEST_F(GroupEditorTest, ANewGroupOpensEmptyWithTheKindsCaptions) {
  struct Case {
    common::Integer grpType;
    const char* word;
    const char* countLabel;
  } cases[] = {{100, "Foundation", "No. in Fdn"}, {200, "Floor", "No. in Flr"}, {300, "Services", "No. in Ser"}};
  // The same window is reused; the Return click at the end of each pass unloads it, so the next
  // OpenNew shows it fresh.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    OpenNew(c.grpType);
    std::string word = c.word;
    EXPECT_EQ(w->Caption(), word);
    EXPECT_EQ(w->lblGroupName.Caption(), word + " Name");
    EXPECT_EQ(w->lblGrpFileName.Caption(), word + " File Name");
    EXPECT_EQ(w->lblGrpComp.Caption(), word + " Components");
    EXPECT_EQ(w->cmdLoadGroup.Caption(), "Load " + word);
    EXPECT_EQ(w->cmdSaveGroup.Caption(), "Save " + word);
    EXPECT_EQ(w->lblGrpCNo.Caption(), c.countLabel);
    EXPECT_EQ(w->lblGroupNo.Caption(), "No. in the Building");
    EXPECT_TRUE(w->cmdLoadGroup.Enabled());
    EXPECT_FALSE(w->Unsaved());
    // With no component row selected, Edit, Delete and the three assessment options all stay
    // disabled.
    EXPECT_FALSE(w->cmdEditGrpComp.Enabled() || w->cmdDeleteGrpComp.Enabled());
    EXPECT_FALSE(w->Option1.Enabled() || w->Option2.Enabled() || w->Option3.Enabled());
    EXPECT_EQ(w->txtGroupName.Text(), "");
    EXPECT_EQ(w->lstGrpComp.ListCount(), 0);
    w->cmdReturn.Click();  // nothing typed: nothing to ask
    EXPECT_FALSE(w->IsLoaded());
  }
}

TEST_F(GroupEditorTest, AnExistingGroupIsReadFromItsFile) {
  OpenExisting(3);
  EXPECT_EQ(w->txtGrpFileName.Text(), "G.FLR");
  EXPECT_EQ(w->txtGroupName.Text(), "Typical floor");
  EXPECT_EQ(w->txtGroupNo.Text(), "3");
  EXPECT_EQ(Items(w->lstGrpComp), Letters(3));
  EXPECT_EQ(Items(w->lstGrpType), (std::vector<std::string>{"Envelope", "Frame", "Contents"}));
  EXPECT_EQ(Items(w->lstGrpCNo), (std::vector<std::string>{"1", "2", "3"}));
  // Load is only for a new group; an existing row's group cannot be swapped from here.
  EXPECT_FALSE(w->cmdLoadGroup.Enabled());
  EXPECT_FALSE(w->Unsaved());
  w->cmdReturn.Click();  // nothing to ask
  EXPECT_FALSE(w->IsLoaded());
  // Opening the row's editor renames nothing: the row keeps its name.
  EXPECT_EQ(st.CurGrp.GrpName, "Old name");
  EXPECT_EQ(st.CurGrp.NoOfComp, 3);
}

// A group whose number in the building is 0 but which names a file is
// read, not opened empty (a save would overwrite its file).
TEST_F(GroupEditorTest, AGroupNumberedZeroIsStillReadFromItsFile) {
  // Row 0 with 0 in the building, but a file name is set, so the editor still reads G.FLR.
  OpenExisting(2, 0, 0);
  EXPECT_EQ(Items(w->lstGrpComp), Letters(2));
  EXPECT_FALSE(w->cmdLoadGroup.Enabled());
  EXPECT_FALSE(w->Unsaved());
}

TEST_F(GroupEditorTest, AFileOfAnotherKindIsRefusedAtOpening) {
  // Writes an empty floor file and leaves st.CurGrp.GrpFile as G.FLR; reopening as a foundation
  // then makes the editor read a file whose code is 200.
  OpenExisting(0);
  w->Unload();
  Kind(100);
  // Set again so the last checks show the refused read leaves the row's name and the name box
  // untouched.
  st.CurGrp.GrpName = "Old name";
  platform.ExpectMessage("G.FLR is not a Foundation file!");
  w->Show();
  EXPECT_EQ(w->lstGrpComp.ListCount(), 0);
  EXPECT_EQ(st.CurGrp.GrpName, "Old name");
  EXPECT_EQ(w->txtGroupName.Text(), "");
}

TEST_F(GroupEditorTest, AddPutsTheComponentAfterTheSelectedRow) {
  struct Case {
    int rows, selected, at;
  } cases[] = {{0, -1, 0}, {5, 2, 3}, {5, -1, 0}, {5, 4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, row " + std::to_string(c.selected) + " selected");
    OpenExisting(c.rows);
    w->lstGrpComp.SetListIndex(c.selected);
    w->txtGroupName.SetText("Typed name");
    // Set beforehand so the check on seen.comp.NoOfElm shows Add clears the element count before
    // the component editor opens.
    st.CurComp.NoOfElm = 7;
    ComponentEditorReturns("NEW.FLC", "New", 2, 2.5f);
    w->cmdAddGrpComp.Click();
    EXPECT_EQ(seen.comp.CompFile, "");
    EXPECT_EQ(seen.comp.CompName, "");
    EXPECT_EQ(seen.comp.CompType, 0);
    EXPECT_EQ(seen.comp.CompQty, 0.0f);
    EXPECT_EQ(seen.comp.NoOfElm, 0);
    EXPECT_EQ(seen.selCompIdx, -1);
    // The name typed in the box reaches st.CurGrp before the component editor is shown.
    EXPECT_EQ(seen.grpName, "Typed name");
    std::vector<std::string> expected = Letters(c.rows);
    expected.insert(expected.begin() + c.at, "New");
    EXPECT_EQ(Items(w->lstGrpComp), expected);
    EXPECT_EQ(Names(), expected);
    auto at = static_cast<size_t>(c.at);
    EXPECT_EQ(st.CurGrp.GrpCompFile[at], "NEW.FLC");
    EXPECT_EQ(st.CurGrp.GrpCompType[at], 2);
    EXPECT_EQ(w->lstGrpType.List(c.at), "Contents");
    // The editor shows quantities without a leading space, so 2.5 appears as "2.5".
    EXPECT_EQ(w->lstGrpCNo.List(c.at), "2.5");
    // The selection stays on the row that was selected and does not move to the inserted row. For
    // row 2 it stays on C.
    EXPECT_EQ(w->lstGrpComp.ListIndex(), c.selected);
    EXPECT_EQ(w->lstGrpCNo.ListIndex(), c.selected);
    EXPECT_EQ(st.CurGrp.NoOfComp, c.rows);  // only a save or a read sets the count
    EXPECT_TRUE(w->Unsaved());
    // Answering No discards the edits and closes the window, so the next pass can open G.FLR
    // afresh.
    platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
    w->cmdReturn.Click();
  }
}

TEST_F(GroupEditorTest, AddCancelledInTheComponentEditorAddsNothing) {
  OpenExisting(2);
  w->txtGroupName.SetText("Renamed");
  ComponentEditorReturns("", "", 0, 0);
  w->cmdAddGrpComp.Click();
  EXPECT_EQ(Items(w->lstGrpComp), Letters(2));
  // Index 2 is the slot just past the two rows; it stays empty because nothing was inserted.
  EXPECT_EQ(st.CurGrp.GrpCompName[2], "");
  EXPECT_EQ(st.CurGrp.GrpName, "Renamed");
  EXPECT_TRUE(w->Unsaved());  // the name typed is still to be saved
}

TEST_F(GroupEditorTest, AddToAFullGroupIsRefusedBeforeTheComponentEditor) {
  // 101 components fill the group, so Add must refuse before the component editor is shown.
  OpenExisting(101);
  platform.ExpectMessage("A group holds at most 101 components: no more can be added.");
  w->cmdAddGrpComp.Click();
  EXPECT_EQ(EditorShowings(), 0);
  EXPECT_EQ(w->lstGrpComp.ListCount(), 101);
}

TEST_F(GroupEditorTest, DeleteMovesTheFollowingRowsUp) {
  struct Case {
    int row;
    std::vector<std::string> expected;
    int selectedAfter;
  } cases[] = {{2, {"A", "B"}, -1}, {0, {"B", "C"}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    OpenExisting(3);
    w->lstGrpComp.SetListIndex(c.row);
    w->cmdDeleteGrpComp.Click();
    EXPECT_EQ(Items(w->lstGrpComp), c.expected);
    EXPECT_EQ(Names(), c.expected);
    EXPECT_EQ(w->lstGrpCNo.ListCount(), 2);
    EXPECT_EQ(w->lstGrpType.ListCount(), 2);
    // After the rows move up, the vacated slot at index 2 is emptied in every column.
    EXPECT_EQ(st.CurGrp.GrpCompFile[2], "");
    EXPECT_EQ(st.CurGrp.GrpCompName[2], "");
    EXPECT_EQ(st.CurGrp.GrpCompQty[2], 0.0f);
    // Row 0 keeps A with 1.0 unless A was the row deleted, in which case B moves up with its 2.0.
    EXPECT_EQ(st.CurGrp.GrpCompQty[0], c.row == 0 ? 2.0f : 1.0f);
    EXPECT_EQ(w->lstGrpComp.ListIndex(), c.selectedAfter);
    EXPECT_TRUE(w->Unsaved());
    platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
    w->cmdReturn.Click();
  }
}

TEST_F(GroupEditorTest, MovesExchangeRowsExactlyAndDoNothingAtTheEnds) {
  OpenExisting(3);
  // Up on the first row and Down on the last are no-ops; the group stays saved.
  w->lstGrpComp.SetListIndex(0);
  w->cmdGrpCUp.Click();
  w->lstGrpComp.SetListIndex(2);
  w->cmdGrpCDn.Click();
  EXPECT_EQ(Items(w->lstGrpComp), Letters(3));
  EXPECT_FALSE(w->Unsaved());
  // B's quantity is changed directly in st.CurGrp before the move, so the checks show the quantity
  // travels with its row into both the array and lstGrpCNo.
  st.CurGrp.GrpCompQty[1] = 2.5f;
  w->lstGrpComp.SetListIndex(1);
  w->cmdGrpCDn.Click();
  EXPECT_TRUE(w->Unsaved());
  EXPECT_EQ(Items(w->lstGrpComp), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(st.CurGrp.GrpCompQty[2], 2.5f);
  EXPECT_EQ(st.CurGrp.GrpCompFile[2], "B.FLC");
  EXPECT_EQ(st.CurGrp.GrpCompType[2], 1);
  EXPECT_EQ(w->lstGrpCNo.List(2), "2.5");
  EXPECT_EQ(w->lstGrpComp.ListIndex(), 2);
  EXPECT_EQ(w->lstGrpType.ListIndex(), 2);
  // Up from row 2 puts B back at row 1, and the selection follows it.
  w->cmdGrpCUp.Click();
  EXPECT_EQ(Items(w->lstGrpComp), Letters(3));
  EXPECT_EQ(w->lstGrpComp.ListIndex(), 1);
}

TEST_F(GroupEditorTest, SelectingAComponentShowsItsFactor) {
  OpenExisting(3);
  // The first index is the group's row in the building (OpenExisting uses row 2) and the second is
  // the component. 0.5 shows as Option2, 0.0 as Option3 and 1.0 as Option1.
  sel.FlrCompAssess[2][0] = 0.5f;
  sel.FlrCompAssess[2][1] = 0.0f;
  w->lstGrpComp.SetListIndex(0);
  EXPECT_TRUE(w->Option2.Enabled() && w->Option2.Value());
  EXPECT_TRUE(w->cmdEditGrpComp.Enabled() && w->Option1.Enabled() && w->Option3.Enabled());
  w->lstGrpComp.SetListIndex(1);
  EXPECT_TRUE(w->Option3.Value());
  // Option2 is enabled only while the selected component shows 0.5.
  EXPECT_FALSE(w->Option2.Enabled());
  w->lstGrpCNo.SetListIndex(2);  // a click in a side list selects the row in all three
  EXPECT_EQ(w->lstGrpComp.ListIndex(), 2);
  EXPECT_EQ(w->lstGrpType.ListIndex(), 2);
  EXPECT_TRUE(w->Option1.Value());
  // Selecting a row only shows the factor; it never changes it.
  EXPECT_EQ(sel.FlrCompAssess[2][0], 0.5f);
}

TEST_F(GroupEditorTest, OptionsSetTheComponentsShareOfElements) {
  OpenExisting(2);
  w->lstGrpComp.SetListIndex(1);
  // An element flag of component 1 is cleared first. The checks then show that Option3 leaves the
  // flags as they were, while Option1 sets the factor to 1.0 and sets the flags true again.
  sel.FlrElmAssess[2][1][4] = false;
  w->Option3.Click();
  EXPECT_EQ(sel.FlrCompAssess[2][1], 0.0f);
  EXPECT_FALSE(sel.FlrElmAssess[2][1][4]);
  w->Option1.Click();
  EXPECT_EQ(sel.FlrCompAssess[2][1], 1.0f);
  EXPECT_TRUE(sel.FlrElmAssess[2][1][4]);
  // The same component index in another group row is not touched.
  EXPECT_EQ(sel.FlrCompAssess[1][1], 1.0f);
  EXPECT_FALSE(w->Unsaved());  // a choice of assessment is not a change of the group
}

TEST_F(GroupEditorTest, OptionsOfANewGroupStoreNothing) {
  OpenNew(200);
  ComponentEditorReturns("A.FLC", "A", 0, 1);
  w->cmdAddGrpComp.Click();
  w->lstGrpComp.SetListIndex(0);
  w->Option3.Click();
  EXPECT_TRUE(w->Option3.Value());
  // A new group has no row in the building (selected index -1), so no group row's factor changes
  // in any of the 20 rows.
  for (int g = 0; g < 20; ++g) EXPECT_EQ(sel.FlrCompAssess[g][0], 1.0f);
  platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
  w->cmdReturn.Click();
}

// List changes reset the group's selection; the options then show the
// factor the selected component holds.
TEST_F(GroupEditorTest, ListChangesResetTheGroupAndShowTheResult) {
  OpenExisting(3);
  w->lstGrpComp.SetListIndex(1);
  w->Option3.Click();
  sel.FlrCompAssess[2][2] = 0.5f;
  // Group row 3 lies outside the group being edited (row 2); the reset after Add must leave it.
  sel.FlrCompAssess[3][0] = 0.0f;  // another group's row
  ComponentEditorReturns("N.FLC", "N", 0, 1);
  w->cmdAddGrpComp.Click();
  EXPECT_EQ(sel.FlrCompAssess[2][1], 1.0f);
  EXPECT_EQ(sel.FlrCompAssess[2][2], 1.0f);
  EXPECT_EQ(sel.FlrCompAssess[3][0], 0.0f);
  EXPECT_TRUE(w->Option1.Value());

  w->Option3.Click();
  // Moving component 1 up resets the group's factors to 1.0 again, and the selection follows to
  // row 0.
  w->cmdGrpCUp.Click();
  EXPECT_EQ(sel.FlrCompAssess[2][1], 1.0f);
  EXPECT_EQ(w->lstGrpComp.ListIndex(), 0);
  EXPECT_TRUE(w->Option1.Value());

  w->Option3.Click();
  w->cmdDeleteGrpComp.Click();
  EXPECT_EQ(sel.FlrCompAssess[2][0], 1.0f);
  EXPECT_TRUE(w->Option1.Value());
  platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
  w->cmdReturn.Click();
}

TEST_F(GroupEditorTest, EditHandsTheComponentAndRederivesItsOption) {
  OpenExisting(3);
  w->lstGrpComp.SetListIndex(1);
  // Edit does not touch the element count, so the 4 set here reaches the component editor
  // unchanged.
  st.CurComp.NoOfElm = 4;
  // The element is cleared while the component editor is open, as if it had been left out there;
  // the editor then rederives Some (0.5) from the element flags.
  ComponentEditorReturns("B2.FLC", "B renamed", 2, 6, [this] { sel.FlrElmAssess[2][1][3] = false; });
  w->cmdEditGrpComp.Click();
  EXPECT_EQ(seen.comp.CompFile, "B.FLC");
  EXPECT_EQ(seen.comp.CompName, "B");
  EXPECT_EQ(seen.comp.CompType, 1);
  EXPECT_EQ(seen.comp.CompQty, 2.0f);
  EXPECT_EQ(seen.comp.NoOfElm, 4);  // not touched by Edit
  EXPECT_EQ(seen.selCompIdx, 1);
  EXPECT_EQ(st.CurGrp.GrpCompFile[1], "B2.FLC");
  EXPECT_EQ(Items(w->lstGrpComp)[1], "B renamed");
  EXPECT_EQ(w->lstGrpType.List(1), "Contents");
  EXPECT_EQ(w->lstGrpCNo.List(1), "6");
  EXPECT_TRUE(w->Unsaved());
  // An element left out turns All into Some.
  EXPECT_TRUE(w->Option2.Value() && w->Option2.Enabled());
  EXPECT_EQ(sel.FlrCompAssess[2][1], 0.5f);

  // Some with every element assessed again turns back to All.
  ComponentEditorReturns("B2.FLC", "B renamed", 2, 6, [this] { sel.FlrElmAssess[2][1][3] = true; });
  w->cmdEditGrpComp.Click();
  EXPECT_TRUE(w->Option1.Value());
  EXPECT_EQ(sel.FlrCompAssess[2][1], 1.0f);

  // Only the component's own elements count.
  sel.FlrElmAssess[2][1][4] = false;
  ComponentEditorReturns("B2.FLC", "B renamed", 2, 6);
  w->cmdEditGrpComp.Click();
  EXPECT_TRUE(w->Option1.Value());

  // Double-click and Enter edit too.
  ComponentEditorReturns("B2.FLC", "Via double-click", 2, 6);
  w->lstGrpComp.DblClick();
  ComponentEditorReturns("B2.FLC", "Via Enter", 2, 6);
  w->KeyDown(&w->lstGrpComp, forms::keys::Return, 0);
  EXPECT_EQ(w->lstGrpComp.List(1), "Via Enter");
  // Three clicks on Edit, one double-click and one Enter make five showings.
  EXPECT_EQ(EditorShowings(), 5);
}

TEST_F(GroupEditorTest, SaveNamesTheFileFromTheGroupName) {
  OpenNew(200);
  w->txtGroupName.SetText("Roof");
  // Only the leading number of the text counts, so "12 floors" stores 12.
  w->txtGroupNo.SetText("12 floors");
  ComponentEditorReturns("SLAB.FLC", "Slab", 0, 1.5f);
  w->cmdAddGrpComp.Click();
  w->cmdSaveGroup.Click();
  EXPECT_FALSE(w->Unsaved());
  // The file name is the group name with the floor extension .FLR appended.
  EXPECT_EQ(st.CurGrp.GrpFile, "Roof.FLR");
  EXPECT_EQ(w->txtGrpFileName.Text(), "Roof.FLR");
  EXPECT_EQ(st.CurGrp.GrpQty, 12.0f);
  EXPECT_EQ(st.CurGrp.NoOfComp, 1);
  // The expected file is, line by line with CRLF endings: the file name, the type code, the group
  // name, the number in the building, the component count, then one line per component with its
  // file, name, type and quantity.
  EXPECT_EQ(folder.Read("proj/Roof.FLR"),
            "\"Roof.FLR\"\r\n200\r\n\"Roof\"\r\n12\r\n1\r\n\"SLAB.FLC\",\"Slab\",0,1.5\r\n");
  w->cmdReturn.Click();
  EXPECT_FALSE(w->IsLoaded());
}

// A new group named like a group file of the project (used elsewhere in the
// building) replaces it only when the user says so; No keeps the file as it
// was and the editor open with its edits.
TEST_F(GroupEditorTest, ANewGroupNamedLikeAGroupFileAsksBeforeReplacingIt) {
  // Writes G.FLR and then unloads, so the new group below collides with an existing group file.
  OpenExisting(3);
  w->Unload();
  const std::string existing = folder.Read("proj/G.FLR");
  const std::string question = "G.FLR already exists in the project folder. Replace it?";
  OpenNew(200);
  w->txtGroupName.SetText("G");
  w->txtGroupNo.SetText("1");
  ComponentEditorReturns("NEW.FLC", "New", 0, 1);
  w->cmdAddGrpComp.Click();
  platform.ExpectMessage(question, MsgResult::No);
  // Answering No to the replace question keeps the old file and leaves the group unsaved.
  w->cmdSaveGroup.Click();
  // On Return, Yes tries a save, which asks about replacing again; No there keeps the window open
  // with its edits.
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Yes);
  platform.ExpectMessage(question, MsgResult::No);
  w->cmdReturn.Click();
  EXPECT_TRUE(w->IsLoaded());
  EXPECT_TRUE(w->Unsaved());
  EXPECT_EQ(folder.Read("proj/G.FLR"), existing);
  EXPECT_EQ(st.CurGrp.GrpFile, "");
  EXPECT_EQ(w->txtGroupName.Text(), "G");
  EXPECT_EQ(Items(w->lstGrpComp), std::vector<std::string>{"New"});

  platform.ExpectMessage(question, MsgResult::Yes);
  w->cmdSaveGroup.Click();
  EXPECT_FALSE(w->Unsaved());
  EXPECT_NE(folder.Read("proj/G.FLR").find("\"NEW.FLC\""), std::string::npos);
  // After the replacing save, st.CurGrp.GrpFile is G.FLR, so saving again asks nothing; ScriptDone
  // shows every queued answer was used.
  w->cmdSaveGroup.Click();  // its own file now: nothing to ask
  EXPECT_TRUE(platform.ScriptDone());
}

TEST_F(GroupEditorTest, ReturnQuestion) {
  OpenNew(300);
  ComponentEditorReturns("P.SEC", "Pump", 0, 1);
  w->cmdAddGrpComp.Click();
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Cancel);
  w->cmdReturn.Click();
  EXPECT_TRUE(w->IsLoaded());

  // Yes with no name: the save is refused and the window stays with the
  // changes; No then closes without a file.
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Yes);
  platform.ExpectMessage("Services name missing!");
  w->cmdReturn.Click();
  EXPECT_TRUE(w->IsLoaded());
  EXPECT_EQ(w->lstGrpComp.ListCount(), 1);
  w->txtGroupName.SetText("Plant");
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Yes);
  platform.ExpectMessage("Missing no. of identical Services(s) in Building!");
  w->cmdReturn.Click();
  EXPECT_TRUE(w->IsLoaded());
  platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
  w->cmdReturn.Click();
  EXPECT_FALSE(w->IsLoaded());
  EXPECT_EQ(st.CurGrp.GrpFile, "");
  // Services groups use the .SER extension; answering No wrote no file.
  EXPECT_FALSE(common::FileExists(folder.Path() + "proj/Plant.SER"));

  // Yes that saves closes.
  OpenNew(300);
  w->txtGroupName.SetText("Plant");
  // A name and a number suffice: a group with no components saves and the window closes.
  w->txtGroupNo.SetText("1");
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Yes);
  w->cmdReturn.Click();
  EXPECT_FALSE(w->IsLoaded());
  EXPECT_EQ(st.CurGrp.GrpFile, "Plant.SER");
}

TEST_F(GroupEditorTest, ClosingByTheFrameAsksTheSameQuestion) {
  OpenExisting(2);
  w->lstGrpComp.SetListIndex(0);
  w->cmdDeleteGrpComp.Click();
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Cancel);
  w->UserClose();
  EXPECT_TRUE(w->IsLoaded());
  platform.ExpectMessage("Save data before closing this form?", MsgResult::Yes);
  w->UserClose();
  EXPECT_FALSE(w->IsLoaded());
  // The save wrote the group without A, the deleted component.
  EXPECT_EQ(folder.Read("proj/G.FLR").find("\"A.FLC\""), std::string::npos);
}

TEST_F(GroupEditorTest, LoadReadsAGroupFileIntoANewGroup) {
  OpenExisting(2);
  w->Unload();
  OpenNew(200);
  w->txtGroupName.SetText("Roof");
  w->txtGroupNo.SetText("1");
  // Saving first gives the new group a file, so the cancelled and refused loads below can be shown
  // to leave it untouched.
  w->cmdSaveGroup.Click();
  ASSERT_FALSE(w->Unsaved());

  platform.ExpectOpenDialog(std::nullopt);  // cancelled: nothing changes
  w->cmdLoadGroup.Click();
  EXPECT_FALSE(w->Unsaved());
  EXPECT_EQ(platform.Dialogs().back().title, "Load a Floor File");
  EXPECT_EQ(platform.Dialogs().back().filter, "Floor Component Group Files (*.FLR)|*.FLR");
  EXPECT_EQ(platform.Dialogs().back().initialFolder, st.ProjDir);

  // Written by hand in the same line layout, with code 100 and no components, so it is a
  // foundation file offered to a floor editor.
  folder.Write("other/W.FDN", "\"W.FDN\"\r\n100\r\n\"Piles\"\r\n1\r\n0\r\n");
  platform.ExpectOpenDialog(folder.Path() + "other/W.FDN");
  // The message quotes the full path of the refused file.
  platform.ExpectMessage(folder.Path() + "other/W.FDN is not a Floor file!");
  w->cmdLoadGroup.Click();
  EXPECT_EQ(w->txtGroupName.Text(), "Roof");
  EXPECT_EQ(st.CurGrp.GrpFile, "Roof.FLR");
  EXPECT_FALSE(w->Unsaved());  // a refused read changes nothing

  // A group read is this row's only once saved.
  platform.ExpectOpenDialog(folder.Path() + "proj/G.FLR");
  // The loaded group replaces the shown one, but st.CurGrp keeps Roof.FLR until a save.
  w->cmdLoadGroup.Click();
  EXPECT_EQ(Items(w->lstGrpComp), Letters(2));
  EXPECT_EQ(w->txtGroupName.Text(), "Typical floor");
  EXPECT_EQ(w->txtGrpFileName.Text(), "G.FLR");
  EXPECT_TRUE(w->Unsaved());
  platform.ExpectMessage("Save data before closing this form?", MsgResult::No);
  w->cmdReturn.Click();
}

// The group file chosen in another folder is read by its full path; the
// current folder stays and the save lands in the project folder.
TEST_F(GroupEditorTest, AGroupLoadedFromAnotherFolderIsSavedIntoTheProjectFolder) {
  folder.Write("other/W.FLR", "\"W.FLR\"\r\n200\r\n\"Wing\"\r\n1\r\n0\r\n");
  const std::string other = folder.Read("other/W.FLR");
  // The working directory is set to the project folder so the test can show loading from another
  // folder leaves it there.
  std::filesystem::current_path(st.ProjDir);
  OpenNew(200);
  platform.ExpectOpenDialog(folder.Path() + "other/W.FLR");
  w->cmdLoadGroup.Click();
  EXPECT_EQ(w->txtGroupName.Text(), "Wing");
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), st.ProjDir));
  EXPECT_TRUE(w->Unsaved());  // a group read is the row's only once saved
  w->txtGroupNo.SetText("4");
  // The save dialog is answered with a different name; the check below shows the offered name was
  // the loaded file's name, W.FLR.
  platform.ExpectSaveDialog(st.ProjDir + "W2.FLR");  // W.FLR offered, another name typed
  w->cmdSaveGroup.Click();
  EXPECT_EQ(platform.Dialogs().back().fileName, "W.FLR");
  EXPECT_EQ(folder.Read("other/W.FLR"), other);
  // The new file carries its own name on the first line and the number typed in the box (4), while
  // the other folder's file keeps its text.
  EXPECT_EQ(folder.Read("proj/W2.FLR"), "\"W2.FLR\"\r\n200\r\n\"Wing\"\r\n4\r\n0\r\n");
}

}  // namespace
