/*
 * Converts whole files between plain and enciphered form. Each call reads the input with
 * XmlResFileIo::Read, converts it in memory with EncipheredFormat, and writes the output only if
 * every earlier step succeeded.
 */
#include "tools/XmlResCipher.h"

#include <vector>

#include "tools/XmlResFileIo.h"
#include "xmlui/EncipheredFormat.h"

bool XmlResCipher::Encrypt(const std::string& in, const std::string& out, std::string& error) {
    std::vector<char> plain;
    if (!XmlResFileIo::Read(in, plain, error)) return false;
    return XmlResFileIo::Write(out, EncipheredFormat::Encipher(plain.data(), plain.size()), error);
}

bool XmlResCipher::Decrypt(const std::string& in, const std::string& out, std::string& error) {
    std::vector<char> file;
    if (!XmlResFileIo::Read(in, file, error)) return false;
    std::vector<char> plain;
    EncipheredFormat::Problem problem = EncipheredFormat::Decipher(file.data(), file.size(), plain);
    // Any problem other than None fails before Write, so nothing is written; the message names the
    // input and gives EncipheredFormat's description.
    if (problem != EncipheredFormat::Problem::None) {
        error = "cannot decipher " + in + ": " + EncipheredFormat::Describe(problem);
        return false;
    }
    return XmlResFileIo::Write(out, plain, error);
}
