#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace database {

// An MD5 (RFC 1321) fed piece by piece, for bytes that pass anyway: the delivery digest of a
// file, and the identity of the bytes a run reads, taken as it reads them.
class Md5Digest {
public:
    Md5Digest();
    ~Md5Digest();
    Md5Digest(const Md5Digest&) = delete;
    Md5Digest& operator=(const Md5Digest&) = delete;

    void Update(const void* bytes, std::size_t size);
    // The 16 bytes as 32 upper-case hexadecimal digits, high nibble first. Ends the digest:
    // the next Update starts a new one.
    std::string Hex();

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> context_;
};

}  // namespace database
