// The stream schema, written once.
//
// KORVAN_STREAM_LIST names the 39 streams in stream order, each with the macro that lists its
// fields. A field list calls F(stream, field, type, slot, value names, default) for every field in
// field order:
//   type     enum8 (value in one byte), enum16 (value in an int16), int16, real (a double);
//   slot     the field's place in the packed token record (storage order);
//   names    the value-name table of an enumerated field, `none` for a number;
//   default  the field's value in the default record of a new token.
// Storage order is field order except in `inp` and `phone`, whose inherent fields come first so
// that an inherent row can be copied onto the start of a record.
//
// Everything else (the Stream and Field enums, record layouts, default records, descriptors and
// the get_<stream>_<field> / set_<stream>_<field> accessors) is generated from these lists.
#pragma once

#include "tessel/core/symbols.h"
#include "tessel/core/values.h"

// clang-format off
#define KORVAN_FIELDS_inp(F, s) \
  F(s, name,           enum8, 6, kInpNames,           0) \
  F(s, character_type, enum8, 0, kCharacterTypeNames, 0) \
  F(s, letter_type,    enum8, 1, kLetterTypeNames,    0) \
  F(s, letcase,        enum8, 2, kLetterCaseNames,    0) \
  F(s, text_form,      enum8, 3, kInpNames,           0) \
  F(s, phon_form,      enum8, 4, kPhoneNames,         0) \
  F(s, afterslash,     enum8, 7, kAfterslashNames,    1) \
  F(s, strong_pronunc, enum8, 5, kPhoneNames,         0)

#define KORVAN_FIELDS_inton_phr(F, s) \
  F(s, name,       int16, 0, none,            0) \
  F(s, type,       enum8, 1, kPhraseTypeNames, 0) \
  F(s, phr_tone,   enum8, 2, kToneNames,       0) \
  F(s, bound_tone, enum8, 3, kToneNames,       0) \
  F(s, bk_index,   int16, 4, none,            0) \
  F(s, wind_size,  int16, 5, none,            0) \
  F(s, base_level, int16, 6, none,            0)

#define KORVAN_FIELDS_sentence(F, s) F(s, name, enum8, 0, kSentenceNames, 0)

#define KORVAN_FIELDS_word(F, s) \
  F(s, name,         int16, 0, none,          0) \
  F(s, category,     enum8, 1, kCategoryNames, 0) \
  F(s, function,     enum8, 2, kFunctionNames, 1) \
  F(s, focus,        enum8, 3, kFocusNames,    2) \
  F(s, stress_level, int16, 4, none,          -1) \
  F(s, acc_valu,     enum8, 5, kAccentNames,   6) \
  F(s, d_step,       enum8, 6, kDownstepNames, 1) \
  F(s, wrddur,       int16, 7, none,          0)

#define KORVAN_FIELDS_klatt(F, s) \
  F(s, name,        int16, 0,  none, 0)     \
  F(s, gain_fac,    int16, 1,  none, 86)    \
  F(s, stretch_fac, real,  2,  none, 1.0)   \
  F(s, frame_dur,   int16, 3,  none, 5)     \
  F(s, sr,          int16, 4,  none, 11025) \
  F(s, gender,      int16, 5,  none, 0)     \
  F(s, hed_size,    real,  6,  none, 5.0)   \
  F(s, child,       int16, 7,  none, 0)     \
  F(s, f0_base,     int16, 8,  none, 980)   \
  F(s, f0_wind,     int16, 9,  none, 400)   \
  F(s, breathi,     int16, 10, none, 0)

#define KORVAN_FIELDS_morph(F, s) F(s, name, enum8, 0, kMorphNames, 0)
#define KORVAN_FIELDS_nucleus(F, s) F(s, name, enum8, 0, kNucleusNames, 0)
#define KORVAN_FIELDS_acoust_nuc(F, s) F(s, name, enum8, 0, kAcoustNucNames, 0)
// syllable, the parameter tracks and Ms hold one int16.
#define KORVAN_FIELDS_number(F, s) F(s, name, int16, 0, none, 0)

#define KORVAN_FIELDS_phone(F, s) \
  F(s, name,            enum8, 9,  kPhoneNames,      0) \
  F(s, class,           enum8, 0,  kPhoneClassNames, 0) \
  F(s, voicing,         enum8, 1,  kVoicingNames,    1) \
  F(s, sonority,        enum8, 2,  kSonorityNames,   1) \
  F(s, manner_of_artic, enum8, 3,  kMannerNames,     6) \
  F(s, place_of_artic,  enum8, 4,  kPlaceNames,      6) \
  F(s, height,          enum8, 5,  kHeightNames,     3) \
  F(s, backness,        enum8, 6,  kBacknessNames,   3) \
  F(s, tenseness,       enum8, 7,  kTensenessNames,  1) \
  F(s, stress,          enum8, 8,  kStressNames,     0) \
  F(s, transition,      enum8, 10, kTransitionNames, 0) \
  F(s, diaph_ghost,     enum8, 11, kDiaphGhostNames, 0)

#define KORVAN_FIELDS_F0(F, s) \
  F(s, name,     int16, 0, none, 0) \
  F(s, f0_amana, int16, 1, none, 0) \
  F(s, f0_bline, int16, 2, none, 0)

// X(stream, field list). The order is the stream numbering, 0 to 38.
#define KORVAN_STREAM_LIST(X) \
  X(inp, KORVAN_FIELDS_inp) X(inton_phr, KORVAN_FIELDS_inton_phr) \
  X(sentence, KORVAN_FIELDS_sentence) X(word, KORVAN_FIELDS_word) \
  X(klatt, KORVAN_FIELDS_klatt) X(morph, KORVAN_FIELDS_morph) \
  X(syllable, KORVAN_FIELDS_number) X(nucleus, KORVAN_FIELDS_nucleus) \
  X(phone, KORVAN_FIELDS_phone) X(F0, KORVAN_FIELDS_F0) \
  X(F1, KORVAN_FIELDS_number) X(F2, KORVAN_FIELDS_number) X(F3, KORVAN_FIELDS_number) \
  X(F4, KORVAN_FIELDS_number) X(F5, KORVAN_FIELDS_number) X(B1, KORVAN_FIELDS_number) \
  X(B2, KORVAN_FIELDS_number) X(B3, KORVAN_FIELDS_number) X(B4, KORVAN_FIELDS_number) \
  X(B5, KORVAN_FIELDS_number) X(FNP, KORVAN_FIELDS_number) X(FNZ, KORVAN_FIELDS_number) \
  X(FTP, KORVAN_FIELDS_number) X(FTZ, KORVAN_FIELDS_number) X(TL, KORVAN_FIELDS_number) \
  X(OQ, KORVAN_FIELDS_number) X(FL, KORVAN_FIELDS_number) X(DI, KORVAN_FIELDS_number) \
  X(AV, KORVAN_FIELDS_number) X(AH, KORVAN_FIELDS_number) X(AF, KORVAN_FIELDS_number) \
  X(A1F, KORVAN_FIELDS_number) X(A2F, KORVAN_FIELDS_number) X(A3F, KORVAN_FIELDS_number) \
  X(A4F, KORVAN_FIELDS_number) X(A5F, KORVAN_FIELDS_number) X(AB, KORVAN_FIELDS_number) \
  X(acoust_nuc, KORVAN_FIELDS_acoust_nuc) X(Ms, KORVAN_FIELDS_number)
// clang-format on
