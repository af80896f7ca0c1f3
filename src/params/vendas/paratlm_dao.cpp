#include "params/vendas/paratlm.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TParatlmDao::TParatlmDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARATLM")) {}

std::unique_ptr<TParatlm> TParatlmDao::Busca()
{
    return Primeiro();
}

bool TParatlmDao::Grava(const TParatlm& Paratlm)
{
    try {
        return AtualizarCompleto(Paratlm) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParatlmDao"), e);
    }
}

void TParatlmDao::GravaNumFormulario(TCustomConnection* Conexao, int Numero)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE PARATLM SET NUMFORMULARIO = :NUMFORMULARIO");
    q.ParamByName(QStringLiteral("NUMFORMULARIO")).SetAsInteger(Numero);
    q.ExecSQL();
}

int TParatlmDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return AtualizarColunas(Valores);
}
