#pragma once

#include <QString>
#include <functional>

class TMotorFatura;
class TPedidoi;
class TVendaNF;

// The ST figures of one item as the older path computes them: the running
// totals of the items processed so far, then the item's own values. All 0
// when no ST applies.
struct TResultadoST {
    double SomaPercBase = 0;  // base percentages of the items so far
    double Aliquota = 0;      // ST rate of the item
    double MVA = 0;
    double PercReducao = 0;   // the product's ST base reduction
    double TotalValorST = 0;  // ST value of the items so far
    double TotalBaseST = 0;   // ST base of the items so far
    double BaseST = 0;        // of the item
    double ValorST = 0;       // of the item
};

// The taxes withheld on the services of an order, as the older service
// path computes them from the order's item rows (documents that are not
// NFS-e); the older billing routine writes them into the invoice header.
struct TRetencoesServico {
    double BaseISS = 0;
    double ValorISS = 0;
    QString AliquotasISS;  // each distinct ISS rate followed by "/", at most 7 characters
    double AliquotaIRRF = 0;
    double ValorIRRF = 0;
    double AliquotaPis = 0;
    double TotalPis = 0;
    double AliquotaCofins = 0;
    double TotalCofins = 0;
    double BasePisCofins = 0;
    double AliquotaCSLL = 0;
    double BaseCSLL = 0;
    double TotalCSLL = 0;
    double PisCofinsCsllRetidos = 0;  // decides whether the three are written
};

// The taxes the issuing form works out or checks itself: the ICMS ST of the
// items on the older path and the ST lines of the additional data; the ICMS
// and IPI of an import on the older path, the tax values the clerk types in
// and the FCP checks; the service retentions shown beside the total, the
// manual retentions of a goods invoice, the ISS base deductions and the
// confirmation asked before billing services without an ISS rate.
//
// The ST lookups raise when the database fails: an item whose ST could not
// be read must not be billed without it.
class TImpostosFatura {
public:
    explicit TImpostosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- ICMS ST of the items ---------------------------------------------

    // The ST of one item of the order; adds to the running totals.
    void PCalculaSTItem(const TPedidoi& Item, TResultadoST& Resultado);
    // The product's ST base reduction for the region (0 to 4); 0 without a
    // row or a value.
    double FPercReducaoBaseST(const QString& CodProd, int Regiao);
    // The ST settings of a product in a state, of a state, of a tax
    // profile's taxation in a state; 0 where no row exists.
    void PBuscaSTSaidaPorUF(const QString& UF, const QString& CodProd, double& MVA, double& PercBase,
                            double& Aliquota);
    void PBuscaSTEstado(const QString& UF, double& Aliquota, double& Reducao, double& MVA, double& PercBase);
    void PBuscaSTPerfilUF(const QString& UF, int IdTributacao, double& MVA, double& PercBase, double& Aliquota);
    // The operation has its ST typed in by hand (and the invoice's ST is
    // then the items' typed-in ST).
    bool FSTManual();
    // The ST of the invoice on the older path.
    void PCalculaSTSaida();
    // The operation adds ST to the total without highlighting it.
    bool FSTNaoDestacado() const;
    // The ST value and base lines of the additional data, once.
    void PAdicionaMensagemST();
    // Clears the ST of the stored item rows of an invoice.
    void PZeraSTItensNota(const QString& NumNf, const QString& Serie, const QString& CodEmpresa);
    // False when an item whose CSOSN keeps it out of the ST sum makes the
    // document's ST base differ from the items' (the list is shown).
    bool FVerificaSomaST(TVendaNF* VendaNF);

    // The running ST totals (cleared by PCalculaSTSaida, added to by each
    // PCalculaSTItem).
    double TotalBaseST() const { return totalBaseST_; }
    double TotalValorST() const { return totalValorST_; }
    // The invoice's ST value and base after the last FSTManual or
    // PCalculaSTSaida.
    double ValorSTNota() const { return valorSTNota_; }
    double BaseSTNota() const { return baseSTNota_; }
    // PAdicionaMensagemST added its lines; the freight and discount check
    // clears it when it rebuilds the additional data.
    void DefinirMensagemSTExibida(bool Valor) { mensagemSTExibida_ = Valor; }

    // --- import base, typed-in tax values, FCP ----------------------------

