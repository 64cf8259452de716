#pragma once
// The one place where a file name that the windows build becomes a path of this file system.
//
// The data names files the way its first home did: "c:\broskar\User.db", "db\Base.Dba",
// "gif\secret.gif", in CP1251, matched without regard to letter case, with extensions of at most
// three characters. ResolvePath turns such a name into a real path:
//   - "\" becomes "/";
//   - a drive prefix "x:" maps to the folder drive_x under ${XDG_DATA_HOME:-~/.local/share}/snedaria/;
//   - a name that starts with "/" is a path of this machine: its folder, up to the last "/" before
//     the first "\" (the data folder, the user's folder, the temporary folder the program was
//     given), is taken as written, and only what follows is the data's own naming;
//   - any other name is relative to the current folder, as before;
//   - in the data's own naming, each component's extension is cut to three characters
//     ("Temp.####" is "Temp.###"), and each component is matched against what exists without regard
//     to ASCII letter case; the first existing spelling wins, a component with no match keeps the
//     spelling given;
//   - CP1251 bytes become UTF-8.
// So a file created under a name that matches an existing one in another case reuses that file.
#include <filesystem>
#include <string>

namespace snedaria {

std::filesystem::path ResolvePath(const std::string& name);

// The folder that drive letters map into (without creating it): "snedaria" in XDG_DATA_HOME when it
// is an absolute folder, else in ".local/share" of the user's home.
std::filesystem::path DriveRoot();

// The user's home: HOME when it is an absolute folder, else the home the password database gives
// for this user (a process started without HOME, by a service or "env -i"); empty when neither
// says. Never the current folder, which is the data folder and may be read-only or somebody's.
std::filesystem::path UserHome();

// Where the user's folder goes when there is no home at all: a folder that does not exist, as the
// password database names it for users without a home, so the user's files fail to be written with
// a message naming it rather than land in the data folder.
inline constexpr const char* kNoHome = "/nonexistent";

// A name as the user should read it in a message: the resolved path in UTF-8.
std::string DisplayPath(const std::string& name);

// A file name that a line of a data file gives, joined to the data folder: `relative` is the name as
// the program places it inside the folder ("db" + the line, "gif" + the line, or the line itself).
// The data folder is outside input, so such a name must stay inside it once ".." is applied: an
// absolute name, a drive letter or one ".." too many raises DataNameError, whose text names the
// file `listedIn` that the line stands in.
std::string DataFileName(const std::string& dataRoot, const std::string& relative,
                         const std::string& listedIn);

// Whether a name that a data line gives stays inside the folder it is relative to.
bool StaysInside(const std::string& relative);

} // namespace snedaria
