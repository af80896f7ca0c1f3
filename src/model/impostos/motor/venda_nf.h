#pragma once

#include "model/pedidos/venda/venda.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class TColNFeCupom;
class TColPedidoc;
class TColRestituicaoicmsstdev;
class TComplnf;
class TComplnfe;
class TFormaPagamentoMovanta;
class TInfoExportacaoNFE;
class TInfoImportacaoNFE;
class TItem;
class TNfSaidcCreditoICMS;
class TNfsaidcapuracaoicmsst;
class TNfsaidcressarcimentost;
class TRetencoesimpostosprodutos;
class TTranspnf;

// The sale being invoiced: the sale with everything an invoice (NF-e, NFS-e
// or a document without electronic form) needs before it is written, and
// the tax totals summed over its items' tax sets. It computes no tax: the
// engine fills the items' taxes, the totals here only add them up.
//
// A service item is one whose product's Tipoprod is "S"; every other item
// (one without product too) is a goods item. Cancelled items are no part of
// the invoice: every total, rate list and text leaves them out.
//
// The totals walk the items in order and add without rounding (but the
// ISS). With no item list, or an empty one, a total returns 0, or, for the
// twelve totals that keep a stored value, that stored value; with items,
// those totals store the sum they return, so a value given through a
// setter lasts only while the sale has no items. A failure while summing
// (a tax holder missing on an item) is raised as "Ocorreu um erro ao
// calcular o total <subject>:" + carriage return + "Motivo: " + the cause.
//
// Plain values are members read and written directly; the sub-records are
// shared with whoever hands them in or reads them, and the sale never ends
// what it refers to.
class TVendaNF : public TVenda {
public:
    // An empty sale of kind 9 (new header, items, payments, freight) with
    // the invoice values at their start (TipoSaldoCredor 0).
    TVendaNF();
    // The invoicing sale of an existing sale: takes over (shares) its
    // freights, items (pointed back to this sale), DAV document, sale type,
    // DAV parameters, payments, kind, reservations, observation, header,
    // kit documents, complement and service city (made empty in the source
    // when it has none), and is marked stored; TipoSaldoCredor -1.
    static std::unique_ptr<TVendaNF> CreateDeVenda(TVenda& Venda);

    // Document kind: 0 NF-e of goods, 1 NFS-e, 2 NF-e of goods and services,
    // 3 complementary NF, 4 no electronic document, 6 complementary NF of
    // an import.
    uint8_t TipoNota = 0;
    QString Numnf;
    QString Serie;
    QDateTime DtEmissao;
    QString HoraEmissao;
    QDateTime DataSaida;
    QString HoraSaida;
    QDateTime DataEntrega;
    QString HoraEntrega;
    QString FretePorConta;
    QString DadosAdicionais;
    QString CampoLivre1;
    QString CampoLivre2;
    QString CampoLivre3;
    QString CampoLivre4;
    double CampoLivre5 = 0;
    double CampoLivre6 = 0;
    double CampoLivre7 = 0;
    double CampoLivre8 = 0;
    double CampoLivre9 = 0;
    QString Anotacoes;
    QString ObsLivroFiscal;
    double TotalNF = 0;
    double TotalNFSe = 0;
    std::shared_ptr<TFormaPagamentoMovanta> FormaPagamentoResultado;
    // The orders billed together into this invoice.
    std::shared_ptr<TColPedidoc> Pedidos;
    std::shared_ptr<TColNFeCupom> Cupons;
    QString NumerosCupons;
    bool Imprimir = true;
    QString TextoRetencoes;
    QString NumNotaRemessaProduto;
    QString SerieNfRemessaProduto;
    double VlrDeducaoBaseIss = 0;
    int TipoSaldoCredor = 0;
    std::shared_ptr<TRetencoesimpostosprodutos> RetencoesImpostosProdutos;
    bool BasePisCofinsIgualDI = false;
    std::shared_ptr<TNfsaidcressarcimentost> RessarcimentoST;
    std::shared_ptr<TNfsaidcapuracaoicmsst> ApuracaoICMSST;
    QString NumNfSubstituida;
    QString SerieNfSubstituida;
    std::shared_ptr<TColRestituicaoicmsstdev> RestituicoesICMSST;
    double ValorRestituicaoICMSST = 0;
    double PercIvaSubstribSaida = 0;
    QDateTime DtCreditamentoIcmsOp;
    double TotalFCPComplemento = 0;
    double TotalFCPSTComplemento = 0;
    double AliqFCPComplemento = 0;
    double AliqFCPSTComplemento = 0;
    QString NotaEmpenho;
    QString NumeroPedido;
    QString NumeroContrato;
    QString NumeroCTEAnulacao;
    QString SerieCTEAnulacao;
    double ValorCTEAnulacao = 0;
    std::shared_ptr<TNfSaidcCreditoICMS> CreditoICMS;
    double AliqICMS = 0;

