#pragma once

#include "core/funcoes/registro.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TClientDataSet;
class TColPedidoc;
class TColPedidoidevolucao;
class TNfentri;
class TPedidoidevolucao;
class TSQLConnection;

// What purchase returns ask of the sale-return side: its own origin
// documents (invoices the branch issued, kind "NP"), its check of such a
// document for an item, and the completion of a return row whose origin is
// one of them. The sale-return side registers it at start-up; until then
// each call raises "Rotina não implementada!".
class IDevolucaoVendaCompra {
public:
    using Aviso = std::function<void(const QString&)>;
    virtual ~IDevolucaoVendaCompra() = default;
    virtual std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(TSelecaoDoctoOrigemFiltro& Filtro,
                                                                         int Opcao) = 0;
    virtual bool ValidaDocumentoItem(TDocumentoOrigem& Documento, TSelecaoDoctoOrigemFiltro& Filtro,
                                     const Aviso& Aviso, double Quantidade, const QString& CodCliente,
                                     const QString& CodGrade, const QString& CodProd, const QVariant& Valor1,
                                     const QVariant& Valor2) = 0;
    virtual void CompletaItemDevolucao(TPedidoidevolucao& Linha) = 0;
};

// Purchase returns: the goods of a return order (an operation with
// CDOPERC.DEVCMP "S") go back to the supplier of the received invoice
// (NFENTRC/NFENTRI) they came in with. This object tells the return dialog
// which received invoices can be returned against and which of their items,
// in what quantity, at what price and with which taxes, serial numbers and
// lots; it checks a chosen invoice and quantity, finds the return price,
// checks tax codes of returned items, and saves, reads and deletes the
// PEDIDOIDEVOLUCAO rows that tie each returned item to its origin.
//
// One object for the program, on the business layer's shared connection
// (TConexao) and the logged branch of the session. Warnings go to the
// dialog's callback (Aviso); the object never shows a window. Failures of
// the database reach the caller unchanged unless an operation says
// otherwise.
class TDevolucaoCompraBO {
public:
    using Aviso = IDevolucaoVendaCompra::Aviso;

    static TDevolucaoCompraBO* getInstancia();
    static void destruirInstancia();

    TDevolucaoCompraBO(const TDevolucaoCompraBO&) = delete;
    TDevolucaoCompraBO& operator=(const TDevolucaoCompraBO&) = delete;
    ~TDevolucaoCompraBO();

    // --- Origin documents and returnable items --------------------------

    // By the filter's kind: "NF" the received invoices, "NP" the sale-return
    // side's documents, any other both (received invoices first; the
    // filter's kind is left empty). Received invoices come with their
    // returnable items; one left without any is dropped.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(TSelecaoDoctoOrigemFiltro& Filtro, int Opcao);
    // The documents whose items hold the filter's serial numbers (search
    // kind 1) or lots (kind 2); nullptr for any other kind, for lots or
    // serial numbers not found, and for a customer without a supplier
    // record. A serial number typed but not found is told to Aviso (when
    // given), which stops the search.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosSerieLote(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                                    const Aviso& Aviso);
    void CarregaItensNotaOriginal(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento);
    void CarregaItensDocumentos(const TSelecaoDoctoOrigemFiltro& Filtro, TColDocumentoOrigem& Documentos);
    void PreencheItemOrigem(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigemItem& Item,
                            const TNfentri& ItemNota, const QString& CodEstoque);
    static bool MesmaUnidadeEntrada(const QString& Unidade, const TNfentri& ItemNota);
    // The unit price of an invoice item in the unit asked: Preconf in the
    // entry unit, else converted by the item's factor ("M": divided, any
    // other operation: multiplied; no factor: Preconf).
    static double PrecoNaUnidade(const QString& Unidade, const TNfentri& ItemNota);

    // --- Checks of a chosen invoice ---------------------------------------

