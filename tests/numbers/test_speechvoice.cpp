// The shared voice of the number and word screens.
#include "platform/speech.h"
#include "shell/modulestate.h"
#include "shell/speechvoice.h"

#include <gtest/gtest.h>

using namespace sb;

// Covers the one voice the screens share through M(): speaking makes it if there is none,
// newspeechvoice puts a different one in its place, and a failed speak leaves it usable. Voice and
// log outlast a single test, so each test starts by renewing both.
TEST(SharedVoice, MadeAtTheFirstSpeakAndReplacedByEveryNewOne) {
    M().speechvoice.reset();
    SpeechLog::clear();
    speakvoice("7", -4);
    ASSERT_NE(M().speechvoice, nullptr);
    EXPECT_EQ(SpeechLog::texts(), QStringList{"7"});
    EXPECT_EQ(SpeechLog::records().last().rate, -4);
    EXPECT_TRUE(SpeechLog::records().last().sync);
    const auto first = M().speechvoice;
    newspeechvoice();
    EXPECT_NE(M().speechvoice, first);
    speakvoice("8", 2);
    EXPECT_EQ(SpeechLog::texts(), QStringList({"7", "8"}));
    EXPECT_EQ(M().speechvoice->rate(), 2);
}

TEST(SharedVoice, AFailedSpeakDropsOnlyItself) {
    newspeechvoice();
    SpeechLog::clear();
    SpeechLog::failNextSpeaks(1);
    speakvoice("21", -4); // fails in the engine
    speakvoice("22", -4); // still tried, and heard
    speakvoice("23", -4);
    // The log holds the failed text too, so the status tells that the last speak succeeded.
    EXPECT_EQ(SpeechLog::texts(), QStringList({"21", "22", "23"}));
    EXPECT_EQ(M().speechvoice->Status().LastHResult, 0);
}
