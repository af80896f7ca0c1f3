#pragma once

#include <QDateTime>

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/pedidoc.h"




#include <QDate>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <QVariantHash>
#include <functional>
#include <memory>
#include <optional>

#include <utility>

class TCdopercDaoImpl;
class TColDocumentoOrigem;
class TDocumentoOrigem;
class TClienteDao;
class TFiliaisDao;
class TPedidoiDaoImpl;
class TReserva;
class TSQLConnection;
class TSQLQuery;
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
    // The invoicing dialogs' reads (pedidoc_dao_dialogos.cpp).
    // Opens on Query (of this DAO's connection) the exit authorisations
    // (type "66") of the customer in the branch dated between the two
    // moments that are neither billed nor copies of another order, with
    // their values and operation; without those closed by F12 when
    // SemEncerramentoF12. By type and code.
    void AbrePedidosNaoFaturados(TSQLQuery& Query, const QString& Codempresa, const QString& Codcliente,
                                 const QDateTime& Inicio, const QDateTime& Fim, bool SemEncerramentoF12);
    // Whether the branch has a live order of type "55" of that code; the
    // statement is kept while the DAO lives.
    bool ExisteOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido);
    // The header of an insurer workshop's service order imported as an
    // order of type "55", billed on the day given.
    void InsereOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido, const QString& Codcliente,
                                     const QDateTime& Data, double DescontoVlr, double VlrAcrescimo,
                                     double TotalPedido, const QString& Hora, const QString& Observacao);
    // How many orders of services were made from the order.
    int ContaPedidosDeServicos(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // The times the customer's order was printed (0 when never or without
    // the order).
    int VezesImpresso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codcliente);
    // Opens on Query (of this DAO's connection) CODEMPRESA, CODCLIENTE,
    // TIPOPEDIDO, CODPEDIDO and CODVENDEDOR of the branch's orders of the
    // type dated between the two days, not cancelled, of the seller when
    // given; by seller and date.
    void AbrePedidosPorVendedor(TSQLQuery& Query, const QDate& Inicio, const QDate& Fim, const QString& Codempresa,
                                const QString& Tipopedido, const QString& Codvendedor);
    // CODPEDIDO of the branch's PDV (type "55") of that code, by its column
    // name (empty without it).
    QVariantHash PdvDoCodigo(const QString& Codempresa, const QString& Codpedido);
    // TIPOPEDIDO of every order imported from the quote of that branch.
    QList<QVariantHash> PedidosDoOrcamento(const QString& Codempresaorc, const QString& Codorc);

    // What the issuing form reads and writes of its order's header. A first
    // value answers an invalid QVariant when there is no row.

    // CODOPER of the order (first value).
    QVariant OperacaoDoPedido(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido);

    // Opens Query (text replaced) on every column of the invoice order
    // (type "51") of that code.
    void AbrePedidoNota(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido);

    // The receivables movement number of the return's deduction on the order.
    void GravaNumOrdDevolucao(const QString& NumOrd, const QString& Codempresa, const QString& Tipopedido,
                              const QString& Codpedido);

    // TIPOPEDIDOIMPORTADO and CODPEDIDOIMPORTADO, as stored, of the order
    // not voided (FATURADO not 'X', NULL as 'N'); false when there is none.
    // The first names the type; the second asks for the invoice order
    // (type "51") of the customer.
    bool LeImportadoDoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             QString& TipoImportado, QString& CodImportado);
    bool LeImportadoDoPedidoNota(const QString& Codempresa, const QString& Codpedido, const QString& Codcliente,
                                 QString& TipoImportado, QString& CodImportado);

    // Opens Query (text replaced) on every column of the order.
    void AbrePedido(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // TOTALPEDIDO of the invoice order (type "51"); 0 when there is none.
    double TotalDoPedidoNota(const QString& Codempresa, const QString& Codpedido);
    // The header discount of the order, written only when it differs from
    // the stored one.
    void GravaDesconto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, double Valor,
                       double Percentual);
    // Valor added to the header's discount value (a discount agreed at the
    // counter's closing).
    void SomaDescontoVlr(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         double Valor);

    // CODPEDIDOIMPORTADO and TIPOPEDIDOIMPORTADO, as stored, of the order
    // not voided (FATURADO not 'X', NULL as ''); false when there is none.
    bool LeOrigemImportada(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                           QString& CodImportado, QString& TipoImportado);
    // SISTEMAORIGEM and CODOPER of the order; false when there is none.
    bool LeSistemaEOperacao(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            QString& SistemaOrigem, QString& CodOper);

    // Locks the order's row until the caller's transaction ends (an update
    // that changes nothing): a second station doing the same waits and then
    // fails with a lock conflict. The rows changed (0: no such order).
    int TravaPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // The day the counter order (type "55") not billed yet was billed.
    void GravaDataFaturaPreVenda(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data);
    // The counter order (type "55") not billed yet becomes billed by the
    // invoice on that day, by that user.
    void MarcaPreVendaFaturada(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data,
                               const QString& Usuario);
    // DATAENTREGA and HORAENTREGA of the order (invalid for NULL); false
    // when there is no such order.
    bool LeEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, QVariant& Data,
                   QVariant& Hora);
    // The delivery date and time given (a null one as NULL), each only when
    // given.
    void GravaEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const std::optional<QVariant>& Data, const std::optional<QVariant>& Hora);
    // Clears the delivery date and the time, each only when asked.
    void LimpaEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, bool SemData,
                      bool SemHora);
    // DESCPERMUTA becomes the value of the order's used goods in exchange.
    void GravaDescontoPermuta(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // TIPODOCTO of the order.
    void GravaTipoDocumento(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            const QString& TipoDocto);

    // CODORC of the order (first value: an invalid QVariant when there is no
    // such order).
    QVariant CodigoOrcamento(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // TIPOINTEGRACAOVDA and CODINTEGRACAOVDA of the customer's order not
    // excluded (FATURADO not 'X'); false when there is none.
    bool LeIntegracaoVenda(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                           const QString& Codcliente, QString& TipoIntegracao, QString& CodIntegracao);

    // --- the several-orders billing ----------------------------------------
    // Deletes the pre-sale (type "55") of the branch.
    void ExcluiPreVenda(const QString& CodEmpresa, const QString& CodPedido);
    // Deletes an imported pre-sale (type "55") of the customer that no
    // invoice links. The statement is kept while the DAO lives.
    void ExcluiImportado(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // The header of the merged order (type "51", billed on the issue date).
    struct TCabecalhoAgrupado {
        QString CodOper;
        QString CodEmpresa;
        QString CodPedido;
        QString CodCliente;
        QDateTime Data;
        QString CodPrazo;
        QString Observacao1;
        QString Observacao2;
        QString Observacao3;
        double Desconto = 0;
        double Acrescimo = 0;
        QDateTime DataFatura;
        QString Usuario;
        QString Hora;
        QString TipoFrete;
        QString CodTranspt;
    };
    void InsereCabecalhoAgrupado(const TCabecalhoAgrupado& Cabecalho);
    // The order-level amounts a billing spreads over the items: customer,
    // billing mark, insurance, discounts, freight and other expenses. With
    // the key read (branch, type, code). The statement is kept while the
    // DAO lives; none when the order does not exist.
    struct TValoresFaturamento {
        QString CodEmpresa;
        QString TipoPedido;
        QString CodPedido;
        QString CodCliente;
        QString Faturado;
        double Seguro = 0;
        double DescontoVlr = 0;
        double DescontoTroca = 0;
        double DescontoPerc = 0;
        double Frete = 0;
        double OutrasDespesas = 0;
    };
    std::optional<TValoresFaturamento> ValoresFaturamento(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido);
    // The same amounts but the key, customer, mark and insurance, read alone.
    std::optional<TValoresFaturamento> DescontosEFrete(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido);
    // DESCONTOVLR and DESCONTOPERC of the customer's order not set aside
    // ("X"), of the branch CodEmpresa when DaFilial; none without it.
    std::optional<std::pair<double, double>> DescontosCliente(const QString& TipoPedido, const QString& CodPedido,
                                                              const QString& CodCliente, bool DaFilial, const QString& CodEmpresa);
    // The discounts, freight and other expenses of the customer's order not
    // set aside ("X"). The statement is kept while the DAO lives; none
    // without it.
    struct TValoresSimples {
        double DescontoVlr = 0;
        double DescontoPerc = 0;
        double Frete = 0;
        double OutrasDespesas = 0;
    };
    std::optional<TValoresSimples> ValoresCliente(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido, const QString& CodCliente);
    // ---- What the exchanges, the DAV checks and the in-use marks ask of
    // the headers (pedidoc_dao_verificacoes.cpp); failures pass unchanged.

    // The first live order of the branch that imported the document of
    // that type and code: its type, code and FATURADO; left as they are
    // when none.
    void RetornaPedidoImportador(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 QString& Tipo, QString& Codigo, QString& Faturado);
    // Every live order of the branch that imported that document: type and
    // code of each.
    QList<QPair<QString, QString>> RetornaPedidosImportadores(const QString& Codempresa, const QString& Tipopedido,
                                                              const QString& Codpedido);
    // Whether the order of that code (of one of Tipos, when given) was
    // entered in the period.
    bool ExistePedidoNoPeriodo(const QString& Codempresa, const QString& Codpedido, const QDateTime& DataInicial,
                               const QDateTime& DataFinal, const QStringList& Tipos);
    // Whether a billed order (type "51" or "56") of the period imported the
    // pre-sale of that code.
    bool ExistePreVendaFaturadaNoPeriodo(const QString& Codempresa, const QString& Codpedido,
                                         const QDateTime& DataInicial, const QDateTime& DataFinal);
    // The operation of the order of that key, or (Importado) of the first
    // order that imported the document of that type and code; empty when
    // none.
    QString RetornaCodoperPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 bool Importado);
    // The in-use columns of the customer's order of that key (of that DAV
    // id, when given) into Registro (Reservado left alone); false, Registro
    // untouched, when there is no such row.
    bool LeRegistroEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Codcliente, const QString& Id_davpv, TRegistroEmUso& Registro);
    // The next value of a branch's DAV generator (the name as TGenPDV
    // gives it), and starting it again at 0.
    qint64 ProximoValorGeradorDav(const QString& Gerador);
    void ReiniciaGeradorDav(const QString& Gerador);
    // FATURADO, or DATAFATURA while FATURADO is "N", of the DAV (type "55")
    // of that branch and code; whether the row changed.
    bool AtualizaFaturadoDav(const QString& Faturado, const QString& Codempresa, const QString& Codpedido);
    bool AtualizaDataFaturaDav(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data);
    // What the DAV use checks ask; every value goes in trimmed. The
    // document a coupon order (type "56") or an invoice order (type "51")
    // of that branch and code imported: false when there is no such order.
    bool RetornaImportadoCupom(const QString& Codempresa, const QString& Codpedido, QString& CodempresaImportado,
                               QString& TipopedidoImportado, QString& CodpedidoImportado);
    bool RetornaImportadoNota(const QString& Codempresa, const QString& Codpedido, QString& CodempresaImportado,
                              QString& TipopedidoImportado, QString& CodpedidoImportado);
    // TIPODAV of the header of that key, as the query gives it (empty when
    // there is no such header).
    QString RetornaTipoDav(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Whether an invoice order (type "51") imported the DAV (type "55") of
    // that branch and code.
    bool DavImportadoEmNota(const QString& Codempresa, const QString& Codpedido);
    // Whether the fiscal printer printed the DAV (its counter is filled).
    bool DavImpressoECF(const QString& Codempresa, const QString& Codpedido);
    // Whether a billed DAV imported the DAV of that branch and code.
    bool DavFaturadoEmOutroDav(const QString& Codempresa, const QString& Codpedido);
    // The validity date of the header of that key when it is a DAV, a
    // pre-sale or a billed DAV ("D", "P", "F"); false when it is none.
    bool RetornaValidadeDav(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            QDateTime& Validade);
    // The in-use mark of the customer's order of that key: REGISTROEMUSO
    // and USADOPOR, left as they are when there is no such row.
    void RetornaMarcaUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Codcliente, QString& RegistroEmUso, QString& UsadoPor);
    // Marks the order in use by Usuario unless another user holds it; the
    // rows changed.
    int MarcaUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                 const QString& Codcliente, const QString& Usuario);
    // Releases every order of the branch the user holds.
    void LiberaMarcasUsuario(const QString& Usuario, const QString& Codempresa);
    // The customer's live order of that key read as the header of a new
    // reservation (its branch, day, seller, customer, user and code), on a
    // connection of either kind; false, Reserva untouched, when there is no
    // such order.
    static bool LeCabecalhoReserva(TCustomConnection* Conexao, const QString& Codpedido, const QString& Codempresa,
                                   const QString& Tipopedido, const QString& Codcliente, TReserva& Reserva);

    // The counter orders and their exchange orders. Each statement is
    // prepared once and kept while the DAO lives; a first value answers an
    // invalid QVariant when there is no row and a null one for a NULL.

    // The values the counter order writes into its header; a date left
    // invalid (QVariant()) is written as NULL.
    struct TCabecalhoLancamento {
        QString Codempresa, Tipopedido, Codpedido, Codcliente, Codcliente2, Codvendedor, Codprazo, Codoper,
            Faturado, Observacao, Observacao1, Horaentrega, Usuario, Hora, Codpedidovenda, Codpedidooriginal;
        QVariant Datapedido, Datafatura, Dataentrega;
        double Comissao = 0, Frete = 0, Descontovlr = 0, Totalpedido = 0;
    };
    // The highest order code of the branch and type (first value).
    QVariant MaiorCodigoPedido(const QString& Codempresa, const QString& Tipopedido);
    // The same asked by the saving when another station took its number.
    QVariant MaiorCodigoDoTipo(const QString& Tipopedido, const QString& Codempresa);
    // Whether that order exists and is not voided.
    bool ExistePedidoValido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Whether the header of that key exists, voided or not.
    bool ExisteCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // CODCLIENTE of the order (first value).
    QVariant ClienteDoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // VEZESIMPRESSO of the order (first value).
    QVariant VezesImpressoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // A new counter order's header; a key already stored raises the
    // database's duplicate-key error.
    void InsereLancamento(const TCabecalhoLancamento& Cabecalho);
    // An altered counter order's header: the date and the delivery date
    // only when given.
    void AtualizaLancamento(const TCabecalhoLancamento& Cabecalho);
    // The exchange order's header, first inserted bare when it is new.
    void InsereCabecalhoTroca(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente);
    void AtualizaPedidoTroca(const TCabecalhoLancamento& Cabecalho);
    // The exchange written on the sale; the rows changed.
    int AtualizaTrocaDaVenda(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             const QString& Codpedidotroca, double Descontotroca, double Descperctroca);
    // The database's totals of the order (PTOTALIZA_PEDIDOCI).
    void TotalizaPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                        const QString& Codcliente);
    // DATAFATURA and DATAPEDIDO of the order; none when it does not exist.
    std::optional<QPair<QVariant, QVariant>> DatasDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                           const QString& Codpedido);
    // FATURADO and CODPEDIDOTROCA of the order; none when it does not exist.
    std::optional<QPair<QString, QString>> FaturadoETroca(const QString& Codempresa, const QString& Tipopedido,
                                                          const QString& Codpedido);
    // Opens Query on the columns the counter order shows of its stored
    // header, voided orders left out.
    void AbrePedidoValido(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                          const QString& Codpedido);
    void ExcluiCabecalho(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Voids the customer's order (FATURADO "X").
    void MarcaExcluido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                       const QString& Codcliente);
    // OBSERVACAO (the blob) or OBSERVACAO1 of the order.
    void AtualizaObservacao(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                            const QString& Observacao);
    void AtualizaObservacao1(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                             const QString& Observacao);
    // The lowest and the highest code of the branch's counter orders
    // (type "55") dated in the period, as texts; none when no row came back.
    std::optional<QPair<QString, QString>> LimitesLancamentosPeriodo(const QString& Codempresa,
                                                                     const QDateTime& Inicio, const QDateTime& Fim);

    // The exit authorisations (type "66") and the sold orders (type "55")
    // they release.

    // Who holds the order open and where.
    struct TUsoRegistro {
        QString RegistroEmUso, UsadoPor, Aplicativo, NomeMaquina, UsuarioWindows;
    };
    // An authorisation's header as written.
    struct TCabecalhoAutorizacao {
        QString Codempresa, Codautorizacao, Codcliente, Codoper, Placatransp, Codtranspt, Nometransp, Observacao1,
            Codvendedor;
        QDateTime Data;
        // LANCAMENTO_SAIDA_DAVPV 1 (the branch's DAVs control the exits) or
        // NULL.
        bool LancamentoSaidaDav = false;
    };
    // The code of the copy of the sold order that was billed; none when
    // there is none.
    std::optional<QString> CopiaFaturada(const QString& Codempresa, const QString& Codpedido);
    // The in-use columns of the order; none when it does not exist.
    std::optional<TUsoRegistro> UsoDoRegistro(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido);
    // Marks the order in use by the exit authorisations for the user on the
    // machine when nobody holds it; the rows changed.
    int MarcaEmUsoSaida(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                        const QString& Usuario, const QString& Maquina, const QString& UsuarioWindows);
    // Frees the order the user holds.
    void LiberaEmUsoSaida(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const QString& Usuario);
    // The sold order billed on that date unless it has one already.
    void MarcaVendidoFaturado(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data);
    void AtualizaPedidosSaida(const QString& Codempresa, const QString& Codautorizacao, const QString& PedidosSaida);
    // The database's totals of the authorisation (PTOTALIZA_PEDIDOCI).
    void TotalizaAutorizacao(const QString& Codempresa, const QString& Codautorizacao, const QString& Codcliente);
    void InsereAutorizacao(const TCabecalhoAutorizacao& Cabecalho);
    void AtualizaAutorizacao(const TCabecalhoAutorizacao& Cabecalho);
    // DATAPEDIDO and CODCLIENTE of the authorisation; none when it does not
    // exist.
    std::optional<QPair<QDateTime, QString>> DataEClienteAutorizacao(const QString& Codempresa,
                                                                     const QString& Codautorizacao);
    // Voids the authorisation (FATURADO "X"), or deletes its header.
    void MarcaAutorizacaoExcluida(const QString& Codempresa, const QString& Codautorizacao);
    void ExcluiAutorizacao(const QString& Codempresa, const QString& Codautorizacao);
    // Opens Query on every column of the authorisation.
    void AbreAutorizacao(TSQLQuery& Query, const QString& Codempresa, const QString& Codautorizacao);
    // VEZESIMPRESSO and CODCLIENTE of the authorisation; none when it does
    // not exist.
    std::optional<QPair<int, QString>> ImpressoesAutorizacao(const QString& Codempresa,
                                                             const QString& Codautorizacao);

    // The billing cancellation's checks and follow-up steps. First values
    // answer an invalid QVariant when there is no row.

    // The quote a sale was imported from (type "55", a DAV quote) with the
    // number of orders that imported it.
    struct TOrcamentoDaVenda {
        QString Tipopedido, Codpedido;
        int Importadores = 0;
    };
    // How many billed coupon orders (type "56") imported that order.
    int ImportadosNoEcf(const QString& Tipopedido, const QString& Codpedido, const QString& Codempresa);
    // Whether a return order names that order of the customer as the one it
    // returns.
    bool ExisteDevolucaoDoPedido(const QString& Codpedido, const QString& Tipopedido, const QString& Codempresa,
                                 const QString& Codcliente);
    // CODOPER and CODPEDIDODEVOLUCAO of the customer's order; none when it
    // does not exist.
    std::optional<QPair<QString, QString>> OperacaoEDevolucao(const QString& Codpedido, const QString& Tipopedido,
                                                              const QString& Codcliente, const QString& Codempresa);
    // The billed complement order (type "51") of the invoice (first value).
    QVariant PedidoComplementar(const QString& Numnf, const QString& Codempresa);
    // The orders that name that order as the customer's order and were
    // billed or voided.
    QStringList Pedidinhos(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    QVariant DataFaturaDoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // VALORSALDOMANGA of the first order of that code (first value).
    QVariant SaldoMangaDoPedido(const QString& Codpedido);
    // The DAV quote the branch's order was imported from; none when there is
    // none.
    std::optional<TOrcamentoDaVenda> OrcamentoDaVenda(const QString& Codempresa, const QString& Codpedido,
                                                      const QString& Tipopedido);
    // Reopens (FATURADO "N") the branch's DAV quote of type "55".
    void ReabreOrcamentoDaVenda(const QString& Codempresa, const QString& Codpedido);
    // CODPEDIDOIMPORTADO of the control order (type "51"), of any branch or
    // of the branch (first values).
    QVariant ImportadoDoControle(const QString& Codpedido);
    QVariant ImportadoDoControleDaFilial(const QString& Codempresa, const QString& Codpedido);
    // FATURADO of the first order that imported that order (first value).
    QVariant FaturadoDoImportador(const QString& Codpedido);
    // The delivery columns of the orders of that code cleared.
    void ReiniciaEntrega(const QString& Codpedido);

    // The prints of the counter order and of the exit authorisation: one
    // more print of the customer's order (VEZESIMPRESSO).
    void IncrementaVezesImpresso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                 const QString& Codcliente);

    // The type and number (trimmed) of the order imported into the
    // customer's order; both empty without the order.
    QPair<QString, QString> RetornaPedidoImportado(const QString& CodEmpresa, const QString& CodCliente,
                                                   const QString& CodPedido, const QString& TipoPedido);
    // TRUNCAVALOR of the order, trimmed; empty without one.
    QString RetornaTruncaValor(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The order the NFS-e engine writes for an NFS-e issued from a
    // receivable (billed, freight 1), its values bound as given.
    struct TPedidoNFSeDocumento {
        QString CodEmpresa, TipoPedido, CodPedido, CodCliente;
        QDateTime DataPedido;
        QString CodOper;
        QDateTime DataFatura, DataEntrega;
        QString HoraEntrega;
        double TotalPedido = 0;
        QString Usuario, Hora, TipoIntegracaoVda, CodIntegracaoVda;
    };
    void InserePedidoNFSeDocumento(const TPedidoNFSeDocumento& P);

    // Used by the entry form (header, order printing).
    // The order (not voided) next to CodPedido of the branch and type, the
    // following one when Proximo, else the one before; only of the
    // operations given when there are some. Empty when there is none.
    QString CodigoPedidoVizinho(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                bool Proximo, const QStringList& Operacoes);
    // Whether the order is that customer's.
    bool PedidoDoCliente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                         const QString& CodCliente);
    // STATUSPEDIDO of the order; an invalid Status stores NULL.
    void AtualizaStatusPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QVariant& Status);
    // TIPODOCTO of the order (first value).
    QVariant TipoDocumentoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Whether the order is missing or has no TOTALPEDIDO.
    bool TotalPedidoNulo(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The codes of the branch's orders of that type (not voided) dated from
    // DataIni to DataFim, of that seller when one is given, by seller and
    // date.
    QStringList PedidosDoPeriodo(const QString& CodEmpresa, const QString& TipoPedido, const QDateTime& DataIni,
                                 const QDateTime& DataFim, const QString& CodVendedor);

    // The entry form's item entry (invoicing/entryform/itementry).
    // Whether the invoice order (type "51") of that code is stored and not
    // voided (FATURADO not 'X', NULL as 'N'); of that customer when one is
    // given.
    bool ExistePedidoNota(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // CODOPER of the order not voided (FATURADO not 'X', NULL as 'N'); first
    // value: an invalid QVariant when there is none.
    QVariant CodOperPedidoNaoCancelado(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido);
    // CODORC of the order not voided (FATURADO not 'X', NULL as ''); first
    // value: an invalid QVariant when there is none.
    QVariant CodOrcPedidoNaoCancelado(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // GERARECDTORCNF of an order copied from a quote: how its receivables
    // are dated (0 the invoice's date, 1 the quote's).
    void GravaRecebimentoDataOrcamento(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                       int GeraRecDtOrcNf);
    // The customer's origin order taken by an import (STATUSPEDIDO '02'),
    // and billed (FATURADO 'S') when Faturado.
    void MarcaOrigemImportada(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente, bool Faturado);
    // The counter order whose services the order copied (its code, type
    // and branch in the service-origin columns).
    void GravaOrigemServicos(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             const QString& CodpedidoServicos, const QString& TipopedidoServicos,
                             const QString& EmpresaPedidoServicos);
    // The stock transfer document the order was copied from.
    void GravaTransferenciaEstoque(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const QString& Documento);

private:
    std::unique_ptr<TPedidoc> primeiro(const TCondicaoSQL& Onde);
    // Which of the header's two observation columns a write names.
    enum class TObservacao { Observacao, Observacao1 };
    void atualizaObservacao(TObservacao Coluna, const QString& Codempresa, const QString& Codpedido,
                            const QString& Tipopedido, const QString& Observacao);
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

public:
    // The invoice entry form's deletion and special documents (entryform/commands, entryform/specialdocs).
    // Deletes the customer's order header.
    void ExcluiPedidoDoCliente(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                               const QString& Codcliente);
    // The order names no imported order any more (type and number NULL).
    void LimpaPedidoImportado(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Whether an order of type "51" or "56" of the branch imported that
    // order.
    bool ExisteImportadorNotaOuCupom(const QString& Codempresa, const QString& Tipopedidoimportado,
                                     const QString& Codpedidoimportado);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // DESCONTOPERC and DESCONTOVLR of the order not voided (FATURADO not
    // 'X', NULL as ' '); none when there is none.
    std::optional<std::pair<double, double>> DescontosDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                               const QString& Codpedido);

    // The billing cancellation: the ICMS amount a reduced base granted as a
    // discount taken back from the order not voided (FATURADO not "X", NULL
    // as "N") whose DESCONTOVLR is above 0; the discount stops at 0.
    void AbateDescontoVlr(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          double Valor);
    // The customer's exchange order is no longer billed (FATURADO 'N').
    void DesmarcaFaturadoTroca(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                               const QString& Codcliente);
    // The billing cancellation's restoring of the order (the header's
    // values as they stood before billing).
    // VLRACRESCIMO of the order.
    void GravaAcrescimo(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, double Valor);
    // The order not billed again: FATURADO "N", the credit discount and the
    // wholesale discount (taken out of DESCONTOVLR) undone; CODPRAZO emptied
    // when LimpaPrazo.
    void DesfazFaturamento(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                           bool LimpaPrazo);
    // The pre-sale an invoice billed (FATURADOPELANF 1) open again: not
    // billed, without billing date, status emptied.
    void ReabrePreVendaFaturadaPelaNF(const QString& Codempresa, const QString& Tipopedido,
                                      const QString& Codpedido);
    // How a pre-sale (type "55") goes back to the open ones.
    struct TRestauroPreVenda {
        QString Faturado;         // "N", or "X" when it leaves the open pre-sales
        double TotalPedido = 0;
        bool LimpaPrazo = false;  // CODPRAZO emptied
        bool ZeraDescontos = false;  // VLRACRESCIMO, DESCONTOVLR, DESCONTOPERC 0
        bool LimpaImportado = false; // TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO NULL
        // Who cancelled it and when (written when Usuario is not empty).
        QString UsuarioCancelou, HoraCancelamento;
        QDate DataCancelamento;
    };
    // FATURADO, DESCCREDITO 0 and TOTALPEDIDO, the surcharge and the
    // discount kept as the previous ones (ACRESCIMOANTERIOR, and
    // DESCONTOANTERIOR = the items' net total not cancelled times
    // DESCONTOPERC / 100 plus DESCONTOVLR, from the row before the update),
    // then what Restauro asks.
    void RestauraPreVenda(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const TRestauroPreVenda& Restauro);
    // The billing cancellation. The order leaves its delivery control
    // (STATUSPEDIDO, CODROTA and CODCONTENTREGA emptied to NULL).
    void LimpaControleEntrega(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente);
    // Voids the order (FATURADO "X"), whichever its customer.
    void MarcaPedidoExcluido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
};
