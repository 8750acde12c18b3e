/*
 * Wraps an OpenSSL digest context whose algorithm, MD5 or SHA-256, is fixed at construction. The
 * constructor allocates and starts the context, Update feeds bytes, and Hex finishes the digest
 * and formats it. Hex then restarts the same context, so one object can digest several inputs in
 * turn. Start throws when the library cannot begin the chosen algorithm.
 */
#include "database/digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "objcomuns/cp1252.h"

namespace database {

namespace {

void Start(EVP_MD_CTX* context, Digest::Algorithm algorithm) {
    const EVP_MD* kind = algorithm == Digest::Algorithm::MD5 ? EVP_md5() : EVP_sha256();
    if (EVP_DigestInit_ex(context, kind, nullptr) != 1) {
        throw std::runtime_error(algorithm == Digest::Algorithm::MD5
                                     ? "MD5 indisponível na biblioteca de criptografia"_cp
                                     : "SHA-256 indisponível na biblioteca de criptografia"_cp);
    }
}

}  // namespace

void Digest::Free::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Digest::Digest(Algorithm algorithm) : context_(EVP_MD_CTX_new()), algorithm_(algorithm) {
    if (!context_) throw std::runtime_error("Memória insuficiente para a biblioteca de criptografia"_cp);
    Start(context_.get(), algorithm_);
}

Digest::~Digest() = default;

void Digest::Update(const void* bytes, std::size_t size) {
    // Empty pieces are skipped, so a size of zero never reaches the library, whatever the pointer.
    if (size > 0) EVP_DigestUpdate(context_.get(), bytes, size);
}

std::string Digest::Hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), digest.data(), &size);
    // Restarting here is what makes the next Update begin a new digest.
    Start(context_.get(), algorithm_);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // Two digits per byte: 32 for MD5's 16 bytes, 64 for SHA-256's 32.
    out.reserve(size * 2);
    for (unsigned i = 0; i < size; ++i) {
        // The byte 0x3C gives '3' and then 'C'.
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace database
