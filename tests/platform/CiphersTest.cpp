// The known answers were computed with Python's hashlib, the openssl command and libmcrypt.

#include <gtest/gtest.h>

#include "platform/Ciphers.h"

namespace snackvolt::Ciphers {
namespace {

// A stored name is the MD5 of the key and a derived salt. A stored value is the text followed by
// its own MD5 in hex, encrypted as one, so even an empty text has 32 characters to encrypt.
TEST(Ciphers, ReproduceTheStoredFormOfPreferences) {
    const struct {
        std::string key, text, storedName, storedValue;
    } kCases[] = {
        {"MyGold", "1250", "890bb68d9c34ec63284ac5a4cdca05a0",
         "mDZAp1QIeC8G+gaqa4ZJEu3gYUXVcmCXxb93K5+A3FJjSVpPvNs0CIja3a56XAYd"},
        {"isBGM", "True", "48fafc8394fe593a0b2f8b7b3a15c535",
         "GeE1dttLUrKDjl5Tl1vKPptldXonUjRzI1z/FauCMm2qjceQ64TeZc18Ma/VNAqP"},
        {"BestStartData", "", "cf30a24e5a1391d4aff0a27fe13fec39",
         "cQLL2K4dX+/JDreRbdwiTvVoapWYWg9b+sgaY33w7rgSq7UPlbi/ND0GqGJiNJT7"},
        {"Note", "달콤 sweet", "09f7cf21f23e46673ef7fa75abb7435f",
         "aKN/OmNpt63sZbiqXTCeCRNr75K+/Bb/YQoFxc/OIqvFcsLFYa2+rz10uGTZveNI"},
    };
    const std::string salt = FromHex("0102030405060708").value();
    // The salt is appended to names as Base64 text, not as the 16 raw bytes.
    const std::string nameSalt = ToBase64(Pbkdf2Sha1("example0phrase0for0key0names00", salt, 1000, 16));
    // One derivation yields both parts: the first 32 bytes are the AES-256 key and the last 16 the
    // initialisation vector.
    const std::string keyAndIv = Pbkdf2Sha1("ExamplePhraseForStoredValues0123456789", salt, 1000, 48);
    const std::string key = keyAndIv.substr(0, 32);
    const std::string iv = keyAndIv.substr(32);

    for (const auto& known : kCases) {
        const std::string plain = known.text + ToHex(Md5(known.text));
        EXPECT_EQ(ToHex(Md5(known.key + nameSalt)), known.storedName);
        EXPECT_EQ(ToBase64(AesCbcEncrypt(key, iv, plain)), known.storedValue);
        EXPECT_EQ(AesCbcDecrypt(key, iv, FromBase64(known.storedValue).value()), plain);
    }
}

// A message is the Base64 of the cipher text, the initialisation vector and an HMAC taken over the
// cipher text alone. This Rijndael works in blocks of 32 bytes, unlike AES with its 16, so the
// vector is 32 bytes long too.
TEST(Ciphers, ReproduceRestMessages) {
    const struct {
        std::string text, message;
    } kCases[] = {
        {R"({"mailId":"7"})",
         "JCxsYKwl/"
         "UgZlw+"
         "APYmKgshNk85pyctNhEu0QYaXWawAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH5SCf1ynIWsp0CWbJ9mZdfYwfpeuma"
         "/vCZLHuL184cQ5"},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "yK5L10lRr+2JRc6vvUIA4FAQPfmdjxBwuWyJ66L0TUYAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH5kF2IbRL+"
         "JCPHSOYWYeegm0W09Kru+zDDMvKhVUq4rs"},
        {R"({"coupon":"달콤-0001","userId":null})",
         "AxU7Z8Lo9mvf0T1vdtOZQsvrp99E1aEbXjzWsFLrXuVwYZafvXmVLV7TWhyoGBqn9XyWGh/"
         "NKTv8vaX9QK1ZRwABAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZGhscHR4f9SEdunMDTQpRbRNrNydkNVU5SOW6GgXOmrl+"
         "A9vThOk="},
    };
    const std::string key = Sha256("Ex4mple!#9");
    const std::string iv =
        FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f").value();

    for (const auto& known : kCases) {
        const std::string cipher = Rijndael256CbcEncrypt(key, iv, known.text);
        EXPECT_EQ(ToBase64(cipher + iv + HmacSha256(key, cipher)), known.message);

        std::string padded = known.text;
        // Texts are filled up with zeros, which decryption cannot tell from content and hands
        // back. The first text grows from 14 bytes to 32 and the last from 38 to 64, while the one
        // of exactly 32 gets no extra block.
        padded.resize(cipher.size(), '\0');
        EXPECT_EQ(Rijndael256CbcDecrypt(key, iv, cipher), padded);
    }
}

TEST(Ciphers, ReproduceBackups) {
    const struct {
        std::string text, data;
    } kCases[] = {
        {R"({"MyGold":1250})", "vpEiFwE6Jkac0qSOUP6v7g=="},
        {"0123456789abcdef", "BJJyyTjmlefUTaK07eAYtR29cYYS416wxyTNiHRX+0g="},
    };
    // Sixteen characters select AES-128, and the same string is passed as the initialisation
    // vector.
    const std::string key = "0123456789012345";

    for (const auto& known : kCases) {
        // Padding is always added here: 15 bytes fit into one block of 16, but a text of 16 bytes
        // takes two.
        EXPECT_EQ(ToBase64(AesCbcEncrypt(key, key, known.text)), known.data);
        EXPECT_EQ(AesCbcDecrypt(key, key, FromBase64(known.data).value()), known.text);
    }
}

TEST(Ciphers, ExtendPbkdf1PastOneDigest) {
    // Plain PBKDF1 with SHA-1 can give no more than the 20 bytes of one digest, so 48 bytes
    // exercise the extension.
    const std::string derived = ExtendedPbkdf1Sha1("password", FromHex("78f5245c5617987c").value(), 1000, 48);
    EXPECT_EQ(
        ToHex(derived),
        "dc19847e05c64d2faf10ebfb4a3d2a20b4e35efe47c649e328e30e1231f1f811d3bf584b3a0fa2ecf76ef50ee42a0e07");
}

TEST(Ciphers, RefuseMalformedInput) {
    for (const char* text : {"A", "AAA", "AA=A", "A===", "====", "AA*A", "AAAA="})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    // An odd number of digits, a letter beyond f, and a sign or space that common number parsers
    // would let through.
    for (const char* text : {"0", "0g", "-1", " 1"})
        EXPECT_EQ(FromHex(text), std::nullopt) << text;
    // Line breaks within the text and at its end are skipped, not refused.
    EXPECT_EQ(FromBase64("c25h\r\nY2s=\n"), "snack");

    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    // Padded text is never empty and fills whole blocks, which rules out 0 and 15. Sixteen bytes
    // do make a block, but this one does not decrypt to valid padding.
    for (std::size_t length : {0, 15, 16})
        EXPECT_EQ(AesCbcDecrypt(key, iv, std::string(length, 'x')), std::nullopt) << length;
    // 48 bytes are three AES blocks but only one and a half of the 32-byte blocks used here.
    EXPECT_EQ(Rijndael256CbcDecrypt(key, key, std::string(48, 'x')), std::nullopt);
}

}  // namespace
}  // namespace snackvolt::Ciphers
