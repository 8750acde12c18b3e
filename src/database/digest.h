#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace database {

// A digest fed piece by piece, for bytes that pass anyway. MD5 is the delivery digest the
// court reads; SHA-256 is the identity of the bytes a run reads, taken as it reads them, so
// that a delivery packs exactly those bytes: no file made to match it can pass for them, and
// it costs the run less than MD5 would.
class Digest {
public:
    enum class Algorithm { MD5, SHA256 };

    explicit Digest(Algorithm algorithm);
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void Update(const void* bytes, std::size_t size);
    // The digest's bytes as upper-case hexadecimal digits, high nibble first. Ends the
    // digest: the next Update starts a new one.
    std::string Hex();

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> context_;
    Algorithm algorithm_;
};

}  // namespace database
