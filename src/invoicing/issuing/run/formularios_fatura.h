#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "invoicing/issuing/taxes/impostos_linha_fatura.h"

class TComplnf;
class TPrintFast;
class TMotorFatura;
class TNfsaidc;
class TRetencoesimpostosprodutos;

// How a billing run on pre-printed forms ended.
enum class TResultadoFormularios {
    Faturado,  // the order is billed and committed
    Recusado,  // a check or question stopped it before any write
    Falhou,    // a write failed: everything was rolled back and shown
};

// The older billing run of the issuing form, for every document the invoice
// issuer does not send: billing without a printed invoice ("Emitir NF"
// unchecked), documents without an electronic invoice and "Série D" notes.
// Each printed form becomes its own invoice (NFSAIDC with its NFSAIDI
// rows); the order is closed, its stock, receivables and cash written, all
// in the run's one transaction: a failure anywhere leaves nothing.
class TFormulariosFatura {
public:
    explicit TFormulariosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // The run. A failure of the writes is shown as "A operação será
    // cancelada.\rMotivo: " and the reason, and answered Falhou.
    TResultadoFormularios PGravaNotaFiscal();

    // One slot of the installments matrix the printing reads.
    struct TParcelaMatriz {
        QString Vencimento;  // dd/MM/yyyy, empty when unused
        double Valor = 0;
    };
    static constexpr int kParcelasMatriz = 100;
    using TMatrizParcelas = std::array<TParcelaMatriz, kParcelasMatriz>;
    // Refills the installments matrix from the payment condition (slot i
    // takes installment i; the rest are cleared). Nothing without a
    // payment result.
    void PPreencheMatInfAoFinal();
    const TMatrizParcelas& MatrizParcelas() const { return matriz_; }

    // The form capacity: item lines one printed form holds, from the layout
    // row "Qtd. De Itens" less the observation lines printed in the item
    // area; raises when the row is missing or leaves no room.
    int FLinhasPorFormulario();
    // Whether the layout selects "Gera Nota Unica".
    bool FNotaUnica();
    // The forms TotalLinhas item lines take at LinhasPorFormulario each.
    static int FNumeroFormularios(int TotalLinhas, int LinhasPorFormulario);

    // The branch's cost price of each product of the form: the unit price
    // plus its share of the form's expenses. A zero products total or
    // quantity stores the unit price.
    struct TCalcCustoNF {
        QString CodProd;
        QString CodGrade;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double ValorTotal = 0;
    };
    void PGravaCusto(const QList<TCalcCustoNF>& Custos, double TotalIPI, double TotalProdutos, double Seguro,
                     double OutrasDespesas, double Frete);

    // --- printing after the commit -------------------------------------------

    // With "Emitir NF" the run's invoices on their forms, after the print
    // destination (false when it was cancelled); without it the order. A
    // failure is shown as "Falha na impressão: Motivo " and the message:
    // the billing stays.
    bool FImprimeNotaOuPedido();
    // The order through the order printer, "PEDIDO51" its configuration
    // when no invoice is issued.
    void ImprimePedido();
    // The stored order in NumOrdem by the order layout on the caller's
    // engine (started here when Configurar), with the form's discounts,
    // freight, other expenses and NoCopias copies (0: asked); the caller
    // ends the report. Raises when it cannot print.
    void PImprimePedidoTabulado(TPrintFast& Motor, bool Configurar);

    // --- support routines of the run ---------------------------------------

