// File-name helpers and the Linux side of files and folders: settings
// folder, case-insensitive lookup, plain names and safe writing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/file_names.h"
#include "common/paths.h"
#include "common/project_paths.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Each path splits at its last separator, slash or backslash alike, so mixed separators work. The
// directory keeps that separator and the file part is empty when the path ends in one. For
// example, "C:\\a/b\\c.grp" splits after the second backslash into "C:\\a/b\\" and "c.grp".
TEST(FileNames, SplitAtTheLastSeparator) {
  struct Case {
    const char* path;
    const char* dir;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\a\\b.prj", "C:\\a\\", "b.prj"},
      {"/x/y/z.txt", "/x/y/", "z.txt"},
      {"C:\\a/b\\c.grp", "C:\\a/b\\", "c.grp"},
      {"d/e\\f", "d/e\\", "f"},
      {"C:\\a\\", "C:\\a\\", ""},
      {"name.elb", "", "name.elb"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Both helpers change their string in place, so each gets its own copy of the path.
    std::string dir = c.path, file = c.path;
    ModInpCtl::ExtractDirectory(dir);
    ModInpCtl::ExtractFileName(file);
    EXPECT_EQ(dir, c.dir);
    EXPECT_EQ(file, c.file);
  }
}

// Only the letters A to Z are lowered, and '@', '[' and '`' are their neighbours in ASCII.
// Multi-byte UTF-8 letters keep their bytes.
TEST(FileNames, ToLowerCaseLowersOnlyAtoZ) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABCXYZ abc", "abcxyz abc"},
      {"Wall 12-B_@[`", "wall 12-b_@[`"},
      {"\xC3\x89T\xC3\x89 \xC3\x84", "\xC3\x89t\xC3\x89 \xC3\x84"},  // "ÉTÉ Ä": accents stay
      {"", ""},
  };
  // The pair is taken by value because ToLowerCase changes its argument and the cases are const.
  for (auto [text, expected] : cases) {
    SCOPED_TRACE(expected);
    ModInpCtl::ToLowerCase(text);
    EXPECT_EQ(text, expected);
  }
}

