/*
 * Wraps one embedded-engine attachment through the client library's object interface. A Database
 * takes the dispatcher when it is constructed. Attach builds a parameter block and opens the file.
 * Detach closes and unprepares every registered query, commits every active transaction, and only
 * then detaches. Each library call runs inside detail::Call with its own Status, so failures
 * surface as fb::FbError. CreateDatabase is static, uses its own dispatcher and leaves no
 * attachment open.
 */
#include "firebird/fb_database.h"

#include <ibase.h>

#include <algorithm>
#include <stdexcept>

#include "firebird/fb_api.h"
#include "firebird/fb_query.h"
#include "firebird/fb_transaction.h"

namespace fb {
namespace detail {

// Fetched once, on first use, through a local static; every Status and provider in the layer comes
// from this master.
Firebird::IMaster* Master() {
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

}  // namespace detail

namespace {

// Only the embedded engine: a plain path must never reach a server by loop-back.
constexpr const char* kProviders = "Providers=Engine12";

// Builds the connection parameter block; the caller disposes it.
Firebird::IXpbBuilder* ConnectionBlock(detail::Status& st, const ConnectionParams& params) {
    // A DPB-kind builder starting from an empty buffer; user, password, character set and the
    // provider restriction are appended in that order.
    Firebird::IXpbBuilder* dpb =
        detail::Master()->getUtilInterface()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB,
                                                            nullptr, 0);
    dpb->insertString(st.get(), isc_dpb_user_name, params.user.c_str());
    dpb->insertString(st.get(), isc_dpb_password, params.password.c_str());
    dpb->insertString(st.get(), isc_dpb_lc_ctype, params.charset.c_str());
    dpb->insertString(st.get(), isc_dpb_config, kProviders);
    return dpb;
}

}  // namespace

// The dispatcher is the provider every Attach goes through; it is held for the object's whole life
// and released in the destructor.
Database::Database() : provider_(detail::Master()->getDispatcher()) {}

Database::~Database() {
    try {
        Detach();
    } catch (const std::exception&) {
        // Nothing sensible to do with a failure while the object goes away.
    }
    // Released after Detach, because detaching still uses the attachment obtained from this
    // provider.
    provider_->release();
}

void Database::Attach(const std::string& path, const ConnectionParams& params) {
    // A second attach would overwrite the live attachment handle, so it is refused.
    if (Connected()) throw std::logic_error("Database already connected");
    detail::Call([&] {
        detail::Status st;
        Firebird::IXpbBuilder* dpb = ConnectionBlock(st, params);
        try {
            attachment_ = provider_->attachDatabase(st.get(), path.c_str(),
                                                    dpb->getBufferLength(st.get()),
                                                    dpb->getBuffer(st.get()));
        } catch (...) {
            // The block is disposed on both paths, after the engine has read it.
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    });
    // Set only after a successful attach; a failed one leaves attachment_ null and the old name
    // untouched.
    name_ = path;
}

void Database::Attach(const std::string& path, const std::string& user,
                      const std::string& password, const std::string& charset) {
    Attach(path, ConnectionParams{user, password, charset});
}

void Database::Detach() {
    if (!Connected()) return;
    // Queries go first, so their cursors are closed before the transactions they run in are
    // committed.
    for (Query* q : queries_) {
        q->Close();
        q->Unprepare();
    }
    for (Transaction* t : transactions_) {
        // Active transactions are committed, not rolled back, so pending work is kept.
        if (t->Active()) t->Commit();
    }
    detail::Call([&] {
        detail::Status st;
        attachment_->detach(st.get());
    });
    // Cleared only after detach succeeds; if detach throws, the object still counts as connected.
    attachment_ = nullptr;
}

void Database::CreateDatabase(const std::string& path, const ConnectionParams& params,
                              const std::string& default_charset) {
    detail::Call([&] {
        detail::Status st;
        Firebird::IXpbBuilder* dpb = ConnectionBlock(st, params);
        Firebird::IProvider* provider = detail::Master()->getDispatcher();
        try {
            // Dialect 3 and 8192-byte pages are fixed here. default_charset becomes the database's
            // default, while params.charset only sets the connection's.
            dpb->insertInt(st.get(), isc_dpb_sql_dialect, 3);
            dpb->insertInt(st.get(), isc_dpb_page_size, 8192);
            dpb->insertString(st.get(), isc_dpb_set_db_charset, default_charset.c_str());
            Firebird::IAttachment* att = provider->createDatabase(
                st.get(), path.c_str(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
            // Detached at once: this function only creates the file.
            att->detach(st.get());
        } catch (...) {
            dpb->dispose();
            // The provider is released on the failure path too, since it belongs to this call
            // alone.
            provider->release();
            throw;
        }
        dpb->dispose();
        provider->release();
    });
}

Firebird::IAttachment* Database::Handle() const {
    if (!Connected()) throw std::logic_error("Database not connected");
    return attachment_;
}

}  // namespace fb
