#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TColEntregai;
class TColValoresdescontoatacado;
struct TDadosEntrega;
class TMotorFatura;
class TSQLConnection;
class TVendaNF;
struct TOpcoesCancelaFaturamento;

// The billing run, its completion through the invoice issuer and the
// document header.
//
// A run writes in one transaction on the engine's connection
// (TMotorFatura::Unidade()): its first statement locks the order's header
// row, so a second workstation billing the same order is refused; the
// numbering and the invoice are committed just before the NF-e or NFS-e
// leaves, and a failure before that point leaves nothing behind. What
// fails after it is undone through the billing cancellation.
class TExecucaoFatura {
public:
    explicit TExecucaoFatura(TMotorFatura& Motor);
    ~TExecucaoFatura();

    // --- The run -----------------------------------------------------------

    // The OK button: the order must exist, the screen's checks (printer,
    // "Série D", walk-in customer, credit reversal, invoice complemented,
    // ICMS, value) pass and the imported order's payments must match; then
    // the run, once more for each invoice that replaces one sent in
    // contingency.
    void btOkClick();
    // One billing run (no questions are asked once it writes).
    void PExecutaFaturamento();
    // The second half of the new path: the document brought up to date,
    // stock, the record and send through the invoice issuer, and what
    // follows the send. True when the run may commit and print.
    bool FConcluiFaturamento();

    // --- Steps of the run ----------------------------------------------------

    bool FExistePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Counts the receivables documents (kept in QtdeDocumentosReceber).
    bool FExistemDocumentosReceber(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                                   const QString& CodCliente);
    // Whether the branch may change the ISS rate; with Liberar, a branch
    // that may not is allowed from now on (the answer stays false).
    bool FPermiteAlterarISS(TSQLConnection* Conexao, bool Liberar);
    // Replaces the order's wholesale-discount rows by the list and adds
    // the entry form's wholesale discount to the header and the discount.
    bool FGravaDescontoAtacado(const TColValoresdescontoatacado* Valores, TSQLConnection* Conexao);
    bool FExisteReservaPedidoImportado(const QString& CodEmpresa, const QString& CodPedido,
                                       const QString& TipoPedido);
    // Drops the reservation of the order this one was imported from.
    void PExcluiReservaPedidoImportado();
    // PARAFAT's duplicata number from the document code.
    void PAtualizaNumeroDuplicata();

    // --- Completion steps ----------------------------------------------------