// Sets an environment variable for the test's duration.
class EnvGuard {
 public:
  // The old value is kept before anything changes so that the destructor can put it back. A null
  // value unsets the variable rather than setting it empty.
  EnvGuard(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Restores the value seen at construction, or removes the variable if there was none.
  ~EnvGuard() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Points at the caller's string, so the name must outlive the guard; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// OSTREVO_HOME wins and gets a trailing slash. An empty OSTREVO_HOME counts as unset, so
// XDG_CONFIG_HOME plus "ostrevo/" follows without doubling its slash. With neither set, HOME plus
// ".config/ostrevo/" is used.
TEST(Paths, SettingsFolderHonoursOstrevoHomeThenXdg) {
  {
    EnvGuard a("OSTREVO_HOME", "/opt/ost"), b("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(common::SettingsFolder(), "/opt/ost/");
  }
  {
    EnvGuard a("OSTREVO_HOME", ""), b("XDG_CONFIG_HOME", "/xdg/");
    EXPECT_EQ(common::SettingsFolder(), "/xdg/ostrevo/");
  }
  {
    EnvGuard a("OSTREVO_HOME", nullptr), b("XDG_CONFIG_HOME", nullptr), c("HOME", "/home/u");
    EXPECT_EQ(common::SettingsFolder(), "/home/u/.config/ostrevo/");
  }
  {  // a relative folder is anchored in the start folder, whatever is current later
    // The expected path assumes the temporary folder is the current one when AnchorSettingsFolder
    // runs.
    testsupport::TempFolder start;
    EnvGuard a("OSTREVO_HOME", "rel/home");
    common::AnchorSettingsFolder();
    // Moving away after anchoring must not change the answer.
    fs::current_path("/");
    EXPECT_EQ(common::SettingsFolder(), start.Path() + "rel/home/");
  }
}

// Only the exact names "." and ".." are refused among dotted names, so "..x" passes. Any slash or
// backslash makes a name not plain.
TEST(Paths, IsPlainName) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "/abs"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(common::IsPlainName(bad));
  }
  for (const char* good : {"Project1", "a.b", "..x", "My house"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(common::IsPlainName(good));
  }
}

// A stored name is its file part in the project folder.
TEST(Paths, StoredNamesResolveToTheirFilePartInTheProjectFolder) {
  // Any directory part of the stored name is dropped, whether Windows, relative or absolute. A
  // missing separator after the project folder is added and backslashes become slashes. An empty
  // project folder gives an empty path, and a name with no file part gives the folder itself.
  const struct Case {
    const char* name;
    const char* projDir;
    const char* path;
  } cases[] = {
      {"WALL.FLE", "/p/", "/p/WALL.FLE"},
      {"WALL.FLE", "/p", "/p/WALL.FLE"},
      {"C:\\old\\WALL.FLE", "/p/", "/p/WALL.FLE"},
      {"../other/WALL.FLE", "\\p\\", "/p/WALL.FLE"},
      {"/abs/WALL.FLE", "/p/", "/p/WALL.FLE"},
      {"WALL.FLE", "", ""},
      {"dir/", "/p/", "/p/"},
      {"", "/p/", "/p/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(common::ResolveStoredFile(c.name, c.projDir), c.path);
  }
}

// Each level, folders as well as the file, is matched without regard to case and with either
// separator. The result is the name as it is on disk.
TEST(Paths, FindExistingMatchesCaseOfFileAndFolders) {
  testsupport::TempFolder tmp;
  const std::string dir = tmp.Path();
  tmp.Write("DATA/FOUND/FOUND.ELB", "x");
  tmp.Write("exact.txt", "y");
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {dir + "exact.txt", dir + "exact.txt"},
      {dir + "EXACT.TXT", dir + "exact.txt"},
      {dir + "data/found/found.elb", dir + "DATA/FOUND/FOUND.ELB"},
      {dir + "Data\\Found\\Found.Elb", dir + "DATA/FOUND/FOUND.ELB"},
      {"data/found/found.elb", std::nullopt},  // never from the current folder
      {"DATA/FOUND/FOUND.ELB", std::nullopt},
      {dir + "data/found/missing.elb", std::nullopt},
      {dir + "nowhere/found.elb", std::nullopt},
      {dir + "data/found", std::nullopt},  // a folder is not a file
      {"", std::nullopt},
  };
  for (const auto& [asked, found] : cases) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(common::FindExisting(asked), found);
  }
  // The error argument may be left out. A failed read puts the file name in the error, and an
  // empty name has its own message.
  EXPECT_FALSE(common::ReadWholeFile("data/FOUND/found.ELB"));
  std::string error;
  EXPECT_FALSE(common::ReadWholeFile("none.txt", &error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
  EXPECT_FALSE(common::ReadWholeFile("", &error));
  EXPECT_EQ(error, "no file name given");
}

TEST(Paths, WriteFileSafelyReplacesOrLeavesTheOldFile) {
  testsupport::TempFolder tmp;
  const std::string dir = tmp.Path();
  std::string error;
  ASSERT_TRUE(common::WriteFileSafely(dir + "f.prj", "old\r\n", &error)) << error;
  EXPECT_EQ(tmp.Read("f.prj"), "old\r\n");
  // The relative name lands in the temporary folder, which tmp.Read shows to be the current one
  // here.
  ASSERT_TRUE(common::WriteFileSafely("f.prj", "new", &error)) << error;
  EXPECT_EQ(tmp.Read("f.prj"), "new");

  fs::create_directory(dir + "adir");
  // A missing parent folder, an existing folder named with or without a slash, and an empty name
  // must each fail with a message. They must also leave the folder and the earlier file untouched.
  for (const std::string& path : {dir + "missing/f.prj", dir + "adir", dir + "adir/", std::string()}) {
    SCOPED_TRACE(path);
    error.clear();
    EXPECT_FALSE(common::WriteFileSafely(path, "bad", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(fs::is_directory(dir + "adir"));
  EXPECT_EQ(tmp.Read("f.prj"), "new");
  // No temporary file is left behind.
  int entries = 0;
  // Every entry except "adir" is counted, so only f.prj may remain.
  for (const auto& e : fs::directory_iterator(dir)) entries += e.path().filename() != "adir";
  EXPECT_EQ(entries, 1);
}

}  // namespace
