/*
 * Maps CLASCLI rows to TClascli objects through the generic model DAO, which is given CODCLASCLI
 * as the key column. The read by code and the deletion share one bound condition, so a code never
 * becomes part of the statement text. Nothing here opens or ends a transaction; that is left to
 * the caller.
 */
#include "registers/sales/clascli_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

TCondicaoSQL condicaoCodigo(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODCLASCLI = :CODCLASCLI"), {{QStringLiteral("CODCLASCLI"), Codigo}});
}

}  // namespace

TClascliDao::TClascliDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLASCLI"), {QStringLiteral("CODCLASCLI")})
{
}

std::unique_ptr<TClascli> TClascliDao::Retorna(const QString& Codigo)
{
    return Primeiro(condicaoCodigo(Codigo));
}

std::vector<std::unique_ptr<TClascli>> TClascliDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TClascli>> r;
    // The code breaks ties between equal descriptions, so the order stays the same from one read
    // to the next.
    Selecionar({}, PorDescricao ? QStringLiteral("DESCRICAO, CODCLASCLI") : QStringLiteral("CODCLASCLI"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TClascli>());
                   return true;
               });
    return r;
}

QString TClascliDao::MaiorCodigo()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODCLASCLI FROM CLASCLI ORDER BY CODCLASCLI DESC"));
    q.Open();
    // Eof right after Open means the table is empty, so the field is read only when there is a
    // row.
    const QString maior = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

void TClascliDao::Inserir(const TClascli& Status)
{
    InserirModelo(const_cast<TClascli*>(&Status));
}

void TClascliDao::Alterar(const TClascli& Status)
{
    AtualizarModelo(&Status);
}

void TClascliDao::Excluir(const QString& Codigo)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("DELETE FROM CLASCLI WHERE CODCLASCLI = :CODCLASCLI"), condicaoCodigo(Codigo));
    q.ExecSQL();
}
