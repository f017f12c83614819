// `xmlres encrypt` and `xmlres decrypt`: whole-file conversions between the
// plain and the enciphered resource format.
#pragma once

#include <string>

class XmlResCipher {
public:
    // Writes IN enciphered to OUT. Both are read and written whole, once.
    static bool Encrypt(const std::string& in, const std::string& out, std::string& error);
    // Writes the text of IN to OUT: every byte the writer of IN wrote (a
    // plain IN is copied unchanged). A damaged IN, or one enciphered with
    // another key, fails and writes nothing.
    static bool Decrypt(const std::string& in, const std::string& out, std::string& error);
};
