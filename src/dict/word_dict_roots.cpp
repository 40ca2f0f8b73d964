// Roots. Most entries are plain phones of the lexicon; the ones here choose between two
// readings by the letters around the root ("somebody", "lively", "reading"), by the words
// around it ("I've read"), or by a context classifier ("to produce" against "the produce").
#include "dict/context_class.h"
#include "dict/dict_procedure.h"
#include "dict/entry_labels.h"
#include "dict/word_dict_context.h"
#include "dict/word_dicts.h"
#include "tessel/notation/rules.h"

namespace korvan {
namespace {

using PhoneChoice = int (*)(Mark& l, Mark& r);

// The classifier's class after calling it on the key.
int class_by(int (*classifier)(SyncMark*, SyncMark*), SyncMark* l, SyncMark* r) {
  classifier(l, r);
  return vars().context_class;
}

int phones(Mark& l, Mark& r, bool first, const PhoneString& yes, const PhoneString& no) {
  return first ? write(Stream::phone, span(l, r), yes) : write(Stream::phone, span(l, r), no);
}

// Whether a mark of stream s lies in m's gap of inp.
bool gap_has(SyncMark* m, Stream s) {
  return gap_left_has(Stream::inp, m, s) || gap_right_has(Stream::inp, m, s);
}

int body(Mark& l, Mark& r) {
  return phones(l, r, preceded_by(l, "(some|any|no|every)"), "/b H d i/", "/b a d i/");
}

int breath(Mark& l, Mark& r) {  // not "breathe", "breathing"
  if (!followed_by_word_end(r, {"s", "less", "lessly", "y", ""})) return kFailed;
  return write(Stream::phone, span(l, r), "/b r E T/");
}

int close(Mark& l, Mark& r) {
  bool s = followed_by(r, "(er|est|ly| to )") || class_by(classify_phrase_context, l, r) == 3;
  return phones(l, r, s, "/k l o s/", "/k l o z/");
}

// "Des Moines": the capital is a lower-case letter marked upper, or stands as typed.
bool before_moines(SyncMark* word_end) {
  if (followed_by(word_end, " Moines")) return true;
  SyncMark* blank = letters(word_end).right(" ");
  const std::uint8_t* m = blank != nullptr ? char_right_of(blank) : nullptr;
  return m != nullptr && char_case(m) == LetterCase::upper && followed_by(blank, "moines");
}

int des(Mark& l, Mark& r) {
  if (!before_moines(vars().word_right)) return kFailed;
  set(Stream::word, Field::word_function, span(vars().word_left, vars().word_right),
      Function::funct);
  return write(Stream::phone, span(l, r), "/d x/");
}

int kilo(Mark& l, Mark& r) {
  if (followed_by(r, "meter")) return kFailed;
  SyncMark* after = letters_from(vars().root_left).right("kilo");
  bool alone = after != nullptr && followed_by_word_end(after, {"", "s"});
  return phones(l, r, alone, "/k i l o/", "/k I l x/");
}

// "alive": an a that stands alone before the root at the word's start or after another morph.
bool after_a_prefix(SyncMark* l) {
  SyncMark* before_a = letters(l).left("a");
  return before_a != nullptr &&
         (same_place(before_a, vars().word_left) || gap_has(before_a, Stream::morph));
}

int live(Mark& l, Mark& r) {
  bool long_i = after_a_prefix(l) || followed_by(r, "(l[yi]|stock)") ||
                class_by(classify_word_context, l, r) == 1 ||
                class_by(classify_phrase_context, l, r) == 3;
  return phones(l, r, long_i, "/l Y v/", "/l I v/");
}

int minute(Mark& l, Mark& r) {
  return phones(l, r, followed_by(r, "(ly|er)"), "/m Y n u t/", "/m I n X t/");
}

int our(Mark& l, Mark& r) {
  TokenAt word = token_right(Stream::word, vars().word_left);
  bool weak = word && same_place(word.right(), vars().word_right) &&
              word.has(Field::word_function, Function::funct);
  return phones(l, r, weak, "/a r/", "/W r/");
}

int produce(Mark& l, Mark& r) {
  return phones(l, r, class_by(classify_word_context, l, r) == 1, "/p r o d u s/", "/p r X d u s/");
}

// The past tense after "I've" or after a word of read_as_red_after, standing between blanks.
bool read_as_past(SyncMark* l) {
  if (preceded_by(l, "'ve ")) return true;
  SyncMark* b = letters(l).left(" ");
  SyncMark* a = b != nullptr ? letters(b).left("{letter}+") : nullptr;
  if (a == nullptr || !preceded_by(a, " ")) return false;
  return in_word_set(WordSet::read_as_red_after, Stream::inp, a, b);
}

int read(Mark& l, Mark& r) {
  bool past = same_place(vars().root_right, vars().word_right) && read_as_past(l);
  return phones(l, r, past, "/r E d/", "/r i d/");
}

int stein(Mark& l, Mark& r) {
  return phones(l, r, letters_from(vars().word_left).right("stein") != nullptr, "/s t Y n/",
                "/s t i n/");
}

int unit(Mark& l, Mark& r) {  // not "united", "uniting", "unitable"
  if (followed_by_word_end(r, {"ed", "ing", "able"})) return kFailed;
  return write(Stream::phone, span(l, r), "/y u n X t/");
}

int use(Mark& l, Mark& r) {
  bool noun = followed_by(r, "ful") || class_by(classify_word_context, l, r) == 1;
  return phones(l, r, noun, "/y u s/", "/y u z/");
}

// The t of "whatever" is a flap from the start: /w H F E v x r/.
int whatever(Mark& l, Mark& r) {
  if (write(Stream::phone, span(l, r), "/w H/") != kDone) return kFailed;
  Mark flap = split_before(Stream::phone, r);
  if (write(Stream::phone, span(flap, r), "/F/") != kDone) return kFailed;
  Mark rest = split_before(Stream::phone, r);
  if (write(Stream::phone, span(rest, r), "/E v x r/") != kDone) return kFailed;
  return set(Stream::phone, Field::phone_diaph_ghost, span(flap, rest), DiaphGhost::t);
}

struct CodeEntry {
  int label;
  PhoneChoice run;
};

constexpr CodeEntry kRoots1[] = {
    {entry::roots1::body, body}, {entry::roots1::breath, breath}, {entry::roots1::close, close},
    {entry::roots1::des, des},   {entry::roots1::kilo, kilo},     {entry::roots1::live, live},
};

constexpr CodeEntry kRoots2[] = {
    {entry::roots2::minute, minute},   {entry::roots2::our, our},
    {entry::roots2::produce, produce}, {entry::roots2::read, read},
    {entry::roots2::stein, stein},     {entry::roots2::unit, unit},
    {entry::roots2::use, use},         {entry::roots2::whatever, whatever},
};

template <std::size_t N>
int lookup_root(Dict d, const CodeEntry (&code)[N], PointerVar& left, SyncMark* right) {
  Procedure proc;
  if (!proc) return kFailed;
  Mark l = left.mark;
  Mark r = right;
  int label = find_entry(d, l, r);
  if (label == kNoEntry) return proc.done(kFailed);
  for (const CodeEntry& c : code) {
    if (c.label == label) return proc.done(c.run(l, r));
  }
  return proc.done(write_plain_entry(d, label, l, r));
}

}  // namespace

int lookup_roots1(PointerVar& left, SyncMark* right) {
  return lookup_root(Dict::roots1, kRoots1, left, right);
}

int lookup_roots2(PointerVar& left, SyncMark* right) {
  return lookup_root(Dict::roots2, kRoots2, left, right);
}

}  // namespace korvan
