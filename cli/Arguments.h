// The words of a command line, taken from the front one at a time. A word
// that is missing, or one that is left over, is a UsageError naming it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/UsageError.h"

class Arguments {
public:
    using Words = std::vector<std::string>;

    explicit Arguments(Words words);
    // The words after the program's name (argv[0]).
    Arguments(int argc, const char* const* argv);

    bool Empty() const { return m_index >= m_words.size(); }
    // The next word, left in place; only when not Empty.
    const std::string& Peek() const { return m_words[m_index]; }
    // The next word; "missing WHAT" when there is none.
    std::string Take(const char* what);
    // The words not taken yet, which are taken with it.
    Words Rest();
    // "unexpected argument[ for COMMAND]: WORD" when a word is left.
    void ExpectEnd(const std::string& command = std::string()) const;

private:
    Words m_words;
    std::size_t m_index = 0;
};