    // "I" releases the DAV's delivery-control entry, "E" removes it (unless
    // it is under way); a failure is raised as its text and class name.
    void PControleEntregaDAV(const QString& CodEmpresa, const QString& CodPedido, const QString& Acao);
    // The delivery data of a future-delivery invoice (none under another
    // operation): the invoice, the customer's address and route, the issue
    // day and one line per goods item.
    std::unique_ptr<TDadosEntrega> FMontaDadosEntrega(const TVendaNF& Venda);
    // Offers to e-mail the NFS-e of the invoice on the form, when it has
    // one.
    void PEnviaNFSePorEmail();
    // An order imported from a DAV: the DAV's delivery control is released
    // when the branch uses it, and the DAV not yet billed takes the billing
    // date.
    void PAtualizaDAVFaturado();
    // The exchange documents the entry form holds are tied to the invoice
    // and their stock marked processed.
    void PAtualizaTrocasFaturadas();
    void PRetornaStatusNFe(const QString& NumNF, const QString& Serie, QString& Status, const QString& CodEmpresa);
    // A return of goods sold for later delivery: the redistribution of what
    // comes back over the pending delivery items is asked here, before the
    // billing's transaction; the accepted list is kept for
    // PGravaTrocasRedistribuidas. False when the user did not accept it.
    bool FRedistribuiTrocasEntrega();
    // Writes the delivery items of the accepted redistribution, inside the
    // billing's transaction; nothing when none was accepted.
    void PGravaTrocasRedistribuidas();
    void PRecriaPagamentoDigital(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The older routine's delivery-control steps.
    void PGravaLogPedidoEntrega();
    bool FUtilizaControleEntrega();

    // --- The document header -------------------------------------------------

    // Copies the header of the form into the document; repeatable.
    void PPreencheDocumento();
    // The receivable document of the invoice Numero: the invoice document
    // type, or the service one under a type "1" operation, and the number.
    void PDocumentoReceberDaNota(const QString& Numero);
    void FTextoPartilhaICMS(QString& Texto);
    void PLancaCeiArt();
    void PLancaCodigoBeneficio(TVendaNF* Venda);

    // The shown text of a failure whose message names an item of the
    // signed NF-e ("[nItem:12]"): the item's code and description in its
    // place.
    QString TextoComItemNFe(const QString& Mensagem);
    // The same for the invoice NumNF of the branch.
    static QString TextoComItemNFe(const QString& Mensagem, const QString& CodEmpresa, const QString& NumNF);

    // --- state of the form owned here ----------------------------------
    bool FFaturando() const { return faturando_; }
    void DefinirFaturando(bool Valor) { faturando_ = Valor; }
    bool FSubstituiContingencia() const { return substituiContingencia_; }
    void DefinirSubstituiContingencia(bool Valor) { substituiContingencia_ = Valor; }
    bool EmitindoBoleto() const { return emitindoBoleto_; }
    void DefinirEmitindoBoleto(bool Valor) { emitindoBoleto_ = Valor; }
    bool SemImpressao() const { return semImpressao_; }
    void DefinirSemImpressao(bool Valor) { semImpressao_ = Valor; }
    bool Faturado() const { return formulariosFaturados_; }
    void DefinirFaturado(bool Valor) { formulariosFaturados_ = Valor; }
    int QtdeDocumentosReceber() const { return qtdeDocumentosReceber_; }
    void DefinirQtdeDocumentosReceber(int Valor) { qtdeDocumentosReceber_ = Valor; }
    const QList<QStringList>& VencimentosSemReceber() const { return vencimentosSemReceber_; }
    void DefinirVencimentosSemReceber(QList<QStringList> Valor) { vencimentosSemReceber_ = std::move(Valor); }

private:
    // The run's steps once the transaction is open.
    void caminhoNovo();
    // The older path (printed forms, no invoice, Série D): true when it
    // billed; it shows its own failures.
    bool PGravaNotaFiscal();
    // The future delivery of an invoice authorised under such an
    // operation, recorded in the delivery control.
    void PGravaEntregaFutura();
    // Steps that come with later subsystems: each answers as for a
    // document without what it handles and raises "Rotina não
    // implementada!" when the document has it.
    void PImprimeBoleta(bool ReceberExiste);
    void PEmiteDuplicata();
    // The failure handling by the message's text; Confirmada: the commit
    // point was passed.
    void trataFalha(const QString& Mensagem, bool Confirmada);
    void cancelaFaturamento(const QString& NumNF, const QString& Motivo, const TOpcoesCancelaFaturamento& Opcoes);
    // The contingency substitution after the run rolled back.
    void substituiContingencia();
    // Bank slip and duplicata after a billed run; then the form closes.
    void posFaturamento();
    void habilitaBotoes(bool Sim);
    QString codPedido() const;

    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    bool faturando_ = false;  // a billing run or a close is under way
    bool substituiContingencia_ = false;  // the send ended in contingency: bill again
    bool emitindoBoleto_ = false;  // the bank-slip step is running: the form may not close
    bool semImpressao_ = false;  // skip printing after the commit (send failed)
    bool formulariosFaturados_ = false;  // the last run on printed forms billed the document
    int qtdeDocumentosReceber_ = 0;  // counted by FExistemDocumentosReceber
    // the due dates the printed invoice shows when the order has no receivables
    // (document, due date or "A VISTA", value), set by the run
    QList<QStringList> vencimentosSemReceber_;
    bool btnFormaPagamentoHabilitado_ = false;
    bool faturado_ = false;
    // The send ended in contingency: the billing is cancelled and run again.
    bool substituir_ = false;
    bool novaExecucao_ = false;
    // The delivery items the redistribution of this run accepted.
    std::unique_ptr<TColEntregai> trocasRedistribuidas_;
};
