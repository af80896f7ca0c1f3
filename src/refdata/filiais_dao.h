#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "refdata/filiais.h"

#include <memory>

class TCustomConnection;
class TSQLQuery;

// Reads FILIAIS on the connection given (not owned). Absence is never an
// error: a branch that does not exist gives nothing. Database errors reach
// the caller unchanged. A branch comes with its city and state, read on the
// same connection; a read of several branches looks each city and state
// code up once, not once per branch.
class TFiliaisDao : public db::TDaoModelo<TFiliais> {
public:
    explicit TFiliaisDao(TCustomConnection* Conexao);
    ~TFiliaisDao() override;

    // The branch of that code, or nullptr.
    std::unique_ptr<TFiliais> Busca(const QString& CodEmpresa);
    // Every branch matching the condition (none: all), in the order given
    // (an ORDER BY text of the program's own; empty: by code); nullptr when
    // no branch qualifies.
    std::unique_ptr<TColFiliais> Lista(const TCondicaoSQL& Filtro = {}, const QString& Ordem = {});
    // The current row of an open query as a branch, with its city and state
    // looked up on this DAO's connection; nullptr when the query is empty.
    std::unique_ptr<TFiliais> MapeiaFilial(TSQLQuery& Query);
    // The branch's CNPJ; empty when the branch does not exist.
    void RetornaCnpj(const QString& CodEmpresa, QString& Cnpj);
    // The branch's state code; empty when the branch does not exist.
    void RetornaEstado(const QString& CodEmpresa, QString& Estado);
    // The branch's tax regime letter as stored; empty when the branch does
    // not exist.
    QString RetornaRegimeTributario(const QString& CodEmpresa);
    // The branch's series of service invoices, without its trailing blanks;
    // empty for a branch that does not exist.
    QString RetornaSerieServico(const QString& CodEmpresa);

private:
    class Referencias;
    std::unique_ptr<TFiliais> mapear(const db::TLeitorModelo& Leitor, Referencias& Ref);
    QString coluna(const QString& Coluna, const QString& CodEmpresa);
};
