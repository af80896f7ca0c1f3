#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnfe.h"

#include <memory>

class TSQLConnection;

// The NF-e complements of issued invoices (COMPLNFE), one row per branch,
// number and series. Statements run in the caller's transaction. The insert
// stores the series as given; the update addresses the row by the series
// brought to two characters.
class TComplnfeDao : public db::TDaoModelo<TComplnfe> {
public:
    explicit TComplnfeDao(TSQLConnection* Conexao);

    // nullptr when the invoice has no complement.
    std::unique_ptr<TComplnfe> RetornarComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the invoice has its complement, read without its columns.
    bool ExisteComplnfe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    bool Inserir(const TComplnfe& Complnfe);
    bool Atualizar(const TComplnfe& Complnfe);
    // STATUS of the row; empty without one.
    QString RetornarStatus(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the row exists and was replaced by an invoice issued in SVC
    // contingency.
    bool NotaSubstituidaSVC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    TCondicaoSQL chave(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;
};
