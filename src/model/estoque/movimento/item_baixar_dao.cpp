/*
 * Answers questions about ITEMBAIXAR rows by running each read inside ComoGenerico, which is told
 * the kind of operation.
 */
#include "model/estoque/movimento/item_baixar_dao.h"

TItemBaixarDAO::TItemBaixarDAO(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("ITEMBAIXAR")) {}

bool TItemBaixarDAO::Existe(const TCondicaoSQL& Where)
{
    // The row found is dropped at once; only its presence counts.
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(Where) != nullptr; });
}

std::unique_ptr<TColItemBaixar> TItemBaixarDAO::RetornaLista(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColItemBaixar>();
    // The table has no key: its rows come in the order they were stored.
    if (ComoGenerico(db::OperacaoTabela::RetornarLista, [&] { return Acrescentar(*lista, Where); }) == 0)
        return nullptr;
    return lista;
}

// Cada runs once per row, so a code with three component rows arrives three times. Its argument
// lasts only for that call, since Linha is freed right after.
void TItemBaixarDAO::PercorrerProdutosBase(const QStringList& CodProdsBase,
                                           const std::function<void(const QString&)>& Cada)
{
    ComoGenerico(db::OperacaoTabela::RetornarLista, [&] {
        PercorrerEmLotes(QStringLiteral("CODPRODBASE"), CodProdsBase,
                         [&](std::unique_ptr<TItemBaixar> Linha) { Cada(Linha->GetCodprodbase()); });
    });
}
