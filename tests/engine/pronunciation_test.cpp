// The pronunciations the engine gives, row by row: a text and the transcription it must print,
// with syllables as a stress digit and their phones ("[1sa0mX0DIG]"). Each text goes through
// the public library as a host hands it over, with the dictionary file the build compiled, so
// a row that fails points at the lexicon or a rule that changed what a word sounds like.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "korvan16.h"

namespace {

namespace fs = std::filesystem;

struct Row {
  const char* text;
  const char* expected;
};

// The engine reads its dictionary file, and any user dictionary, from the current directory:
// an empty one of its own keeps a stray maindict.txt out of the rows.
class PronunciationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::error_code ec;
    dir_ = fs::temp_directory_path() /
           ("korvan-pronunciation-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir_, ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::copy_file(KORVAN_DICTIONARY_FILE, dir_ / "korvan16.lxd",
                  fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
    previous_ = fs::current_path();
    fs::current_path(dir_);
    ASSERT_EQ(KORVANSTART(), 0);
  }

  static void TearDownTestSuite() {
    KORVANEND();
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
  }

  // The transcription of one text, as korvan-say -p prints it.
  static std::string transcribe(const std::string& text) {
    if (KORVANPROCESSREMAINING(("`esp0 `espr1 " + text).c_str()) != 0) {
      return "(error " + std::to_string(KORVANGETLASTERROR(nullptr, nullptr)) + ")";
    }
    std::string out;
    char buffer[512];
    int count = 0;
    do {
      count = 0;
      KORVANREADPHONEMES(buffer, static_cast<int>(sizeof buffer) - 1, &count);
      out.append(buffer, static_cast<std::size_t>(count));
    } while (count > 0);
    return out;
  }

  template <std::size_t N>
  static void check(const Row (&rows)[N]) {
    for (const Row& r : rows) {
      EXPECT_EQ(transcribe(r.text), r.expected) << "text: \"" << r.text << "\"";
    }
  }

 private:
  static inline fs::path dir_;
  static inline fs::path previous_;
};

// The words said most, alone: each is one of a text's running words many times over.
TEST_F(PronunciationTest, TheMostFrequentWords) {
  const Row rows[] = {
      {"you", "[1yu]"},   {"I", "[1Y]"},       {"the", "[1DH]"},    {"to", "[1tu]"},
      {"a", "[1x]"},      {"it", "[1It]"},     {"that", "[1DAt]"},  {"and", "[1And]"},
      {"of", "[1Hv]"},    {"what", "[1wHt]"},  {"in", "[1In]"},     {"me", "[1mi]"},
      {"is", "[1Iz]"},    {"we", "[1wi]"},     {"this", "[1DIs]"},  {"he", "[1hi]"},
      {"on", "[1an]"},    {"for", "[1fcr]"},   {"my", "[1mY]"},     {"your", "[1ycr]"},
      {"have", "[1hAv]"}, {"do", "[1du]"},     {"no", "[1no]"},     {"be", "[1bi]"},
      {"was", "[1wHz]"},  {"not", "[1nat]"},   {"can", "[1kAn]"},   {"are", "[1ar]"},
      {"all", "[1cl]"},   {"with", "[1wIT]"},  {"but", "[1bHt]"},   {"there", "[1Der]"},
      {"so", "[1so]"},    {"they", "[1De]"},   {"she", "[1Si]"},    {"if", "[1If]"},
      {"him", "[1hIm]"},  {"at", "[1At]"},     {"how", "[1hW]"},    {"her", "[1hR]"},
      {"his", "[1hIz]"},  {"will", "[1wIl]"},  {"from", "[1frHm]"}, {"when", "[1wEn]"},
      {"an", "[1An]"},    {"where", "[1wer]"}, {"them", "[1DEm]"},  {"would", "[1wUd]"},
      {"been", "[1bIn]"}, {"some", "[1sHm]"},  {"or", "[1cr]"},     {"us", "[1Hs]"},
      {"had", "[1hAd]"},  {"were", "[1wR]"},   {"just", "[1JHst]"}, {"get", "[1gEt]"},
      {"here", "[1hir]"}, {"right", "[1rYt]"}, {"like", "[1lYk]"},  {"out", "[1Wt]"},
  };
  check(rows);
}

