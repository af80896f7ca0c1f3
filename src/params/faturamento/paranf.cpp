/*
 * Reads PARANF from the database at each Busca and writes the whole model back in Atualizar. Both
 * run inside ComoGenerico, which is told which operation is under way.
 */
#include "params/faturamento/paranf.h"

#include "core/db/sql_connection.h"

namespace {

const QString kTabelaParanf = QStringLiteral("PARANF");

}  // namespace

TParanfDao::TParanfDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, kTabelaParanf) {}

std::unique_ptr<TParanf> TParanfDao::Busca(const TCondicaoSQL& Where)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        QString texto = QStringLiteral("SELECT * FROM PARANF");
        // A condition of blanks counts as empty, so no bare WHERE is sent.
        if (!Where.Texto.trimmed().isEmpty())
            texto += QStringLiteral(" WHERE ") + Where.Texto;
        return PrimeiroDe(texto, Where, db::ColunaAusente::Ignorar);
    });
}

bool TParanfDao::Atualizar(const TParanf& Paranf, const TCondicaoSQL& Where)
{
    ComoGenerico(db::OperacaoTabela::Atualizar, [&] { AtualizarCompleto(Paranf, Where); });
    return true;
}
