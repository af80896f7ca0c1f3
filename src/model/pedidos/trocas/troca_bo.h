#pragma once

#include "core/db/condicao_sql.h"
#include "core/funcoes/registro.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TColTroca_cab;
class TColTroca_item;
class TColTroca_item_complemento_lote;
class TColTroca_item_complemento_serie;
class TCreditosDaoImpl;
class TPedidoc;
class TSQLConnection;
class TTroca_cab;
class TTroca_cabDao;
class TTroca_item;
class TTroca_itemDao;

// The exchanges of goods: the credit an exchange gives, the stock it moves
// back, the origin documents it may take goods from, the documents that use
// it later, and the serial numbers and lots it returns. Every operation runs
// on the shared connection, inside the transaction the calling screen
// holds: nothing here starts, commits or rolls back one. A failure is
// raised again with the operation's own opening sentence (when it has one),
// the cause's text, a carriage return and the cause's class name.
class TTrocaBO {
public:
    static TTrocaBO* getInstancia();
    static TTrocaBO* get() { return getInstancia(); }
    static void destruirInstancia();
    ~TTrocaBO();

    // --- The exchange itself ----------------------------------------------

    // The next exchange number: the year's last two digits and eight of the
    // generator; past 99999999 the generator starts again at 1. Raises
    // "Houve um erro ao consultar o código da troca." + the cause.
    QString RetornaIdTroca();
    void ReiniciaGeradorTroca();
    // The DAO of its kind handed out last is freed; a fresh one on the
    // shared connection is handed out (owned by this object).
    TTroca_cabDao* RetornaTrocaCabDao();
    TTroca_itemDao* RetornaTrocaItemDao();
    // The exchange with its items; nullptr when it does not exist.
    std::unique_ptr<TTroca_cab> ConsultaTroca(const QString& Idtroca);
    std::unique_ptr<TTroca_cab> ConsultaTrocaCliente(const QString& Idtroca, const QString& Codcliente,
                                                     const QString& Coddoctoorigem, const QString& Codclienteorigem);
    // The branch's exchanges of the period with items taken without an
    // origin document under that number (of that customer when given).
    std::unique_ptr<TColTroca_cab> ConsultaTrocasSemOrigem(const QString& Codempresa, const QString& Codcliente,
                                                           const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                           const QString& Idtroca);

