#pragma once

#include <QChar>
#include <QList>
#include <QString>

class TCdoperc;
class TSQLQuery;
class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
//
// The values live in the screen's edits (read and written through the
// engine's view); the three adjustments below are the share of the
// freight ICMS and of the reliefs currently included in OutrasDespesas and
// DescontoVlr, so the edits always hold the clerk's own value plus the
// current adjustment.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}
    // The document outlives the form: it lets go of the form's payment
    // composite.
    ~TTotaisFatura();
    TTotaisFatura(const TTotaisFatura&) = delete;
    TTotaisFatura& operator=(const TTotaisFatura&) = delete;

    // --- totals, discounts, freight and other charges (totais_fatura.cpp) ---

    // Copies the header edits into the order header of the document and into
    // the entry form's document object (each value only when it differs).
    void PAtualizaCabecalhoDocumento();
    // Refreshes the document and ValorNotaFiscal (the tax engine runs when
    // "Emitir NF" is marked); false after the error was shown.
    bool FAtualizaTotaisNota();
    // ValorNotaFiscal from the order's items when no invoice is issued or
    // for series D; otherwise FAtualizaTotaisNota.
    void PCalculaValorNotaFiscal();
    // False, with the message, when the enabled edit holds a negative value
    // (the edit is cleared).
    bool FValidaValorNaoNegativo(const QString& Edit, const QString& Nome);
    bool FComplementoImpostosInformados();
    bool FDevolucaoImpostosInformados();
    // The stored order total, or, when it is 0, the total of the items
    // that are not cancelled.
    double FTotalPedido();
    // Writes the header discount of the edits into the order row, in a
    // transaction of its own; refused while a billing runs.
    void PGravaDescontoPedido();
    void PSomaImpostosVlrNota();
    void PCopiaDadosPreVisualizacao();

    void DescontoVlrChange();
    void DescontoPercChange();
    void OutrasDespesasChange();
    void SeguroChange();
    void ImpostoImportChange();
    void FreteChange();
    void OutrasDespesasExit();
    void SeguroExit();
    void FreteExit();
    void TipoFreteClick();
    // The exit of the discounts and of the other value edits that bear on
    // the total (Sender: the edit left).
    void DescontoPercExit(const QString& Sender = QStringLiteral("DescontoPerc"));
    void ValorIpiChange();
    void BaseIpiExit();
    void ValorNotaFiscalChange();
    // Whether the key typed in VlrNota, edtValorFCP or edtAliqFCP passes.
    static bool VlrNotaKeyPress(QChar Tecla);
    void btnInformacaoFreteClick();
    void btnAjudaClick();
    void btPrevImpostosClick();
    void btnPrevisaoImpostosClick();

    // --- ICMS on freight and the reduced-base relief (totais_fatura_icms.cpp) ---

    void PCalculaAliquotaFreteICMS(double& Aliquota, double& PercBase);
    bool FAliquotaFreteDevolucao(double& Aliquota, double& PercBase);
    bool FAliquotaFreteMaior(double& Aliquota, double& PercBase);
    bool FAliquotaFreteEstado(double& Aliquota, double& PercBase);
    bool FAliquotaFreteItem(double& Aliquota, double& PercBase);
    bool FClienteForaDoEstado();
    bool FReduzBaseICMSFreteTodos();
    bool FICMSBaseReduzida();
    double FValorICMSDispensado();
    double FValorICMSDispensadoItem(double DescontoVlr, double PrecoUnit, double AliqIPI, double Quantidade,
                                    double BaseIcm, double AliqIcm);
    void PCalculaICMSFreteAutonomo();
    void PAplicaICMSDispensado();
    void PDesfazICMSDispensado();
    // Raises a database error to the caller. The close calls this and the
    // next one while it keeps the form busy: both write in a transaction of
    // their own and are refused only while a billing run is under way.
    void PAtualizaDescontoICMSDispensado(bool Recalcular, const QString& Sender = {});
    // Takes the relief out of the discount and writes the order's discount
    // back; a failed write is shown.
    void PRemoveDescontoICMSDispensado();

    double FreteICMSSerieD() const { return freteIcmsSerieD_; }
    double ICMSDispensado() const { return icmsDispensado_; }

    // --- freight and IPI in the invoice total (totais_fatura_ipi.cpp) ---

    double FValorFreteTotalNota();
    bool FFreteCompoeBaseIPI();
    double FTotalItensDescontado();
    double FValorIPIFrete();
    double FValorTotalIPI();
    void PAdicionaMensagemIPI();
    bool FIPINaoDestacado();

    // The texts of the 08/C relief in DadosAdic.
    static const QString Texto08C;
    static const QString TextoIcmsDispensado;

    // --- state of the form owned here ----------------------------------
    bool MensagemIpiExibida() const { return mensagemIpiExibida_; }
    void DefinirMensagemIpiExibida(bool Valor) { mensagemIpiExibida_ = Valor; }

private:
    // The not-cancelled item rows of the order grouped by IPI rate.
    struct TGrupoIPI {
        double AliqIPI = 0;
        double TotalItens = 0;     // less the header percentage, truncated per row
        double TotalIPIItens = 0;  // TOTALRATEADO x ALIQIPI / 100
    };
    QList<TGrupoIPI> gruposIPI();
    // The freight's IPI of one group: its share of the freight by its item
    // total over the order's (rounded), at its rate, rounded.
    double ipiFreteGrupo(const TGrupoIPI& Grupo, double TotalDescontado);
    // The groups' IPI of the items and, or, of the freight, each rounded.
    double somaIPI(bool DosItens, bool DoFrete);
    bool ipiIncideFrete() const;
    // PARANF.SOMARFRETECIFTOTALNF is "S".
    bool somaFreteCif() const;
    // Opens Q over the order's items that are not cancelled, with Colunas.

    // The edits' values and the flags the Parts test.
    double valor(const QString& Edit) const;
    void defineValor(const QString& Edit, double Valor);
    bool marcado(const QString& Check) const;
    bool emiteNF() const;
    bool serieD() const;
    int tipoFrete() const;
    QString letraOperacao() const;
    // The form's own read of the operation, else the entry form's.
    const TCdoperc* operacao() const;
    QString numOrdem() const;
    void removeLinhas(const QString& Contendo);
    void adicionaLinha(const QString& Linha);
    // A handler's write is refused (nothing written) while a billing runs.
    bool faturando() const;
    // The edits' discount into the order row in a transaction of its own
    // and into the entry form; raises on failure.
    void gravaDescontoNoPedido();

    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    bool mensagemIpiExibida_ = false;  // the IPI message was added
    double freteIcmsSerieD_ = 0;        // in OutrasDespesas
    double freteDispensadoSerieD_ = 0;  // in DescontoVlr
    double icmsDispensado_ = 0;         // in DescontoVlr and edVlrIcmsRed
};
