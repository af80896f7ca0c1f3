#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TMotorFatura;
class TLeiauteTabulacao;

// The two free texts of the invoice on the "Comentários" tab: the
// observation memo "Observacao" and the additional-data memo "DadosAdic".
// Composed from the branch's default texts and the lines the operation,
// customer, parameters and items call for (references to returned and
// delivered documents, coupons, retentions, approximate taxes, seller,
// order number, plates, service cities); completed after the billing with
// the tax lines of the computed document; laid out for pre-printed forms.
class TTextosFatura {
public:
    explicit TTextosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- composing the texts ---------------------------------------------
    // Recomposes "Observacao" always and "DadosAdic" from its defaults when
    // Reinicia, then appends the pieces in their fixed order.
    void PMontaDadosAdicionais(bool Reinicia);
    void FObservacaoPadrao(QString& Texto);
    void FDadosAdicPadrao(QString& Texto);
    // The documents the items return or deliver; empty when none.
    void FReferenciaDocumentos(QString& Texto);
    // The six reference lists (NF-e, orders, PDV, ECF, NFC-e, CF-e/SAT).
    struct TListasReferencia {
        QStringList Listas[6];
    };
    void FAgrupaReferencias(const TListasReferencia& Listas, QString& Texto);
    void PClassificaReferencia(const QString& TipoDocto, const QString& TipoPedido, TListasReferencia& Listas,
                               const QString& Texto);
    void FReferenciaNumeroSerie(const QString& Serie, const QString& Numero, QString& Texto);
    void FReferenciaCupom(const QString& Pdv, const QString& Cupom, const QString& CodEmpresa, QString& Texto);
    void PDadosNotaOrigemIPI(const QString& CodEmpresa, const QString& Docto, const QString& CodPedido,
                             const QString& TipoPedido, const QString& Serie, QString& Emissao, QString& Valor);
    void FPlacasKmVeiculos(QString& Texto);
    void PAdicionaObservacoesPedido();
    bool FImprimeDavDanfe();
    void PAdicionaIcmsCupom();
    void FProdImportado(QString& Texto);
    // The "Configurar" popup of both memos: the default texts' dialog, then
    // the texts composed again.
    void Configurar1Click();
    void DadosAdicExit();

    // --- legal tax texts ---------------------------------------------------
    void PAdicionaMensagemICMSAntecipado();
    void PCalculaSTCustoPedido(double& Base, double& Debito, double& Credito);
    void PCalculaSTUltimaEntrada(double& Base, double& Debito, double& Credito);
    void PAdicionaMensagemSimples();
    void PLeParametrosCreditoSimples(bool& SublimiteExcedido, bool& PermiteCredito, double& AliqCredito);
    double FTotalItensPedido();
    // The CSOSN (characters 2 to 4) allows the credit text.
    static bool FItemGeraCreditoSimples(const QString& CodCsosn);
    void PCarregaMensagemTrib();
    void PMensagemPisCofins(QString& Texto);
    void PMontaMensagemPisCofins(QString& Texto);

    // --- tax texts of the billed invoice ----------------------------------
    void PComplementaTextosImpostos();

    // --- retained figures of the additional data --------------------------
    // The lines of the additional data that state a retained figure: the
    // PIS, COFINS and CSLL of the services (as the form shows them, and as
    // the billed document states them), those typed for the goods with
    // their IRRF, and the ISS of a coupon's services.
    enum class TLinhaRetido {
        PisCofinsCsllServicos,
        PisCofinsCsllNota,
        PisCofinsCsllDigitado,
        IrrfDigitado,
        IssRecolhido,
    };
    // The line's text before its value.
    static QString FPrefixoRetido(TLinhaRetido Linha);
    // The line stating Valor.
    static QString FLinhaRetido(TLinhaRetido Linha, double Valor);
    // What one invoice of the sale withholds, by its own columns.
    struct TRetidosNota {
        double PisCofinsCsll = 0;  // VLRRETPISCOFINS
        double Irrf = 0;           // IRRF
        double IssRetido = 0;      // VALORISSRETIDO
        bool Digitados = false;    // the retentions were typed for the sale
    };
    // The additional data of one of the several invoices of a sale: each
    // line stating a retained figure that the invoice carries its own share
    // of is written again with the invoice's value, or left out when the
    // invoice has none to state (as the text leaves out a figure that is
    // not positive). The other lines stay as they are.
    static QString FDadosAdicNota(const QString& Texto, const TRetidosNota& Nota);

