#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TCdoperc;
class TColDocumentoOrigem;
class TDocumentoOrigem;
class TDocumentoOrigemItem;
class TColPedidoidevolucao;
class TNfsaidi;
class TPedidoidevolucao;
class TVendpdv;
class TSQLConnection;
class TSelecaoDoctoOrigemFiltro;
class TVenda;

// The sale returns: a return order names, for each item it gives back, the
// document the goods were sold on (an issued invoice, an NFC-e, a
// fiscal-printer coupon, a SAT CF-e, or an order billed without a fiscal
// document of its own). This object checks that such a document exists for
// the customer, is not itself a return, and still holds what is being given
// back, so that the same goods are never returned twice.
//
// It keeps nothing between calls: each operation opens its own DAOs on the
// shared connection and only reads. A refusal is told through the caller's
// message procedure (when one is given) and answered with false; nothing is
// raised for it. Database failures pass through unchanged.
class TDevolucaoVendaBO {
public:
    // The caller's way of showing a refusal to the user.
    using TProcMensagem = std::function<void(const QString&)>;

    static TDevolucaoVendaBO* getInstancia();
    static void destruirInstancia();

    // Checks a typed origin document for the return as a whole: it must
    // exist for the customer and not be a return itself. Documento's series
    // becomes the one found for an invoice. nullptr gives false.
    bool ValidaDocumentoOrigem(TDocumentoOrigem* Documento, const QString& Codcliente, bool NumeroFiscal,
                               bool IgnoraPedidoImportado, int SomentePedidoSemDocumento,
                               const TProcMensagem& Mensagem, const TSelecaoDoctoOrigemFiltro* Filtro);
    // The same for one product and grade, and that the document still holds
    // Quantidade of it to give back (the rows of the return order under
    // edit, CodpedidoDevolucao/TipopedidoDevolucao, left out).
    bool ValidaDocumentoOrigemItem(TDocumentoOrigem* Documento, const QString& CodpedidoDevolucao,
                                   const QString& TipopedidoDevolucao, const QString& Codprod,
                                   const QString& Codgrade, const QString& Codcliente, int Id_itemOrigem,
                                   bool NumeroFiscal, bool IgnoraPedidoImportado, double Quantidade,
                                   int SomentePedidoSemDocumento, const TProcMensagem& Mensagem,
                                   const TSelecaoDoctoOrigemFiltro* Filtro);

    // What an origin item still holds for the return order item Id_item
    // (whose own rows do not count), by the origin's order type: an
    // invoice's, a SAT CF-e's or a coupon's quantity, else (or when that is
    // exactly 0) the order's. May be below 0 when more was returned.
    // The reference of a coupon on an invoice: its machine, "/" and its
    // number, from the coupon's closing of the branch; empty when there is
    // no closing.
    void RetornaReferenciaCupom(const QString& Pdv, const QString& Cupom, QString& Texto, const QString& CodEmpresa);

    double RetornaQuantidadeDisponivel(const QString& Codempresa, const QString& Codpedido,
                                       const QString& Tipopedido, const QString& DoctoOrigem,
                                       const QString& CompDoctoOrigem, const QString& Codprod,
                                       const QString& Codgrade, const QString& TipopedidoOrigem, int Id_itemOrigem,
                                       int Id_item);
    // Whether Quantidade fits in what is available, 0.0001 of tolerance.
    bool PermiteQuantidadeDevolucao(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                                    const QString& DoctoOrigem, const QString& CompDoctoOrigem,
                                    const QString& Codprod, const QString& Codgrade,
                                    const QString& TipopedidoOrigem, int Id_itemOrigem, int Id_item,
                                    double Quantidade);

    // The key the returned-item rows name the document by: invoice or NFC-e
    // number and series, coupon number and PDV, SAT coupon number and device
    // serial, or order number and type.
    static void RetornaChaveDocumento(const TDocumentoOrigem& Documento, QString& DoctoOrigem,
                                      QString& CompDoctoOrigem);
    // Whether the sale's customer is the logged branch itself (same CNPJ),
    // unless the order parameters always give credit on returns.
    bool ClienteDevolucaoEhFilial(const TVenda* Venda);
    // The operation type of an issued invoice; nullptr when the invoice does
    // not exist or names none.
    std::unique_ptr<TCdoperc> RetornaOperacaoNotaOrigem(const QString& Codempresa, const QString& Numnf,
                                                        const QString& Serie);
    // Whether goods of the product still wait for delivery under the order
    // (or the order it was imported from).
    bool ProdutoPossuiEntregaPendente(const QString& Codprod, const QString& Codpedido, const QString& Tipopedido);
    // "<machine>/<coupon>" of the coupon's closing; empty when there is none.
    QString RetornaMaquinaCupom(const QString& Pdv, const QString& Cupom, const QString& Codempresa);

    // The items of every origin document of the list, each with what it can
    // still give back and the sale's prices and taxes; documents left
    // without items are taken out of the list. True.
    bool CarregaItensDocumentos(const TSelecaoDoctoOrigemFiltro& Filtro, TColDocumentoOrigem& Documentos,
                                const TProcMensagem& Mensagem);
    // The loaders, one per kind of origin document. Id_item is the return
    // item whose own rows do not count. A failure is raised again under a
    // text that names the kind of document.
    void CarregaItensNota(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento, int Id_item);
    void CarregaItensCupom(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento, int Id_item);
    void CarregaItensSAT(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento, int Id_item);
    void CarregaItensPedido(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento, int Id_item);
    // The unit discount and surcharge of an invoice line to repeat on its
    // return: for a coupon sale's invoice the line's totals per unit.
    static double RetornaDescontoOrigem(const TNfsaidi& Linha);
    static double RetornaAcrescimoOrigem(const TNfsaidi& Linha);
    // An invoice line copied into an origin item, the serial number or lot
    // offered in CodEstoque.
    void PreencheItemNota(TDocumentoOrigemItem& Item, const TNfsaidi& Linha, const QString& CodEstoque);