// A contraction is one word of its own, with its negative's syllabic n where it has one.
TEST_F(PronunciationTest, Contractions) {
  const Row rows[] = {
      {"I'm", "[1Ym]"},           {"you're", "[1yur]"},      {"don't", "[1dont]"},
      {"can't", "[1kAnt]"},       {"won't", "[1wont]"},      {"it's", "[1Its]"},
      {"we'll", "[1wil]"},        {"they'd", "[1Ded]"},      {"y'all", "[1ycl]"},
      {"he's", "[1hiz]"},         {"she'd", "[1Sid]"},       {"we've", "[1wiv]"},
      {"there's", "[1Derz]"},     {"what's", "[1wHts]"},     {"let's", "[1lEts]"},
      {"isn't", "[1I0zXnt]"},     {"aren't", "[1arnt]"},     {"wasn't", "[1wH0zxnt]"},
      {"weren't", "[1wR0rXnt]"},  {"hadn't", "[1hA0dnt]"},   {"doesn't", "[1dH0zXnt]"},
      {"didn't", "[1dI0dnt]"},    {"couldn't", "[1kU0dnt]"}, {"shouldn't", "[1SU0dnt]"},
      {"ain't", "[1ent]"},        {"they're", "[1Der]"},     {"you've", "[1yuv]"},
      {"I'd", "[1Yd]"},           {"I'll", "[1Yl]"},         {"I've", "[1Yv]"},
      {"that's", "[1DAts]"},      {"it'd", "[1I0tXd]"},      {"that'll", "[1DA0txl]"},
      {"should've", "[1SU0dxv]"},
  };
  check(rows);
}

// Inside a phrase the weak function words lose their stress and their full vowels; at its end
// ("looking at?", "from?") and before a vowel ("the apple") they keep them.
TEST_F(PronunciationTest, FunctionWordsReduceInsideAPhrase) {
  const Row rows[] = {
      {"I want to go to the park and the office.",
       "[1Y] [1want] [0tX] [1go] [0tX] [0Dx] [1park] [0xn] [0Di] [1c0fIs]."},
      {"She can do it but he could not.", "[1Si] [0kXn] [0du] [1It] [0bXt] [1i] [0kXd] [1nat]."},
      {"What are you looking at?", "[1wHt] [0R] [1yu] [1lU0kIG] [1At]?"},
      {"Tell him his car is at the house of her friend.",
       "[1tEl] [0hxm] [0hXz] [1kar] [0Xz] [0xt] [0Dx] [1hWs] [0Xv] [0hR] [1frEnd]."},
      {"They had been there for an hour.", "[1De] [1hAd] [0bXn] [1Der] [0fR] [0xn] [1W2R]."},
      {"He has to go.", "[1hi] [1hAz] [0tX] [1go]."},
      {"A cup of tea and an apple.", "[0x] [1kHp] [0xv] [1ti] [0xn] [0xn] [1A0pxl]."},
      {"It is bigger than that.", "[1It] [0Xz] [1bI0gR] [0DXn] [1DAt]."},
      {"The apple.", "[0Di] [1A0pxl]."},
      {"Go to it.", "[1go] [0tu] [1It]."},
      {"Where are you from?", "[1wer] [0R] [1yu] [1frHm]?"},
      {"You should have been there.", "[1yu] [0SXd] [1hAv] [0bXn] [1Der]."},
      {"I'm sure you're right, don't worry.", "[1Ym] [1SUr] [1yur] [1rYt],  [1dont] [1wR0ri]."},
  };
  check(rows);
}

