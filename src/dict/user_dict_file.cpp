// Reading a user dictionary file into the dictionary's hash table.
//
// A line is taken whole, whatever its length, so that the rest of an over-long line is never
// read as a line of its own; a line that cannot be read is reported and skipped without raising
// the abort flag, because the files are the user's and optional: one bad line must not stop the
// engine.
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dict/user_dict.h"
#include "tessel/io/error.h"
#include "tessel/machine/abort.h"

namespace korvan {
namespace {

constexpr const char* kTag = "USER DICT";
constexpr std::size_t kLongestLine = 79;

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reports on the diagnostic output and leaves the abort flag as it was.
void report_skipped(const char* format, ...) __attribute__((format(printf, 1, 2)));
void report_skipped(const char* format, ...) {
  char message[256];
  va_list args;
  va_start(args, format);
  // The analyzer loses track of va_start when it checks several files in one run.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  bool was_aborting = get_abort() != 0;
  report_error(kTag, "%s", message);
  if (!was_aborting) clear_abort();
}

// The file's size in bytes; 0 when it is missing.
long file_size(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return 0;
  long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : 0;
  std::fclose(f);
  return size < 0 ? 0 : size;
}

// One line without its end (a CR before the LF included); false at the end of the file.
bool read_line(std::FILE* f, std::string* line) {
  line->clear();
  int c = 0;
  while ((c = std::fgetc(f)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
  if (c == EOF && line->empty()) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

bool names_value(Stream s, char c) {
  const FieldDescriptor& f = stream_descriptor(s).fields[0];
  for (int v = 1; v < f.value_count; ++v) {
    if (f.value_names[v][0] == c && f.value_names[v][1] == '\0') return true;
  }
  return false;
}

// Copies text[from, to) into out, checking every character; false after a report.
bool copy_checked(Stream s, const std::string& text, std::size_t from, std::size_t to,
                  std::string* out) {
  for (std::size_t i = from; i < to; ++i) {
    if (!names_value(s, text[i])) {
      report_skipped("Invalid character (%c) found in user dictionary", text[i]);
      return false;
    }
  }
  *out = text.substr(from, to - from);
  while (!out->empty() && is_blank(out->back())) out->pop_back();
  return true;
}

// Key and translation of a line; false for a line to skip.
bool parse_line(Stream s, const std::string& line, std::string* key, std::string* translation) {
  std::size_t at = 0;
  while (at < line.size() && is_blank(line[at])) ++at;
  if (at == line.size()) return false;
  std::size_t tab = line.find('\t', at);
  if (tab == std::string::npos) tab = line.size();
  if (!copy_checked(s, line, at, tab, key)) return false;
  at = tab;
  while (at < line.size() && is_blank(line[at])) ++at;
  if (at == line.size()) {
    report_skipped("Missing translation value for key %s", key->c_str());
    return false;
  }
  return copy_checked(s, line, at, line.size(), translation);
}

// A copy from std::malloc, which the hash table frees.
char* copy_text(const char* text) {
  std::size_t n = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(n));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

}  // namespace

int UserDict::load(const char* path) {
  hash_free(table_, true, true);
  loaded_ = 0;
  auto buckets = static_cast<std::int16_t>(file_size(path) / 15);
  table_ = hash_create(buckets, true, true);
  if (table_ == nullptr)
    return report_error(kTag, "Could not build hash table for user dictionary");
  if (!read_entries(path)) return 0;
  loaded_ = 1;
  std::snprintf(path_, sizeof path_, "%s", path);
  return 1;
}

bool UserDict::read_entries(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (f == nullptr) return true;  // no file: an empty dictionary
  std::string line;
  std::string key;
  std::string translation;
  bool ok = true;
  while (ok && read_line(f, &line) && !line.empty()) {
    if (line.size() > kLongestLine) {
      report_skipped("Line longer than %zu characters skipped in user dictionary %s", kLongestLine,
                     path);
    } else if (parse_line(stream_, line, &key, &translation)) {
      ok = store(key.c_str(), translation.c_str());
    }
  }
  std::fclose(f);
  return ok;
}

bool UserDict::store(const char* key, const char* translation) {
  char* k = copy_text(key);
  if (k == nullptr) return report_error(kTag, "No memory for allocating dictionary key") != 0;
  char* t = copy_text(translation);
  if (t == nullptr) {
    std::free(k);
    return report_error(kTag, "No memory for allocating translation value") != 0;
  }
  if (!hash_insert_str(table_, k, t)) {
    report_error(kTag, "Error inserting key %s into user dictionary hash table", key);
    std::free(k);
    std::free(t);
    return false;
  }
  return true;
}

}  // namespace korvan
