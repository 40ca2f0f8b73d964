// The enumerated value sets of the schema's fields.
//
// Each set is written once as a list X(identifier, value name) in value order (value 0 first); the
// enum and the value-name table are generated from it. Names are the system's own ("~voic",
// "glid", "%%"), identifiers are their C++ spelling.
#pragma once

#include <cstdint>

namespace korvan {

// Gives the one-byte enumerated fields their C++ values and their printable names.
// KORVAN_VALUE_SET expands a list twice, once through KORVAN_VALUE_ID for the enum and once
// through KORVAN_VALUE_TEXT for the table, so an enum value is also the index of its name.
// Inserting or reordering entries therefore renumbers those behind them. A new set needs a list
// and one KORVAN_VALUE_SET line at the end.
#define KORVAN_VALUE_ID(id, text) id,
#define KORVAN_VALUE_TEXT(id, text) text,
// For Tone this yields an enum with l = 0 and h = 1 and the table kToneNames = {"l", "h"}. The
// comma after the last entry is legal in both places. The table is inline, so all files including
// the header share one copy.
#define KORVAN_VALUE_SET(Type, names, LIST)                 \
  enum class Type : std::uint8_t { LIST(KORVAN_VALUE_ID) }; \
  inline constexpr const char* names[] = {LIST(KORVAN_VALUE_TEXT)};

// clang-format off
#define KORVAN_CHARACTER_TYPES(X)                                                   \
  X(undefined, "undefined") X(letter, "letter") X(digit, "digit") X(punct, "punct")
// Here undefined comes first, so a zeroed byte reads as "undefined"; several sets below put it
// last.
#define KORVAN_LETTER_TYPES(X)                                                              \
  X(undefined, "undefined") X(vow, "vow") X(con, "con") X(glid, "glid") X(hyphen, "hyphen")
#define KORVAN_LETTER_CASES(X) X(lower, "lower") X(upper, "upper")
// The positive value is 0, the reverse of a bool: test against Afterslash::yes, not for nonzero.
#define KORVAN_AFTERSLASH(X) X(yes, "yes") X(not_yes, "~yes")
// The name "%%" is two characters long. Print it as an argument of "%s", since as a printf format
// it would come out as a single "%".
#define KORVAN_PHRASE_TYPES(X)                                                          \
  X(period, ".") X(comma, ",") X(question, "?") X(percent, "%") X(double_percent, "%%")
#define KORVAN_TONES(X) X(l, "l") X(h, "h")
// Value 0 is GAP, as in the phone and input alphabets.
#define KORVAN_SENTENCE_NAMES(X) X(gap, "GAP") X(sent, "sent")
// The double categories are values of their own, not bit combinations: noun_verb is 7, so a
// comparison with noun (0) or verb (1) does not match it.
#define KORVAN_CATEGORIES(X)                                                                  \
  X(noun, "noun") X(verb, "verb") X(adj, "adj") X(adv, "adv") X(prep, "prep") X(conj, "conj") \
  X(det, "det") X(noun_verb, "noun_verb") X(noun_adj, "noun_adj") X(verb_adj, "verb_adj")
#define KORVAN_FUNCTIONS(X) X(funct, "funct") X(not_funct, "~funct")
// undefined is 2 here, so a zeroed byte means foc.
#define KORVAN_FOCUS(X) X(foc, "foc") X(unfoc, "unfoc") X(undefined, "undefined")
#define KORVAN_ACCENTS(X)                                                     \
  X(h, "h") X(l, "l") X(lsh, "lsh") X(lhs, "lhs") X(hsl, "hsl") X(hls, "hls") \
  X(undefined, "undefined")
// The negative value comes first here (~down is 0), unlike in the function, voicing, sonority and
// tenseness sets.
#define KORVAN_DOWNSTEPS(X) X(not_down, "~down") X(down, "down")
#define KORVAN_MORPH_NAMES(X) X(gap, "GAP") X(pre, "pre") X(root, "root") X(suf, "suf")
#define KORVAN_NUCLEUS_NAMES(X) X(gap, "GAP") X(nuc, "nuc")
// This set spells the name "glide", while the letter types and manners use "glid"; a search by
// name must use the spelling of its own set.
#define KORVAN_PHONE_CLASSES(X)                                           \
  X(undefined, "undefined") X(vow, "vow") X(con, "con") X(glide, "glide")
#define KORVAN_VOICINGS(X) X(voic, "voic") X(not_voic, "~voic")
#define KORVAN_SONORITIES(X) X(son, "son") X(not_son, "~son")
// undefined is the last value, 6, so it must be stored explicitly; a zeroed byte means stop.
#define KORVAN_MANNERS(X)                                                                     \
  X(stop, "stop") X(fric, "fric") X(affr, "affr") X(liq, "liq") X(nas, "nas") X(glid, "glid") \
  X(undefined, "undefined")
#define KORVAN_PLACES(X)                                                                \
  X(lab, "lab") X(intd, "intd") X(alv, "alv") X(pal, "pal") X(vel, "vel") X(ret, "ret") \
  X(undefined, "undefined")
#define KORVAN_HEIGHTS(X) X(high, "high") X(mid, "mid") X(low, "low") X(undefined, "undefined")
#define KORVAN_BACKNESSES(X)                                                  \
  X(front, "front") X(cent, "cent") X(back, "back") X(undefined, "undefined")
#define KORVAN_TENSENESSES(X) X(tense, "tense") X(not_tense, "~tense")
// The digit in the name is not the value: stress1 is 0, stress2 is 1 and stress0 is 2.
#define KORVAN_STRESSES(X) X(stress1, "stress1") X(stress2, "stress2") X(stress0, "stress0")
#define KORVAN_TRANSITIONS(X) X(undefined, "undefined") X(asp, "asp") X(tvoic, "tvoic")
// The enums are scoped, so equal identifiers do not clash: h is 3 here, 1 in Tone and 0 in Accent.
#define KORVAN_DIAPH_GHOSTS(X) X(undefined, "undefined") X(t, "t") X(d, "d") X(h, "h")
#define KORVAN_ACOUST_NUC_NAMES(X) X(gap, "GAP") X(anuc, "anuc")
// clang-format on

KORVAN_VALUE_SET(CharacterType, kCharacterTypeNames, KORVAN_CHARACTER_TYPES)
KORVAN_VALUE_SET(LetterType, kLetterTypeNames, KORVAN_LETTER_TYPES)
KORVAN_VALUE_SET(LetterCase, kLetterCaseNames, KORVAN_LETTER_CASES)
KORVAN_VALUE_SET(Afterslash, kAfterslashNames, KORVAN_AFTERSLASH)
KORVAN_VALUE_SET(PhraseType, kPhraseTypeNames, KORVAN_PHRASE_TYPES)
KORVAN_VALUE_SET(Tone, kToneNames, KORVAN_TONES)
KORVAN_VALUE_SET(SentenceName, kSentenceNames, KORVAN_SENTENCE_NAMES)
KORVAN_VALUE_SET(Category, kCategoryNames, KORVAN_CATEGORIES)
KORVAN_VALUE_SET(Function, kFunctionNames, KORVAN_FUNCTIONS)
KORVAN_VALUE_SET(Focus, kFocusNames, KORVAN_FOCUS)
KORVAN_VALUE_SET(Accent, kAccentNames, KORVAN_ACCENTS)
KORVAN_VALUE_SET(Downstep, kDownstepNames, KORVAN_DOWNSTEPS)
KORVAN_VALUE_SET(MorphName, kMorphNames, KORVAN_MORPH_NAMES)
KORVAN_VALUE_SET(NucleusName, kNucleusNames, KORVAN_NUCLEUS_NAMES)
KORVAN_VALUE_SET(PhoneClass, kPhoneClassNames, KORVAN_PHONE_CLASSES)
KORVAN_VALUE_SET(Voicing, kVoicingNames, KORVAN_VOICINGS)
KORVAN_VALUE_SET(Sonority, kSonorityNames, KORVAN_SONORITIES)
KORVAN_VALUE_SET(Manner, kMannerNames, KORVAN_MANNERS)
KORVAN_VALUE_SET(Place, kPlaceNames, KORVAN_PLACES)
KORVAN_VALUE_SET(Height, kHeightNames, KORVAN_HEIGHTS)
KORVAN_VALUE_SET(Backness, kBacknessNames, KORVAN_BACKNESSES)
KORVAN_VALUE_SET(Tenseness, kTensenessNames, KORVAN_TENSENESSES)
KORVAN_VALUE_SET(Stress, kStressNames, KORVAN_STRESSES)
KORVAN_VALUE_SET(Transition, kTransitionNames, KORVAN_TRANSITIONS)
KORVAN_VALUE_SET(DiaphGhost, kDiaphGhostNames, KORVAN_DIAPH_GHOSTS)
KORVAN_VALUE_SET(AcoustNucName, kAcoustNucNames, KORVAN_ACOUST_NUC_NAMES)

}  // namespace korvan
