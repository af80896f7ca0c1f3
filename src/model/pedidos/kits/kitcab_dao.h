#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/kits/kitcab.h"

#include <QList>
#include <QString>
#include <memory>

class IProdutoComEstoque;
class TKititemDao;
class TSQLConnection;

// A kit as the kit listings show it: the kit and its product's description.
struct TKitDescrito {
    int Id_kit = 0;
    QString Codprod;
    int Tipopreco = 0;
    QString Descricao;
};

// The kits (KITCAB) with their components (KITITEM, through TKititemDao),
// in the caller's transaction. The source of products with stock (not
// owned; none: the registered one) is handed on to the components' reads.
class TKitcabDao : public db::TDaoModelo<TKitcab> {
public:
    explicit TKitcabDao(TSQLConnection* Conexao, IProdutoComEstoque* Produtos = nullptr);
    ~TKitcabDao() override;

    // The kits of the condition (none: every kit); nullptr when none. With
    // CarregaItens each kit gets its components: read all at once, products
    // in bulk, when ItensEmLote and there is no condition; else kit by kit.
    std::unique_ptr<TColKitcab> RetornaKits(const TCondicaoSQL& Where, bool CarregaItens, bool ItensEmLote);
    // The kit with its components; nullptr when none or when the database
    // has no kit table.
    std::unique_ptr<TKitcab> RetornaKit(int Id_kit);
    // The kit of that product with its components; nullptr when the product
    // is no kit. Raises "Houve um erro ao consultar o kit pelo código do
    // produto do kit.", the cause and its class.
    std::unique_ptr<TKitcab> RetornaKitPorProduto(const QString& Codprod);
    // Every kit with its product's description, in one read, by kit id;
    // with a Texto not blank only the kits whose product description holds
    // it (upper-cased).
    QList<TKitDescrito> RetornaKitsDescritos(const QString& Texto);

    // The entry form's product entry (invoicing/entryform/itementry).
    // Whether the product is a kit (has a KITCAB row).
    bool ExisteKitDoProduto(const QString& Codprod);

private:
    void carregaItens(TKitcab& Kit);

    TSQLConnection* conexao_;
    IProdutoComEstoque* produtos_;
    std::unique_ptr<TKititemDao> itens_;
};
