/*
 * Stores, finds and deletes the partner's notes, running each operation inside ComoGenerico, which
 * gets the kind of operation for the error wording. The constructor names no key columns, so reads
 * and deletes depend on a condition.
 */
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro_dao.h"

TAlteracoesTributariasParceiroDAO::TAlteracoesTributariasParceiroDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ALTERACOESTRIBPARCEIRO"))
{
}

void TAlteracoesTributariasParceiroDAO::Inserir(TAlteracoesTributariasParceiro& Alteracao)
{
    ComoGenerico(db::OperacaoTabela::Inserir, [&] { InserirModelo(&Alteracao); });
}

std::unique_ptr<TAlteracoesTributariasParceiro> TAlteracoesTributariasParceiroDAO::Retornar(const TCondicaoSQL& Onde)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(Onde); });
}

int TAlteracoesTributariasParceiroDAO::Excluir(const QString& Chave, const QString& Tipo, bool PorCodigo)
{
    // Both variants bind the same CHAVE parameter, so only the column changes: with PorCodigo true
    // and Tipo "P", the notes whose CODPROD is the key and whose TIPO is P go.
    const TCondicaoSQL onde(PorCodigo ? QStringLiteral("CODPROD = :CHAVE AND TIPO = :TIPO")
                                      : QStringLiteral("REFERENCIA = :CHAVE AND TIPO = :TIPO"),
                            {{QStringLiteral("CHAVE"), Chave}, {QStringLiteral("TIPO"), Tipo}});
    // The model is null because the condition alone selects the rows.
    return ComoGenerico(db::OperacaoTabela::Excluir, [&] { return ExcluirModelo(nullptr, onde); });
}
