/*
 * Sets up a temporary directory for one run, with links to the dictionary and to the caller's
 * files, and removes it on destruction. The constructor records how far it got in path_,
 * has_dictionary_ and error_, and enter notes in entered_ that the process has changed directory.
 * The destructor reads path_ and entered_ to undo only what was done.
 */
#include "work_dir.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace say {
namespace {

constexpr const char* kDictionary = "korvan16.lxd";

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::string directory_of_program(const char* argv0) {
  char resolved[PATH_MAX];
  // readlink writes no terminating 0, so the string is built from the returned length. argv0
  // serves only when the link cannot be read.
  const ssize_t n = ::readlink("/proc/self/exe", resolved, sizeof resolved - 1);
  std::string exe = n > 0 ? std::string(resolved, static_cast<std::size_t>(n)) : argv0;
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// Beside the program in the build tree, or in ../share/korvan16 once installed.
std::string find_dictionary(const char* argv0) {
  const std::string dir = directory_of_program(argv0);
  for (const std::string& candidate :
       {dir + "/" + kDictionary, dir + "/../share/korvan16/" + kDictionary}) {
    if (exists(candidate)) return candidate;
  }
  return {};
}

std::string current_dir() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
}

// Goes one level deep. unlink takes away a link and not its target, so the caller's linked files
// survive.
void remove_tree(const std::string& dir) {
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
        ::unlink((dir + "/" + e->d_name).c_str());
      }
    }
    ::closedir(d);
  }
  ::rmdir(dir.c_str());
}

}  // namespace

std::string in_dir(const std::string& dir, const std::string& name) {
  return !name.empty() && name[0] == '/' ? name : dir + "/" + name;
}

WorkDir::WorkDir(const char* argv0) : caller_dir_(current_dir()) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/korvan-say.XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards. path_ is set
  // only on success; left empty, it tells the destructor that there is nothing to remove.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error_ = "cannot make a private directory in " + pattern.substr(0, pattern.rfind('/'));
    return;
  }
  path_ = pattern;
  const std::string dictionary = find_dictionary(argv0);
  if (!dictionary.empty()) {
    // Without a dictionary ok() stays true; speak asks has_dictionary() only when the engine fails
    // to start.
    has_dictionary_ = ::symlink(dictionary.c_str(), (path_ + "/" + kDictionary).c_str()) == 0;
  }
  for (const char* name : {"maindict.txt", "rootdict.txt", "synthvol.txt", "debug"}) {
    link_caller_file(name);
  }
}

void WorkDir::link_caller_file(const char* name) {
  const std::string from = caller_dir_ + "/" + name;
  if (exists(from)) ::symlink(from.c_str(), (path_ + "/" + name).c_str());
}

bool WorkDir::enter() {
  entered_ = ::chdir(path_.c_str()) == 0;
  if (!entered_) error_ = "cannot enter " + path_;
  return entered_;
}

WorkDir::~WorkDir() {
  // Leaves before removing, so that the process does not remain in a deleted directory; "/" is the
  // fallback when the caller's directory cannot be entered.
  if (entered_ && ::chdir(caller_dir_.c_str()) != 0) ::chdir("/");
  if (!path_.empty()) remove_tree(path_);
}

}  // namespace say
