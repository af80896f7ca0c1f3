/*
 * Reads kits and then fills in their components through one TKititemDao, which is built at the
 * first need and kept for later calls. Single-kit reads and list reads with a condition fetch the
 * components kit by kit; an unconditional list can take them all from one shared read instead. The
 * described listing loads no components and joins the product table in a single statement.
 */
#include "model/pedidos/kits/kitcab_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/kits/kititem_dao.h"

TKitcabDao::TKitcabDao(TSQLConnection* Conexao, IProdutoComEstoque* Produtos)
    : TDaoModelo(Conexao, QStringLiteral("KITCAB"), {QStringLiteral("ID_KIT")}), conexao_(Conexao),
      produtos_(Produtos)
{
}

TKitcabDao::~TKitcabDao() = default;

void TKitcabDao::carregaItens(TKitcab& Kit)
{
    if (!itens_)
        itens_ = std::make_unique<TKititemDao>(conexao_, produtos_);
    // Both flags are false, so products come one by one with their stock. A kit without component
    // rows gets nullptr here, which SetItens turns into an empty list.
    Kit.SetItens(itens_->RetornaItens(
        TCondicaoSQL(QStringLiteral("ID_KIT = :ID_KIT"), {{QStringLiteral("ID_KIT"), Kit.GetId_kit()}}), false,
        false));
}

std::unique_ptr<TColKitcab> TKitcabDao::RetornaKits(const TCondicaoSQL& Where, bool CarregaItens, bool ItensEmLote)
{
    auto kits = std::make_unique<TColKitcab>();
    if (Acrescentar(*kits, Where) == 0)
        return nullptr;
    if (!CarregaItens)
        return kits;
    // The bulk read below takes every KITITEM row, so it is used only when every kit is wanted
    // too; with a condition it would load components of kits nobody asked for.
    if (Where.Texto.trimmed().isEmpty() && ItensEmLote) {
        if (!itens_)
            itens_ = std::make_unique<TKititemDao>(conexao_, produtos_);
        const auto todos = itens_->RetornaItens({}, true, true);
        if (todos)
            for (TKitcab* kit : kits->Itens())
                kit->SetItens(todos->RetornaItensDoKit(kit->GetId_kit()));
    } else {
        for (TKitcab* kit : kits->Itens())
            carregaItens(*kit);
    }
    return kits;
}

std::unique_ptr<TKitcab> TKitcabDao::RetornaKit(int Id_kit)
{
    if (Conexao()->ColunasDaTabela(QStringLiteral("KITCAB")).isEmpty())
        return nullptr;
    auto kit = Primeiro(TCondicaoSQL(QStringLiteral("ID_KIT = :ID_KIT"), {{QStringLiteral("ID_KIT"), Id_kit}}));
    if (kit)
        carregaItens(*kit);
    return kit;
}

std::unique_ptr<TKitcab> TKitcabDao::RetornaKitPorProduto(const QString& Codprod)
{
    // The component read is inside the try as well, so its failures carry the same message.
    try {
        auto kit = Primeiro(
            TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), Codprod}}));
        if (kit)
            carregaItens(*kit);
        return kit;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao consultar o kit pelo código do produto do kit."),
                                e);
    }
}

QList<TKitDescrito> TKitcabDao::RetornaKitsDescritos(const QString& Texto)
{
    TSQLQuery q(conexao_);
    // The inner join leaves out a kit whose product has no PRODUTO row.
    q.SQL() << QStringLiteral("SELECT KITCAB.ID_KIT, KITCAB.CODPROD, KITCAB.TIPOPRECO, PRODUTO.DESCRICAO")
            << QStringLiteral("FROM KITCAB JOIN PRODUTO ON PRODUTO.CODPROD = KITCAB.CODPROD");
    // " mesa " becomes "MESA" and is searched as "%MESA%". Blank text drops the WHERE and its
    // parameter together, so both places below must test this same string.
    const QString texto = Texto.trimmed().toUpper();
    if (!texto.isEmpty())
        q.SQL() << QStringLiteral("WHERE PRODUTO.DESCRICAO LIKE :DESCRICAO");
    q.SQL() << QStringLiteral("ORDER BY KITCAB.ID_KIT");
    if (!texto.isEmpty())
        q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QLatin1Char('%') + texto + QLatin1Char('%'));
    q.Open();
    QList<TKitDescrito> kits;
    for (; !q.Eof(); q.Next())
        kits.append({q.FieldByName(QStringLiteral("ID_KIT")).AsInteger(),
                     q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                     q.FieldByName(QStringLiteral("TIPOPRECO")).AsInteger(),
                     q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    return kits;
}

// The entry form's product entry (invoicing/entryform/itementry).

bool TKitcabDao::ExisteKitDoProduto(const QString& Codprod)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT ID_KIT FROM KITCAB WHERE CODPROD = :P"),
                           {{QStringLiteral("P"), Codprod}});
}
