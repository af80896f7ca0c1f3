#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/kits/kititem.h"

#include <QString>
#include <memory>

class IProdutoComEstoque;
class TProdutoDaoImpl;
class TSQLConnection;

// The components of the kits (KITITEM), each with its product, in the
// caller's transaction. Products come either from one read of the
// components' products of the logged branch (bulk) or one by one, with
// their stock, from the source of products with stock handed in (not
// owned), or else from the registered one.
class TKititemDao : public db::TDaoModelo<TKititem> {
public:
    explicit TKititemDao(TSQLConnection* Conexao, IProdutoComEstoque* Produtos = nullptr);
    ~TKititemDao() override;

    // The components of the condition (none: every row), in the server's
    // order; a row whose product is not found is left out. nullptr when no
    // row matches. Raises "Ocorreu um erro ao buscar o produto do kit.\r
    // Motivo: " and the cause when the bulk read of products fails.
    std::unique_ptr<TColKititem> RetornaItens(const TCondicaoSQL& Where, bool PrecosEspeciais, bool ProdutosEmLote);
    // Whether the kit of that product may go into an operation of that
    // kind: with Tipo "S" every component must be a service, with "P" none
    // may be. True for a blank code, a product that is no kit, a kit without
    // components and any other Tipo. Raises "Houve um problema ao verificar
    // se existe um serviço no kit informado..", the cause and its class.
    bool VerificaTipoItensKit(const QString& Codprod, const QString& Tipo);

private:
    IProdutoComEstoque& produtosComEstoque();

    TSQLConnection* conexao_;
    IProdutoComEstoque* produtos_;
    std::unique_ptr<IProdutoComEstoque> produtosRegistrados_;
    std::unique_ptr<TProdutoDaoImpl> produtoDao_;
};