    // Saves a new exchange: the financial deduction of its origin documents
    // (AbaterFinanceiro; the sales that cannot take it go to the
    // "Financeiro Troca" question, whose answer 0 ends the save with false),
    // the header and items, the credit (GerarCredito), the stock movements
    // with serials and lots (MovimentaEstoque) and the audit rows. A step
    // that fails raises with its text. It all runs in the caller's
    // transaction when one is running, which a false answer or a failure
    // cancels for the caller to roll back; else in one of its own,
    // committed on true and rolled back otherwise.
    bool GravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro);
    // Rewrites a stored exchange: items, stock movements, serials and lots
    // go and are written again; the header is updated; the credit row is
    // updated when GerarCredito. False, touching nothing, without items.
    // Failures and transactions as in GravaTroca.
    bool AlteraTroca(TTroca_cab* Troca, bool GerarCredito);
    // Deletes the exchange with what it moved in money (see
    // TTroca_cabDao::ExcluiTroca), its credit (ExcluirCredito) and, when it
    // moved stock, its movements, serials and lots.
    bool ExcluiTroca(TTroca_cab* Troca, bool ExcluirCredito);

    // Whether the "Financeiro Troca" question of the last save chose credit.
    bool CreditoGerado() const { return creditoGerado_; }
    void MarcaCreditoGerado() { creditoGerado_ = true; }
    double RetornaValorCredito() const { return ValorCreditoTroca; }

    // One audit row (MOVLOG) when the register parameter Usarlog is "S".
    void GravaLogTroca(const QString& Tabela, const QString& Chave, const QString& Acao,
                       const QString& Observacao);
    // Copies the header's number into every item; the header's own list
    // (nullptr for no header).
    std::shared_ptr<TColTroca_item> AtualizaIdTrocaItens(TTroca_cab* Troca);

    // The "Financeiro Troca" question: the sales that could not take the
    // deduction ("document/branch/customer/type/value/open total") and the
    // exchange number in, the decision out (0 cancel, 1 generate nothing, 2
    // refunded in cash, 3 credit). The screens register it; without one a
    // save that needs it raises "Rotina não implementada!".
    struct TFinanceiroTroca : FuncaoRegistrada<int(const QStringList& Lista, const QString& Idtroca)> {};

    // --- Credit -------------------------------------------------------------

    // The exchange's credit value when above 0, else the exchange total;
    // kept by the exchange business object while it saves.
    double ValorCreditoTroca = 0;

    // The credit DAO handed out last is freed; a new one on the shared
    // connection is handed out (owned by this object).
    TCreditosDaoImpl* RetornaCreditosDao();
    // The exchange's credit row: inserted when NovoCredito, else the row of
    // its key updated; whether a row was written. False for no header.
    bool GravaCreditoTroca(const TTroca_cab* Troca, bool NovoCredito);
    bool ExcluiCreditoTroca(const TTroca_cab* Troca);
    // Whether the credit row exists (of any branch when credits are valid
    // at every branch).
    bool ExisteCreditoTroca(const TTroca_cab* Troca);
    // Whether the exchange may still be changed or deleted: not when a
    // document used it (Motivo 0) nor when its credit was used (Motivo 1).
    bool TrocaPodeSerAlterada(int& Motivo, const TTroca_cab* Troca);
    // The documents that used the exchange's credit, each "'type-number'"
    // once, joined by commas.
    void RetornaMovimentosCredito(int& Quantidade, const QString& Idtroca, QString& Documentos);

    // --- Stock --------------------------------------------------------------

    // Writes ("I") or removes ("E") the stock movements of every item; the
    // answer of the last item's movement.
    bool GravaMovimentoEstoque(const TTroca_cab* Troca, const QString& Operacao);
    bool GravaSeriesTroca(const TTroca_cab* Troca);
    bool ExcluiSeriesTroca(const TTroca_cab* Troca);
    bool GravaLotesTroca(const TTroca_cab* Troca);
    bool ExcluiLotesTroca(const TTroca_cab* Troca);
    bool AtualizaEstoqueProcessado(const QString& Codcliente, const QString& Tipodocto, int Valor,
                                   const QString& Codpedido);
    bool ExistemTrocasEstoquePendente();
    bool ExistemTrocasNaoImportadas();

    // --- Origin documents ---------------------------------------------------

    // What the exchange screen searches origin documents by.
    struct TFiltroDocumentosOrigem {
        bool PrimeiroItemFiscal = false;
        bool ConsideraAcrescimo = false;
        int VisualizaPedidosFaturados = 0;
        QString CodVendedor;
        bool SemPreVenda = false;
        bool ExcluirTrocados = true;
        bool TipoOS = false;
        bool TipoCupom = false;
        bool TipoPreVenda = false;
        bool TipoNota = false;
        QDateTime DataInicial;
        QDateTime DataFinal;
        QString Numserie;
        // One number typed, or the numbers of the orders that imported a
        // document; when given, the period is not applied.
        QStringList Documentos;
        QString Codcliente;
        QString Codprod;
        int QtdeDocumentos = 0;
    };
    // The document query (its values bound) and the item query, which takes
    // :Codempresa, :Tipopedido and :Codpedido of the chosen document (its
    // other values bound). Runs nothing.
    void MontaSqlDocumentosOrigem(const TFiltroDocumentosOrigem& Filtro, TCondicaoSQL& SqlDocumentos,
                                  TCondicaoSQL& SqlItens);
    // Whether the chosen document can be exchanged; one imported into
    // another order is replaced by that order. Messages go through the
    // registered message service.
    bool ValidaDocumentoOrigem(QString& Tipopedido, QString& Codpedido, const QString& Codpedido2,
                               const QString& Tipopedido2);
    bool PedidoPossuiDocumentoFiscal(const QString& Codpedido, const QString& Codempresa, const QStringList& Tipos,
                                     const QDateTime& DataInicial, const QDateTime& DataFinal,
                                     bool& ExisteNoPeriodo);
    bool EhFaturamentoEntregaFutura(const QString& Codempresa, const QString& Tipopedido, bool Importado,
                                    const QString& Codpedido);
    // The orders that imported the document of that branch, type, number
    // and (when given) product, when they are more than one.
    bool PedidoImportadoVariosDocumentos(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido, const QString& Codprod, QString& Codigos,
                                         QStringList& Lista);
    bool ItemEmEntrega(const QString& Codempresa, const QString& Tipo, const QString& Documento,
                       const QString& Codprod, int IdItem);
    std::unique_ptr<TTroca_item> RetornaTrocaPorSerie(const QString& Numserie);
    void RetornaClienteFilial(const QString& Codempresa, QString& Codcliente);

    // --- Documents that use exchanges --------------------------------------

    std::unique_ptr<TPedidoc> MontaPedidoTrocas(bool SemOrigem, bool ClienteFilial, const TColTroca_cab* Trocas);
    bool AtualizaDocumentoTroca(const QString& Codempresa, const QString& Tipopedido, const QString& IdTroca,
                                const QString& Texto, int Modo, const QString& Serie, const QString& Numnf,
                                const QString& Codpedido2, const QString& Tipodocto, const QString& Codcliente,
                                const QString& Codpedido);
    bool DesvinculaTrocaDocumento(const QString& Codcliente, const QString& Codpedido, bool SomenteNota);
    int RetornaSituacaoTrocaPedido(const QString& Texto, const QString& Codpedido, const QString& Codempresa);
    bool ItensTrocaLivres(const QString& Idtroca);
    bool ExisteTrocaDocumento(const QString& Tipodocto, const QString& Coddocto, const QString& Codempresa);
    void RetornaTrocasDocumento(const QString& Codempresa, const QString& Codprod, const QString& Codgrade,
                                const QString& Coddocto, const QString& Tipodocto, bool Todas, QString& Ids);
    void VerificaTrocasPedido(const TPedidoc* Pedido, double& QtdeTrocada, QString& Mensagem,
                              double& ValorTrocado);
    void AbateTrocasPedido(bool UsarValorLiquido, TPedidoc* Pedido);
    int RetornaIdItemDocOrigem(const QString& Codempresa, const QString& Tipopedido, const QString& Codgrade,
                               const QString& Codprod, const QString& Codcliente, const QString& Codpedido);
    void RetornaNumNfPedido(const QString& Codpedido, const QString& Codcliente, QString& Numnf);
    void RetornaNumNfDav(const QString& Codpedido, QString& Numnf);

    // --- Serial numbers and lots -------------------------------------------

    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeriesDisponiveis(const QString& Codprod,
                                                                               const QString& Codempresa, int IdItem,
                                                                               const QString& Documento,
                                                                               const QString& Tipomov);
    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeriesTroca(const QString& Codempresa,
                                                                         const QString& Documento,
                                                                         const QString& Tipomov,
                                                                         const QString& Codprod,
                                                                         const QString& Idtroca);
    std::unique_ptr<TColTroca_item_complemento_lote> RetornaLotesDisponiveis(const QString& Codprod,
                                                                             const QString& Codempresa, int IdItem,
                                                                             const QString& Documento,
                                                                             const QString& Tipomov);
    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeriesItemTroca(const QString& Idtroca,
                                                                             const QString& Codprod,
                                                                             int Iditemtroca);
    std::unique_ptr<TColTroca_item_complemento_lote> RetornaLotesItemTroca(const QString& Idtroca,
                                                                           const QString& Codprod, int Iditemtroca);
    bool SerieVendidaAposTroca(const QString& Codprod, const QString& Numserie, const QString& Idtroca);

