// The translation dictionaries of the dictionary file, in number order from 0. Each has one
// lexicon file, lexicon/dictionaries/<name>.txt, and one rule procedure named after it
// (lookup_words for `words`) that runs the code of the entry a key selects.
//
// This list is the one place where a dictionary gets its number; the Dict enum and the lexicon
// compiler's table of file names are both generated from it.
#pragma once

#include <cstdint>

namespace korvan {

// X(name), in number order from 0.
#define KORVAN_DICT_LIST(X)                                             \
  X(words)         /* 0: pronunciations of whole words */               \
  X(roots1)        /* 1: pronunciations of roots */                     \
  X(roots2)        /* 2: pronunciations of further roots */             \
  X(multi_stress)  /* 3: roots whose stress depends on their context */ \
  X(except_stress) /* 4: roots with one fixed stress pattern */         \
  X(funct_words)   /* 5: function words, each with its duration */      \
  X(compounds)     /* 6: compounds split where the split count says */  \
  X(ess_suffix)    /* 7: words ending in -ess */                        \
  X(prod_prefixes) /* 8: productive prefixes and their phones */        \
  X(gram_category) /* 9: grammatical categories of words */             \
  X(suffixes)      /* 10: suffixes and their phones */                  \
  X(abbr)          /* 11: abbreviations */                              \
  X(char_name)     /* 12: the names of single characters */             \
  X(freqwords)     /* 13: frequent words */                             \
  X(functwords)    /* 14: pronunciations of function words */           \
  X(tok_dict)      /* 15: tokens read as text */                        \
  X(pnames)        /* 16: proper names */

enum class Dict : std::uint8_t {
#define KORVAN_DICT_ENUM(name) name,
  KORVAN_DICT_LIST(KORVAN_DICT_ENUM)
#undef KORVAN_DICT_ENUM
      count,
};

inline constexpr int kDictCount = static_cast<int>(Dict::count);
static_assert(kDictCount == 17);

inline constexpr const char* kDictNames[kDictCount] = {
#define KORVAN_DICT_NAME(name) #name,
    KORVAN_DICT_LIST(KORVAN_DICT_NAME)
#undef KORVAN_DICT_NAME
};

constexpr int index_of(Dict d) { return static_cast<int>(d); }

}  // namespace korvan
