#pragma once

#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem_dao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"

#include <memory>

class TCdopercDaoImpl;
class TSQLConnection;

// The related-item links (PEDIDOIRELACIONADO), in the caller's transaction
// on the connection given (not owned): reads, writes and the quantity
// already linked to an origin item. How much may still be delivered and
// whether a billing may be cancelled are the callers' rules. Writes carry
// the DAO's prefix on failure; reads pass failures unchanged.
class TPedidoIRelacionadoDAO : public pedidos::TDaoItemOrigem<TPedidoIRelacionado, TColPedidoIRelacionado> {
public:
    explicit TPedidoIRelacionadoDAO(TSQLConnection* Conexao);
    ~TPedidoIRelacionadoDAO() override;

    // The links of one relating item, each with the item's sale unit;
    // nullptr when it has none.
    std::unique_ptr<TColPedidoIRelacionado> RetornaRelacionados(int TipoRelacionado, const QString& Codempresa,
                                                                const QString& Tipopedido, const QString& Codpedido,
                                                                const QString& Codprod, const QString& Codgrade,
                                                                int Sequencia, int Id_Item);
    bool Inserir(const TPedidoIRelacionado& Link);
    // Each link inserted in list order; false at the first that is not.
    bool InserirLista(const TColPedidoIRelacionado& Lista);
    // Deletes the links that match every value given: TipoRelacionado 0 or
    // more (below 0: any kind), a text that is not empty, Sequencia, Id_Item
    // and Id_ItemOrigem above 0. A call that gives nothing but the kind is
    // refused: it would empty the table.
    bool Excluir(int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                 const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item,
                 const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                 const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem, int Id_ItemOrigem);
    // The quantity linked to an origin item (kind, branch, origin document
    // and complement, product, grade): with a stock code, only its links,
    // and none whose own document already wrote the lot off; with
    // Id_ItemOrigem 0 or more, only that origin item; leaving out the order
    // under edit (Id_ItemExcluido below 0: all of the order given; 0 or
    // more: that item id, of the order when one is given); with
    // SomenteFaturados, only links of billed orders. 0 when none.
    double RetornaQuantidadeRelacionada(int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido,
                                        const QString& Codpedido, const QString& CompDoctoOrigem,
                                        const QString& DoctoOrigem, const QString& Codprod, const QString& Codgrade,
                                        const QString& CodEstoque, int Id_ItemOrigem, int Id_ItemExcluido,
                                        bool SomenteFaturados);
    // The links of one remittance order whose invoice stands (not
    // cancelled, its order billed, its operation a future-delivery
    // remittance); with Id_ItemOrigem above 0, of that origin item only.
    // nullptr when none.
    std::unique_ptr<TColPedidoIRelacionado> RetornaRelacionadosRemessa(const QString& Codempresa,
                                                                       const QString& Tipopedido,
                                                                       const QString& Codpedido,
                                                                       const QString& Codprod, const QString& Codgrade,
                                                                       int Id_ItemOrigem);

    // The origin document (branch, document and its complement) of the
    // order's first related row of the product and grade; false when none.
    // Failures pass unchanged.
    bool RetornaDocumentoOrigem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                const QString& Codprod, const QString& Codgrade, QString& Empresa, QString& Docto,
                                QString& Comp);

private:
    TCdopercDaoImpl& operacoes();

    TSQLConnection* conexao_;
    std::unique_ptr<TCdopercDaoImpl> operacoes_;
};
