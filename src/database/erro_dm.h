#pragma once

#include <string>
#include <string_view>

#include "firebird/fb_error.h"
#include "firebird/fb_query.h"
#include "objcomuns/register_module.h"

namespace database {

class TPrincipalDM;

// Turns a constraint violation raised while storing a record into the rule's
// description from AUX_DSCCHK, for the analysis log.
class TErroDM {
public:
    // The look-up runs on the data module's shared connection and transaction.
    explicit TErroDM(TPrincipalDM& dm);

    // "Erro no processamento do Registro <TipoRegistro> : <description>" when the error
    // is a CHECK (SQLCODE -297) or key violation whose constraint AUX_DSCCHK describes;
    // otherwise the server's message unchanged. A failure of the look-up itself raises.
    std::string MensagemErro(const fb::FbError& IBErro, std::string_view TipoRegistro);
    // The same for the module whose record failed; only its TipoRegistro is read.
    std::string MensagemErro(const fb::FbError& IBErro,
                             const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro);

    fb::Query sqlCheckConstraint;
};

// The error translation, created by the start-up routine after the main window; null before.
extern TErroDM* ErroDM;

}  // namespace database
