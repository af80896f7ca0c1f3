#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfce.h"

#include <memory>

class TSQLConnection;

// The NFC-e complements (COMPLNFCE), read by branch, number and series.
class TComplnfceDao : public db::TDaoModelo<TComplnfce> {
public:
    explicit TComplnfceDao(TSQLConnection* Conexao);

    // The series is looked up in its stored form ("1" finds "01") and read
    // back in its numeric form; nullptr when there is no complement.
    std::unique_ptr<TComplnfce> RetornaComplemento(const QString& CodEmpresa, const QString& NumNFCe,
                                                   const QString& Serie);
};
