#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TSQLConnection;

// The links between a CST and the CFOPs it may be used with (table
// CST_CFOP), as the shared routines reach them. The reference registers keep
// that table and register their implementation at program start.
class IVinculosCSTCFOP {
public:
    virtual ~IVinculosCSTCFOP() = default;

    // True when the CST is linked to the CFOP.
    virtual bool Existe(TSQLConnection* Conexao, const QString& CST, const QString& CFOP) = 0;
    // Links them; true when written. Raises the register's failure text.
    virtual bool Insere(TSQLConnection* Conexao, const QString& CST, const QString& CFOP) = 0;
};

namespace vinculosCSTCFOP {

// The implementation registered in Registro<IVinculosCSTCFOP>; raises Exception when none was registered.
IVinculosCSTCFOP& atual();

}  // namespace vinculosCSTCFOP
