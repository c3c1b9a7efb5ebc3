/*
 * Reads and writes component files: a name line, a kind line, the component's fields, then one
 * line per element. CompFileKindOf maps group types 100, 200 and 300 to their filter, kind code
 * and extension. ParseComponentFile parses the body with ReadComponentBody inside ParseKindedFile,
 * and ReadComponentFile copies a parsed record into the caller's. ComponentFileText and
 * WriteComponentFile share ComponentFileWriter, so the text compared is the text written. Before
 * writing, WriteComponentFile checks the same ranges the reader enforces.
 */
#include "building/component_file.h"

#include "common/data_file.h"
#include "common/number_text.h"
#include "common/paths.h"

namespace building {
namespace {

using common::Integer;

// These limits are shared by the reader and the write checks, so the two agree.
constexpr int kMaxElements = 20;
constexpr int kMaxCompType = 19;
constexpr int kMaxElementType = 300;

}  // namespace

std::optional<CompFileKind> CompFileKindOf(Integer grpType) {
  switch (grpType) {
    case 100:
      return CompFileKind{"Foundation Component files (*.FDC)|*.FDC", 110, ".FDC", false};
    case 200:
      // Only the floor kind enables "Save As Construction".
      return CompFileKind{"Floor Component files (*.FLC)|*.FLC", 210, ".FLC", true};
    case 300:
      return CompFileKind{"Services Component files (*.SRC)|*.SRC", 310, ".SRC", false};
    default:
      return std::nullopt;
  }
}

std::optional<CompFileKind> SetCompFileKind(common::BuildingState& st) {
  auto kind = CompFileKindOf(st.GrpType);
  // st.FileType changes only for a known kind.
  if (kind) st.FileType = kind->FileType;
  return kind;
}

namespace {

bool ReadComponentBody(common::DataReader& in, common::CompRec& r) {
  // Each field must end its line; a value outside its range fails the whole read.
  if (!in.Read(r.CompName) || !in.EndOfLine() || !in.ReadInRange(r.CompType, 0, kMaxCompType, "a component type") ||
      !in.EndOfLine() || !in.Read(r.CompQty) || !in.EndOfLine() ||
      !in.ReadInRange(r.NoOfElm, 0, kMaxElements, "an element count") || !in.EndOfLine())
    return false;
  // NoOfElm is already within 0..20 here, so the slots indexed stay within the arrays.
  for (int i = 0; i < r.NoOfElm; ++i) {
    if (!in.Read(r.CompElmFile[i]) || !in.Read(r.CompElmName[i]) ||
        !in.ReadInRange(r.CompElmTypeNo[i], -1, kMaxElementType, "an element type") || !in.EndOfLine())
      return false;
  }
  // Anything after the last element line fails the read.
  return in.EndOfFile();
}

}  // namespace

ComponentFile ParseComponentFile(common::FileText text) {
  return ParseKindedFile<common::CompRec>(std::move(text), ReadComponentBody);
}

ReadOutcome ReadComponentFile(const std::string& path, Integer fileType, common::CompRec& comp,
                              common::FileCache* cache) {
  // Copies field by field, leaving CompFile and the slots beyond the count as the caller had them.
  return ReadKindedFile(path, cache, ParseComponentFile, fileType, [&comp](const common::CompRec& r) {
    comp.CompName = r.CompName;
    comp.CompType = r.CompType;
    comp.CompQty = r.CompQty;
    comp.NoOfElm = r.NoOfElm;
    for (int i = 0; i < r.NoOfElm; ++i) {
      comp.CompElmFile[i] = r.CompElmFile[i];
      comp.CompElmName[i] = r.CompElmName[i];
      comp.CompElmTypeNo[i] = r.CompElmTypeNo[i];
    }
  });
}

namespace {

common::DataWriter ComponentFileWriter(const common::CompRec& comp, Integer fileType) {
  common::DataWriter w;
  // The first line is the component's own name, which the reader drops.
  w.Str(comp.CompFile).EndLine();
  w.Int(fileType).EndLine();
  w.Str(comp.CompName).EndLine();
  w.Int(comp.CompType).EndLine();
  w.SngExact(comp.CompQty).EndLine();
  w.Int(comp.NoOfElm).EndLine();
  // At most 20 element lines are written, even if the count line says more.
  for (int i = 0; i < comp.NoOfElm && i < kMaxElements; ++i)
    w.Str(comp.CompElmFile[i]).Str(comp.CompElmName[i]).Int(comp.CompElmTypeNo[i]).EndLine();
  return w;
}

}  // namespace

std::string ComponentFileText(const common::CompRec& comp, Integer fileType) {
  return ComponentFileWriter(comp, fileType).Text();
}

bool WriteComponentFile(const std::string& path, const common::CompRec& comp, Integer fileType, std::string& error) {
  // The count is checked first because the loops below index slots by it.
  if (comp.NoOfElm < 0 || comp.NoOfElm > kMaxElements) {
    error = "an element count of " + std::to_string(comp.NoOfElm);
    return false;
  }
  // Nothing is written that the reader would refuse.
  bool textsFit = common::IsDataText(comp.CompFile) && common::IsDataText(comp.CompName);
  bool typesFit = comp.CompType >= 0 && comp.CompType <= kMaxCompType;
  for (int i = 0; i < comp.NoOfElm; ++i) {
    textsFit = textsFit && common::IsDataText(comp.CompElmFile[i]) && common::IsDataText(comp.CompElmName[i]);
    typesFit = typesFit && comp.CompElmTypeNo[i] >= -1 && comp.CompElmTypeNo[i] <= kMaxElementType;
  }
  if (!textsFit || !typesFit) {
    // When both checks fail, the line-break message is the one given.
    error = textsFit ? "a type out of range" : "a name holds a line break";
    return false;
  }
  return common::WriteDataFile(path, ComponentFileWriter(comp, fileType), &error);
}

std::string ComponentKindMessage(const std::string& compFile, Integer found, Integer expected) {
  return compFile + " is for type " + common::ShortTextInt(found) + " but not " + common::ShortTextInt(expected);
}

}  // namespace building
