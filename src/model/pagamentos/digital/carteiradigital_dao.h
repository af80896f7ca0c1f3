#pragma once

#include "core/db/generic_dao.h"
#include "model/pagamentos/digital/carteiradigital.h"

// The wallet kinds (CARTEIRADIGITAL) through the generic DAO, on the caller's
// connection (not owned).
class TCarteiradigitalDAO : public TGenericDAO {
public:
    explicit TCarteiradigitalDAO(TSQLConnection* Conexao);

    // Whether the wallet kind is served by the NorvaBank library (ZEVIRARID
    // 1), respectively by the ACBr PIX component (ACBR 1); false without a
    // query for a kind of 0 or less. A failure is raised again as its text,
    // a carriage return and its class name.
    bool UsaZevirArid(int IdCarteira);
    bool UsaACBr(int IdCarteira);

private:
    bool flag(int IdCarteira, const QString& Coluna);
};
