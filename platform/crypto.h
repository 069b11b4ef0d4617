#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers, hashes and secure random values over strings of bytes. Safe on any thread.
namespace platform::crypto {

/// An AES-256 key and an initialisation vector, as texts of single-byte characters.
struct CipherPair {
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;

    std::string key;
    std::string iv;

    static CipherPair random();
    bool valid() const { return key.size() == kKeySize && iv.size() == kIvSize; }
    bool operator==(const CipherPair&) const = default;
};

/// The API's wire form: Base64 of AES-256-CBC over `plain` filled up to whole blocks with zero bytes.
/// Throws `std::invalid_argument` for a pair that is not valid.
std::string encrypt(std::string_view plain, const CipherPair& pair);

/// The plain bytes with their padding. Empty unless the pair is valid and `base64` holds whole blocks.
/// A wrong pair is not noticed: it gives meaningless bytes.
std::optional<std::string> decrypt(std::string_view base64, const CipherPair& pair);

/// Authenticated encryption (AES-256-GCM) under a key of 32 bytes, for what we store ourselves.
std::string seal(std::string_view plain, std::string_view key);
/// Empty when the key is wrong or the bytes were changed.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

/// Standard Base64 with "=" padding and no line breaks.
std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);
std::string toHex(std::string_view bytes);

/// Each gives 32 raw bytes.
std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);
std::string scrypt(std::string_view password, std::string_view salt);

/// RSA signatures (PKCS #1 v1.5 over SHA-256), for receipts that a store signs and anyone may check.
struct RsaKeys {
    /// PEM text; the secret half.
    std::string privateKey;
    /// Base64 of the DER form (SubjectPublicKeyInfo): 392 characters for the 2048 bits made here.
    std::string publicKey;

    static RsaKeys generate();
    /// The pair of a private key, or empty when the text is none.
    static std::optional<RsaKeys> fromPrivateKey(std::string_view pem);
};

/// Base64 of the signature. Throws `std::invalid_argument` for a key that cannot be read.
std::string rsaSign(std::string_view message, std::string_view privateKey);
/// False also for a key or signature that cannot be read.
bool rsaVerify(std::string_view message, std::string_view signatureBase64, std::string_view publicKey);

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view a, std::string_view b);

inline constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomBytes(std::size_t count);
/// From 0 to `bound` - 1, each as likely as the next.
std::uint32_t randomBelow(std::uint32_t bound);
std::string randomText(std::size_t length, std::string_view alphabet = kLettersAndDigits);

}  // namespace platform::crypto