// One spelling, two words: the neighbours, the ending and the phrase choose the reading.
TEST_F(PronunciationTest, WordsReadByTheirContext) {
  const Row rows[] = {
      {"They live in a live show.", "[1De] [1lIv] [1In] [0x] [1lYv] [1So]."},
      {"I will record the record.", "[1Y] [1wIl] [0rX1kcrd] [0Dx] [1rE0kRd]."},
      {"All present agreed.", "[1cl] [1prE0zXnt] [0x1grid]."},
      {"We present it.", "[1wi] [0prX1zEnt] [1It]."},
      {"The produce is fresh.", "[0Dx] [1pro2dus] [0Xz] [1frES]."},
      {"Close the door, it is close.", "[1kloz] [0DX] [1dcr],  [1It] [0Xz] [1klos]."},
      {"They are close friends.", "[1De] [0R] [1klos] [1frEndz]."},
      {"Sit closer.", "[1sIt] [1klo0sR]."},
      {"I used to use it.", "[1Y] [1yust] [0tX] [1yuz] [1It]."},
      {"Make use of it.", "[1mek] [1yus] [0Xv] [1It]."},
      {"The house is used.", "[0Dx] [1hWs] [0Xz] [1yuzd]."},
      {"We have to go.", "[1wi] [1hAf] [0tX] [1go]."},
      {"It is supposed to rain.", "[1It] [0Xz] [1sx0post] [0tX] [1ren]."},
      {"I was supposed to.", "[1Y] [0wXz] [1sx0post] [1tu]."},
      {"He read it yesterday; I will read it.",
       "[1hi] [1rEd] [1It] [1yE0stR0de];  [1Y] [1wIl] [1rid] [1It]."},
      {"I've read it.", "[1Yv] [1rEd] [1It]."},
      {"It was read aloud.", "[1It] [0wXz] [1rEd] [0x1lWd]."},
      {"I read books.", "[1Y] [1rid] [1bUks]."},
      {"We need to separate the separate rooms.",
       "[1wi] [1nid] [0tX] [1sE0pR2et] [0DX] [1sE0pR0Xt] [1rumz]."},
      {"To object to the object.", "[0tu] [0xb1JEkt] [0tX] [0Di] [1ab2JEkt]."},
      {"She got a permit.", "[1Si] [1gat] [0x] [1pR2mIt]."},
      {"Please permit me.", "[1pliz] [0pR1mIt] [1mi]."},
      {"We estimate the cost.", "[1wi] [1E0stX2met] [0Dx] [1kast]."},
      {"The estimate was low.", "[0Di] [1E0stX0mXt] [0wXz] [1lo]."},
      {"A graduate student.", "[0x] [1grA0dZu0Xt] [1stu0dnt]."},
      {"They graduate in May.", "[1De] [1grA0dZu2et] [1In] [1me]."},
      {"It is perfect.", "[1It] [0Xz] [1pR0fXkt]."},
      {"Do not refuse it.", "[0dX] [1nat] [0rX1fyuz] [1It]."},
      {"The refuse was collected.", "[0Dx] [1rE2fyus] [0wXz] [0kx1lEk0tXd]."},
      {"They present it.", "[1De] [0prX1zEnt] [1It]."},
  };
  check(rows);
}

