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