    QString GetMatriculaCei() const { return matriculaCei_; }
    void SetMatriculaCei(const QString& Valor) { matriculaCei_ = Valor; }
    QString GetNumeroArt() const { return numeroArt_; }
    void SetNumeroArt(const QString& Valor) { numeroArt_ = Valor; }
    QString GetObsCampo() const { return obsCampo_; }
    // Keeps the first 20 characters, trimmed.
    void SetObsCampo(const QString& Valor);
    QString GetObsTexto() const { return obsTexto_; }
    // Keeps the first 60 characters, trimmed.
    void SetObsTexto(const QString& Valor);
    bool GetFaturamentoDesfeito() const { return faturamentoDesfeito_; }
    void SetFaturamentoDesfeito(bool Valor) { faturamentoDesfeito_ = Valor; }

    // The sub-records, each made empty on first read.
    const std::shared_ptr<TTranspnf>& GetTranspnf();
    void SetTranspnf(std::shared_ptr<TTranspnf> Valor) { transpnf_ = std::move(Valor); }
    const std::shared_ptr<TComplnf>& GetComplnf();
    void SetComplnf(std::shared_ptr<TComplnf> Valor) { complnf_ = std::move(Valor); }
    const std::shared_ptr<TComplnfe>& GetComplnfe();
    void SetComplnfe(std::shared_ptr<TComplnfe> Valor) { complnfe_ = std::move(Valor); }
    const std::shared_ptr<TInfoImportacaoNFE>& GetInfoImportacaoNFE();
    void SetInfoImportacaoNFE(std::shared_ptr<TInfoImportacaoNFE> Valor) { infoImportacaoNFE_ = std::move(Valor); }
    const std::shared_ptr<TInfoExportacaoNFE>& GetInfoExportacaoNFE();
    void SetInfoExportacaoNFE(std::shared_ptr<TInfoExportacaoNFE> Valor) { infoExportacaoNFE_ = std::move(Valor); }

    // Totals typed in (adjustment and freight-annulment invoices): kept
    // while the sale has no items.
    void SetTotalICMS(double Valor) { totalICMS_ = Valor; }
    void SetTotalBaseICMS(double Valor) { totalBaseICMS_ = Valor; }
    void SetTotalIPI(double Valor) { totalIPI_ = Valor; }
    void SetTotalBaseIPI(double Valor) { totalBaseIPI_ = Valor; }
    void SetTotalICMSST(double Valor) { totalICMSST_ = Valor; }
    void SetTotalBaseICMSST(double Valor) { totalBaseICMSST_ = Valor; }

    // Service items.
    double GetTotalINSS();
    double GetTotalBaseINSS();
    // Rounded to cents.
    double GetTotalISS();
    double GetTotalBaseISS();
    // Every item; the ones with a stored value say so.
    double GetTotalReducaoICMS();
    double GetTotalICMS();           // stored
    double GetTotalBaseICMS();       // stored
    double GetTotalIPI();            // stored
    double GetTotalBaseIPI();        // stored
    double GetTotalICMSST();         // stored
    double GetTotalBaseICMSST();     // stored
    double GetTotalPIS();
    double GetTotalCOFINS();
    // 0 unless the customer withholds PIS, COFINS and CSLL.
    double GetTotalCSLL();
    double GetTotalIRRF();
    double GetTotalII();
    double GetTotalAFRMM();
    double GetTotalBaseIRRF();
    double GetTotalBaseCSLL();
    double GetTotalBaseCOFINS();
    double GetTotalBasePIS();
    double GetTotalBaseICMSReduzido();
    double GetTotalICMSReduzido();
    double GetTotalCreditoICMS();
    // Goods items: their net totals.
    double GetTotalItensProduto();
    // Service items: net total less the header discount share.
    double GetTotalItensServico();
    // Service items, only when the customer withholds PIS, COFINS and CSLL
    // (else 0).
    double GetTotalRetencaoPisCofins();
    double GetTotalCOFINSRetido();
    double GetTotalPISRetido();
    double GetTotalBasePisCofinsRetido();
    // Goods items.
    double GetTotalFreteAutonomo();
    double GetTotalBaseFreteAutonomo();
    double GetTotalIcmsUfDest();     // stored
    double GetTotalIcmsUfOrig();     // stored
    double GetTotalFCPUFDest();      // stored
    double GetTotalFCP();            // stored
    double GetTotalFCPST();          // stored
    double GetTotalIPIDevolucao();   // stored
    double GetTotalOutrasDespesas();
    double GetTotalBCMonoRet();
    double GetTotalICMSMonoRet();

