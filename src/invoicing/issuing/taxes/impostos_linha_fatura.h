#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TMotorFatura;
class TNfsaidi;
class TProduto;
class TVendaNF;

// The shares of an invoice line in the header amounts of the older billing
// run, and the lookups its line taxes are worked out from.
class TImpostosLinhaFatura {
public:
    explicit TImpostosLinhaFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Valor x the row's share among the invoice's ICMS-taxed goods rows
    // already stored; 0 when the row is not found or those rows total 0.
    double FRateioItemNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                           const QString& CodProd, const QString& CodGrade, double Valor);
    // Valor x the item's share in the order's apportioned goods total (of
    // its ICMS-taxed items only with SoTributados); 0 when not found or
    // when that total is 0.
    double FRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                             const QString& CodProd, const QString& CodGrade, double Valor, bool SoTributados);
    // The ICMS rate of the customer's state; 0 when none.
    double FAliqIcmsEstadoCliente(const QString& CodCliente);
    // The base of the ICMS credit of a Simples Nacional issuer for a line
    // of TotalRateado: the line and its share of Frete + OutrasDespesas.
    double FBaseAprovCreditoIcms(const QString& NumNF, const QString& Serie, const QString& CodProd,
                                 const QString& CodGrade, double TotalRateado, double Frete, double OutrasDespesas);

    // One line of a printed form, as the order item holds it.
    struct TLinhaRateio {
        int IdItem = 0;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoUnit = 0;  // the item's own unit discount
    };
    // --- the taxes of one line of the older run ----------------------------

    // What the operation, the parameters and the form decide for every line
    // of an invoice.
    struct TRegrasLinha {
        bool IcmsBaseReduzida = false;          // CDOPERC Icmsbasereduzida "S"
        bool IpiSempreBaseIcm = false;          // CDOPERC IpiSempreBaseIcm "S"
        bool OutrasDespesasTributadas = false;  // CDOPERC OutrasDespesasTributadas "S"
        bool IpiIncideFrete = false;            // CDOPERC IPIIncideFrete "S"
        bool SubsTribManual = false;            // CDOPERC SubsTribManual "S"
        bool NaoGeraPisCofins = false;          // CDOPERC NaoGeraPisCofins 1
        bool IpiNfNaoDestaca = false;           // CDOPERC IPINFNAODESTACA "S"
        bool OperacaoIcms = false;              // CDOPERC ICMS "S"
        bool DescAbateIpi = false;              // PARANF DESCABATEIPI "S"
        bool DescAbateIcms = false;             // PARANF DESCABATEICMS "S"
        int ModoImportacao = 0;                 // an import's PARANF CalcBaseICMSImportacao (1, 3), else 0
        double AliqCredito = 0;                 // PARANFE AliqCredito
        bool SubsTribSaida = false;             // PARACAD SubsTribSaida "S"
        bool UsaNFe = false;
        bool UsaNFSe = false;                   // a service invoice
        bool SimplesNacional = false;
        bool ClientePessoaFisica = false;       // the customer's PESSOA_FJ is "F"
        bool STNaoDestacado = false;            // the operation does not show the ST
        int Decimais = 2;                       // decimal places of item values
        double AliqIcmsEstadoCliente = 0;       // the Simples issuer's ST rate
        // The freight ICMS rate and base percentage (0 without freight ICMS).
        double AliqIcmsFrete = 0;
        double PercBaseIcmsFrete = 0;
        // The issuing form's amounts.
        double DescontoPerc = 0;
        double DescontoVlr = 0;
        // The order's own percentage discount (the margin ICMS base).
        double DescontoPercPedido = 0;
        double Frete = 0;
        double Seguro = 0;
        double OutrasDespesas = 0;
        // The import data: goods total (Q x PU of every item) and AFRMM.
        double TotalMercadoriasImportacao = 0;
        double AFRMM = 0;
        // The header amounts the lines of the run's first invoice share
        // (all 0 on the later invoices) and that invoice's net value.
        double FreteNota = 0;
        double OutrasDespesasTributadasNota = 0;
        double DescontoNota = 0;
        double FreteIncideIcms = 0;
        bool PrimeiraNota = false;
        double TotalPrimeiraNota = 0;
    };
    // One line as the order item holds it, with what its lookups gave.
    struct TEntradaLinha {
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoVlr = 0;  // the unit discount
        double AliqIpi = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;      // percentage of the value forming the ICMS base
        double AliqIss = 0;
        double TotalRateado = 0;
        double VlrIcmsSt = 0;     // typed in on the order (manual ST)
        double VlrBaseIcmsSt = 0;
        double AliqIcmsSt = 0;
        bool Servico = false;      // the product's TipoProd is "S"
        double ValorII = 0;        // the product's import tax in the import data
        double OutrasDespesasItem = 0;  // the line's share of the other expenses its invoice carries
        double FreteLinha = 0;     // the line's share of the freight entering the ICMS
        double BaseCreditoIcms = 0;  // FBaseAprovCreditoIcms of the line
        // The ST the product's settings give (PARACAD SubsTribSaida).
        double PercBaseST = 0;
        double AliquotaST = 0;
        double MVAST = 0;
        double PercReducaoST = 0;
        double BaseST = 0;
        double ValorST = 0;
        // The margin ICMS: the product's margin when it applies (else 0)
        // and the rate it is taxed at.
        double PercMargemLucro = 0;
        double AliqMargemLucro = 0;
        // The item's PIS/COFINS entry.
        double VlrPis = 0;
        double BasePis = 0;
        double VlrCofins = 0;
        double BaseCofins = 0;
        QString CstPis;
        QString CstCofins;
        bool RetemPisCofins = false;
        double RetidoPisCofins = 0;
    };
    // The running totals of an invoice's lines.
    struct TTotaisLinhas {
        double TotalLiquidoItens = 0;
        double TotalIcms = 0;
        double TotalBaseIcms = 0;
        double TotalBaseReduzida = 0;
        double SomaVlrIcms = 0;
        double SomaVlrBaseIcms = 0;
        double SomaVlrIcmsReducao = 0;
        double SomaBaseReduzida = 0;
        double TotalBaseIpi = 0;
        double TotalIpi = 0;
        double IcmsMargemLucro = 0;
        double TotalPisCofinsImportacao = 0;
        double TotalServicosISS = 0;
        double BaseISS = 0;
        double ValorISS = 0;
        QString AliquotasISS;  // "5/2"; "0" when none
        double TotalRetencaoPisCofins = 0;
        double TotalMercadoriasComII = 0;
        double TotalBaseST = 0;
        double TotalValorST = 0;
    };
    // The tax fields of the line's NFSAIDI row.
    struct TImpostosLinha {
        double AliquotaAprovCreditoICMS = 0;
        double VlrBaseAprovCreditoICMS = 0;
        double VlrAprovCreditoICMS = 0;
        double AliqIss = 0;
        double ValorBaseISS = 0;
        double ValorISS = 0;
        double PercBaseSubsTribSaida = 0;
        double PercIcmsSubsTribSaida = 0;
        double PercIvaSubsTribSaida = 0;
        double PercBaseRedST = 0;
        double VlrBaseIcmsSt = 0;
        double VlrIcmsSt = 0;
        double VlrIcmsStNDest = 0;
        double PercRateioItem = 0;
        double TotDescItem = 0;
        double VlrBaseIcms = 0;
        double VlrIcms = 0;
        double VlrBaseIcmsReducao = 0;
        double VlrIcmsReducao = 0;
        double AliqIcmsReducao = 0;
        double PercBaseIcms = 0;
        double VlrPis = 0;
        double BasePis = 0;
        double VlrCofins = 0;
        double BaseCofins = 0;
        QString CstPis;
        QString CstCofins;
        double VlrBaseIpi = 0;
        double ValorIpi = 0;
        double VlrIpiNDest = 0;
        double AliqIpi = 0;
        double VlrRateioDesc = 0;
        double VlrRateioSeguro = 0;
        double VlrRateioFrete = 0;
        double VlrRateioODespesas = 0;
    };
    // The line's ISS, ICMS credit, margin ICMS, IPI, ICMS (by operation,
    // customer and import mode), its share of the first invoice's header
    // amounts, ST, PIS/COFINS; adds to the invoice's totals.
    static TImpostosLinha FCalculaImpostosLinha(const TRegrasLinha& Regras, const TEntradaLinha& Linha,
                                                TTotaisLinhas& Totais);
    // The ICMS on the profit margin of one line (its product's margin when
    // it applies), added to the invoice's running total.
    static void PAcumulaIcmsMargemLucro(const TRegrasLinha& Regras, const TEntradaLinha& Linha, TTotaisLinhas& Totais);
    // Whether the margin ICMS applies to the product for the customer
    // (PARAFAT UsarIcmLucroProduto "S", the customer's segment is the
    // product's and its margin is positive); its margin and the rate: the
    // product's internal rate within the branch's state, else the
    // customer's state rate (7 when that state has no row).
    bool FMargemLucroProduto(const TProduto* Produto, double& Percentual, double& Aliquota);
    // The margin ICMS of the items the sale holds (the current form's);
    // 0 unless the installation uses it.
    double FIcmsMargemLucro();
    // The rules of the run from the operation, the parameters and the form;
    // the header amounts and first-invoice fields are left to the caller.
    TRegrasLinha FRegrasLinha();
    // The taxes of every line of the invoice the sale holds, worked out from
    // its order items before the rows are stored (by item id), with the
    // invoice's totals. The ICMS credit base, apportioned over the stored
    // rows, is left to PGravaCreditoLinhas.
    struct TLinhasCalculadas {
        TTotaisLinhas Totais;
        QHash<int, TImpostosLinha> PorItem;
    };
    TLinhasCalculadas FCalculaImpostosLinhas(const QList<TLinhaRateio>& Linhas, const TRegrasLinha& Regras);
    // Puts a line's taxes into its NFSAIDI row before it is stored.
    static void PPreencheLinha(const TImpostosLinha& Linha, TNfsaidi& Item);
    // With an ICMS credit rate: the credit base and value of every stored
    // line of the invoice NumNF/Serie, by its share in the stored rows.
    void PGravaCreditoLinhas(const QString& NumNF, const QString& Serie, const TRegrasLinha& Regras);

    // The shares of the first invoice's freight entering the ICMS and of
    // its other expenses that go into the ICMS base of each of its lines (by
    // item id): by the line's value among that invoice's goods lines with
    // ICMS over a base, so the invoice that carries the amounts counts them
    // whole and once. The freight of an NF-e goes to the item decimals, the
    // last line taking what the rounding leaves; the other expenses are the
    // entry form's document's when it holds the lines. None on a later
    // invoice.
    struct TRateioCabecalhoLinha {
        double Frete = 0;
        double OutrasDespesas = 0;
    };
    QHash<int, TRateioCabecalhoLinha> FRateioCabecalhoLinhas(const TRegrasLinha& Regras);

    // The line's value net of its own and the header's percentage discount.
    static double FValorLiquidoLinha(const TLinhaRateio& Linha, double DescontoPerc);

private:
    TMotorFatura& m_;
};
