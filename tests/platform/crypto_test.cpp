/*
 * Checks the cipher against the openssl command line and the signatures against altered input. The
 * cipher tests make a fresh random key pair and compare both directions, so an error shared by
 * encrypt and decrypt would still show. Bad input to decrypt or rsaVerify comes back as a plain
 * failure, while a bad key given to encrypt or rsaSign throws.
 */
#include "platform/crypto.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace platform::crypto {
namespace {

// Runs openssl on files in a temporary folder. `direction` is -e or -d. With -nopad the padding
// bytes stay in the output to be compared, and -a -A keeps the base64 on one line.
std::string throughOpenssl(std::string_view direction, const CipherPair& pair, std::string_view input) {
    support::TempFolder folder;
    files::write(folder / "in", input);
    std::string command =
        fmt::format("openssl enc -aes-256-cbc -nopad -a -A {} -K {} -iv {} -in '{}' -out '{}'", direction,
                    toHex(pair.key), toHex(pair.iv), (folder / "in").string(), (folder / "out").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return files::read(folder / "out").value();
}

TEST(Cipher, AgreesWithOpensslInBothDirections) {
    CipherPair pair = CipherPair::random();
    // The second number is the length after padding to blocks of 16. A full block gains nothing,
    // 17 bytes become 32, the six Japanese characters are 18 bytes and also become 32, and 100
    // become 112.
    const std::pair<std::string, std::size_t> cases[] = {{"{}", 16},
                                                         {"0123456789abcdef", 16},
                                                         {"0123456789abcdefg", 32},
                                                         {"こんにちは！", 32},
                                                         {std::string(100, 'x'), 112}};
    for (const auto& [plain, paddedSize] : cases) {
        std::string padded = plain;
        // resize fills up with zero bytes, which is the padding the cipher uses; decrypt leaves
        // them in place.
        padded.resize(paddedSize);
        EXPECT_EQ(throughOpenssl("-d", pair, encrypt(plain, pair)), padded);
        EXPECT_EQ(decrypt(throughOpenssl("-e", pair, padded), pair), padded);
    }
    EXPECT_EQ(encrypt("", pair), "");
}

TEST(Cipher, ReportsWhatCannotBeDecrypted) {
    CipherPair pair = CipherPair::random();
    // Among these, AAAA is valid base64 but holds three bytes, less than one block.
    for (auto broken : {"error100", "AAAA", "====", "AAAAAAAAAAAAAAAAAAAAA!==", "AAAAAAAAAA=AAAAAAAAAAA=="}) {
        EXPECT_FALSE(decrypt(broken, pair)) << broken;
    }
    EXPECT_FALSE(decrypt(encrypt("{}", pair), {"short", pair.iv}));
    EXPECT_THROW(encrypt("{}", {pair.key, ""}), std::invalid_argument);
}

TEST(Signatures, HoldOnlyForTheirMessageUnderTheirKey) {
    const RsaKeys keys = RsaKeys::generate();
    const RsaKeys stranger = RsaKeys::generate();
    EXPECT_EQ(keys.publicKey.size(), 392u);
    EXPECT_EQ(RsaKeys::fromPrivateKey(keys.privateKey)->publicKey, keys.publicKey);
    EXPECT_FALSE(RsaKeys::fromPrivateKey("not a key"));

    const std::string signature = rsaSign(R"({"productId":"dia50"})", keys.privateKey);
    EXPECT_TRUE(rsaVerify(R"({"productId":"dia50"})", signature, keys.publicKey));
    std::string changed = signature;
    // Picks a letter that surely differs from the one there.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    // Each row spoils one of message, signature and key and leaves the other two right.
    for (const auto& [message, sig, key] : {std::tuple{R"({"productId":"dia500"})", signature, keys.publicKey},
                                            std::tuple{R"({"productId":"dia50"})", changed, keys.publicKey},
                                            std::tuple{R"({"productId":"dia50"})", signature, stranger.publicKey},
                                            std::tuple{R"({"productId":"dia50"})", std::string("%%"), keys.publicKey},
                                            std::tuple{R"({"productId":"dia50"})", signature, std::string("AAAA")}}) {
        EXPECT_FALSE(rsaVerify(message, sig, key)) << message;
    }
    EXPECT_THROW(rsaSign("x", "not a key"), std::invalid_argument);
}

}  // namespace
}  // namespace platform::crypto
