/*
 * Consumes command-line words through m_index, which only moves forward: Take and Rest advance it,
 * while Peek and ExpectEnd read at it without moving it.
 */
#include "cli/Arguments.h"

#include <utility>

Arguments::Arguments(Words words) : m_words(std::move(words)) {}

Arguments::Arguments(int argc, const char* const* argv) {
    // Starts at 1 to skip the program name, and argc 0 or 1 leaves no words.
    for (int i = 1; i < argc; ++i) m_words.emplace_back(argv[i]);
}

std::string Arguments::Take(const char* what) {
    if (Empty()) throw UsageError{std::string("missing ") + what};
    return m_words[m_index++];
}

Arguments::Words Arguments::Rest() {
    Words rest(m_words.begin() + static_cast<std::ptrdiff_t>(m_index), m_words.end());
    m_index = m_words.size();
    return rest;
}

void Arguments::ExpectEnd(const std::string& command) const {
    if (Empty()) return;
    std::string where = command.empty() ? std::string() : " for " + command;
    throw UsageError{"unexpected argument" + where + ": " + Peek()};
}