    // The header CFOP is an import's and the operation is no sale return.
    bool FOperacaoImportacao() const;
    // The ICMS and IPI of an import of series D on the older path.
    void PCalculaBaseICMSImportacao();
    // The goods total of the import the last PCalculaBaseICMSImportacao took.
    double TotalProdutosImportacao() const { return totalProdutosImportacao_; }
    // The import tax of the product in the invoice's import data; 0 when
    // it has none.
    double FValorIIProduto(const QString& CodProd);

    void ValorIcmChange(const QString& Controle);
    // The FCP value typed in goes to the invoice value.
    void edtValorFCPExit();
    void ValorIcmExit();
    // Whether the key may reach the MVA edit.
    bool edtPercMVAKeyPress(QChar Tecla) const;
    void edtPercMVAExit();
    bool FValidaMVA();
    void edtAliqFCPExit();
    bool FValidaAliquotaFCP();
    void edtAliqIcmsExit();
    bool FValidaAliquotaICMS();
    void btnInfoIcmsDesoneradoClick();
    // The products with ST whose last purchase carried retained FCP and
    // that have no FCP rate for the branch's state, one line each (shown
    // as a list); empty when none.
    void PVerificaAliquotaFCP(TVendaNF* VendaNF, QString& Texto);
    bool FFCPRetidoUltimaEntrada(const QString& CodProd, const QString& CodGrade);
    // The billing run's look at retained FCP (PARADIV GERATAGSICMSSTFCPRETIDO
    // on): the list may show, the billing goes on.
    void PVerificaFCPRetidoFaturamento();

    // --- service retentions -----------------------------------------------

    // 0 no item, 1 goods only, 2 services only, 3 goods and services.
    int FTipoItensPedido();
    bool FPossuiItemServico() const;
    bool FRetemPisCofins(bool Servico);
    void PCalculaRetencoesServico(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PRecalculaRetencoesServico();
    void PAtualizaRetencoes(bool Mostrar);
    // What the payment forms leave to the retentions: Retencoes, less the
    // withheld IRRF when the DANFE shows it as a discount (it is then out
    // of the invoice value already).
    double FRetencoesDeduzidasPagamento() const;
    // The withheld IRRF shown as a discount (PARANF ExibeIRRFComoDescontoDANFE
    // 1 and informed retentions); 0 otherwise.
    double FIRRFComoDesconto() const;

    const TRetencoesServico& RetencoesServico() const { return retencoesServico_; }

    // --- retentions and service invoices ----------------------------------

    void edINSSExit();
    bool FValidaPercentualINSS();
    void btnRetencoesClick();
    void btnInfRetImpostosClick();
    void btnDeducaoBaseISSClick() { PInformaDeducoesISS(); }
    void PInformaDeducoesISS();
    void CbSerieNFseChange();
    // Whether the key may reach the construction-site edits.
    static bool edtNumeroArtKeyPress(QChar Tecla);
    bool FConfirmaAliquotaISSZerada();

    // What the taxes need of the other rooms of the form, wired by the
    // engine (tests may set their own); an unset one is skipped.
    struct TVizinhos {
        // The totals refresh, the freight and discount check run with the
        // edit as sender, the check that an enabled edit is not negative,
        // the redraw of the payment-form lines.
        std::function<void()> FAtualizaTotaisNota;
        std::function<bool(const QString& Sender)> FValidaFreteDesconto;
        std::function<bool(const QString& Edit, const QString& Nome)> FValidaValorNaoNegativo;
        std::function<void()> PMostraResumoFormasPagamento;
    };
    const TVizinhos& Vizinhos() const { return vizinhos_; }
    void DefinirVizinhos(TVizinhos Novos) { vizinhos_ = std::move(Novos); }

private:
    // 0 to 3: the first PARAFAT region list holding the delivery (else the
    // customer's) state; 0 without ICMS by region; another value outside
    // every list.
    int FAchaRegiaoIcms() const;
    void definirValor(const QString& Controle, double Valor);
    bool emitirNF() const;
    bool ultimaTeclaEnter() const;

    TMotorFatura& m_;
    double totalBaseST_ = 0;
    double totalValorST_ = 0;
    double somaPercBaseST_ = 0;
    double valorSTNota_ = 0;
    double baseSTNota_ = 0;
    bool mensagemSTExibida_ = false;
    double totalProdutosImportacao_ = 0;
    TRetencoesServico retencoesServico_;
    TVizinhos vizinhos_;
};
