/*
 * Ties the generic DAO to one table and to the meta-object of its item class, so that reads,
 * deletions and writes all go through TGenericDAO on the caller's connection.
 */
#include "registers/operations/cfop_tipooper_tipoproduto_dao.h"

TCFOPTpOperacaoTpProdutoDao::TCFOPTpOperacaoTpProdutoDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("CFOP_TIPOOPER_TIPOPRODUTO");
    ClasseModelo = &TCFOPTpOperacaoTpProduto::staticMetaObject;
    Conexao = Conexao_;
}

bool TCFOPTpOperacaoTpProdutoDao::Excluir(const TCondicaoSQL& Where) { return TGenericDAO::Excluir(Where); }

std::unique_ptr<TColCFOPTpOperacaoTpProduto> TCFOPTpOperacaoTpProdutoDao::RetornarLista(const TCondicaoSQL& Where)
{
    auto linhas = TGenericDAO::RetornarLista<TCFOPTpOperacaoTpProduto>(Where);
    if (!linhas)
        return nullptr;
    auto lista = std::make_unique<TColCFOPTpOperacaoTpProduto>();
    // Taking the front item each time moves the rows over in the order read, and the falling count
    // is what ends the loop.
    while (linhas->Count() > 0)
        lista->Add(linhas->Extrair(0));
    return lista;
}

bool TCFOPTpOperacaoTpProdutoDao::Gravar(const TCFOPTpOperacaoTpProduto& Item)
{
    // These two columns are the match key; CFOP and CFOP_ST are not part of it.
    return AtualizarOuInserir(TObjetoRtti(&Item), QStringLiteral("CODOPER,CODTIPOPRODUTO"));
}

bool TCFOPTpOperacaoTpProdutoDao::GravarLista(const TColCFOPTpOperacaoTpProduto& Lista)
{
    for (const TCFOPTpOperacaoTpProduto* item : Lista.Itens())
        Gravar(*item);
    return true;
}
