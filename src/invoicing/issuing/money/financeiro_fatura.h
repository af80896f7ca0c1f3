#pragma once

#include "invoicing/issuing/money/liberacao_pedido.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class TMotorFatura;
class TCondicaoPagamento;
class TFormaPagamentoMovanta;
class TFormaPagamentoMovantaDAO;

// The payment forms, receivables, cash and credits of the billing, the
// release password and the credit limit.
//
// The billing steps (PGerarCaixaFaturamento, PProcessaFormasPagamento,
// PGerarCaixaReceberLiquidado, PGravaLivroCaixa) write on the engine's
// connection inside the run's transaction and raise on failure; they ask
// nothing: the bank-integration question (PPerguntaIntegracaoBancaria) and
// the credit check (FChecaLimiteCredito) come before the run's first write.
// The payment composites, the release state and the returns' answers of
// the form are this class's own; it lends the release state to the
// release-password dialog as ILiberacaoPedido.
//
// A billing run calls, before its first write, FChecaLimiteCredito (among
// the checks) and PPerguntaIntegracaoBancaria; then, inside its
// transaction, PGerarCaixaFaturamento, PProcessaFormasPagamento and
// PGerarCaixaReceberLiquidado in that order.
class TFinanceiroFatura : public ILiberacaoPedido {
public:
    explicit TFinanceiroFatura(TMotorFatura& Motor);
    ~TFinanceiroFatura() override;

    // ----- the payment composite (load, header values) -----

    // Loads the order's stored payment forms into the composite and fills
    // its header values; nothing without a composite.
    void PCarregaFormasPagamento(const QString& TipoPedido, const QString& CodPedido, const QString& IdDavPv);
    // Whether the credit of an imported pre-sale is used as a financial
    // discount; sets DescRec's enabling as it decides.
    bool FUsaCreditoPreVenda();
    // The credits left by the pre-sale the order (type "51" of the entry
    // form's customer) was imported from; 0 when it came from none.
    double FCreditoPreVendaImportada(const QString& CodPedido);
    // The DAV has reserved credits that no credit row has used yet.
    bool FExisteCreditoDAVPendente(const QString& CodEmpresa, const QString& CodPedido);
    bool FOperacaoGeraReceber() const;
    bool FPrazoPermitidoTipoVenda(const QString& CodPrazo, const QString& CodTVenda);
    bool FPossuiConvenio() const;
    // Destino gets Origem's bank lines (and its branch), replacing its own.
    static void PCopiaFormasBanco(const TFormaPagamentoMovanta& Origem, TFormaPagamentoMovanta& Destino);

    // ----- the billing steps -----

    // The cash of the at-sight part into the composite's cash movement.
    void PGerarCaixaFaturamento();
    // Every financial row of the payment forms (receivables, credits,
    // covenants, cheques, bank, financing, digital wallet, cash).
    void PProcessaFormasPagamento();
    // The receivables of one invoice, NumNF of Serie, for Valor, when each
    // invoice of the run gets its own: the payment condition's term under
    // the invoice's document number and observation. Call after
    // PProcessaFormasPagamento; answers the generated condition (null
    // without a composite or an operation).
    std::unique_ptr<TCondicaoPagamento> FGerarReceberNota(const QString& NumNF, const QString& Serie, double Valor);
    // The cash of receivables that billing settles at once (one MOVIMEN
    // credit row).
    void PGerarCaixaReceberLiquidado();
    // The cash-book movement of the part paid at once: written now, or kept
    // in the composite's cash movement for PProcessaFormasPagamento.
    void PGravaLivroCaixa(bool ISSRetido, bool GravarAgora, double ValorISS);
    // Asks "Deseja gerar integração bancária?" when the payment has
    // digital-wallet lines, the operation's INTBAN is "3" and it was not
    // asked yet; call before the run's first write.
    void PPerguntaIntegracaoBancaria();
    // The next movement number (G_NUMORD), 12 digits.
    void FRetornaNumOrd(QString& NumOrd);
    // Σ(ValorDocto − ValorDesc) of the settled receivables of the origin.
    double FValorReceberLiquidado(const QString& CodEmpresa, const QString& NumDocOrig);
    // The order's receivable value (DOCUREC of the origin document).
    double FValorReceberPedido(const QString& NumDocOrig);

