// The Blowfish block cipher: 16 rounds, an 18-entry P-array and four
// 256-entry S-boxes initialised from the hexadecimal digits of pi, and the
// standard key schedule. Buffers are processed in ECB mode, each 8-byte block
// read as two 32-bit little-endian halves (left half = first four bytes), the
// packing of the framework's enciphered resource files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/WinTypes.h"

class CZelBlowFish {
public:
    static constexpr size_t blockSize = 8;
    static constexpr int minKeyLength = 1;
    // The schedule XORs the key into the 18 P entries, so bytes beyond 72
    // could never take effect.
    static constexpr int maxKeyLength = 72;

    // A cipher in the pi state, before any key.
    CZelBlowFish();
    // A cipher keyed with key; an invalid key leaves it in the pi state.
    CZelBlowFish(const BYTE* key, int keyLength);

    // Runs the key schedule. FALSE, and nothing changed, when key is null or
    // keyLength is outside [minKeyLength, maxKeyLength].
    BOOL SetKey(const BYTE* key, int keyLength);

    // One block as two 32-bit words, in place.
    void EncryptBlock(uint32_t& left, uint32_t& right) const;
    void DecryptBlock(uint32_t& left, uint32_t& right) const;

    // The whole 8-byte blocks of data, in place; a trailing partial block
    // (length not a multiple of 8) is left untouched.
    void Encrypt(BYTE* data, size_t length) const;
    void Decrypt(BYTE* data, size_t length) const;

private:
    void ResetTables();
    uint32_t F(uint32_t x) const {
        return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
    }

    uint32_t m_p[18];
    uint32_t m_s[4][256];
};
