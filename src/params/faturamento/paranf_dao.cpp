/*
 * Reads PARANF through the execution cache when no condition is given, and straight from the table
 * otherwise. Whole-model writes go through the base DAO, while EXIBETELADEMEDIDA, which the model
 * lacks, has its own query.
 */
#include "params/faturamento/paranf.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"

namespace {

const QString kTabelaParanf = QStringLiteral("PARANF");

}  // namespace

TParanfDao::TParanfDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, kTabelaParanf) {}

std::unique_ptr<TParanf> TParanfDao::Busca(const TCondicaoSQL& Where)
{
    const auto ler = [&] {
        return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
            QString texto = QStringLiteral("SELECT * FROM PARANF");
            if (!Where.Texto.trimmed().isEmpty())
                texto += QStringLiteral(" WHERE ") + Where.Texto;
            return PrimeiroDe(texto, Where, db::ColunaAusente::Ignorar);
        });
    };
    // The cache key holds the table and the connection but not the condition, so a filtered read
    // must bypass it or it could receive another condition's row.
    if (!Where.Texto.trimmed().isEmpty())
        return ler();
    // A billing reads the single row at every line: within a run's scope it
    // is read once per connection, and each caller gets its own copy.
    const auto lido = TCacheExecucao::Obter<TParanf>(
        kTabelaParanf + QLatin1Char('|') + QString::number(reinterpret_cast<quintptr>(Conexao())),
        [&] { return std::shared_ptr<const TParanf>(ler()); });
    // The cached model is shared and const; copying it lets a caller change its model without
    // altering what later readers get.
    return lido ? std::make_unique<TParanf>(*lido) : nullptr;
}

bool TParanfDao::Atualizar(const TParanf& Paranf, const TCondicaoSQL& Where)
{
    ComoGenerico(db::OperacaoTabela::Atualizar, [&] { AtualizarCompleto(Paranf, Where); });
    return true;
}

bool TParanfDao::ExibeTelaDeMedida()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 EXIBETELADEMEDIDA FROM PARANF");
    q.Open();
    // An empty table gives false, because Eof is tested before the field is touched.
    return !q.Eof() && q.Fields(0).AsString() == QLatin1String("S");
}

int TParanfDao::GravaColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return AtualizarColunas(Valores);
}
