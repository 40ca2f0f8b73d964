// The word sets of the dictionary file, in file order: a set's number is its place in this list,
// counted from 0. Each set is named for what membership means; its keys are the lines of
// lexicon/word_sets/<name>.txt, which the lexicon compiler turns into the set's blob.
//
// This list is the one place where a set gets its number. The WordSet enum of the rules and the
// lexicon compiler's table of file names are both generated from it.
#pragma once

#include <cstdint>

namespace korvan {

// X(name), in number order from 0.
#define KORVAN_WORD_SET_LIST(X)                                                                 \
  X(read_as_red_after)          /* 0: words after which "read" is the past tense /r E d/ */     \
  X(abbr_before_lower_only)     /* 1: abbreviations expanded before a lower-case word only */   \
  X(man_first_parts)            /* 2: first parts that keep "-man"/"-men" words whole */        \
  X(land_first_parts)           /* 3: first parts that keep "-land" words whole */              \
  X(never_compounds)            /* 4: roots that are never split as compounds */                \
  X(compound_second_parts)      /* 5: known second parts of compounds */                        \
  X(compound_first_parts)       /* 6: known first parts of compounds */                         \
  X(s_in_stem)                  /* 7: words whose final s belongs to the stem: gas */           \
  X(s_always_suffix)            /* 8: words whose final s is a suffix even after i, u, s */     \
  X(second_syllable_roots)      /* 9: roots stressed on their second syllable */                \
  X(s_stem_exceptions)          /* 10: further stems the s-suffix rules consult */              \
  X(ie_kept_before_s)           /* 11: stems ending in "ie" that keep it before a plural s */   \
  X(oe_kept_before_s)           /* 12: words ending in "oes" whose "oe" stays */                \
  X(spanish_name_cues)          /* 13: words after which a name is read the Spanish way */      \
  X(ch_as_k)                    /* 14: roots where "ch" is /k/: chorus */                       \
  X(ch_as_sh)                   /* 15: roots where "ch" is /S/: chef */                         \
  X(g_stays_hard)               /* 16: roots where g before e, i, y stays /g/: get */           \
  X(final_re_as_er)             /* 17: roots whose final "re" reads /R/: centre */              \
  X(s_as_z)                     /* 18: roots where s between vowel letters is /z/: rose */      \
  X(gu_as_g)                    /* 19: roots whose initial "gu" before a vowel is /g/: guest */ \
  X(no_prefix_words)            /* 20: words from which no prefix is stripped */                \
  X(false_prefix_starts)        /* 21: word beginnings that only look like a prefix */          \
  X(de_prefix_starts)           /* 22: beginnings that make "de" a prefix */                    \
  X(prefix_stop_starts)         /* 23: beginnings at which prefix stripping stops */            \
  X(prefixed_root_ends)         /* 24: word ends that make the remembered prefix real */        \
  X(dis_in_prefix_starts)       /* 25: beginnings that make dis-, in-, bi-, tri- prefixes */    \
  X(a_prefix_starts)            /* 26: beginnings that make an initial a- a prefix */           \
  X(reduced_prefix_roots)       /* 27: roots after which a short prefix is reduced */           \
  X(always_spelled)             /* 28: all-capital words that are always spelled */             \
  X(capitals_read_as_words)     /* 29: all-capital words that are read as words */              \
  X(apostrophe_words)           /* 30: words that begin with an apostrophe: 'tis */             \
  X(weak_function_words)        /* 31: function words reduced inside a phrase: and, to */       \
  X(question_openers)           /* 32: words passed over to find a question's key word */       \
  X(falling_question_words)     /* 33: question words that give a falling question */           \
  X(h_dropping_words)           /* 34: function words that lose their /h/ after a flap */       \
  X(unreduced_function_words)   /* 35: function words whose vowels are not shortened */         \
  X(spare_36)                   /* 36: consulted by no rule */                                  \
  X(spare_37)                   /* 37: consulted by no rule */                                  \
  X(prefix_stressed_words)      /* 38: words whose stress falls on their prefix */              \
  X(prefix_stressed_long_words) /* 39: the same for words of five letters or more */            \
  X(e_stems_kept)               /* 40: stems that take no restored final e */                   \
  X(er_stems)                   /* 41: stems that take the suffix -er */                        \
  X(unstripped_roots)           /* 42: roots from which no suffix is stripped */                \
  X(no_double_letter_stems)     /* 43: stems whose doubled letter is not undone */              \
  X(no_y_stems)                 /* 44: stems whose i is not restored to y */                    \
  X(light_roots)                /* 45: roots whose syllable counts as light */                  \
  X(spare_46)                   /* 46: consulted by no rule */                                  \
  X(numeral_cue_words)          /* 47: words before "one" that make it a number, not "a" */     \
  X(class1_previous_words)      /* 48: previous words that select the first reading */          \
  X(context_test_words)         /* 49: words of the context tests */                            \
  X(class1_previous_words_more) /* 50: further previous words for the first reading */          \
  X(class2_prefixes)            /* 51: prefixes that select the second reading */               \
  X(phrase_class2_prefixes)     /* 52: prefixes that select the phrase's second reading */      \
  X(phrase_class3_prefixes)     /* 53: prefixes that select the phrase's third reading */       \
  X(class2_endings)             /* 54: endings that select the second reading */                \
  X(spare_55)                   /* 55: consulted by no rule */                                  \
  X(class2_previous_words)      /* 56: previous words that select the second reading */         \
  X(determiner_words)           /* 57: previous or next words that decide by the ending */      \
  X(modifier_words)             /* 58: previous words that decide by the ending */              \
  X(spare_59)                   /* 59: consulted by no rule */                                  \
  X(spare_60)                   /* 60: consulted by no rule */                                  \
  X(class3_previous_words)      /* 61: previous words that select the third reading */          \
  X(spare_62)                   /* 62: consulted by no rule */                                  \
  X(spare_63)                   /* 63: consulted by no rule */                                  \
  X(class2_endings_more)        /* 64: further endings for the second reading */

// Set numbers as the rules name them: WordSet::ch_as_k is 14. `none` is no set at all.
enum class WordSet : std::uint8_t {
#define KORVAN_WORD_SET_ENUM(name) name,
  KORVAN_WORD_SET_LIST(KORVAN_WORD_SET_ENUM)
#undef KORVAN_WORD_SET_ENUM
      count,
  none = 255,
};

inline constexpr int kWordSetCount = static_cast<int>(WordSet::count);
static_assert(kWordSetCount == 65);

inline constexpr const char* kWordSetNames[kWordSetCount] = {
#define KORVAN_WORD_SET_NAME(name) #name,
    KORVAN_WORD_SET_LIST(KORVAN_WORD_SET_NAME)
#undef KORVAN_WORD_SET_NAME
};

constexpr int index_of(WordSet set) { return static_cast<int>(set); }

}  // namespace korvan
