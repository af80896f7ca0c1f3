/*
 * Reads and maintains the CFOP table through the base class, with the code as its only key.
 */
#include "model/impostos/codigos/cfop/cfop_dao.h"

TCfopDao::TCfopDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CFOP"), {QStringLiteral("CFOP")})
{
}

std::unique_ptr<TCfop> TCfopDao::RetornarCfop(const QString& CFOP)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CFOP = :CFOP"), {{QStringLiteral("CFOP"), CFOP}}));
}

std::unique_ptr<TColCfop> TCfopDao::RetornarLista()
{
    auto lista = std::make_unique<TColCfop>(true);
    // The count is not looked at, so an empty table gives an empty list, not nullptr.
    Acrescentar(*lista);
    return lista;
}

std::unique_ptr<TColCfop> TCfopDao::ListaPorCodigo()
{
    auto lista = std::make_unique<TColCfop>(true);
    Acrescentar(*lista, {}, QStringLiteral("CFOP"));
    return lista;
}

void TCfopDao::Inserir(const TCfop& Cfop)
{
    // InserirModelo gets a copy because it takes a model that is not const, and the caller's is.
    TCfop linha(Cfop);
    InserirModelo(&linha);
}

void TCfopDao::Alterar(const TCfop& Cfop)
{
    AtualizarModelo(&Cfop);
}

void TCfopDao::Excluir(const QString& CFOP)
{
    // The delete goes by the key column, so only the code is set.
    TCfop linha;
    linha.SetCfop(CFOP);
    ExcluirModelo(&linha);
}
