#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/pedidoc.h"

#include <QStringList>
#include <functional>
#include <memory>

class TCdopercDaoImpl;
class TColDocumentoOrigem;
class TDocumentoOrigem;
class TClienteDao;
class TFiliaisDao;
class TPedidoiDaoImpl;
class TSQLConnection;
class TTipovendaDao;
class TTransptDao;
class TVendaPerdidaDao;
class TVendedorDaoImpl;

// The order headers (PEDIDOC), read with the objects their codes point to
// and written back. Every statement runs in the caller's transaction; none
// starts, commits or rolls one back. Readers answer nullptr when no row
// matches (lists too). The lookups of the related registers are made when
// first needed and kept while the DAO lives; what they return belongs to
// the headers it is hung on.
class TPedidocDaoImpl : public db::TDaoModelo<TPedidoc> {
public:
    explicit TPedidocDaoImpl(TSQLConnection* Conexao);
    ~TPedidocDaoImpl() override;

    // Whether PEDIDOC has the DAV columns (DTVALIDADEDOCTO and ID_DAVPV).
    bool TemColunasDav() const { return temColunasDav_; }

    // The header of that key (of that DAV kind when TipoDav is not empty)
    // with its related objects, its items when asked (valid ones only when
    // asked, narrowed by FiltroItens, read in the item DAO's ModoItens) and
    // its lost sales when asked.
    std::unique_ptr<TPedidoc> RetornaPedido(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido, bool CarregaItens = true,
                                            const QString& TipoDav = {}, bool SomenteItensValidos = false,
                                            const TCondicaoSQL& FiltroItens = {}, bool CarregaVendasPerdidas = false,
                                            int ModoItens = 0);
    // The header with its related objects and all its items.
    std::unique_ptr<TPedidoc> RetornaPedidoCompleto(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido);
    // The first header the condition selects, with its related objects.
    std::unique_ptr<TPedidoc> RetornaPedidoPorFiltro(const TCondicaoSQL& Condicao, bool CarregaItens,
                                                     bool CarregaVendasPerdidas);
    // Every header the condition selects, each with its related objects.
    std::unique_ptr<TColPedidoc> RetornaLista(const TCondicaoSQL& Condicao, bool CarregaItens);
    // The returns (type "51") of the branch that name that order as the
    // order they return, with their related objects and without items.
    std::unique_ptr<TColPedidoc> RetornaDevolucoes(const QString& Codempresa, const QString& Codpedido);
    bool ExistePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // The purchase-return orders (an operation with DEVCMP "S") of the
    // branch and customer holding the product (any product when CodProd is
    // empty), one per order with Faturado, Codpedido, Codempresa and
    // Tipopedido read and the number of its issued invoice in NumeroNF;
    // nullptr when there is none.
    std::unique_ptr<TColPedidoc> RetornaPedidosDevolucaoCompra(const QString& Codempresa, const QString& CodProd,
                                                              const QString& CodCliente);
    // Replaces the header's items with all of them as stored; false (the
    // header unchanged) on any failure.
    bool CarregaItens(TPedidoc& Pedidoc);
    // Loads the branches, customers, sellers, sale type, operation type and
    // carrier the codes name (an unknown code leaves the member empty), the
    // fiscal document of a coupon sale not yet known, and, when asked, the
    // items and the lost sales.
    void CarregaRelacionados(TPedidoc& Pedidoc, bool SomenteItensValidos, const TCondicaoSQL& FiltroItens,
                             bool CarregaVendasPerdidas, bool CarregaItens, int ModoItens = 0);
    // Whether the coupon sale of that key produced a fiscal-printer coupon
    // (Tipo 1), an NFC-e (2) or a SAT coupon (3).
    bool ExisteDocumentoFiscal(const QString& Codempresa, const QString& Tipopedido, int Tipo,
                               const QString& Codpedido);

