/*
 * Keeps the supplier types in the TIPOFOR table, turning rows into models and writing models back
 * by code. The read of one type and the delete share one condition builder, so the code reaches
 * the database as a bound parameter and not as part of the SQL text. The base class does the
 * generic selects and the insert, while the update, the delete and the highest-code query carry
 * SQL of their own.
 */
#include "registers/partners/tipofor_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

TCondicaoSQL tipoforDaoCondicao(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODTIPO = :CODTIPO"), {{QStringLiteral("CODTIPO"), Codigo}});
}

}  // namespace

TTipoforDao::TTipoforDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TIPOFOR"), {QStringLiteral("CODTIPO")})
{
}

std::unique_ptr<TTipofor> TTipoforDao::Retorna(const QString& Codigo)
{
    return Primeiro(tipoforDaoCondicao(Codigo));
}

std::vector<std::unique_ptr<TTipofor>> TTipoforDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TTipofor>> r;
    Selecionar({}, PorDescricao ? QStringLiteral("DESCTIPO, CODTIPO") : QStringLiteral("CODTIPO"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TTipofor>());
                   return true;
               });
    return r;
}

QString TTipoforDao::MaiorCodigo()
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODTIPO FROM TIPOFOR ORDER BY CODTIPO DESC"));
    q.Open();
    // Eof is tested before the field is read, because an empty table gives no row. The value is
    // copied out before Close ends the query.
    const QString maior = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

void TTipoforDao::Inserir(const TTipofor& Tipo)
{
    InserirModelo(const_cast<TTipofor*>(&Tipo));
}

void TTipoforDao::Alterar(const TTipofor& Tipo)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE TIPOFOR SET DESCTIPO = :DESCTIPO WHERE CODTIPO = :CODTIPO"),
                            TCondicaoSQL({}, {{QStringLiteral("DESCTIPO"), Tipo.GetDesctipo()},
                                              {QStringLiteral("CODTIPO"), Tipo.GetCodtipo()}}));
    q.ExecSQL();
}

void TTipoforDao::Excluir(const QString& Codigo)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM TIPOFOR WHERE CODTIPO = :CODTIPO"), tipoforDaoCondicao(Codigo));
    q.ExecSQL();
}