    // After the run: a transaction left open is reported ("Alerta: Falha no
    // controle de transação: a transação ficou aberta.") and rolled back;
    // what it held was not billed.
    void PVerificaTransacaoAberta();
    // Removes the open receivables of the order this one was imported from
    // (with their movements); raises when one of them was settled, unless
    // it is an at-sight document the branch settles on billing. Those of the
    // service order behind an imported DAV stay.
    void PExcluiReceberPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido);
    // The trimmed part of Texto before the first Caractere (all of it when
    // there is none).
    static QString FTextoAteCaractere(const QString& Texto, QChar Caractere);
    // Base x Percentual / 100; a positive value records the rate on the
    // run's INSS rate.
    double FCalculaValorINSS(double Base, double Percentual);
    // Clears the whole installments matrix.
    void PLimpaParcelas() { matriz_.fill({}); }
    // The payment is only the receivables condition.
    bool FSomenteReceber() const;
    // Every item of the order is a service.
    bool FSomenteServicos();
    // The order's quote code (empty when none).
    QString PRetornaCodOrc(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    // The items of the order that are not services.
    int FQuantidadeItensProduto();
    // Releases the reservation of the order this one was imported from when
    // that one came from the other sales system ("TW").
    void PExcluiReservaPedidoOrigem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Removes the stock reservation of the order, and that of the order it
    // was imported from when that one came from the other sales system.
    void PExcluiReservasPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The branch is an MEI of the Simples Nacional and bills with "Emitir
    // NF": ISS retention is refused (shown) and true answered.
    bool FRetencaoISSMEI();
    // The receivables condition of a payment made only of the term takes
    // the value of the run's invoices less the items whose CFOP makes no
    // receivables, or without an invoice the order's value less its
    // trade-ins (the financial discount comes off later, as for any
    // payment).
    void PReceberSomentePrazo();
    // The run's last invoice records the at-sight and term parts of the
    // receivables just generated (and the DAV the order came from).
    void PGravaTotaisReceberNota();
    // The billed order keeps the value of its trade-ins (CTPERMU) and, with
    // an invoice, a delivery date or time the form left blank; a "55" order
    // it was imported from, not yet billed, is billed by it.
    void PAtualizaPedidoFaturado();
    // The bonus points a return of the order takes back (not positive).
    int FCalculaPontoBonus();
    // Records them on the order's complement for a return over a "55" order.
    void PGravaPontoBonus(int Pontos);
    // Writes (updates or inserts) the invoice's NF complement; true also
    // when there is nothing to write, false on a failure.
    bool FGravaComplnf(TComplnf* Complnf, const QString& Serie);
    // The INSS rate the run's withholdings used.
    double AliquotaINSS() const { return aliquotaINSS_; }

    // The products the customer handed in for CodProd on this order, each
    // as its description, "(Série: ", its serial number, " - Valor: ", its
    // value and ")", joined by " / "; TotalPermuta gets their value.
    QString FRetPermuta(const QString& CodProd);
    double TotalPermuta() const { return totalPermuta_; }

    // The accounting entries of the run's invoice from its operation's
    // integration rules; false when a rule stopped the integration.
    bool FGerarContabil();
    // With CDOPERC.GeraCtb "S": FGerarContabil under a savepoint: a rule
    // that stops it or a failure undoes its rows only (a failure is shown
    // as "Não foi possível gerar a integração contábil " and the reason);
    // the billing goes on.
    void PContabilizaNota();

    // What the header row of one printed form's invoice takes besides the
    // sale's values.
    struct TCabecalhoFormulario {
        bool Primeiro = true;          // the run's first form
        bool SomenteServicos = false;  // every item of the order is a service
        double Permutas = 0;           // trade-ins of the form's items
        bool NotaUnica = false;        // one invoice over all the forms
        double Despesas = 0;           // the form's freight, insurance and expenses less the discount
        double Produtos = 0;           // the products total of the form's items
        // Over several forms, the taxes of the form's own lines (the row
        // takes them in place of the sale's); none on a single form.
        const TImpostosLinhaFatura::TTotaisLinhas* Linhas = nullptr;
        bool UnicoFormulario = true;   // the run has this form alone
    };
    // Completes the header row by the printed form's rules: freight code,
    // account, the import tax, weights, a blank exit time, the
    // header CFOPs, the imported DAV, the retained ISS and the total; an
    // import entry's expenses and total.
    void PCompletaCabecalhoNota(TNfsaidc& Nota, const TCabecalhoFormulario& Formulario);
    // The taxes of the form's invoice, by where they come from: typed on
    // the screen for a complement or an NF-e adjustment of an import
    // ("3", type "A"), the typed ICMS with the form's own base and ST for
    // an NF-e ICMS complement ("1", types "C"/"D"), the form's own
    // otherwise; the margin ICMS with UsarIcmLucroProduto "S" (also added
    // to the screen's ValorNotaFiscal). The row's tax columns are set and
    // TotalNota, which carries the row's IPI and ST, is answered with the
    // taxes the row keeps; a complement of a single form ("C"/"D") answers
    // the screen's ValorNotaFiscal, and TotalDaTela says so.
    double FImpostosCabecalhoNota(TNfsaidc& Nota, const TCabecalhoFormulario& Formulario, double TotalNota,
                                  bool& TotalDaTela);
    // The retained ISS an NF-e that is not a service invoice drops on a
    // branch of the "DF" state.
    bool FDescartaIssRetidoDF() const;
    // The rate of a rates text ("5" or "5%"); 0 when it is not one number.
    static double FAliquotaISSRetido(const QString& Aliquotas);
    // The INSS retained on one form and its base. With the service form's
    // INSS switch on it is taken on the form's total; otherwise on the
    // form's expenses (only the first form has any), when positive.
    struct TInssFormulario {
        double Base = 0;
        double Valor = 0;
    };
    TInssFormulario FInssFormulario(double Despesas, double TotalNota);
    // An import operation's IPI at the screen's IPIImport rate (type "A",
    // operation CFOP of "3"), unless the invoice is an import whose ICMS
    // base takes the import data (CalcBaseICMSImportacao 1 or 3): its base
    // is the import tax, products, freight and insurance of the form.
    bool FIpiImportacaoFormulario(double Base, double& BaseIpi, double& ValorIpi);
    // The invoice total less the trade-ins and the retained values.
    static double FTotalNotaFormulario(double TotalNota, double Permutas, double Retido);
    // What a service invoice's total also leaves out: its IRRF and, when
    // positive, the PIS, COFINS and CSLL it withholds (none on any other).
    double FRetidoNotaServico(const TNfsaidc& Nota) const;
    // The retentions typed for the sale as each of the run's invoices keeps
    // them: every base and amount shared in proportion to the invoices'
    // totals (TotaisNotas, in order), the last taking the leftover cents;
    // the rates stay as typed. One invoice keeps them whole.
    static QList<TRetencoesimpostosprodutos> FRetencoesDigitadasNotas(const TRetencoesimpostosprodutos& Digitadas,
                                                                      const QList<double>& TotaisNotas);

    // An import entry (an operation of type "A" whose CFOP begins with "3").
    bool FEntradaImportacao() const;
    // How an import entry's form takes the freight, insurance and other
    // expenses and works out its total.
    struct TImportacaoFormulario {
        enum class TForma {
            Nenhuma,    // not an import entry: the form's own rules stand
            Integrais,  // the expenses as the form carries them; its total plus the II
            Rateadas,   // each of the screen's expenses times the form's share
        };
        TForma Forma = TForma::Nenhuma;
        double Participacao = 0;  // the form's products over the order's import value
        double Frete = 0;         // the apportioned expenses (Rateadas only)
        double Seguro = 0;
        double OutrasDespesas = 0;
        double ImpostoImportacao = 0;  // the II of the form's items the total adds (Integrais)
    };
    // The share and the way of one form whose products total Produtos. The
    // expenses are whole with PARANF CalcBaseICMSImportacao 1, with the
    // installation's ImportacaoDespesasIntegrais, or for an import whose
    // ICMS base takes the import data (mode 3); the II is added for an
    // import. Otherwise they are the form's share of the screen's.
    TImportacaoFormulario FImportacaoFormulario(double Produtos);
    // The total of an import entry's invoice: TotalNota (the form's
    // expenses, products, IPI and ST less the INSS) plus the II when the
    // expenses are whole; the ST, IPI, apportioned expenses and products
    // less the discount when they are apportioned.
    static double FTotalImportacaoFormulario(const TImportacaoFormulario& Importacao, double TotalNota,
                                             double TotalST, double TotalIpi, double DescontoVlr, double Produtos);
    // That TotalNota: the form's expenses (less the discount), products and
    // IPI, and its ST unless the operation keeps the ST out of the
    // invoice, less the INSS retained.
    double FTotalNotaImportacao(double Despesas, double Produtos, double TotalIpi, double TotalST, double Inss) const;
    // The value of the order the forms' shares are taken on, as the entry
    // form computes it without expenses; once per run.
    double FValorPedidoImportacao();
    // The II the import data gives the products of the form being written.
    double FImpostoImportacaoFormulario();
    // Puts the apportioned expenses on the header row.
    void PAplicaImportacaoNota(TNfsaidc& Nota, const TImportacaoFormulario& Importacao);
    // The installation journals its writes for the integration program
    // (PARACAD UsarInteg "S").
    static bool FIntegracaoLigada();
    // With the integration on, the invoice's header row is journaled.
    void PIntegraNota(const QString& NumNF, const QString& Serie);
    // One integration row per line of the invoice, when the integration
    // program takes the invoices' lines.
    void PIntegraItensNota(const QString& NumNF, const QString& Serie);

    // The invoice NumNF of Serie complements NumNFOrigem (COMPLNFE).
    void PGravaReferenciaComplemento(const QString& NumNF, const QString& Serie, const QString& NumNFOrigem);

    // The ST of the freight, for a branch that computes ST on its sales:
    // whether the run adds it to its first invoice (not for a complement, a
    // purchase return with typed taxes or an operation with manual ST).
    bool FSomaSTFrete();
    // The first invoice of the run, NumNF of Serie, takes the share of the
    // run's freight ST (BaseST and ValorST, summed over the invoices whose
    // freight is not the sender's) its freight bears over the run's
    // products total; nothing when the clerk typed an ST on the screen.
    // Raises when that invoice is not found.
    void PSomaSTFretePrimeiraNota(const QString& NumNF, const QString& Serie, double BaseST, double ValorST,
                                  double TotalProdutos);

private:
    // The invoices the run wrote, in order, with their series.
    QStringList notasImpressas_;
    QStringList seriesImpressas_;
    double aliquotaINSS_ = 0;
    double totalPermuta_ = 0;
    // The order's delivery date and time as the run finds them (null when
    // unset), before the issuer writes the sale's.
    struct TEntregaPedido {
        QVariant Data;
        QVariant Hora;
    };
    TEntregaPedido FEntregaPedido();
    // Without an invoice a delivery date or time the form leaves blank
    // keeps what the order held (Guardada).
    void PMantemEntregaEmBranco(const TEntregaPedido& Guardada);
    // The layout row of Nome selected for printing in the note's layout.
    bool linhaLayout(const QString& Nome, int* Tamanho = nullptr);
    // The writes of the run, inside its transaction.
    void gravaFormularios();
    void faturaSemNota();
    void gravaComum();
    QString serieDaNota();

    TMotorFatura& m_;
    TMatrizParcelas matriz_{};
    QString numeroDigitado_;
    TImportacaoFormulario importacaoNota_;         // how the last header row took an import's expenses
    std::optional<double> valorPedidoImportacao_;  // the order's import value of the run
};
