/*
 * Reads and maintains the rows of CADSEGM, one segment per code. Whole rows go through the
 * inherited model helpers, while the update, the delete and the search for the highest code are
 * written out as SQL. Codes are supplied by the caller; MaiorCodigo only reports the last one in
 * use and reserves nothing.
 */
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

TCondicaoSQL condicaoSegmento(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODSEGMENTO = :CODSEGMENTO"), {{QStringLiteral("CODSEGMENTO"), Codigo}});
}

}  // namespace

TCadsegmDao::TCadsegmDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CADSEGM"), {QStringLiteral("CODSEGMENTO")})
{
}

std::unique_ptr<TColCadsegm> TCadsegmDao::RetornarLista()
{
    auto lista = std::make_unique<TColCadsegm>();
    // No rows means nullptr here, while Lista returns an empty vector for the same table.
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCadsegm> TCadsegmDao::Retorna(const QString& Codigo)
{
    return Primeiro(condicaoSegmento(Codigo));
}

std::vector<std::unique_ptr<TCadsegm>> TCadsegmDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TCadsegm>> r;
    // The code breaks ties between equal descriptions, so that two segments with the same text
    // keep a fixed order.
    Selecionar({}, PorDescricao ? QStringLiteral("DESCRICAO, CODSEGMENTO") : QStringLiteral("CODSEGMENTO"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TCadsegm>());
                   return true;
               });
    return r;
}

QString TCadsegmDao::MaiorCodigo()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODSEGMENTO FROM CADSEGM ORDER BY CODSEGMENTO DESC"));
    q.Open();
    // FIRST 1 on an empty table yields no row at all, which is why Eof is tested before the field
    // is read.
    const QString maior = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

void TCadsegmDao::Inserir(const TCadsegm& Segmento)
{
    InserirModelo(const_cast<TCadsegm*>(&Segmento));
}

void TCadsegmDao::Alterar(const TCadsegm& Segmento)
{
    // Only these two columns are named, so a new editable column has to be added both to the SET
    // list and to the parameters. A code without a row updates nothing and raises no error.
    TSQLQuery& q = Consulta(
        QStringLiteral("UPDATE CADSEGM SET DESCRICAO = :DESCRICAO, RETEMPISCOFINS = :RETEMPISCOFINS "
                       "WHERE CODSEGMENTO = :CODSEGMENTO"),
        TCondicaoSQL({}, {{QStringLiteral("DESCRICAO"), Segmento.GetDescricao()},
                          {QStringLiteral("RETEMPISCOFINS"), Segmento.GetRetempiscofins()},
                          {QStringLiteral("CODSEGMENTO"), Segmento.GetCodsegmento()}}));
    q.ExecSQL();
}

void TCadsegmDao::Excluir(const QString& Codigo)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("DELETE FROM CADSEGM WHERE CODSEGMENTO = :CODSEGMENTO"), condicaoSegmento(Codigo));
    q.ExecSQL();
}