    // ----- checks before billing -----

    bool FValidaFormasPagamento();
    // The payment of a branch taxed on presumed profit on a cash basis.
    bool FValidaRegimeCaixa();
    // The typed cash account exists and is analytic (true when the field is
    // off or empty); a refused one is cleared and focused.
    bool ContaCxaExit2();

    // ----- the cash-account and financial-discount fields -----
    // UltimaTeclaEnter: the last key pressed on the form was Enter.
    void ContaCxaChange();
    void ContaCxaExit(bool UltimaTeclaEnter);
    void MostraContaCxaExit(bool UltimaTeclaEnter);
    // The account chosen in the lookup goes into the field and the composite.
    void MostraContaCxaClick(const QString& Conta);
    void DescRecExit(bool UltimaTeclaEnter);
    // Whether the key may go into DescRec: digits, the comma and backspace.
    static bool DescRecKeyPress(QChar Tecla);

    // ----- the payment forms on the screen -----

    // The payment-forms part of the form's set-up: the controls of an
    // operation without payment forms, the withheld taxes beside the total,
    // the order's payment forms loaded for the pre-sale or DAV in use, the
    // term of the header, then the invoice totals and these figures. A
    // change of ValorNotaFiscal or Retencoes calls
    // PAtualizaTotaisFormasPagamento again.
    void PConfiguraFormasPagamento();
    void btnFormaPagamentoClick();
    void PInformaFormasPagamento();
    void PAtualizaPrazoCabecalho();
    // TotalFormasPagamento and DiferencaTotal after ValorNotaFiscal,
    // Retencoes or the payment forms changed.
    void PAtualizaTotaisFormasPagamento();
    // The summary lines FPagto1 … FPagto9.
    void PMostraResumoFormasPagamento();
    // False when the payment forms were cleared because the net value is
    // no longer the imported order's.
    bool FValidaValorLiquidoImportado();
    void sbInformacaoPrazoClick();
    // The change or credit the pre-sale's closing generated (set-up only).
    void PMostraTrocoCreditoDAV();
    // 1 when the closing of the composite's DAV gave change, 2 when it gave
    // credit, 0 otherwise (no DAV, no closing, or a failure to read it).
    int VerificaTrocoCreditoDAV(const TFormaPagamentoMovanta& Forma);

    // ----- credit limit, release password, walk-in customer -----

