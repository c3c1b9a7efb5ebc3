/*
 * Reads, writes and names element files, whose kind code follows the group type. SetElmFileKind
 * picks the filter, kind code and extension from st.GrpType and records them in the state.
 * ReadElementBody parses what follows the shared head line pair, and ParseElementFile and
 * ReadElementFile feed it through the kinded-file helpers of file_reading. ElementFileText lays
 * out the lines that reader expects, and WriteElementFile first checks every limit the reader
 * would refuse, so a file it writes reads back.
 */
#include "building/element_file.h"

#include "common/data_file.h"
#include "common/paths.h"

namespace building {
namespace {

using common::Integer;

// Value and remark slots per element. Both reader and writer stop at the first empty value, so at
// most 16 real values fit and slot 17 can only hold the terminator.
constexpr int kSlots = 17;
constexpr int kMaxElementType = 300;

}  // namespace

std::optional<ElmFileKind> SetElmFileKind(common::BuildingState& st, int compTypeListIndex) {
  ElmFileKind kind;
  switch (st.GrpType) {
    case 100:
      kind = {"Foundation Element files (*.FDE)|*.FDE", 120, ".FDE"};
      break;
    case 200:
      kind = {"Floor Element files (*.FLE)|*.FLE", 220, ".FLE"};
      break;
    case 300:
      kind = {"Services Element files (*.SRE)|*.SRE", 320, ".SRE"};
      break;
    default:
      return std::nullopt;
  }
  st.FileType = kind.FileType;
  st.CompTypeIdx = static_cast<Integer>(compTypeListIndex);
  return kind;
}

namespace {

// Reads the name and type number, each on its own line, then value and remark pairs up to the
// first empty value. That terminating pair is consumed, and any text after it makes EndOfFile
// fail. Example: values "A", "B", "" read k = 0, 1, 2 and stop at k = 2.
bool ReadElementBody(common::DataReader& in, common::ElmRec& r) {
  if (!in.Read(r.ElmName) || !in.EndOfLine() || !in.ReadInRange(r.ElmTypeNo, 0, kMaxElementType, "an element type") ||
      !in.EndOfLine())
    return false;
  for (int k = 0;; ++k) {
    // Reached only after 17 non-empty values, so a file with no terminator in its 17 slots is
    // refused.
    if (k == kSlots) {
      in.Fail("a 17th value that is not empty");
      return false;
    }
    if (!in.Read(r.ElmValue[k]) || !in.Read(r.ElmRemark[k]) || !in.EndOfLine()) return false;
    if (r.ElmValue[k].empty()) break;
  }
  return in.EndOfFile();
}

}  // namespace

ElementFile ParseElementFile(common::FileText text) {
  return ParseKindedFile<common::ElmRec>(std::move(text), ReadElementBody);
}

ReadOutcome ReadElementFile(const std::string& path, Integer fileType, common::ElmRec& elm, common::FileCache* cache) {
  return ReadKindedFile(path, cache, ParseElementFile, fileType, [&elm](const common::ElmRec& r) {
    std::string own = std::move(elm.ElmFile);
    elm = r;
    elm.ElmFile = std::move(own);
  });
}

// With 17 non-empty values all 17 lines are written and no terminator follows; WriteElementFile
// refuses that case before calling this.
std::string ElementFileText(const common::ElmRec& elm, Integer fileType) {
  common::DataWriter w;
  w.Str(elm.ElmFile).EndLine();
  w.Int(fileType).EndLine();
  w.Str(elm.ElmName).EndLine();
  w.Int(elm.ElmTypeNo).EndLine();
  for (int k = 0; k < kSlots; ++k) {
    w.Str(elm.ElmValue[k]).Str(elm.ElmRemark[k]).EndLine();
    if (elm.ElmValue[k].empty()) break;
  }
  return w.Text();
}

bool WriteElementFile(const std::string& path, const common::ElmRec& elm, Integer fileType, std::string& error) {
  if (elm.ElmTypeNo < 0 || elm.ElmTypeNo > kMaxElementType) {
    error = "an element type of " + std::to_string(elm.ElmTypeNo);
    return false;
  }
  // The loop matches ElementFileText, so only the slots that are written are checked for line
  // breaks; slots after the terminator are not looked at.
  bool textsFit = common::IsDataText(elm.ElmFile) && common::IsDataText(elm.ElmName);
  int k = 0;
  for (; k < kSlots; ++k) {
    textsFit = textsFit && common::IsDataText(elm.ElmValue[k]) && common::IsDataText(elm.ElmRemark[k]);
    if (elm.ElmValue[k].empty()) break;
  }
  // k reaches 17 only when none of the 17 values was empty.
  if (k == kSlots) {
    error = "a 17th value that is not empty";
    return false;
  }
  if (!textsFit) {
    error = "a text holds a line break";
    return false;
  }
  return common::WriteFileSafely(path, ElementFileText(elm, fileType), &error);
}

std::string ElementKindMessage(const std::string& elmFile, const std::string& grpTypeName) {
  return elmFile + " is not for a " + grpTypeName + " element!";
}

std::string ElementReadErrorMessage(const std::string& elmFile, const std::string& projDir) {
  std::string folder = elmFile.empty() || elmFile.front() != '/' ? projDir : std::string();
  // The size check keeps a root folder of "/" from being trimmed to nothing.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return "Error in reading element data!! " + folder + elmFile;
}

}  // namespace building
