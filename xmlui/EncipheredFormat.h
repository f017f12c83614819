// The enciphered resource file format as whole files in memory: the 40-byte
// header and the Blowfish-enciphered body described in CZelFileBlowFish. The
// file class reads and writes the format on disk a piece at a time; tools that
// convert whole files use these functions, which also tell a damaged or
// foreign file from a sound one.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/WinTypes.h"
#include "xmlui/CZelBlowFish.h"

class EncipheredFormat {
public:
    static constexpr UINT headerSize = 40;
    static constexpr BYTE signature[8] = {'V', 'E', 'L', 'D', 'T', 0x02, 0x04, 0x09};

    // What is wrong with an enciphered file, as far as can be told.
    enum class Problem {
        None,
        EndsInsideBlock,       // the body is cut inside an 8-byte block
        ShorterThanRecorded,   // the body ends before the byte count in the header
        WrongKey,              // the body does not decipher to what was written
    };

    // A cipher keyed with the format's key.
    static const CZelBlowFish& Cipher();

    // True when the bytes begin with a whole header carrying the signature.
    static bool HasHeader(const char* file, size_t size);
    // The header for a text of `count` bytes, stamped with the local time.
    static void BuildHeader(BYTE* header, UINT count);
    // The byte count a header records, and changing it.
    static UINT RecordedCount(const BYTE* header);
    static void SetRecordedCount(BYTE* header, UINT count);

    // The whole enciphered file for `size` bytes of text.
    static std::vector<char> Encipher(const char* text, size_t size);
    // The text of a whole file: a file without the header is text as it is.
    // The text of an enciphered file runs to the count its header records;
    // where that count is shorter than the body by a block or more (a writer
    // that recorded only its first write), to the last non-zero byte of the
    // last block. On a problem `text` holds what could be deciphered.
    static Problem Decipher(const char* file, size_t size, std::vector<char>& text);
    // Inspects a whole file without keeping its text.
    static Problem Inspect(const char* file, size_t size);
    // The problem in words, for messages ("the file ends inside a block").
    static const char* Describe(Problem problem);
};