// Digits, symbols, units and abbreviations are read as the words they stand for; "May" with a
// capital inside a sentence is the month, not the function word. Capitals are spelled unless
// they are read as a word ("NASA"), and a respelled word keeps its spoken form ("colonel").
TEST_F(PronunciationTest, NumbersSymbolsAndAbbreviationsReadAsWords) {
  const Row rows[] = {
      {"I have 3 cats.", "[1Y] [1hAv] [1Tri] [1kAts]."},
      {"It costs 25 dollars.", "[1It] [1kasts] [1twEn0ti] [1fYv] [1dal0Rz]."},
      {"In 1999 we left.", "[1In] [1nYn2tin] [1nYn0ti] [1nYn] [1wi] [1lEft]."},
      {"It is 3.5 meters.", "[1It] [0Xz] [1Tri] [1pOnt] [1fYv] [1mi0tRz]."},
      {"He won 1,000,000 votes.", "[1hi] [1wan] [1wHn] [1mIl0yxn] [1vots]."},
      {"It weighs one lb.", "[1It] [1wez] [1wHn] [1pWnd]."},
      {"Twenty one ft.", "[1twEn0ti] [1wHn] [1fit]."},
      {"Dr. Smith lives on Main St.", "[1dak0tR] [1smIT] [1lIvz] [1an] [1men] [1strit]."},
      {"I'll see you in May.", "[1Yl] [1si] [1yu] [1In] [1me]."},
      {"May I go?", "[1me] [1Y] [1go]?"},
      {"Tom & Jerry.", "[1tam] [0xn] [1JE0ri]."},
      {"It costs $5.", "[1It] [1kasts] [1fYv] [1dal0Rz]."},
      {"Mrs. Brown.", "[1mI0sxz] [1brWn]."},
      {"Mt. Everest.", "[1mWnt] [1E0vR0xst]."},
      {"Ave.", "[1A0vX0nu]."},
      {"5 kg.", "[1fYv] [1kIl0x0grAmz]."},
      {"10 km.", "[1tEn] [0kx1la0mX0tRz]."},
      {"2 lbs.", "[1tu] [1pWndz]."},
      {"No. 5.", "[1nHm0bR] [1fYv]."},
      {"colonel", "[1kR0nxl]"},
      {"USA.", "[1yu] [1Es] [1e]."},
      {"FBI.", "[1Ef] [1bi] [1Y]."},
      {"NASA.", "[1nA0sx]."},
  };
  check(rows);
}

// Names of people and places, from the names dictionary or the name rules; after "San" a name
// is read the Spanish way ("Francisco").
TEST_F(PronunciationTest, Names) {
  const Row rows[] = {
      {"John", "[1Jan]"},
      {"Mary", "[1me0ri]"},
      {"James", "[1Jemz]"},
      {"Robert", "[1ra0bRt]"},
      {"Elizabeth", "[0x1lI0zx0bXT]"},
      {"David", "[1de0vId]"},
      {"Susan", "[1su0zxn]"},
      {"Charles", "[1Carlz]"},
      {"Christopher", "[1krI0stx0fR]"},
      {"Matthew", "[1mA2Tyu]"},
      {"Richard", "[1rI0tSRd]"},
      {"Sarah", "[1ser0x]"},
      {"Johnson", "[1Jan0sxn]"},
      {"Williams", "[1wIl0yxmz]"},
      {"Miller", "[1mIl0R]"},
      {"Rodriguez", "[0ra1dri0gEz]"},
      {"Martinez", "[0mar1ti0nEz]"},
      {"Hernandez", "[0hR1nAn0dEz]"},
      {"Lopez", "[1lo0pEz]"},
      {"Thompson", "[1tamp0sxn]"},
      {"Walker", "[1wc0kR]"},
      {"Harris", "[1her0Xs]"},
      {"Mitchell", "[1mI0tSxl]"},
      {"Chicago", "[0Sx1ka0go]"},
      {"Boston", "[1ba0stxn]"},
      {"California", "[2kA0lx1fcr0nyx]"},
      {"Jerusalem", "[0JR1u0sx0lxm]"},
      {"Mexico", "[1mEk0sX0ko]"},
      {"Africa", "[1A0frx0ka]"},
      {"Europe", "[1yur0xp]"},
      {"San Francisco.", "[1sAn] [0frAn1sI0sko]."},
      {"Los Angeles.", "[1loz] [1An0Jx0lIs]."},
  };
  check(rows);
}

}  // namespace