    // --- layout for pre-printed forms -------------------------------------
    void PCarregaMemos(QString& Texto, int& Linhas, std::array<QString, 100>& LinhasAdic);
    void PFormataMemoObservacao(QString& Texto, int& Linhas);
    void PFormataMemoDadosAdic(std::array<QString, 100>& LinhasAdic);
    // The same, on the form's own additional lines (LinhasDadosAdicionais).
    void PCarregaMemos(QString& Texto, int& Linhas) { PCarregaMemos(Texto, Linhas, linhasDadosAdicionais_); }
    void PFormataMemoDadosAdic() { PFormataMemoDadosAdic(linhasDadosAdicionais_); }
    void PRemoveLinhasRepetidas(const QString& Memo);
    bool FLinhaRepetida(int Indice, const QString& Memo);
    // The laid-out observation the older printing reads, its printed line
    // count and its start column.
    const QString& ObservacaoImpressa() const { return observacaoImpressa_; }
    int QtdLinhasObservacao() const { return qtdLinhasObservacao_; }
    int ColunaObservacao() const { return colunaObservacao_; }

    // What the texts need of the other rooms of the form, wired by the
    // engine (tests may set their own).
    struct TVizinhos {
        // Freight ICMS relief applies to every customer / the customer is
        // out of the branch's state / the reduced-base relief applies.
        std::function<bool()> FReduzBaseICMSFreteTodos;
        std::function<bool()> FClienteForaDoEstado;
        std::function<bool()> FICMSBaseReduzida;
        // The freight and discount check run with the freight type as
        // sender, and the totals.
        std::function<void()> FValidaFreteDescontoTipoFrete;
        std::function<void()> FAtualizaTotaisNota;
        std::function<void()> PAdicionaMensagemST;
        std::function<void()> PAdicionaMensagemIPI;
        std::function<void()> DescontoPercExit;
        // The service retentions of the order (recomputed) and their
        // values: IRRF, ISS, retained PIS + COFINS + CSLL.
        std::function<void(const QString&, const QString&, const QString&)> PCalculaRetencoesServico;
        std::function<double()> ValorIRRFRetido;
        std::function<double()> ValorISSRetido;
        std::function<double()> ValorPisCofinsCsllRetido;
        // The freight or other expenses' share of an item.
        std::function<double(const QString& CodEmpresa, const QString& CodPedido, bool SoTributados, double Valor,
                             const QString& CodGrade, const QString& CodProd, const QString& TipoPedido)>
            FRateioItemPedido;
        // The credit used as payment in the form's payment composite.
        std::function<double()> ValorCreditoUtilizado;
        // The invoice print layout the billing chose (its fixed rows size
        // the memos on pre-printed forms); unset: the branch's invoice
        // layout for the form's series.
        std::function<const TLeiauteTabulacao*()> LeiauteNota;
        // The returned entry invoice of a rice anticipation.
        std::function<QString()> FNotaEntradaNumeroOriginal;
        std::function<QString()> FNotaEntradaEmissao;
    };
    const TVizinhos& Vizinhos() const { return vizinhos_; }
    void DefinirVizinhos(TVizinhos Novos) { vizinhos_ = std::move(Novos); }

    // --- state of the form owned here ----------------------------------
    const std::array<QString, 100>& LinhasDadosAdicionais() const { return linhasDadosAdicionais_; }
    void DefinirLinhaDadosAdicionais(int Indice, const QString& Linha) { linhasDadosAdicionais_[Indice] = Linha; }

private:
    TMotorFatura& m_;
    QString observacaoImpressa_;
    int qtdLinhasObservacao_ = 0;
    int colunaObservacao_ = 10;
    TVizinhos vizinhos_;
    // The form's state this topic owns; the others read it through the getters above.
    std::array<QString, 100> linhasDadosAdicionais_;  // the additional-information lines of the printed form
};
