// `xmlres encrypt` and `xmlres decrypt`: whole-file conversions between the
// plain and the enciphered resource format.
#pragma once

#include <string>

class XmlResCipher {
public:
    // Writes IN enciphered to OUT through the enciphered file class.
    static bool Encrypt(const std::string& in, const std::string& out, std::string& error);
    // Writes the plain text of IN to OUT: the body up to the byte count the
    // header records (a plain IN is copied unchanged).
    static bool Decrypt(const std::string& in, const std::string& out, std::string& error);
};
