// The private directory the engine runs in: it reads and writes its files in the current
// directory, so the host gives it one of its own and removes it afterwards.
#pragma once

#include <string>

namespace say {

class WorkDir {
 public:
  // Makes the directory and links into it the dictionary file found for the program at
  // argv0, and the caller's own maindict.txt, rootdict.txt, synthvol.txt and debug where they
  // exist in the current directory. ok() is false, with error() saying why, on failure.
  explicit WorkDir(const char* argv0);
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  bool has_dictionary() const { return has_dictionary_; }
  // The caller's directory, where relative names given on the command line are meant.
  const std::string& caller_dir() const { return caller_dir_; }

  // Enters the directory (and, from the destructor, leaves it again).
  bool enter();

 private:
  void link_caller_file(const char* name);
  std::string path_;
  std::string caller_dir_;
  std::string error_;
  bool has_dictionary_ = false;
  bool entered_ = false;
};

// name as seen from dir, unless it is absolute.
std::string in_dir(const std::string& dir, const std::string& name);

}  // namespace say
