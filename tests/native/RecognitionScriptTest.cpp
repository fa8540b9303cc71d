/*
 * Tests how a recognition script turns its lines into answers. Each call of Next uses the
 * following line, filters and ranks its candidates against the vocabulary it is given, and cuts
 * them to the requested number. Describe flattens an answer into one string, so that a test can
 * compare labels, order and scores at once.
 */
#include <gtest/gtest.h>

#include "native/RecognitionScript.h"

namespace {

using native::RecognitionScript;

std::string Describe(const native::Recognition& answer) {
    if (!answer.success) {
        return "fail:" + answer.errorMessage;
    }
    std::string text;
    for (const auto& candidate : answer.candidates) {
        // The half rounds to the nearest hundredth: a score a hair under 0.70 still prints as 70
        // instead of being cut to 69.
        text += (text.empty() ? "" : " ") + candidate.label + "=" +
                std::to_string(static_cast<int>(candidate.score * 100 + 0.5f));
    }
    return text;
}

TEST(RecognitionScript, LinesAnswerInTurnAgainstTheVocabulary) {
    // bird is missing here, so it is dropped from the first answer although its 0.99 is the
    // highest score.
    const std::vector<std::string> vocabulary = {"zanth:cat", "zanth:dog", "owl"};
    RecognitionScript script = RecognitionScript::FromText(
        "# a comment, then a blank line\n"
        "\n"
        "cat=0.4 zanth:dog=0.8 bird=0.99\n"
        "none\n"
        "  !fail Camera lost  \n"
        "owl=0.5 cat=0.5\n");
    const char* expected[] = {
        "zanth:dog=80 zanth:cat=40",  // ranked; bare classes answered as the vocabulary writes them
        "",                           // nothing recognised
        "fail:Camera lost",
        "owl=50 zanth:cat=50",        // equal scores keep the script's order
        "zanth:dog=80 zanth:cat=40",  // from the top again
    };
    for (const char* answer : expected) {
        // The limit of 5 is above the number of candidates on any line, so nothing is cut in this
        // test.
        EXPECT_EQ(Describe(script.Next(vocabulary, 5)), answer);
    }
}

TEST(RecognitionScript, TopKAndAnEmptyVocabularyShapeTheAnswer) {
    // With a single line each call gets the same candidates, and only the vocabulary and the limit
    // vary.
    RecognitionScript script = RecognitionScript::FromText("a=0.1 b=0.3 c=0.2\n");
    EXPECT_EQ(Describe(script.Next({}, 2)), "b=30 c=20");       // no vocabulary: labels as written
    EXPECT_EQ(Describe(script.Next({}, 0)), "b=30 c=20 a=10");  // no limit
    EXPECT_EQ(Describe(script.Next({"x:b", "a"}, 5)), "x:b=30 a=10");
}

TEST(RecognitionScript, WithoutAScriptThePerformedSignLeadsAndTheRestFollowInOrder) {
    RecognitionScript none;
    EXPECT_FALSE(none.Scripted());
    EXPECT_TRUE(RecognitionScript::FromText("none\n").Scripted());
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 12; ++i) {
        vocabulary.push_back("zanth:s" + std::to_string(i));
    }
    const std::vector<std::string> colours = {"zanth:yellow", "zanth:red", "zanth:owl"};
    EXPECT_EQ(Describe(none.Next(colours, 5, 0)), "zanth:yellow=90 zanth:red=80 zanth:owl=70");
    // The third sign was performed and leads with 0.90; yellow follows in vocabulary order, and
    // red is cut by the limit of 2.
    EXPECT_EQ(Describe(none.Next(colours, 2, 2)), "zanth:owl=90 zanth:yellow=80");
    EXPECT_EQ(Describe(none.Next(colours, 1, 7)), "zanth:yellow=90") << "out of range: the first";
    // Twelve entries falling by 0.1 from 0.9 would end below zero, so the last one shows the
    // floor.
    const auto many = none.Next(vocabulary, 0, 4);
    EXPECT_FLOAT_EQ(many.candidates.back().score, 0.05f);  // never below the floor
    EXPECT_TRUE(none.Next({}, 5, 0).candidates.empty());
}

TEST(RecognitionScript, AnUnreadableScriptFailsEveryRecognition) {
    ::setenv("ZANTH_NATIVE_SCRIPT", "/nonexistent/script.txt", 1);
    // The failure is kept in the object: Next still reports it after the variable has been unset.
    RecognitionScript script = RecognitionScript::FromEnvironment();
    ::unsetenv("ZANTH_NATIVE_SCRIPT");
    EXPECT_EQ(Describe(script.Next({"a"}, 5)),
              "fail:Cannot read recognition script: /nonexistent/script.txt");
}

}  // namespace