    // Relieved ICMS; items without ICMS holder add nothing.
    double GetTotalICMSDesonerado();
    // FCP of returned goods: 0 (not stored) for a branch outside Simples
    // Nacional on an operation that is no purchase return; otherwise the
    // sum, stored as the FCP total (which an empty sale returns).
    double GetTotalFCPDevolucao();
    // Approximate taxes and the ISS credit; failures are not wrapped.
    double GetTotalTributoFederal();
    double GetTotalTributoEstadual();
    double GetTotalTributoMunicipal();
    double GetTotalCreditoISS();
    // The first ISS credit rate above 0, else the last item's.
    double GetAliquotaCreditoISS();
    // TotalNFSe for an NFS-e (TipoNota 1), else TotalNF.
    double GetTotalNota() const;

    // The distinct ISS rates of the service items, joined by "/".
    void GetAliquotasISS(QString& Texto);
    // The approximate-tax sentence of the invoice; empty without taxes.
    void GetTextoTributosAproximados(QString& Texto);
    // Everything withheld on the service items (ISS only when the logged
    // branch withholds it and the customer does too), and the summary in
    // TextoRetencoes. With no items: 0, and the summary stays as it was.
    double GetTotalRetencoesServico();

private:
    enum class Itens : uint8_t { Todos, Produtos, Servicos };
    // The sum of Valor over the items of that kind, stored in Guardado when
    // given; a failure is raised with the Assunto's text (as it came,
    // without Assunto).
    template <class F>
    double somar(const char* Assunto, Itens Quais, F Valor, double* Guardado = nullptr);
    // The items that take part in the totals, of that kind, in order.
    QList<TItem*> itensDoTipo(Itens Quais) const;
    bool clienteRetemPisCofins() const;
    bool temItens() const;

    QString matriculaCei_;
    QString numeroArt_;
    QString obsCampo_;
    QString obsTexto_;
    bool faturamentoDesfeito_ = false;
    std::shared_ptr<TTranspnf> transpnf_;
    std::shared_ptr<TComplnf> complnf_;
    std::shared_ptr<TComplnfe> complnfe_;
    std::shared_ptr<TInfoImportacaoNFE> infoImportacaoNFE_;
    std::shared_ptr<TInfoExportacaoNFE> infoExportacaoNFE_;

    double totalICMS_ = 0;
    double totalBaseICMS_ = 0;
    double totalIPI_ = 0;
    double totalBaseIPI_ = 0;
    double totalICMSST_ = 0;
    double totalBaseICMSST_ = 0;
    double totalIcmsUfDest_ = 0;
    double totalFCPUFDest_ = 0;
    double totalIcmsUfOrig_ = 0;
    double totalFCP_ = 0;
    double totalFCPST_ = 0;
    double totalIPIDevolucao_ = 0;
};

// The invoicing sales of a billing of several orders, in order; shared with
// the billing that made them.
class TColVendaNF {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TVendaNF* GetItem(int Index) const;
    // Appends and answers the index.
    int Adiciona(std::shared_ptr<TVendaNF> Venda);
    // Tipo 1: TotalNFSe of the NFS-e; 0: TotalNF of the others; any other:
    // GetTotalNota of every sale.
    double RetornaTotal(uint8_t Tipo) const;

private:
    QList<std::shared_ptr<TVendaNF>> itens_;
};