private:
    TTrocaBO();
    static TSQLConnection* conexao();
    // The audit rows of a write: the header's and one per item.
    void gravaLogsTroca(const TTroca_cab& Troca, const QString& Acao, const QString& ObservacaoCab);
    // Writes (or deletes) the serials and lots as the billing parameters
    // keep them; the text of the step that answered false, else nullptr.
    const char* falhaSeriesELotes(const TTroca_cab& Troca, bool Excluir);
    // Runs the steps of a write; its audit rows follow whenever the result
    // became true, also when a later step raised (the failure still goes
    // up, with its class name added).
    bool gravaComLog(const TTroca_cab& Troca, const QString& Acao, const QString& ObservacaoCab,
                     const std::function<void(bool& Resultado, QString& Observacao)>& Passos);
    std::unique_ptr<TCreditosDaoImpl> creditos_;
    std::unique_ptr<TTroca_cabDao> trocaCab_;
    std::unique_ptr<TTroca_itemDao> trocaItem_;
    bool creditoGerado_ = false;

public:
    // --- The "Financeiro Troca" question asked before the save ------------

    // The sales whose receivables could not take the exchange's deduction,
    // as the question lists them, read without writing.
    QStringList RetornaPendenciasAbatimento(const TTroca_cab* Troca);
    // The question answered before the save: the sales it listed, its
    // decision (as TFinanceiroTroca answers) and the credit value it left in
    // ValorCreditoTroca.
    // A refund in cash chosen in the "Financeiro Troca" question for one
    // sale of the deduction.
    struct TDevolucaoCaixaTroca {
        QString Filial;
        QString TipoPedido;
        QString CodPedido;
        QString CodCliente;
        double Valor = 0;
        // What the clerk is told once the refund is kept.
        QString Aviso;
    };
    struct TDecisaoFinanceiroTroca {
        QStringList Pendencias;
        int Decisao = 1;
        double ValorCredito = 0;
        // The refunds in cash chosen, written by the save with the rest.
        QList<TDevolucaoCaixaTroca> Devolucoes;
    };
    // While a save asks the "Financeiro Troca" question before its
    // transaction opens, the refunds chosen there wait here (the question
    // writes none) for the save to write them inside its transaction.
    bool AdiaDevolucoesCaixa = false;
    QList<TDevolucaoCaixaTroca> DevolucoesCaixa;
    // GravaTroca with the question already answered (it is not asked
    // again): when the deduction now lists other sales than Decisao's, it
    // raises "A situação financeira dos pedidos da troca mudou. Refaça sua
    // operação." and the caller's rollback takes everything back.
    bool GravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro,
                    const TDecisaoFinanceiroTroca& Decisao);

private:
    bool gravaTroca(TTroca_cab* Troca, bool MovimentaEstoque, bool GerarCredito, bool AbaterFinanceiro,
                    const TDecisaoFinanceiroTroca* Decisao);
};
