/*
 * Wraps OpenSSL's ciphers, digests, signatures and random source so that callers deal only in
 * strings of bytes. Most failures of the library become exceptions through check, while unusable
 * data given to decrypt, unseal, fromBase64 or rsaVerify comes back as empty or false. Both kinds
 * of encryption use a Cipher for a single pass: construct it, set the tag first when opening
 * sealed bytes, run it, and fetch the tag afterwards when sealing. No state is kept between calls.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>
#include <random>

namespace platform::crypto {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kDigestSize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The cost, block size and lanes all enter into the digest. Changing any of them gives another
// result for the same password and salt, so digests stored earlier no longer match.
constexpr std::uint64_t kScryptCost = 1 << 15;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::uint64_t kScryptLanes = 3;
// Scrypt needs about 128 * cost * block size bytes: 128 * 32768 * 8 is 32 MiB, plus some small
// buffers. OpenSSL refuses to run above this limit, so doubling the cost means raising it too.
constexpr std::uint64_t kScryptMemoryLimit = 64 << 20;

const unsigned char* in(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
// These OpenSSL calls take lengths as int, so inputs have to stay below 2 GiB.
int sizeOf(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenSSL failed");
}

// The order matters: the values are passed straight to OpenSSL, which takes 0 for decryption and 1
// for encryption.
enum Direction { kDecrypt, kEncrypt };

/// One pass of a cipher that adds no padding.
class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv) {
        // OpenSSL reads the key and IV through bare pointers without a length, so a short string
        // would be read past its end. The IV is 16 bytes for CBC and 12 for GCM.
        if (key.size() != CipherPair::kKeySize || sizeOf(iv) != EVP_CIPHER_get_iv_length(kind)) {
            throw std::invalid_argument("A cipher key or IV has the wrong length");
        }
        check(context_ && EVP_CipherInit_ex(context_.get(), kind, nullptr, in(key), in(iv), direction));
        // With padding on, CBC encryption would add up to a whole block, which the output buffer
        // in run has no room for, and decryption would reject text filled up with zeros.
        EVP_CIPHER_CTX_set_padding(context_.get(), 0);
    }

    std::optional<std::string> run(std::string_view input) {
        std::string output(input.size(), '\0');
        int length = 0;
        check(EVP_CipherUpdate(context_.get(), out(output), &length, in(input), sizeOf(input)));
        // This fails on an incomplete CBC block, and on GCM decryption when the tag does not
        // match. The output already decrypted is then discarded, so unauthenticated bytes never
        // reach the caller.
        if (EVP_CipherFinal_ex(context_.get(), out(output) + length, &length) != 1) return std::nullopt;
        return output;
    }

    void control(int operation, std::string& bytes) {
        check(EVP_CIPHER_CTX_ctrl(context_.get(), operation, sizeOf(bytes), bytes.data()) > 0);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

/// Lets the standard distributions draw from the secure source.
struct SecureBits {
    using result_type = std::uint32_t;
    // The range has to cover all 32 bits that a call returns, because the distributions work out
    // their results from it.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()() const {
        result_type bits = 0;
        check(RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) == 1);
        return bits;
    }
};

}  // namespace

CipherPair CipherPair::random() { return {randomText(kKeySize), randomText(kIvSize)}; }

std::string encrypt(std::string_view plain, const CipherPair& pair) {
    std::string padded(plain);
    // Rounds up to whole blocks: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16 stay 16. The
    // original length is not recorded, so zero bytes at the end of the text cannot be told from
    // the filling.
    padded.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return toBase64(Cipher(EVP_aes_256_cbc(), kEncrypt, pair.key, pair.iv).run(padded).value());
}

std::optional<std::string> decrypt(std::string_view base64, const CipherPair& pair) {
    auto bytes = fromBase64(base64);
    // The pair is tested here because Cipher would throw for a wrong length, whereas this function
    // answers with an empty optional.
    if (!pair.valid() || !bytes || bytes->size() % kBlockSize != 0) return std::nullopt;
    return Cipher(EVP_aes_256_cbc(), kDecrypt, pair.key, pair.iv).run(*bytes);
}

std::string seal(std::string_view plain, std::string_view key) {
    // Every call needs a new nonce: using one twice under the same key breaks GCM's secrecy and
    // its protection against changes.
    std::string nonce = randomBytes(kNonceSize);
    Cipher cipher(EVP_aes_256_gcm(), kEncrypt, key, nonce);
    std::string body = cipher.run(plain).value();
    std::string tag(kTagSize, '\0');
    // The tag exists only once run has finished the pass.
    cipher.control(EVP_CTRL_AEAD_GET_TAG, tag);
    // unseal relies on this layout of 12 bytes of nonce, 16 of tag and then the body, so 100 plain
    // bytes give 128 sealed ones.
    return nonce + tag + body;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    // Anything under 28 bytes cannot hold a nonce and a tag, and the slices below count on both
    // being there.
    if (sealed.size() < kNonceSize + kTagSize || key.size() != CipherPair::kKeySize) return std::nullopt;
    Cipher cipher(EVP_aes_256_gcm(), kDecrypt, key, sealed.substr(0, kNonceSize));
    std::string tag(sealed.substr(kNonceSize, kTagSize));
    // The tag must be set before run, whose last step compares it.
    cipher.control(EVP_CTRL_AEAD_SET_TAG, tag);
    return cipher.run(sealed.substr(kNonceSize + kTagSize));
}

std::string toBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one more for the zero that EVP_EncodeBlock
    // writes at the end. Five bytes reserve 9 characters, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), sizeOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // OpenSSL lets white space and misplaced padding pass, and counts the padding as bytes.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The first forbidden character may not come before the padding. In "QQ==" it is at 2 and 4 -
    // 2 = 2, which passes; in "Q=Q=" it is at 1, before 3, which fails. When none is found, npos
    // is larger than any length and passes.
    if (text.size() % 4 != 0 || text.find_first_of("= \t\r\n-") < text.size() - padding) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(out(bytes), in(text), sizeOf(text)) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::string sha256(std::string_view bytes) {
    std::string digest(kDigestSize, '\0');
    check(EVP_Digest(bytes.data(), bytes.size(), out(digest), nullptr, EVP_sha256(), nullptr));
    return digest;
}

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(kDigestSize, '\0');
    check(HMAC(EVP_sha256(), key.data(), sizeOf(key), in(bytes), bytes.size(), out(digest), nullptr));
    return digest;
}

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

constexpr int kRsaBits = 2048;

Key readPrivateKey(std::string_view pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), sizeOf(pem)), BIO_free);
    return {bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free};
}

Key readPublicKey(std::string_view base64) {
    // Text that is not Base64 becomes an empty string, which the parser rejects like any other bad
    // key.
    const std::string der = fromBase64(base64).value_or("");
    const unsigned char* cursor = in(der);
    Key key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free);
    // The parser moves the cursor past what it has read, so a key followed by extra bytes is
    // refused.
    return cursor == in(der) + der.size() ? std::move(key) : Key(nullptr, EVP_PKEY_free);
}

// Derives the public half from the private one, so the two always belong together.
RsaKeys halvesOf(EVP_PKEY& key) {
    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    check(bio && PEM_write_bio_PrivateKey(bio.get(), &key, nullptr, nullptr, 0, nullptr, nullptr));
    char* pem = nullptr;
    // The pointer leads into the memory of bio, so the text must be copied before bio goes away.
    // The DER buffer below is allocated by OpenSSL and has to be freed by hand.
    const long pemSize = BIO_get_mem_data(bio.get(), &pem);
    unsigned char* der = nullptr;
    const int derSize = i2d_PUBKEY(&key, &der);
    check(derSize > 0);
    RsaKeys keys{std::string(pem, pemSize), toBase64({reinterpret_cast<char*>(der), static_cast<size_t>(derSize)})};
    OPENSSL_free(der);
    return keys;
}

}  // namespace

RsaKeys RsaKeys::generate() {
    Key key(EVP_RSA_gen(kRsaBits), EVP_PKEY_free);
    check(key != nullptr);
    return halvesOf(*key);
}

std::optional<RsaKeys> RsaKeys::fromPrivateKey(std::string_view pem) {
    Key key = readPrivateKey(pem);
    if (!key) return std::nullopt;
    return halvesOf(*key);
}

std::string rsaSign(std::string_view message, std::string_view privateKey) {
    Key key = readPrivateKey(privateKey);
    if (!key) throw std::invalid_argument("not a private key");
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::size_t size = 0;
    check(context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1);
    // Without an output buffer this only reports the largest possible size; the second call signs
    // and sets the real one. A 2048-bit key gives 256 bytes, or 344 characters of Base64.
    check(EVP_DigestSign(context.get(), nullptr, &size, in(message), message.size()) == 1);
    std::string signature(size, '\0');
    check(EVP_DigestSign(context.get(), out(signature), &size, in(message), message.size()) == 1);
    signature.resize(size);
    return toBase64(signature);
}

bool rsaVerify(std::string_view message, std::string_view signatureBase64, std::string_view publicKey) {
    Key key = readPublicKey(publicKey);
    const auto signature = fromBase64(signatureBase64);
    // OpenSSL would verify with whatever kind of key it is given, so other kinds are turned away
    // here.
    if (!key || !signature || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return false;
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL answers 0 for a mismatch and may answer a negative number for an error, so only
    // exactly 1 counts as valid.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), in(*signature), signature->size(), in(message), message.size()) == 1;
}

std::string scrypt(std::string_view password, std::string_view salt) {
    std::string digest(kDigestSize, '\0');
    check(EVP_PBE_scrypt(password.data(), password.size(), in(salt), salt.size(), kScryptCost, kScryptBlockSize,
                         kScryptLanes, kScryptMemoryLimit, out(digest), digest.size()));
    return digest;
}

bool sameSecret(std::string_view a, std::string_view b) {
    // Equal lengths are required first because the comparison reads that many bytes from both. A
    // difference in length therefore shows in the time; the position of a differing byte does not.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(out(bytes), sizeOf(bytes)) == 1);
    return bytes;
}

std::uint32_t randomBelow(std::uint32_t bound) {
    SecureBits bits;
    // The bound must be at least 1, as 0 - 1 wraps round to the largest value. The distribution
    // avoids the bias towards low numbers that a plain remainder would have.
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(bits);
}

std::string randomText(std::size_t length, std::string_view alphabet) {
    std::string text(length, '\0');
    // The alphabet must not be empty, and a character listed twice comes up twice as often.
    for (char& c : text) c = alphabet[randomBelow(alphabet.size())];
    return text;
}

}  // namespace platform::crypto
