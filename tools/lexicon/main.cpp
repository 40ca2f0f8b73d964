// korvan-lexicon FOLDER LXD TABLES_CPP LABELS_H
//
// Compiles the lexicon folder into the dictionary file and the C++ the library is built with.
// A refusal is printed as "file:line: message" and ends the run with status 1, writing nothing.
#include <cstdio>
#include <fstream>

#include "lexicon_files.h"

namespace {

bool write_file(const char* path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (out) return true;
  std::fprintf(stderr, "korvan-lexicon: cannot write %s\n", path);
  return false;
}

bool write_text(const char* path, const std::string& text) {
  return write_file(path, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: korvan-lexicon FOLDER LXD TABLES_CPP LABELS_H\n");
    return 2;
  }
  korvan::lexicon::Lexicon lexicon;
  if (auto refusal = korvan::lexicon::read_lexicon(argv[1], &lexicon)) {
    std::fprintf(stderr, "%s/%s\n", argv[1], refusal->text().c_str());
    return 1;
  }
  korvan::lexicon::FileImage image = korvan::lexicon::lay_out_file(lexicon);
  bool ok = write_file(argv[2], image.bytes.data(), image.bytes.size()) &&
            write_text(argv[3], korvan::lexicon::tables_source(lexicon, image)) &&
            write_text(argv[4], korvan::lexicon::labels_header(lexicon));
  return ok ? 0 : 1;
}
