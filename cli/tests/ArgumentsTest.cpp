// Reading a command line's words, and the messages for missing and extra ones.
#include <gtest/gtest.h>

#include <string>

#include "cli/Arguments.h"

namespace {

// The message of the UsageError that `action` throws; "" when none.
template <class Action>
std::string UsageMessage(Action action) {
    try {
        action();
    } catch (const UsageError& error) {
        return error.message;
    }
    return "";
}

TEST(Arguments, TakesWordsInOrderAfterTheProgramName) {
    const char* argv[] = {"program", "call", "Element", "--in", ""};
    Arguments args(5, argv);
    EXPECT_EQ(args.Peek(), "call");
    EXPECT_EQ(args.Take("COMMAND"), "call");
    EXPECT_EQ(args.Take("ELEMENT"), "Element");
    EXPECT_EQ(args.Rest(), (Arguments::Words{"--in", ""}));  // an empty word is a word
    EXPECT_TRUE(args.Empty());
    EXPECT_TRUE(args.Rest().empty());
}

TEST(Arguments, ProgramNameAloneLeavesNothing) {
    const char* argv[] = {"program"};
    EXPECT_TRUE(Arguments(1, argv).Empty());
    EXPECT_TRUE(Arguments(0, nullptr).Empty());
}

TEST(Arguments, MissingAndLeftOverWordsAreUsageErrors) {
    Arguments args(Arguments::Words{"one"});
    EXPECT_EQ(UsageMessage([&] { args.ExpectEnd("eval"); }), "unexpected argument for eval: one");
    EXPECT_EQ(UsageMessage([&] { args.ExpectEnd(); }), "unexpected argument: one");
    args.Take("WORD");
    EXPECT_EQ(UsageMessage([&] { args.ExpectEnd(); }), "");
    EXPECT_EQ(UsageMessage([&] { args.Take("TEXT for eval"); }), "missing TEXT for eval");
}

}  // namespace
