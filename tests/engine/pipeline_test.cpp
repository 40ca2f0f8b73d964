#include <cstring>
#include <string>

#include "engine/engine_vars.h"
#include "engine/pipeline.h"
#include "engine/stages.h"
#include "engine/tessel_steps.h"
#include "sentence_fixture.h"
#include "tessel/notation/edits.h"
#include "tessel/notation/procedure.h"
#include "tessel/notation/rule_vars.h"
#include "tessel/notation/walk.h"
#include "tessel/time/duration.h"

namespace korvan::testing {
namespace {

// What the stages saw, in order: "p3" is pronounce_words for a group ending with word 3, "a2"
// the acoustics of word 2, "s2" a rendering that ends at word 2.
struct StageLog {
  std::string text;
};
StageLog stage_log;

int word_at(SyncMark* m) {
  Token* last = nullptr;
  for (TokenAt w : tokens(Stream::word, vars().tessel_start, m)) last = w.token;
  return last == nullptr ? 0 : field_value<std::int16_t>(get_word_name(token_data(last)));
}

void note(const std::string& s) { stage_log.text += s + " "; }

// Each stub notes itself and holds.
template <char C>
int group_stage() {
  note(std::string(1, C) + std::to_string(word_at(vars().group_right)));
  return 0;
}
int timing() {
  note("t");
  return 0;
}
int word_stage(SyncMark*, SyncMark* to) {
  note("a" + std::to_string(word_at(to)));
  return 0;
}
int render(int, SyncMark*, SyncMark* to, double, double) {
  note("s" + std::to_string(word_at(to)));
  return 0;
}
int chunks(int file, double) {
  note("b" + std::to_string(file));
  return 0;
}
int estimate(double* total, SyncMark*, SyncMark*) {
  *total = 100;
  return 0;
}

// "the cat sat .": two groups, [the cat] and [sat], in one phrase.
constexpr const char* kSentence =
    "inp: @1 t h e @2 ' ' @3 c a t @4 ' ' @5 s a t @6 . @7 |"
    "word: @1 1(function=funct) @2 @3 2 @4 @5 3 @6 @7 |"
    "klatt: @1 1 @2 @3 1 @4 @5 1 @6 @7 | inton_phr: @1 1 @7 |"
    "Ms: @1 30 @2 @3 40 @4 @5 50 @6 @7";

class PipelineTest : public SentenceTest {
 protected:
  void SetUp() override {
    SentenceTest::SetUp();
    stage_log.text.clear();
    Stages& s = stages();
    s.pronounce_words = group_stage<'p'>;
    s.assign_durations = timing;
    s.consonant_targets_pass = word_stage;
    s.run_synthesizer = render;
    s.synthesize_chunks = chunks;
    s.estimate_word_durations = estimate;
  }
  std::string run() {
    EXPECT_EQ(run_rule(sentence_pipeline), kDone);
    return stage_log.text;
  }
};

TEST_F(PipelineTest, GroupsRunThroughTheStagesWordByWord) {
  ASSERT_TRUE(lay(kSentence, 7));
  EXPECT_EQ(run(), "p2 t a1 s1 a2 s2 p3 t a3 s3 ");
  EXPECT_EQ(engine_vars().synth_duration, 100);  // the first two groups, estimated
}

TEST_F(PipelineTest, SpeechOffOnlyPronounces) {
  ASSERT_TRUE(lay(kSentence, 7));
  engine_vars().speech_off = 1;
  EXPECT_EQ(run(), "p2 p3 ");
}

TEST_F(PipelineTest, BatchModeRendersTheSentenceAtItsEnd) {
  ASSERT_TRUE(lay(kSentence, 7));
  vars().streaming_flag = 0;
  engine_vars().output_file_number = 5;
  EXPECT_EQ(run(), "p2 t a1 a2 p3 t a3 b5 ");
  EXPECT_EQ(engine_vars().output_file_number, 6);
}

TEST_F(PipelineTest, TheSentenceLeavesTheTessel) {
  ASSERT_TRUE(lay(kSentence, 7));
  vars().current_voice.set(Field::klatt_gender, 1);
  engine_vars().sentence_voice.set(Field::klatt_gender, 0);
  run();
  for (int s = 1; s < kStreamCount; ++s) {
    EXPECT_EQ(t().read(stream_at(s)), "") << get_stream_name(stream_at(s));
  }
  EXPECT_EQ(vars().current_voice.get(Field::klatt_gender), 0);
}

TEST_F(PipelineTest, ASentenceWithoutWordsIsRemovedUnspoken) {
  ASSERT_TRUE(lay("inp: @1 . @2 | klatt: @1 1 @2", 2));
  EXPECT_EQ(run(), "");
  EXPECT_EQ(t().read(Stream::klatt), "");
}

TEST_F(PipelineTest, ASlowerVoiceStretchesTheDurationsUnderIt) {
  ASSERT_TRUE(lay(kSentence, 7));
  SyncMark* m1 = t().mark(1);
  Token* klatt = first_token_right(Stream::klatt, m1, nullptr);
  const double half = 0.5;
  set_klatt_stretch_fac(token_data(klatt), &half);
  stages().pronounce_words = nullptr;
  stages().run_synthesizer = nullptr;
  stages().consonant_targets_pass = [](SyncMark* from, SyncMark* to) {
    note(std::to_string(duration(from, to)));
    return 0;
  };
  EXPECT_EQ(run(), "t 15 40 t 50 ");  // only the first word's voice is slower
}

// A word's stages leave off in the gap behind the word (here the middle of three marks, where
// a comma lies); at the group's last gap the next word waits for its own group.
TEST_F(PipelineTest, TheWordLoopStopsAtTheGroupsLastGap) {
  ASSERT_TRUE(
      lay("word: @1 1(function=funct) @2 @3 2 @4 @8 @5 3 @6 @7 |"
          "klatt: @1 1 @2 @3 1 @4 @5 1 @6 @7 | inton_phr: @1 1 @7",
          7));
  stages().voice_source_tracks = [] {
    vars().word_inner_mark = right_link(vars().word_right, Stream::word).mark();
    return 0;
  };
  EXPECT_EQ(run(), "p2 t a1 s1 a2 s2 p3 t a3 s3 ");
}

// Each group is pronounced inside its own phrase; one group over the whole sentence takes the
// last phrase.
TEST_F(PipelineTest, EachGroupFindsItsPhrase) {
  const char* line = "word: @1 1 @2 2 @3 3 @4 | inton_phr: @1 1 @2 2 @4";
  stages().pronounce_words = [] {
    note(std::to_string(word_at(vars().phrase_left)) + "-" +
         std::to_string(word_at(vars().phrase_right)));
    return 0;
  };
  ASSERT_TRUE(lay(line, 4));
  engine_vars().speech_off = 1;
  EXPECT_EQ(run(), "0-1 1-3 1-3 ");
  stage_log.text.clear();
  ASSERT_TRUE(lay(line, 4));
  engine_vars().speech_off = 1;
  vars().whole_sentence_group = 1;
  EXPECT_EQ(run(), "1-3 ");
}

// With the whole sentence timed, the first groups are measured and the rest estimated.
TEST_F(PipelineTest, TheAnnouncementOfAWholeSentenceGroup) {
  ASSERT_TRUE(
      lay("word: @1 1 @2 2 @3 3 @4 | klatt: @1 1 @4 | inton_phr: @1 1 @4 |"
          "Ms: @1 30 @2 40 @3 50 @4",
          4));
  vars().whole_sentence_group = 1;
  run();
  EXPECT_EQ(engine_vars().synth_start, 70);
  EXPECT_EQ(engine_vars().synth_duration, 170);
}

struct GroupCase {
  const char* words;  // the word stream between @1 and @9
  const char* phrases;
  const char* expected;  // the groups, as the numbers of their last words
};

TEST_F(PipelineTest, WordGroups) {
  const GroupCase cases[] = {
      // function words and the content word after them
      {"@1 1(function=funct) @2 2(function=funct) @3 3 @4 4 @9", "@1 1 @9", "3 4"},
      // function words only: the group ends at the end of the sentence
      {"@1 1(function=funct) @2 2(function=funct) @9", "@1 1 @9", "2"},
      // a phrase boundary after a function word ends the group there
      {"@1 1(function=funct) @2 2(function=funct) @3 3 @9", "@1 1 @2 2 @9", "1 3"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.words);
    ASSERT_TRUE(lay(std::string("word: ") + c.words + " | inton_phr: " + c.phrases, 9));
    std::string groups;
    for (SyncMark* at = vars().tessel_start;
         first_token_right(Stream::word, at, vars().input_start) != nullptr;) {
      at = find_word_group(at, vars().input_start).right;
      groups += (groups.empty() ? "" : " ") + std::to_string(word_at(at));
    }
    EXPECT_EQ(groups, c.expected);
  }
}

}  // namespace
}  // namespace korvan::testing