    bool ValidaDocumentoItem(TDocumentoOrigem& Documento, const QString& CodProd, const QString& CodGrade,
                             const QString& CodCliente, double Quantidade, bool ValidaNota,
                             TSelecaoDoctoOrigemFiltro& Filtro, const Aviso& Aviso,
                             const QVariant& Valor1 = {}, const QVariant& Valor2 = {});
    bool ValidaNotaNaoEncontrada(const TDocumentoOrigem& Documento, const QString& CodProd,
                                 const QString& CodGrade, const QString& CodCliente, bool ValidaNota,
                                 const Aviso& Aviso);
    bool ValidaQuantidadeDevolucao(const QString& CodEmpresa, const QString& CodCliente,
                                   const TDocumentoOrigem& Documento, double Quantidade, const QString& Serie,
                                   const QString& TipoPedido, const QString& NumeroNF, const QString& CodGrade,
                                   const QString& CodProd, const Aviso& Aviso);
    // The number and series under which returns of the document are kept.
    static void DefineDocumentoOrigem(QString& Numero, QString& Serie, const TDocumentoOrigem& Documento);
    bool ValidaDocumento(const TDocumentoOrigem& Documento, const QString& CodCliente,
                         const TSelecaoDoctoOrigemFiltro& Filtro, const Aviso& Aviso);
    bool ValidaNotaInformada(const TDocumentoOrigem& Documento, const QString& CodCliente, const Aviso& Aviso);
    double RetornaQuantidadeDisponivel(const QString& CodEmpresa, const QString& NumeroNF, int IdItemOrigem,
                                       const QString& CodGrade, const QString& CodProd, const QString& Serie);
    bool ValidaQuantidadeNota(const QString& CodEmpresa, const QString& NumeroNF, int IdItemOrigem,
                              const QString& CodGrade, const QString& CodProd, const QString& Serie,
                              double Quantidade);
    // The first unit price (in item order, 0 never) whose items together
    // cover Quantidade; false with Preco 0 when none does.
    static bool RetornaPrecoDevolucao(const TColDocumentoOrigem& Documentos, double& Preco, double Quantidade);
    static double SomaQuantidadePreco(const TColDocumentoOrigem& Documentos, double Preco);

    // --- Return rows -------------------------------------------------------

    // Replaces the rows of the first row's order item by the list. Raises
    // "Falha ao incluir pedido devolução. Motivo: \r" + the cause.
    bool IncluiPedidoDevolucao(const TColPedidoidevolucao* Linhas);
    // Raises "Falha ao excluir pedido devolução. Motivo: \r" + the cause.
    bool ExcluiPedidoDevolucao(const QString& CodEmpresa, const QString& TipoPedido, int Id_Item, int Sequencia,
                               const QString& CodGrade, const QString& CodProd, const QString& CodPedido);
    // The rows of one order item, each completed from its origin; nullptr
    // when it has none.
    std::unique_ptr<TColPedidoidevolucao> RetornaDevolucoes(const QString& CodEmpresa, const QString& TipoPedido,
                                                            int Id_Item, int Sequencia, const QString& CodGrade,
                                                            const QString& CodProd, const QString& CodPedido);
    void CompletaItemDevolucao(TPedidoidevolucao& Linha);
    // The branch's purchase-return orders of the customer holding the
    // product (any product for an empty code), each with the number of its
    // issued invoice; nullptr when there is none.
    std::unique_ptr<TColPedidoc> RetornaPedidosDevolucao(const QString& CodEmpresa, const QString& CodProd,
                                                         const QString& CodCliente);

    // --- Tax and order checks ------------------------------------------------

    bool ValidaCsosnST(const QString& Csosn, const QString& CodProd, const Aviso& Aviso, bool Validar,
                       const QString& CodCliente);
    int RetornaRegiao(const QString& EstadoEntrega, const QString& Estado);
    bool ExisteCsosn(const QString& Csosn);
    void RetornaCfopCst(const QString& CodTribut, const QString& Cfops, QString& Cfop);

private:
    TDevolucaoCompraBO();

    TSQLConnection* conexao() const;
    QString filial() const;
    IDevolucaoVendaCompra& devolucaoVenda() const;
    QString codigoFornecedor(const QString& CodCliente);
    void carregaItens(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento);

    std::unique_ptr<TClientDataSet> saldoDevolvido_;
    std::unique_ptr<TClientDataSet> saldoBaixado_;
};
