#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/ecf_registroj1.h"
#include "model/fiscal/pdv/ecf_registroj2.h"

#include <memory>

class TSQLConnection;

// The invoice registers J1 (ECF_REGISTROJ1) and J2 (ECF_REGISTROJ2). A row
// is written by UPDATE OR INSERT matching its invoice (and item), so writing
// an invoice again replaces its rows and keeps their IDs. What is stored is
// cut to the columns: the CNPJs and the access key to their digits (14, 14
// and 44 at most), the customer's name to 40, the description trimmed and
// cut to 100, the unit to 3; the record keeps its own values. Statements run
// in the caller's transaction and pass database errors unchanged.
class TEcf_registroj1Dao : public db::TDaoModelo<TEcf_registroj1> {
public:
    explicit TEcf_registroj1Dao(TSQLConnection* Conexao);

    std::unique_ptr<TEcf_registroj1> RetornaRegistro(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                                     const QString& SerieNotaFiscal);
    bool Gravar(const TEcf_registroj1& Registro);
    bool Excluir(const QString& CodEmpresa, const QString& NumNotaFiscal, const QString& SerieNotaFiscal);
};

class TEcf_registroj2Dao : public db::TDaoModelo<TEcf_registroj2> {
public:
    explicit TEcf_registroj2Dao(TSQLConnection* Conexao);

    bool Gravar(const TEcf_registroj2& Registro);
    // The item's row, or every item row of the invoice when Item is empty.
    bool Excluir(const QString& CodEmpresa, const QString& NumNotaFiscal, const QString& SerieNotaFiscal,
                 const QString& Item);
    std::unique_ptr<TEcf_registroj2> RetornaRegistro(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                                     const QString& SerieNotaFiscal, const QString& Item);
    // Every item row of the invoice, in the database's order; nullptr when none.
    std::unique_ptr<TColEcf_registroj2> RetornaRegistros(const QString& CodEmpresa, const QString& NumNotaFiscal,
                                                         const QString& SerieNotaFiscal);
};