    bool FChecaLimiteCredito();
    double FValorReceberPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente);
    bool FClienteDevedor(const QString& CodEmpresa, const QString& CodCliente);
    void PLancaDadosClienteAv(bool Forcar);
    void BtAltClienteClick();

    // ILiberacaoPedido
    QString FMontaDadosRequis() override;
    int NumeroLiberacao() const override;
    bool SenhaLiberada() const override;
    void DefinirSenhaLiberada(bool Liberada) override;
    int GravaRequisicaoLiberacao(const QString& CodSenha) override;
    bool LiberacaoRemotaAprovada() override;
    bool SenhaConfere(const QString& Digitada) const override;

    // Marks the composite's retentions as applying (and, AindaNaoRateada,
    // as not yet apportioned) and deducts Valor, the taxes withheld, from
    // its payment forms in proportion; nothing without a composite.
    void PRateiaRetencoes(double Valor, bool AindaNaoRateada);
    // Clears the entry form's term and every payment form of the composite
    // (the retentions step calls it when the retentions change).
    void PLimpaFormasPagamento();

    // --- state of the form owned here ----------------------------------
    TFormaPagamentoMovanta* FFormaPagamento() const { return formaPagamento_.get(); }
    void DefinirFormaPagamento(std::unique_ptr<TFormaPagamentoMovanta> Valor);
    TFormaPagamentoMovanta* FFormaPagamentoAux() const { return formaPagamentoAux_.get(); }
    void DefinirFormaPagamentoAux(std::unique_ptr<TFormaPagamentoMovanta> Valor);
    TFormaPagamentoMovantaDAO* FFormaPagamentoDAO() const { return formaPagamentoDAO_.get(); }
    void DefinirFormaPagamentoDAO(std::unique_ptr<TFormaPagamentoMovantaDAO> Valor);
    int IntegracaoBancaria() const { return integracaoBancaria_; }
    void DefinirIntegracaoBancaria(int Valor) { integracaoBancaria_ = Valor; }
    double DescontoFinanceiro() const { return descontoFinanceiro_; }
    const QString& CodPrazoInformado() const { return codPrazoInformado_; }
    bool DevolucaoComTroco() const { return devolucaoComTroco_; }
    void DefinirDevolucaoComTroco(bool Valor) { devolucaoComTroco_ = Valor; }
    bool DevolucaoProcessada() const { return devolucaoProcessada_; }
    void DefinirDevolucaoProcessada(bool Valor) { devolucaoProcessada_ = Valor; }
    bool FinanceiroDevolucaoFeito() const { return financeiroDevolucaoFeito_; }
    void DefinirFinanceiroDevolucaoFeito(bool Valor) { financeiroDevolucaoFeito_ = Valor; }
    const QString& DocOrigemCaixa() const { return docOrigemCaixa_; }
    void DefinirDocOrigemCaixa(const QString& Valor) { docOrigemCaixa_ = Valor; }
    // The answers to the return questions of this billing, by their text.
    std::optional<bool> RespostaDevolucao(const QString& Texto) const;
    void GuardarRespostaDevolucao(const QString& Texto, bool Resposta) { respostasDevolucao_.insert(Texto, Resposta); }
    void EsquecerRespostasDevolucao() { respostasDevolucao_.clear(); }
    int RespostaFinanceiroDevolucao() const { return respostaFinanceiroDevolucao_; }
    void DefinirRespostaFinanceiroDevolucao(int Valor) { respostaFinanceiroDevolucao_ = Valor; }

private:
    // The returns step of the billing (sales and purchase returns); once
    // per billing, nothing for a document without a return.
    void PProcessaFinanceiroDevolucao();
    // The days of the sale's term: above 0 for a sale on term.
    int diasPrazo();
    // The release-password dialog for CodSenha; whether a release holds.
    bool pedeSenha(const QString& CodSenha);
    // The order's payment term of the entry form or else the composite's.
    QString prazoDoPedido() const;

    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    // the payment composite; null when the operation uses none
    std::unique_ptr<TFormaPagamentoMovanta> formaPagamento_;
    std::unique_ptr<TFormaPagamentoMovanta> formaPagamentoAux_;  // the composite of the receivables steps
    std::unique_ptr<TFormaPagamentoMovantaDAO> formaPagamentoDAO_;
    int integracaoBancaria_ = 0;  // "Deseja gerar integração bancária?": 0 not asked, 1 yes, 2 no
    double descontoFinanceiro_ = 0;  // the financial discount of the last run (DescRec)
    bool senhaLiberada_ = false;  // a release was granted and not used yet
    int numeroLiberacao_ = 0;  // the last release request recorded for the form
    QString codPrazoInformado_;  // the term typed in the payment screen
    // the invoice value the payment screen was last given for the composite
    // (0 for a new composite)
    double valorAPagar_ = 0;
    bool devolucaoComTroco_ = false;  // a return was paid as change
    bool devolucaoProcessada_ = false;  // the sale return of the billing was handled
    bool financeiroDevolucaoFeito_ = false;  // the returns step ran in this billing
    QString docOrigemCaixa_;  // "51" + NumOrdem: origin of the form's cash rows
    QHash<QString, bool> respostasDevolucao_;
    int respostaFinanceiroDevolucao_ = -1;  // the payables write-off dialog's answer (-1: not opened)
};