    // Copies the code of each linked member that is present into the column
    // it mirrors (the carrier is never copied back); absent members leave
    // their column as it is.
    static void CopiaCodigos(TPedidoc* Pedidoc);
    // The linked members' codes copied, then the header inserted; true.
    bool InserePedido(TPedidoc& Pedidoc);
    // The linked members' codes copied, then the header's row updated by its
    // key; false when no row has that key.
    bool AtualizaPedido(TPedidoc& Pedidoc);
    // Only Colunas of the header's row (those the table has), from the
    // header's values, by its key; a column also in SeVazias keeps the value
    // the row has unless that is empty. The other columns stay as the row
    // holds them. False when no row has that key.
    bool AtualizaColunas(const TPedidoc& Pedidoc, const QStringList& Colunas, const QStringList& SeVazias = {});
    // The next order code, eight digits, drawn from the order generator;
    // with AlinharAoMaximo the generator is first brought past the highest
    // code of the branch's orders (type "51").
    QString GeraCodigoPedido(const QString& Codempresa, bool AlinharAoMaximo);

    // Whether another user's order of that key is marked in use; an order
    // entered by Usuario never counts.
    bool EstaEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Usuario);
    // Who holds that order (entered by another user) open; empty when
    // nobody does.
    void RetornaUsadoPor(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Usuario, QString& UsadoPor);
    // Writes the header's in-use columns on its stored row (the branch taken
    // from Filial); false, writing nothing, when the row does not exist.
    bool GravaRegistroEmUso(const TPedidoc& Pedidoc);
    bool AtualizaVezesImpresso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                               int VezesImpresso);
    // 0 when the order does not exist.
    int RetornaVezesImpresso(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido);
    // Reopens (FATURADO "N") the stored quote of the header's key; a row of
    // another DAV kind is left alone.
    void ReabreOrcamento(const TPedidoc* Pedidoc);

    // Sales and their returns. An order is voided when FATURADO is "X"; no
    // query below takes a voided order. A sale return is an order whose
    // operation type has DEVVENDA "S".

    // Whether the sale of that type, code, customer and branch exists, not
    // voided, with an item of that product and grade (tested only when both
    // are given). Type "56" is joined to its coupon closing (ENCERRA), type
    // "51" to its invoice (NFSAIDC): with Modo 0 the fiscal document must
    // exist, with Modo 1 it must be missing, with any other Modo it may be
    // either. When found, DocumentoOrigem (when given) takes the coupon
    // number of a type "56" or the invoice number and series of a type "51".
    // Other types are found when they have such a row at all.
    bool LocalizaDocumentoVenda(const QString& Tipopedido, const QString& Documento, const QString& Codempresa,
                                const QString& Codprod, const QString& Codgrade, const QString& Codcliente,
                                TDocumentoOrigem* DocumentoOrigem, int Modo);
    // How much of the product and grade that order sold (only the item
    // IdItem when above 0), its operation not a sale return; 0 for none.
    double RetornaQuantidadeVendida(const QString& Tipopedido, const QString& Documento, const QString& Codempresa,
                                    const QString& Codprod, const QString& Codgrade, int IdItem);
    // Whether that order of the customer is a live sale return of type "51".
    bool EhDevolucaoDeVenda(const QString& Codcliente, const QString& Codempresa, const QString& Codpedido,
                            const QString& Tipopedido);
    // Whether the customer's pre-sale (type "55") of that branch and code
    // was carried into a live order of type "51" or "56".
    bool DavImportadoPorPedido(const QString& Codcliente, const QString& Codempresa, const QString& Codpedido);
    // The customer's orders of the branch whose type followed by code is
    // among Chaves (holding the product when Codprod is given), live and not
    // sale returns, with an invoice or coupon closing not cancelled: one
    // origin document per order with its fiscal numbers and kind, and one
    // origin item per order item with its prices and taxes. An empty list
    // when none.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const QString& Codcliente, const QString& Codempresa,
                                                                 const QString& Codprod, const QStringList& Chaves);
    // The orders that Condicao selects (over PEDIDOC, PEDIDOI, CDOPERC and
    // CLIENTE) with what is still to return of them: their items' quantity
    // less what return rows already took from each item. One origin
    // document (kind "PD") per order with a positive balance; nullptr when
    // the selection is empty, an empty list when nothing is left of any.
    std::unique_ptr<TColDocumentoOrigem> RetornaSaldosDevolucao(const TCondicaoSQL& Condicao);
    // The newest document the order (or quote) ended up in: "Pré-Venda: ",
    // "NF-e: ", "NFC-e: " or "Cupom: " followed by its number (and "/" and
    // the series); empty when none.
    void LocalizaDocumentoDestino(const QString& Codpedido, const QString& Tipopedido, const QString& Codempresa,
                                  QString& Destino);
    // The label of an origin document's kind.
    static void DescricaoDocumento(const QString& Tipopedido, const QString& NumeroNF, int TipoFiscal,
                                   QString& Descricao);

    // Listings and the links imports leave between orders.

    // The headers Condicao selects (over PEDIDOC, CLIENTE and VENDEND), in
    // Ordem (a column list of the program's own), each a new header holding
    // the listing's columns with its customer and seller; nullptr for none.
    std::unique_ptr<TColPedidoc> RetornaPedidosPesquisa(const TCondicaoSQL& Condicao, const QString& Ordem = {});
    // The orders Condicao selects (over PEDIDOC, PEDIDOI and CDOPERC), one
    // header per order with its billing status, code and invoice number;
    // nullptr for none.
    std::unique_ptr<TColPedidoc> RetornaPedidosNotaFiscal(const TCondicaoSQL& Condicao);
    // The billed orders the filter selects that nothing took yet (no
    // importing order, no several-orders invoice, no invoice of their
    // coupon), with their related objects and items. Progresso, when given,
    // is told the total and the count after each order.
    std::unique_ptr<TColPedidoc> RetornaPedidosVariosPedidos(
        const TFiltros& Filtros, const std::function<void(void*, int, int)>& Progresso = {}, void* Contexto = nullptr);
    void RetornaPedidoImportado(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                                QString& PedidoImportado);
    // Leaves Importador as it was when no order imported the header.
    void RetornaPedidoImportador(const TPedidoc& Pedidoc, TPedidoImportador& Importador);
    void RetornaCodigoImportador(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 QString& Codigo);
    void RetornaPedidoDaNotaVariosPedidos(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, QString& Codigo);
    // The quote the order was imported from, as a header holding its key,
    // when no other order imported it; nullptr otherwise.
    std::unique_ptr<TPedidoc> RetornaOrcamentoUnico(const QString& Codempresa, const QString& Codpedido,
                                                    const QString& Tipopedido);
    bool PossuiItemAvulso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    bool PedidoDeOrdemServico(const QString& Codempresa, const QString& NumNF, const QString& Serie);
    // Whether goods of the product wait for delivery (status set and not
    // "09", no delivery date) under the document, or under the order it was
    // imported from.
    bool ExisteEntregaPendente(const QString& Codempresa, const QString& Codprod, const QString& Documento,
                               const QString& Tipo);

