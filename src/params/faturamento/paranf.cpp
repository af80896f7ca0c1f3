#include "params/faturamento/paranf.h"

#include "core/db/sql_connection.h"

namespace {

const QString kTabelaParanf = QStringLiteral("PARANF");

}  // namespace

TParanfDao::TParanfDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, kTabelaParanf) {}

std::unique_ptr<TParanf> TParanfDao::Busca(const TCondicaoSQL& Where)
{
    try {
        QString texto = QStringLiteral("SELECT * FROM PARANF");
        if (!Where.Texto.trimmed().isEmpty())
            texto += QStringLiteral(" WHERE ") + Where.Texto;
        return PrimeiroDe(texto, Where, db::ColunaAusente::Ignorar);
    } catch (const std::exception& e) {
        parametros::FalhaNaTabela(QStringLiteral("Não foi possível retornar o registro da tabela "), kTabelaParanf, e);
    }
}

bool TParanfDao::Atualizar(const TParanf& Paranf, const TCondicaoSQL& Where)
{
    try {
        AtualizarCompleto(Paranf, Where);
    } catch (const std::exception& e) {
        parametros::FalhaNaTabela(QStringLiteral("Não foi possível atualizar o registro na tabela "), kTabelaParanf, e);
    }
    return true;
}
