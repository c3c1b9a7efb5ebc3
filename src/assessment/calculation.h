#pragma once
// The life-cycle calculation: one stage of the whole building, walking its
// groups, components and elements, for the assessment (mode 0: impacts,
// energy use, solid waste) or the costing (mode 3: cost). Errors travel as
// text: each level appends " Err with " and its file, the stage
// " Impacting calculation terminated!!".
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assessment/element_booking.h"
#include "building/element_default_file.h"
#include "building/file_reading.h"
#include "building/user_value_file.h"
#include "common/file_cache.h"
#include "common/parallel_for.h"
#include "common/program.h"

namespace ModCal {

// What a run keeps from stage to stage, since nothing changes the files
// while it goes on: the files it looked up, read and parsed (each once),
// each element as read (with its user values and its type's default data),
// and the warnings to show in the message panel.
struct RunContext {
  common::FileCache files;
  struct Defaults {
    building::DefaultsStatus status = building::DefaultsStatus::Malformed;
    building::ElementDefaults data;
  };
  struct Element {
    bool read = false;  // the fields below are filled
    building::FileRead status = building::FileRead::NotOpened;
    std::string error;  // why it was not read
    std::string file;   // the element file as the components name it
    // As its file holds it (the file's own name aside), kept by `files`;
    // set when the file was read whole and of the kind expected.
    const common::ElmRec* rec = nullptr;
    building::FileRead userStatus = building::FileRead::NotOpened;
    std::string userError;  // why the user values were not read
    building::UserValueFile user;
    bool taken = false;                  // listed to be read at the run's start
    const Defaults* defaults = nullptr;  // library elements
    std::string warning;                 // given where the element is first computed
    bool warned = false;
    // Its materials as worked out when it was read (the same at every
    // stage), up to the first that could not be: why not, and the reason
    // to show under it.
    std::vector<MaterialUse> uses;
    std::string usesError, usesReason;
  };
  // By expected kind (element file type code) and component type, then by
  // element file as the component names it.
  std::map<std::pair<int, int>, common::TextMap<Element>> elements;
  // Each component's entries of its elements by row, by expected kind
  // (component file type code) and then component file as resolved: its
  // elements are found by name once per run, not at every stage.
  std::map<int, common::TextMap<std::array<Element*, 21>>> componentElements;
  std::vector<std::string> warnings;
  // Why the file that stopped the run could not be read, as its reader
  // said; shown under the error text.
  std::string reason;
  // Material numbers already named in a warning as missing from the database.
  std::bitset<common::kMaterialRows> missingMaterials;
  // RunProgress::booked.
  std::function<void(int stage)> booked;
  // The element CalcElm read last: CurElm takes it when the stage ends
  // (as if each element had been read into CurElm).
  const common::ElmRec* elementRead = nullptr;
  // The threads that read the run's files at its start.
  unsigned threads = common::DefaultWorkerThreads();
};

// What the window shows while a run goes on: each stage as it begins and,
// after a stage that succeeded, each warning it gave, in that order; and
// each booking into the results while a stage goes on (a group's in
// stages 1, 2 and 4, the operating energy's in stage 3).
struct RunProgress {
  std::function<void(int stage)> stageBegins;
  std::function<void(const std::string& warning)> warning;
  std::function<void(int stage)> booked;
};

// How a run ended: the error text (empty on success) and why the file that
// stopped it could not be read, for a line under it. A completed run tells
// whether it also cleared the other mode's results, which were computed for
// groups the building no longer has as they were.
struct RunOutcome {
  std::string errText;
  std::string reason;
  bool otherModeCleared = false;
};

// A whole run of one mode: the mode's result cells cleared (both modes'
// when the group lists differ from those of the last completed run), then
// stages 1 to 4 (assessment) or 1 to 3 (costing). A run that completes
// records the building it computed in RunBldg. Only a run that completes
// changes the results: after an error text, or an exception (thrown on to
// the caller), LCAResult, GroupResult and RunBldg hold exactly what they
// held before it, never partial sums.
RunOutcome RunStages(common::Program& prog, int mode, const RunProgress& progress = {});
// The same with the run's files and records kept in `run`.
RunOutcome RunStages(common::Program& prog, int mode, const RunProgress& progress, RunContext& run);

// The files the stages of a run will read (the groups, components and
// elements selected, their user values and default data files), read and
// parsed on run.threads threads into `run`; the stages then find them
// there. Nothing is shown or booked: each read's outcome is taken, and any
// warning given, where the stage comes to it.
void ReadRunFiles(const common::Program& prog, int mode, RunContext& run);

// The run's entry for element `elmFile` as a component of kind `fileType`
// (120, 220, 320) and type `compTypeIdx` names it, made empty at the first
// call (from one thread only).
RunContext::Element& ElementEntry(RunContext& run, int fileType, int compTypeIdx, const std::string& elmFile);
// Reads into its entry `e` the element file named there, then the
// element's default data and user values, and works out its materials
// (nothing booked, no warning given). Several threads may each read other
// entries.
void ReadElement(const common::Program& prog, int mode, int fileType, int compTypeIdx, RunContext& run,
                 RunContext::Element& e);
// The element default data file as the run keeps it.
RunContext::Defaults ParseDefaults(common::FileText file);

// One stage (1..4) of the current project; errText is empty on success.
void CalcStage(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run);

// The group CurGrp.GrpFile with its selected components.
void CalcGrp(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run);
// The component CurComp.CompFile with its selected elements.
void CalcComp(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run);
// The element CurElm.ElmFile, whose entry (as ElementEntry gives it) is
// `e`, into the element cells SelElmIdx of CompSum.
void CalcElm(common::Program& prog, int mode, int stage, std::string& errText, RunContext& run, RunContext::Element& e);

}  // namespace ModCal
