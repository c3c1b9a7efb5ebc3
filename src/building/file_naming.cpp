/*
 * Derives the bare file names under which records are saved, and checks them against the project
 * folder. The name helpers append a default extension where it is missing and strip the folder
 * part through ExtractFileName. MayReplaceFile and IsProjectsOwnFile turn a bare name into its
 * project path with ProjectSaveFile before they test the file system.
 */
#include "building/file_naming.h"

#include "common/file_names.h"
#include "common/paths.h"
#include "common/project_paths.h"

namespace building {

std::string WithDefaultExtension(const std::string& name, const std::string& ext) {
  // The size test comes first so the compare offset cannot underflow. Example: "A" with ".FLC" is
  // shorter than the extension, so ".FLC" is appended.
  bool hasIt = name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  return hasIt ? name : name + ext;
}

std::string SaveFileName(const std::string& stored, const std::string& typed, const std::string& ext) {
  std::string name = stored.empty() ? WithDefaultExtension(typed, ext) : stored;
  ModInpCtl::ExtractFileName(name);
  return name;
}

std::string GroupSaveFileName(const std::string& stored, const std::string& typed, const std::string& ext) {
  std::string name = WithDefaultExtension(stored.empty() ? typed : stored, ext);
  ModInpCtl::ExtractFileName(name);
  return name;
}

bool MayReplaceFile(CommandDialogs& dialogs, const std::string& name, const std::string& ownFile,
                    const std::string& projDir) {
  // A name equal to ownFile is not asked about even when the file exists, since the save then
  // updates the record's own file.
  if (name == ownFile || !common::FileExists(common::ProjectSaveFile(name, projDir))) return true;
  return dialogs.AskToReplace(name + " already exists in the project folder. Replace it?");
}

bool IsProjectsOwnFile(const std::string& chosen, const std::string& projDir) {
  std::string bare = chosen;
  ModInpCtl::ExtractFileName(bare);
  return common::SameFile(chosen, common::ProjectSaveFile(bare, projDir));
}

}  // namespace building
