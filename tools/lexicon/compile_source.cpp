// Compiling one lexicon file into its blob.
//
// Labels: fixed numbers ("@name = n") are taken first; then every other declared label and every
// distinct plain string gets the lowest free number, in the order the file first names it. Keys
// are sorted by their value indices, a key that is a prefix of another first. A word-set blob is
// the keys, each ended by a 0 byte; a translation blob is a table of 16-bit offsets (counted from
// the end of the table, one per key in key order) followed by the keys, each ended by a 0 byte and
// its four-byte entry: split count 1, split count 2, label (16 bits, little-endian).
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "lexicon_source.h"

namespace korvan::lexicon {
namespace {

struct Labels {
  std::map<std::string, int> named;
  std::map<PlainString, int> plain;
  std::set<int> taken;
  int next = 1;

  int fresh() {
    while (taken.count(next) != 0) ++next;
    taken.insert(next);
    return next;
  }
};

std::optional<Refusal> refuse(const SourceFile& f, int line, std::string message) {
  return Refusal{f.path, line, std::move(message)};
}

std::optional<Refusal> take_fixed_labels(const SourceFile& f, Labels* labels) {
  for (const LabelDeclaration& d : f.labels) {
    if (labels->named.count(d.name) != 0) {
      return refuse(f, d.line, "label @" + d.name + " is declared twice");
    }
    labels->named[d.name] = d.fixed;
    if (d.fixed == 0) continue;
    if (!labels->taken.insert(d.fixed).second) {
      return refuse(f, d.line, "label number " + std::to_string(d.fixed) + " is given twice");
    }
  }
  return std::nullopt;
}

// Declarations and plain entries in line order, numbering what has no number yet.
std::optional<Refusal> number_labels(const SourceFile& f, Labels* labels) {
  std::size_t d = 0;
  for (const SourceEntry& e : f.entries) {
    for (; d < f.labels.size() && f.labels[d].line < e.line; ++d) {
      int& n = labels->named[f.labels[d].name];
      if (n == 0) n = labels->fresh();
    }
    if (!e.named && labels->plain.count(e.plain) == 0) labels->plain[e.plain] = labels->fresh();
    if (labels->next > kMaxLabel) return refuse(f, e.line, "more than 32767 labels");
  }
  for (; d < f.labels.size(); ++d) {
    int& n = labels->named[f.labels[d].name];
    if (n == 0) n = labels->fresh();
  }
  if (labels->next > kMaxLabel) return refuse(f, 0, "more than 32767 labels");
  return std::nullopt;
}

// The entries in key order; refuses a key written twice.
std::optional<Refusal> sort_keys(const SourceFile& f, std::vector<const SourceEntry*>* sorted) {
  for (const SourceEntry& e : f.entries) sorted->push_back(&e);
  std::stable_sort(sorted->begin(), sorted->end(),
                   [](const SourceEntry* a, const SourceEntry* b) { return a->key < b->key; });
  for (std::size_t i = 1; i < sorted->size(); ++i) {
    const SourceEntry* a = (*sorted)[i - 1];
    const SourceEntry* b = (*sorted)[i];
    if (a->key == b->key) {
      const SourceEntry* later = a->line > b->line ? a : b;
      const SourceEntry* first = a->line > b->line ? b : a;
      return refuse(f, later->line,
                    "key written twice (first on line " + std::to_string(first->line) + ")");
    }
  }
  return std::nullopt;
}

void put16(std::vector<std::uint8_t>& blob, std::size_t at, int v) {
  blob[at] = static_cast<std::uint8_t>(v & 0xFF);
  blob[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void lay_out(const std::vector<const SourceEntry*>& sorted, const Labels& labels,
             CompiledSource* out) {
  std::size_t table = out->translation ? 2 * sorted.size() : 0;
  out->blob.assign(table, 0);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const SourceEntry& e = *sorted[i];
    if (out->translation) put16(out->blob, 2 * i, static_cast<int>(out->blob.size() - table));
    out->blob.insert(out->blob.end(), e.key.begin(), e.key.end());
    out->blob.push_back(0);
    out->key_size += static_cast<std::uint32_t>(e.key.size() + 1);
    if (!out->translation) continue;
    int label = e.named ? labels.named.at(e.name) : labels.plain.at(e.plain);
    out->blob.push_back(e.split1);
    out->blob.push_back(e.split2);
    out->blob.resize(out->blob.size() + 2);
    put16(out->blob, out->blob.size() - 2, label);
  }
  out->entry_count = static_cast<std::uint32_t>(sorted.size());
}

void keep_labels(const SourceFile& f, const Labels& labels, CompiledSource* out) {
  for (const LabelDeclaration& d : f.labels) {
    out->named_labels.emplace_back(d.name, labels.named.at(d.name));
  }
  for (const auto& [plain, label] : labels.plain) out->plain_labels.emplace_back(label, plain);
  std::sort(out->plain_labels.begin(), out->plain_labels.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Names the line of the key that takes the blob past the limit, counting in file order.
std::optional<Refusal> refuse_overflow(const SourceFile& f, std::size_t total) {
  std::size_t bytes = 0;
  int line = 0;
  for (const SourceEntry& e : f.entries) {
    bytes += e.key.size() + 1 + (f.translation ? 6 : 0);
    line = e.line;
    if (bytes > kMaxBlobBytes) break;
  }
  return refuse(f, line,
                "this key takes the blob past the dictionary file's 65535 bytes (to " +
                    std::to_string(total) + " in all)");
}

}  // namespace

std::optional<Refusal> compile_source(const SourceFile& source, std::string_view name,
                                      CompiledSource* out) {
  *out = CompiledSource{};
  out->name = std::string(name);
  out->translation = source.translation;
  Labels labels;
  if (auto r = take_fixed_labels(source, &labels)) return r;
  if (auto r = number_labels(source, &labels)) return r;
  std::vector<const SourceEntry*> sorted;
  if (auto r = sort_keys(source, &sorted)) return r;
  lay_out(sorted, labels, out);
  if (out->blob.size() > kMaxBlobBytes) return refuse_overflow(source, out->blob.size());
  keep_labels(source, labels, out);
  return std::nullopt;
}

}  // namespace korvan::lexicon
