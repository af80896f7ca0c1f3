/*
 * Binds the generic DAO to the table of products placed at locations and returns a single match as
 * the typed model instead of a generic one.
 */
#include "model/estoque/localizacao/relacao_localizacao_produto_dao.h"

TRelacaoLocalizacaoProdutoDao::TRelacaoLocalizacaoProdutoDao(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("RELACAOLOCALIZACAOPRODUTO");
    ClasseModelo = &TRelacaoLocalizacaoProduto::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TRelacaoLocalizacaoProduto> TRelacaoLocalizacaoProdutoDao::Retornar(const TCondicaoSQL& Where)
{
    return TGenericDAO::Retornar<TRelacaoLocalizacaoProduto>(Where);
}