    // The returned-item rows of a return order item, in the caller's
    // transaction. Storing replaces every stored row of the item by the
    // list (an empty list writes nothing); a failure is raised as "Falha ao
    // incluir pedido devolução. Motivo: ", respectively "Falha ao excluir
    // pedido devolução. Motivo: ", a carriage return and its text.
    bool GravaDevolucoes(const TColPedidoidevolucao* Linhas);
    bool ExcluiDevolucoes(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item);
    // The item's rows, each completed with its origin's order and price;
    // nullptr when it has none.
    std::unique_ptr<TColPedidoidevolucao> RetornaDevolucoesItem(const QString& Codempresa, const QString& Tipopedido,
                                                                const QString& Codpedido, const QString& Codprod,
                                                                const QString& Codgrade, int Sequencia, int Id_item);
    // The order behind the row's origin document, its unit price, discount
    // and surcharge; a row whose origin is not found is left as it was.
    void CarregaDadosOrigem(TPedidoidevolucao& Linha);
    // The fiscal document behind the row's origin order (coupon, invoice,
    // NFC-e or SAT CF-e, else the order itself), its quantity and, for an
    // invoice, its taxes scaled to the quantity returned.
    void CarregaDocumentoOrigem(TPedidoidevolucao& Linha, bool PorNumeroItem);

    // The origin documents the filter finds, each with the items it can
    // still give back: Modo 0 fiscal documents only, 1 orders only, 2 both.
    // nullptr when nothing was found.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TSelecaoDoctoOrigemFiltro& Filtro, int Modo,
                                                                 const TProcMensagem& Mensagem);
    // The searches per kind, without items; each creates the list when it
    // finds something and the list is still nullptr, and appends to it.
    void CarregaNotasFiscais(std::unique_ptr<TColDocumentoOrigem>& Lista, const TSelecaoDoctoOrigemFiltro& Filtro);
    void CarregaCuponsFiscais(std::unique_ptr<TColDocumentoOrigem>& Lista, const TSelecaoDoctoOrigemFiltro& Filtro);
    void CarregaCuponsSAT(std::unique_ptr<TColDocumentoOrigem>& Lista, const TSelecaoDoctoOrigemFiltro& Filtro);
    void CarregaPedidos(std::unique_ptr<TColDocumentoOrigem>& Lista, const TSelecaoDoctoOrigemFiltro& Filtro);
    // The orders that moved the serial numbers (TipoSerieLote 1) or lots
    // (2) typed in the filter; nullptr for none, for another kind, or when
    // a typed serial number was found nowhere (told through Mensagem).
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosPorSerieLote(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                                       const TProcMensagem& Mensagem);
    // The unit price of a return whose origin is not named: the first price
    // whose items, over every document, hold Quantidade; false when none
    // does or all the items together hold less.
    static bool RetornaPrecoOrigem(const TColDocumentoOrigem* Documentos, double& Preco, double Quantidade);
    // The first origin item of the sale a future-delivery remittance item
    // delivers; nullptr when it names none or nothing is left of it.
    std::unique_ptr<TDocumentoOrigemItem> RetornaItemOrigemRemessa(const QString& Codempresa,
                                                                   const QString& Codpedido,
                                                                   const QString& Tipopedido,
                                                                   const QString& Codprod, const QString& Codgrade,
                                                                   TSelecaoDoctoOrigemFiltro& Filtro, int Modo);

private:
    TDevolucaoVendaBO() = default;
    static TSQLConnection* conexao();

    struct Consulta;
    bool validaDocumento(TDocumentoOrigem& Documento, const Consulta& C);
    bool validaQuantidade(const TDocumentoOrigem& Documento, const Consulta& C);

    struct Linha;
    // The DAOs the item loaders share while one list of documents loads, so
    // their statements are prepared once; nullptr outside such a load.
    struct DaosItens;
    DaosItens* daosItens_ = nullptr;
    DaosItens& daosItens(std::unique_ptr<DaosItens>& Proprios);
    // Adds to the document one item per serial number or lot of the line
    // (or one for the whole line) that still has something to give back;
    // Preenche copies the line into each. Answers whether the serial or lot
    // rows read carried item id 0 (the product is then offered once).
    bool adicionaItens(TDocumentoOrigem& Documento, const TSelecaoDoctoOrigemFiltro& Filtro, const Linha& L,
                       const std::function<void(TDocumentoOrigemItem&, const QString&)>& Preenche);
    // The items of a coupon's lines, whose serial numbers and lots moved
    // under DocumentoMovimento, the coupon named by its two keys.
    struct LinhaCupom;
    void adicionaLinhasCupom(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento, int Id_item,
                             const std::vector<LinhaCupom>& Linhas, const QString& DocumentoMovimento,
                             const QString& Doctoorigem, const QString& Compdoctoorigem, const QStringList& Codigos);
};
