/*
 * Pins down the stream schema from both sides: the fixed layout of each record, and the functions
 * that fill, format and parse its fields. Records are plain byte arrays. A test fills one with
 * set_token_value or a single setter, then reads fields back as text through name_of. The parsing
 * tests go the other way, from text to a typed value and its canonical spelling. Numeric values
 * are checked as well as names, because records store the numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tessel/core/schema.h"

namespace korvan {
namespace {

// The data pointer is the start of the record, not of the field. Nothing here checks that f
// belongs to s, so the caller must pair them. Returning a std::string makes EXPECT_EQ compare
// characters rather than pointers.
std::string name_of(Stream s, const std::uint8_t* data, Field f) {
  return format_record_field(s, data, index_of(f));
}

TEST(Schema, StreamsAndRecordLayout) {
  EXPECT_EQ(get_stream_count(), 39);
  EXPECT_STREQ(stream_name(Stream::inp), "inp");
  EXPECT_STREQ(stream_name(Stream::A5F), "A5F");
  EXPECT_STREQ(stream_name(Stream::Ms), "Ms");
  EXPECT_EQ(get_field_count(Stream::klatt), 11);
  EXPECT_STREQ(get_field_name(Stream::phone, index_of(Field::phone_class)), "class");
  // The byte arrays in the tests below are dimensioned by hand from these sizes (phone 12, inp 8,
  // klatt 34, word 11, F0 6). If a record grows, its arrays must grow too, or the setters write
  // past their ends.
  const std::pair<Stream, int> sizes[] = {
      {Stream::inp, 8},    {Stream::inton_phr, 11}, {Stream::word, 11},    {Stream::klatt, 34},
      {Stream::phone, 12}, {Stream::F0, 6},         {Stream::sentence, 1}, {Stream::Ms, 2}};
  for (auto [s, size] : sizes) EXPECT_EQ(stream_descriptor(s).record_size, size) << stream_name(s);
  // Inherent fields come first in inp and phone, so a row lands on the start of the record.
  EXPECT_EQ(stream_descriptor(Stream::phone).fields[0].offset, 9);
  // With a record of 8 bytes, offset 7 is the last byte.
  EXPECT_EQ(stream_descriptor(Stream::inp).fields[index_of(Field::inp_afterslash)].offset, 7);
  EXPECT_EQ(is_single_char_stream(Stream::inp), 1);
  EXPECT_EQ(is_single_char_stream(Stream::phone), 1);
  EXPECT_EQ(is_single_char_stream(Stream::morph), 0);
  EXPECT_EQ(is_time_stream(Stream::Ms), 1);
  EXPECT_EQ(is_time_stream(Stream::F0), 0);
  EXPECT_EQ(stream_descriptor(Stream::AF).amplitude, 1);
  EXPECT_EQ(stream_descriptor(Stream::inp).left_quote, '|');
  EXPECT_EQ(stream_descriptor(Stream::word).right_quote, '\'');
}

TEST(Schema, SymbolValuesFollowTheirAlphabets) {
  // Value 0 is skipped, so the character at index n - 1 is the name of value n. '?' is the sixth
  // character, which agrees with glottal_stop being 6 below. Inserting a phone in the middle would
  // renumber all that follow it.
  std::string phones;
  for (int v = 1; v < kPhoneCount; ++v) phones += kPhoneNames[v];
  EXPECT_EQ(phones, "bpdtF?kgDTvfzsZSJChmnGrlywiIeEAXHxRauUocYWO#");
  EXPECT_EQ(static_cast<int>(Phone::glottal_stop), 6);
  EXPECT_EQ(static_cast<int>(InpChar::digit0), 53);
  EXPECT_EQ(static_cast<int>(InpChar::space), 72);
  // Two values are named by a backquote, 76 and 84. Parsing that text yields 76, so 84 can be
  // reached by number but not by name.
  EXPECT_EQ(static_cast<int>(InpChar::backquote_again), 84);
  EXPECT_STREQ(kInpNames[static_cast<int>(InpChar::double_quote)], "\"");
}

TEST(Schema, DescriptorTablesReachTheNamedAccessors) {
  std::uint8_t data[34] = {};
  const double stretch = 1.25;
  stream_descriptor(Stream::klatt).setters[index_of(Field::klatt_stretch_fac)](data, &stretch);
  double read;
  // The getter returns an address inside a byte array, which promises no alignment for a double,
  // hence the memcpy. 1.25 has an exact binary form, so comparing for equality is sound.
  std::memcpy(&read, get_klatt_stretch_fac(data), sizeof read);
  EXPECT_EQ(read, 1.25);
  EXPECT_EQ(stream_descriptor(Stream::phone).getters[index_of(Field::phone_stress)](data),
            get_phone_stress(data));
}

TEST(Schema, NewTokensGetDefaultsAndInherentFeatures) {
  // The arrays in this test start uninitialised, so every feature read back must have been written
  // by set_token_value itself.
  std::uint8_t phone[12];
  const auto x = static_cast<std::uint8_t>(Phone::X);
  set_token_value(Stream::phone, phone, &x);
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_name), "X");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_class), "vow");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_height), "high");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_backness), "cent");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_stress), "stress0");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_transition), "---");

  const auto sh = static_cast<std::uint8_t>(Phone::S);
  // This reuses the record that held X, so the call must replace the vowel's features with those
  // of S.
  set_token_value(Stream::phone, phone, &sh);
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_manner_of_artic), "fric");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_place_of_artic), "pal");
  EXPECT_EQ(name_of(Stream::phone, phone, Field::phone_voicing), "~voic");

  std::uint8_t inp[8];
  // The phone alphabet has both an F and an x, yet only x gets the form of its own name here.
  // Equal names therefore do not decide this default.
  const std::pair<InpChar, const char*> letters[] = {{InpChar::F, "GAP"}, {InpChar::x, "x"}};
  for (const auto& [c, phon] : letters) {
    const auto v = static_cast<std::uint8_t>(c);
    set_token_value(Stream::inp, inp, &v);
    EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_phon_form), phon);
    EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_afterslash), "~yes");
  }
  // The loop finished on x, so F is stored again before its letter features are read.
  const auto upper_f = static_cast<std::uint8_t>(InpChar::F);
  set_token_value(Stream::inp, inp, &upper_f);
  EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_text_form), "f");
  EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_letcase), "upper");
  EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_letter_type), "con");

  std::uint8_t klatt[34];
  // set_token_value takes the name by pointer, and the width behind the pointer depends on the
  // stream: one byte for phone and inp, an int16 for klatt and word.
  const std::int16_t voice = 3;
  set_token_value(Stream::klatt, klatt, &voice);
  EXPECT_EQ(name_of(Stream::klatt, klatt, Field::klatt_sr), "11025");
  EXPECT_EQ(name_of(Stream::klatt, klatt, Field::klatt_hed_size), "5");
  EXPECT_EQ(name_of(Stream::klatt, klatt, Field::klatt_f0_base), "980");
  std::uint8_t word[11];
  set_token_value(Stream::word, word, &voice);
  EXPECT_EQ(name_of(Stream::word, word, Field::word_stress_level), "-1");
  EXPECT_EQ(name_of(Stream::word, word, Field::word_function), "~funct");
  EXPECT_EQ(name_of(Stream::word, word, Field::word_d_step), "down");
}

TEST(Schema, InherentCharacterRows) {
  struct Row {
    InpChar c;
    const char *type, *letter, *strong;
  };
  // The apostrophe is typed as a letter but is neither vowel, glide nor consonant, and the hyphen
  // has no character type at all, unlike the exclamation mark.
  const Row rows[] = {{InpChar::a, "letter", "vow", "e"},
                      {InpChar::i, "letter", "vow", "Y"},
                      {InpChar::Y, "letter", "glid", "GAP"},
                      {InpChar::digit7, "digit", "---", "GAP"},
                      {InpChar::apostrophe, "letter", "---", "GAP"},
                      {InpChar::exclamation, "punct", "---", "GAP"},
                      {InpChar::hyphen, "---", "---", "GAP"}};
  std::uint8_t inp[8];
  for (const Row& r : rows) {
    const auto v = static_cast<std::uint8_t>(r.c);
    set_token_value(Stream::inp, inp, &v);
    // The cast to int makes a failure print the number; a std::uint8_t would be streamed as a
    // character.
    EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_character_type), r.type) << int(v);
    EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_letter_type), r.letter) << int(v);
    EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_strong_pronunc), r.strong) << int(v);
  }
}

TEST(Schema, Formatting) {
  std::uint8_t word[11] = {};
  // The same number, -32767, goes into both fields. It is spelled GAP in the name but printed as a
  // plain number in the stress level.
  set_word_name(word, &kGapInt);
  set_word_stress_level(word, &kGapInt);
  EXPECT_EQ(name_of(Stream::word, word, Field::word_name), "GAP");
  EXPECT_EQ(name_of(Stream::word, word, Field::word_stress_level), "-32767");
  const auto undefined = static_cast<std::uint8_t>(Focus::undefined);
  set_word_focus(word, &undefined);
  EXPECT_EQ(name_of(Stream::word, word, Field::word_focus), "---");
  std::uint8_t inp[8] = {};
  const auto space = static_cast<std::uint8_t>(InpChar::space);
  set_inp_name(inp, &space);
  EXPECT_EQ(name_of(Stream::inp, inp, Field::inp_name), "' '");
  std::uint8_t f0[6] = {};
  // An all-zero record holds the value 0, which is a real value; only the stored kGapInt turns it
  // into a gap.
  EXPECT_EQ(record_is_gap(Stream::F0, f0), 0);
  set_F0_name(f0, &kGapInt);
  EXPECT_EQ(record_is_gap(Stream::F0, f0), 1);
  EXPECT_EQ(record_time_value(Stream::F0, f0), -1);
}

// One text tried with both parsers: ok is the result expected of parse_field_value, ok_unique that
// of parse_field_value_unique. canonical and value count only when ok is 1.
struct ParseCase {
  Stream s;
  Field f;
  const char* text;
  int ok;
  int ok_unique;
  const char* canonical;
  int value;
};

TEST(Schema, Parsing) {
  // A unique prefix is completed, so "noun_v" gives noun_verb. "noun" matches exactly but also
  // begins longer names, so only the unique parser refuses it. Integers follow C notation: "010"
  // is octal 8, "-0x10" is -16, and the canonical text stays as typed. 40000 exceeds the int16
  // maximum of 32767.
  const ParseCase cases[] = {
      {Stream::inp, Field::inp_name, "-", 1, 1, "-", 63},
      {Stream::word, Field::word_focus, "---", 1, 1, "---", 2},
      {Stream::word, Field::word_category, "s", 0, 0, nullptr, 0},
      {Stream::word, Field::word_category, "noun", 1, 0, "noun", 0},
      {Stream::word, Field::word_category, "noun_v", 1, 1, "noun_verb", 7},
      {Stream::inp, Field::inp_name, "`", 1, 0, "`", 76},  // 84 has the same name
      {Stream::word, Field::word_name, "40000", 0, 0, nullptr, 0},
      {Stream::word, Field::word_name, "12x", 0, 0, nullptr, 0},
      {Stream::word, Field::word_name, "010", 1, 1, "010", 8},
      {Stream::word, Field::word_name, "-0x10", 1, 1, "-0x10", -16},
      {Stream::word, Field::word_name, "", 0, 0, nullptr, 0},
  };
  for (const ParseCase& c : cases) {
    const char* canonical = nullptr;
    const void* value = nullptr;
    const int f = index_of(c.f);
    EXPECT_EQ(parse_field_value(c.s, f, c.text, &canonical, &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_STREQ(canonical, c.canonical) << c.text;
      // The value is read with the width of its field type. A double field would be misread here,
      // so doubles are checked separately after the loop.
      const int got = stream_descriptor(c.s).fields[f].type == FieldType::int16
                          ? *static_cast<const std::int16_t*>(value)
                          : *static_cast<const std::uint8_t*>(value);
      EXPECT_EQ(got, c.value) << c.text;
    }
    EXPECT_EQ(parse_field_value_unique(c.s, f, c.text, &canonical, &value), c.ok_unique) << c.text;
  }
  const char* canonical = nullptr;
  const void* value = nullptr;
  ASSERT_EQ(parse_field_value(Stream::klatt, index_of(Field::klatt_hed_size), "4.5e0", &canonical,
                              &value),
            1);
  EXPECT_EQ(*static_cast<const double*>(value), 4.5);
  // 1e999 is beyond the range of a double and is refused rather than turned into infinity.
  EXPECT_EQ(parse_field_value(Stream::klatt, 2, "1e999", &canonical, &value), 0);
}

TEST(Schema, ValueTextChecks) {
  const int category = index_of(Field::word_category);
  // A prefix is enough: "noun_" is no complete name but begins noun_verb, and the empty text
  // begins everything. Integers must fit an int16, so -32768 passes and 32768 does not.
  EXPECT_EQ(is_value_text(Stream::word, category, "noun_"), 1);
  EXPECT_EQ(is_value_text(Stream::word, category, ""), 1);
  EXPECT_EQ(is_value_text(Stream::word, category, "x"), 0);
  EXPECT_EQ(is_value_text(Stream::word, index_of(Field::word_focus), "--"), 1);
  EXPECT_EQ(is_value_text(Stream::word, category, "--"), 0);
  EXPECT_EQ(is_value_text(Stream::word, 0, "-32768"), 1);
  EXPECT_EQ(is_value_text(Stream::word, 0, "32768"), 0);
  EXPECT_EQ(can_begin_value(Stream::word, index_of(Field::word_focus), '-'), 1);
  EXPECT_EQ(can_begin_value(Stream::word, category, '-'), 0);
  EXPECT_EQ(can_begin_value(Stream::word, category, 'v'), 1);
  EXPECT_EQ(can_begin_value(Stream::klatt, index_of(Field::klatt_hed_size), '.'), 1);
  EXPECT_EQ(can_begin_value(Stream::word, 0, '.'), 0);
}

TEST(Schema, ValueNameIteration) {
  std::string names;
  // value_names_next takes no arguments, so the position is remembered between calls. Finish one
  // iteration before starting another.
  for (const char* n = value_names_first(Stream::word, index_of(Field::word_category), "noun"); n;
       n = value_names_next()) {
    names += std::string(n) + " ";
  }
  EXPECT_EQ(names, "noun noun_verb noun_adj ");
  names.clear();
  // The answer "undefined" does not begin with the "-" asked for, so not every result is a prefix
  // match.
  for (const char* n = value_names_first(Stream::word, index_of(Field::word_acc_valu), "-"); n;
       n = value_names_next()) {
    names += std::string(n) + " ";
  }
  EXPECT_EQ(names, "undefined ");
  int all = 0;
  // A null prefix selects all names: the 44 phones of the alphabet test plus value 0, which that
  // test skips.
  for (const char* n = value_names_first(Stream::phone, 0, nullptr); n; n = value_names_next())
    ++all;
  EXPECT_EQ(all, 45);
}

}  // namespace
}  // namespace korvan