private:
    std::unique_ptr<TPedidoc> primeiro(const TCondicaoSQL& Onde);
    // USADOPOR and REGISTROEMUSO of the order's row when it was entered by
    // another user; false when there is no such row.
    bool lerUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                const QString& Usuario, QString& UsadoPor, QString& RegistroEmUso);
    qint64 proximoDoGerador();
    // One row of the origin-document listing.
    struct LinhaOrigem;
    void AdicionaItemOrigem(TDocumentoOrigem& Documento, const LinhaOrigem& Linha);

    TFiliaisDao& filiais();
    TClienteDao& clientes();
    TVendedorDaoImpl& vendedores();
    TTipovendaDao& tiposVenda();
    TTransptDao& transportadoras();
    TVendaPerdidaDao& vendasPerdidas();
    TCdopercDaoImpl& operacoes();
    TPedidoiDaoImpl& itens();

    TSQLConnection* conexao_;
    bool temColunasDav_ = false;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
    std::unique_ptr<TTipovendaDao> tiposVenda_;
    std::unique_ptr<TTransptDao> transportadoras_;
    std::unique_ptr<TVendaPerdidaDao> vendasPerdidas_;
    std::unique_ptr<TCdopercDaoImpl> operacoes_;
    std::unique_ptr<TPedidoiDaoImpl> itens_;
};
