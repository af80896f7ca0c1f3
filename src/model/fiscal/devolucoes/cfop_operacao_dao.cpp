#include "model/fiscal/devolucoes/cfop_operacao_dao.h"

namespace {

const QString kCondicaoEstorno =
    QStringLiteral("TABELA = 'PEDIDOESTORNO' AND CAMPO = 'NFESTORNO' AND VALOR = '1'");

}  // namespace

TCfop_operacaoDAO::TCfop_operacaoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CFOP_OPERACAO"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColCfop_operacao> TCfop_operacaoDAO::Listar(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColCfop_operacao>();
    if (Acrescentar(*lista, Onde) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCfop_operacao> TCfop_operacaoDAO::Retornar(const TCondicaoSQL& Onde, const QString& Ordem)
{
    return Primeiro(Onde, Ordem);
}

std::unique_ptr<TColCfop_operacao> TCfop_operacaoDAO::CfopsEstorno() { return Listar(TCondicaoSQL(kCondicaoEstorno)); }

bool TCfop_operacaoDAO::EhCfopEstorno(const QString& Cfop)
{
    return static_cast<bool>(Retornar(TCondicaoSQL(kCondicaoEstorno + QStringLiteral(" AND CFOP = :CFOP"),
                                                   {{QStringLiteral("CFOP"), Cfop}})));
}
