// Rijndael with a 256-bit block and a 256-bit key. AES kept only the 128-bit block, so OpenSSL lacks it.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/Ciphers.h"

namespace snackvolt::Ciphers {
namespace {

using Byte = std::uint8_t;

constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = 8;
constexpr std::size_t kBlockSize = kRows * kColumns;
constexpr std::size_t kRounds = 14;

using Block = std::array<Byte, kBlockSize>;  ///< Column by column.
using Column = std::array<Byte, kRows>;
using Substitution = std::array<Byte, 256>;
using RoundKeys = std::array<Block, kRounds + 1>;

/// The product in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte left, Byte right) {
    Byte product = 0;
    for (; right != 0; right >>= 1) {
        if (right & 1) product ^= left;
        left = static_cast<Byte>(left << 1 ^ (left >> 7) * 0x1B);
    }
    return product;
}

/// Each byte's inverse in the field, put through an affine map.
constexpr Substitution MakeSBox() {
    constexpr Byte kAffineOffset = 0x63;
    constexpr Byte kGenerator = 0x03;
    constexpr Byte kGeneratorInverse = 0xF6;

    Substitution box{kAffineOffset};
    Byte value = 1;
    Byte inverse = 1;
    do {
        box[value] = kAffineOffset;
        for (int turn = 0; turn < 5; ++turn)
            box[value] ^= std::rotl(inverse, turn);
        value = Multiply(value, kGenerator);
        inverse = Multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    return box;
}

constexpr Substitution Invert(const Substitution& box) {
    Substitution inverse{};
    for (std::size_t value = 0; value < box.size(); ++value)
        inverse[box[value]] = static_cast<Byte>(value);
    return inverse;
}

/// Every byte times one factor, so that mixing a column looks its products up rather than working them out.
using Products = std::array<Byte, 256>;

constexpr std::array<Products, kRows> ProductsOf(Column factors) {
    std::array<Products, kRows> products{};
    for (std::size_t term = 0; term < kRows; ++term)
        for (std::size_t value = 0; value < 256; ++value)
            products[term][value] = Multiply(static_cast<Byte>(value), factors[term]);
    return products;
}

/// The tables of one direction of the cipher.
struct Direction {
    Substitution box;
    Column rowShifts;                 ///< Columns to the left, for each row.
    std::array<Products, kRows> mix;  ///< By the first row of the circulant matrix.
};

constexpr Direction kForward{MakeSBox(), {0, 1, 3, 4}, ProductsOf({2, 3, 1, 1})};
constexpr Direction kBackward{Invert(kForward.box), {0, 7, 5, 4}, ProductsOf({14, 11, 13, 9})};

void Xor(Block& block, const Block& other) {
    for (std::size_t i = 0; i < kBlockSize; ++i)
        block[i] ^= other[i];
}

void SubstituteAndShiftRows(Block& block, const Direction& direction) {
    const Block before = block;
    for (std::size_t column = 0; column < kColumns; ++column)
        for (std::size_t row = 0; row < kRows; ++row) {
            const std::size_t from = (column + direction.rowShifts[row]) % kColumns;
            block[column * kRows + row] = direction.box[before[from * kRows + row]];
        }
}

void MixColumns(Block& block, const Direction& direction) {
    const Block before = block;
    for (std::size_t top = 0; top < kBlockSize; top += kRows)
        for (std::size_t row = 0; row < kRows; ++row) {
            block[top + row] = 0;
            for (std::size_t term = 0; term < kRows; ++term)
                block[top + row] ^= direction.mix[term][before[top + (row + term) % kRows]];
        }
}

/// Up to one block of the bytes, padded with zeros.
Block FirstBlockOf(std::string_view bytes) {
    Block block{};
    std::ranges::copy(bytes.substr(0, kBlockSize), block.begin());
    return block;
}

Block WholeBlock(std::string_view bytes) {
    if (bytes.size() != kBlockSize) throw std::invalid_argument{"Rijndael needs a key and an IV of 32 bytes"};
    return FirstBlockOf(bytes);
}

// The key is as long as a block, so each round's key follows from the one before, a column at a time.
RoundKeys ExpandKey(std::string_view key) {
    RoundKeys keys{WholeBlock(key)};
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = keys[round - 1];
        Column carried;
        std::copy(previous.end() - kRows, previous.end(), carried.begin());
        std::ranges::rotate(carried, carried.begin() + 1);

        for (std::size_t column = 0; column < kColumns; ++column)
            for (std::size_t row = 0; row < kRows; ++row) {
                if (column == 0 || column == kColumns / 2) carried[row] = kForward.box[carried[row]];
                if (column == 0 && row == 0) carried[row] ^= roundConstant;
                carried[row] ^= previous[column * kRows + row];
                keys[round][column * kRows + row] = carried[row];
            }
        roundConstant = Multiply(roundConstant, 2);
    }
    return keys;
}

void EncryptBlock(Block& block, const RoundKeys& keys) {
    Xor(block, keys[0]);
    for (std::size_t round = 1; round <= kRounds; ++round) {
        SubstituteAndShiftRows(block, kForward);
        if (round < kRounds) MixColumns(block, kForward);
        Xor(block, keys[round]);
    }
}

void DecryptBlock(Block& block, const RoundKeys& keys) {
    for (std::size_t round = kRounds; round >= 1; --round) {
        Xor(block, keys[round]);
        if (round < kRounds) MixColumns(block, kBackward);
        SubstituteAndShiftRows(block, kBackward);
    }
    Xor(block, keys[0]);
}

}  // namespace

std::string Rijndael256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    const RoundKeys keys = ExpandKey(key);
    Block chained = WholeBlock(iv);
    std::string cipher;
    for (std::size_t start = 0; start < plain.size(); start += kBlockSize) {
        Xor(chained, FirstBlockOf(plain.substr(start)));
        EncryptBlock(chained, keys);
        cipher.append(chained.begin(), chained.end());
    }
    return cipher;
}

std::optional<std::string> Rijndael256CbcDecrypt(std::string_view key, std::string_view iv,
                                                 std::string_view cipher) {
    const RoundKeys keys = ExpandKey(key);
    Block chained = WholeBlock(iv);
    if (cipher.size() % kBlockSize != 0) return std::nullopt;

    std::string plain;
    for (std::size_t start = 0; start < cipher.size(); start += kBlockSize) {
        const Block enciphered = FirstBlockOf(cipher.substr(start));
        Block block = enciphered;
        DecryptBlock(block, keys);
        Xor(block, chained);
        plain.append(block.begin(), block.end());
        chained = enciphered;
    }
    return plain;
}

}  // namespace snackvolt::Ciphers
