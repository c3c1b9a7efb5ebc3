/*
 * Reads and writes one group file. GroupKindOf picks the extension, dialog filter and column label
 * for a group type code. ParseGroupFile passes ReadGroupBody to ParseKindedFile, and ReadGroupBody
 * reads everything from the group name on. ReadGroupFile copies a parsed record into the caller's
 * GroupRec. GroupFileText and WriteGroupFile both build their text through GroupFileWriter, so a
 * text compared against a saved file matches what a save writes.
 */
#include "building/group_file.h"

#include "common/data_file.h"
#include "common/paths.h"

namespace building {
namespace {

using common::Integer;

// Both limits are inclusive for ReadInRange. A count of 101 fills every slot of GroupRec's
// 101-entry arrays, and type indices 0..19 fit the 20 entries of CompTypeName.
constexpr int kMaxComponents = 101;
constexpr int kMaxCompType = 19;

// GroupKindOf returns pointers into this static array, so they stay valid for the whole run.
constexpr GroupKind kKinds[] = {
    {100, ".FDN", "Foundation Component Group Files (*.FDN)|*.FDN", "No. in Fdn"},
    {200, ".FLR", "Floor Component Group Files (*.FLR)|*.FLR", "No. in Flr"},
    {300, ".SER", "Services Component Group Files (*.SER)|*.SER", "No. in Ser"},
};

}  // namespace

const GroupKind* GroupKindOf(Integer grpType) {
  for (const auto& kind : kKinds)
    if (kind.GrpType == grpType) return &kind;
  return nullptr;
}

namespace {

// The chain stops at the first failed item, and the reader keeps that error. The count is
// range-checked before the loop, so the loop never indexes past the arrays. EndOfFile refuses a
// component line too many.
bool ReadGroupBody(common::DataReader& in, common::GroupRec& r) {
  if (!in.Read(r.GrpName) || !in.EndOfLine() || !in.Read(r.GrpQty) || !in.EndOfLine() ||
      !in.ReadInRange(r.NoOfComp, 0, kMaxComponents, "a component count") || !in.EndOfLine())
    return false;
  for (int i = 0; i < r.NoOfComp; ++i) {
    if (!in.Read(r.GrpCompFile[i]) || !in.Read(r.GrpCompName[i]) ||
        !in.ReadInRange(r.GrpCompType[i], 0, kMaxCompType, "a component type") || !in.Read(r.GrpCompQty[i]) ||
        !in.EndOfLine())
      return false;
  }
  return in.EndOfFile();
}

}  // namespace

GroupFile ParseGroupFile(common::FileText text) {
  return ParseKindedFile<common::GroupRec>(std::move(text), ReadGroupBody);
}

ReadOutcome ReadGroupFile(const std::string& path, Integer grpType, common::GroupRec& grp, common::FileCache* cache) {
  // Only the first NoOfComp components are copied, and GrpFile is left to the caller. A group that
  // shrinks from 5 to 3 components still holds the old entries 3 and 4.
  return ReadKindedFile(path, cache, ParseGroupFile, grpType, [&grp](const common::GroupRec& r) {
    grp.GrpName = r.GrpName;
    grp.GrpQty = r.GrpQty;
    grp.NoOfComp = r.NoOfComp;
    for (int i = 0; i < r.NoOfComp; ++i) {
      grp.GrpCompFile[i] = r.GrpCompFile[i];
      grp.GrpCompName[i] = r.GrpCompName[i];
      grp.GrpCompType[i] = r.GrpCompType[i];
      grp.GrpCompQty[i] = r.GrpCompQty[i];
    }
  });
}

namespace {

common::DataWriter GroupFileWriter(const common::GroupRec& grp, Integer grpType) {
  common::DataWriter w;
  w.Str(grp.GrpFile).EndLine();
  w.Int(grpType).EndLine();
  w.Str(grp.GrpName).EndLine();
  w.SngExact(grp.GrpQty).EndLine();
  w.Int(grp.NoOfComp).EndLine();
  // The second bound keeps indexing inside the arrays when GroupFileText is given a count that
  // WriteGroupFile would refuse.
  for (int i = 0; i < grp.NoOfComp && i < kMaxComponents; ++i)
    w.Str(grp.GrpCompFile[i]).Str(grp.GrpCompName[i]).Int(grp.GrpCompType[i]).SngExact(grp.GrpCompQty[i]).EndLine();
  return w;
}

}  // namespace

std::string GroupFileText(const common::GroupRec& grp, Integer grpType) { return GroupFileWriter(grp, grpType).Text(); }

bool WriteGroupFile(const std::string& path, const common::GroupRec& grp, Integer grpType, std::string& error) {
  // The count is checked first, so the loop below cannot run past the arrays.
  if (grp.NoOfComp < 0 || grp.NoOfComp > kMaxComponents) {
    error = "a component count of " + std::to_string(grp.NoOfComp);
    return false;
  }
  // Nothing is written that the reader would refuse.
  bool textsFit = common::IsDataText(grp.GrpFile) && common::IsDataText(grp.GrpName);
  bool typesFit = true;
  for (int i = 0; i < grp.NoOfComp; ++i) {
    textsFit = textsFit && common::IsDataText(grp.GrpCompFile[i]) && common::IsDataText(grp.GrpCompName[i]);
    typesFit = typesFit && grp.GrpCompType[i] >= 0 && grp.GrpCompType[i] <= kMaxCompType;
  }
  if (!textsFit || !typesFit) {
    // When both checks fail, the text problem is the one reported.
    error = textsFit ? "a component type out of range" : "a name holds a line break";
    return false;
  }
  // WriteDataFile also refuses the save if a quantity is not finite.
  return common::WriteDataFile(path, GroupFileWriter(grp, grpType), &error);
}

std::string GroupKindMessage(const std::string& grpFile, const std::string& grpTypeName) {
  return grpFile + " is not a " + grpTypeName + " file!";
}

std::string GroupReadErrorMessage(const std::string& grpFile) { return "Error in reading file: " + grpFile; }

std::string GroupWriteErrorMessage(const std::string& grpTypeName) {
  return "Error in writing " + grpTypeName + " data";
}

}  // namespace building
