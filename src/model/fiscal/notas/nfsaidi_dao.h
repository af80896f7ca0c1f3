#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/nfsaidi.h"

#include <QHash>
#include <QStringList>

#include <QList>
#include <QPair>
#include <QString>

#include <QPair>
#include <memory>
#include <optional>

#include <optional>
#include <utility>
#include <vector>

class TFiliaisDao;
class TNfsaidc;
class TProdutoDaoImpl;
class TSQLConnection;

// The items of issued invoices (NFSAIDI). A series goes to the table in its
// stored form and comes back in its numeric form (ConverterSerieNF). Every
// statement runs in the caller's transaction; none starts, commits or rolls
// one back. Readers answer nullptr when no row matches, lists included. Each
// item read gets its branch and product looked up anew (nullptr when the
// code names none).
class TNfsaidiDao : public db::TDaoModelo<TNfsaidi> {
public:
    explicit TNfsaidiDao(TSQLConnection* Conexao);
    ~TNfsaidiDao() override;

    // The items the condition selects (it may carry its own WHERE), each
    // with its product's detail row.
    std::shared_ptr<TColNfsaidi> RetornaItens(const TCondicaoSQL& Filtro, bool Distinto = false);
    // The first item the condition selects, without the product's detail
    // row and with the FCP of the origin state left at zero.
    std::shared_ptr<TNfsaidi> RetornaItem(const TCondicaoSQL& Filtro);
    // The items of the invoice's branch, order type and number (and series,
    // when it has one).
    std::shared_ptr<TColNfsaidi> RetornaItensDaNota(const TNfsaidc& Nota);
    // The item's branch and product codes copied, then the row inserted.
    bool Inserir(TNfsaidi& Item);
    // One above the highest ID_ITEM of the invoice; 1 for the first item.
    int RetornaProximoIdItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The relieved ICMS of the invoice (PorPedido false) or of the order's
    // uncancelled invoices for that customer (PorPedido true).
    double RetornaTotalIcmsDesonerado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      const QString& CodCliente, const QString& CodPedido, bool PorPedido);

    // From now on, items of the same branch or product share the branch
    // and product objects read for the first of them, for as long as this
    // DAO lives: a search over many invoices reads each register once.
    // Only for a reader that changes neither object.
    void CompartilharCadastros() { compartilhar_ = true; }
    // The quantity the NFC-e (order type "56") of the branch sold (0 without
    // items).
    double QuantidadeVendidaNFCe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The products of the order's invoice items, as stored.
    QStringList ProdutosDoPedido(const QString& Codpedido, const QString& Tipopedido, const QString& Codempresa);

    // What the issuing form reads of invoice items.

    // SERIE of the first item of the invoice (of that series when one is
    // given); none when the invoice has no such item.
    std::optional<QString> SerieDosItens(const QString& CodEmpresa, const QString& NumNf,
                                         const std::optional<QString>& Serie);
    // CODPEDIDO of the first item of the invoice; none when it has none.
    std::optional<QString> PedidoDosItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The highest page of the invoice's items; 0 without items or pages.
    int UltimaPagina(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // Opens Query (text replaced) on every column of the invoice's items, as
    // written.
    void AbreItensDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The ICMS credit the item of that ID_ITEM passes on (rate, base and
    // value).
    void GravaAproveitamentoCreditoIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, int IdItem,
                                        double Aliquota, double Base, double Valor);
    // Every item of the invoice loses its ICMS ST (bases, values and rates
    // at 0).
    void ZeraSTDaNota(const QString& NumNf, const QString& Serie, const QString& CodEmpresa);

    // CODPROD and CODGRADE of the invoice's items, by ID_ITEM.
    QList<QPair<QString, QString>> ProdutosDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                  const QString& Serie);

    // The header discount spread over the invoice's items (the database's
    // procedure PRATEIA_DESC_NFSAIDI).
    void RateiaDescontoDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // --- the several-orders billing ----------------------------------------
    // The quantity the NFC-e (branch, number, series) sold of its coupon
    // items (0 when none).
    double QuantidadeItensNFCe(const QString& CodEmpresa, const QString& Numero, const QString& Serie);
    // The items of a several-orders invoice as the billing writes them; the
    // PIS/COFINS of the item's document, the shares of freight, expenses,
    // discount and insurance (all 0) and the share of the header discount
    // go in only when the writer says so.
    struct TItemNfVarPed {
        QString CodEmpresa;
        QString NumNf;
        QString Serie;
        QString CodProd;
        QString CodGrade;
        QString CodTribut;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double AliqIpi = 0;
        double ValorIpi = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;
        QString CodCsosn;
        double VlrBaseIcms = 0;
        double VlrIcms = 0;
        double PercBaseIcms = 0;
        double AliqIcmsReducao = 0;
        double VlrBaseIcmsReducao = 0;
        double VlrIcmsReducao = 0;
        double AliqIss = 0;
        double PercRateioItem = 0;
        double TotDescItem = 0;
        QString CFOP;
        double PercBaseST = 0;
        double PercIcmsST = 0;
        double PercIvaST = 0;
        double PercBaseRedST = 0;
        double VlrBaseIcmsST = 0;
        double VlrIcmsST = 0;
        QString CstPis;
        double ValorIss = 0;
        double ValorBaseIss = 0;
        int Pagina = 1;
        int IdItem = 0;
        // With PisCofins: CSTPIS above, then these.
        double AliqPis = 0;
        double BasePis = 0;
        double VlrPis = 0;
        QString CstCofins;
        double AliqCofins = 0;
        double BaseCofins = 0;
        double VlrCofins = 0;
        // With Desconto.
        double DescRateado = 0;
        double TotalRateado = 0;
    };
    // One item of a several-orders invoice; each form of the statement is
    // kept while the DAO lives.
    void InsereItemNfVarPed(const TItemNfVarPed& Item, bool PisCofins, bool Rateios, bool Desconto);
    // A coupon invoice's items lose their ICMS and take the coupon CFOP.
    void ZeraIcmsCupons(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& Cfop);
    // The item's freight, expenses, discount and insurance shares and the
    // ICMS and IPI they carry added to it; its share of the invoice
    // (PERCRATEIOITEM) only when given. Kept while the DAO lives.
    struct TRateioFreteItem {
        std::optional<double> PercRateio;
        double BaseIcms = 0;
        double Icms = 0;
        double Ipi = 0;
        double Frete = 0;
        double Despesas = 0;
        double Desconto = 0;
        double Seguro = 0;
    };
    void SomaRateioFreteItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, int IdItem,
                             const TRateioFreteItem& Rateio);
    // The item's share of the invoice (PERCRATEIOITEM).
    void AtualizaPercRateioItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, int IdItem,
                                double PercRateio);
    // Σ quantity × net unit price of the invoice's items.
    double TotalLiquidoItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Each item's net value times the factor as its TOTALRATEADO.
    void RateiaTotalItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Fator);
    // The invoice's items by item: id and gross value.
    std::vector<std::pair<int, double>> ValoresItens(const QString& CodEmpresa, const QString& NumNf,
                                                     const QString& Serie);
    // The item's share of the header discount and its total after it. Kept
    // while the DAO lives.
    void AtualizaDescontoItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, int IdItem,
                              double Desconto, double Total);
    // The PIS/COFINS of the invoice's items of a product and grade. Kept
    // while the DAO lives.
    struct TPisCofinsItem {
        QString CstPis;
        double AliqPis = 0;
        double BasePis = 0;
        double VlrPis = 0;
        QString CstCofins;
        double AliqCofins = 0;
        double BaseCofins = 0;
        double VlrCofins = 0;
    };
    void AtualizaPisCofinsItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                const QString& CodProd, const QString& CodGrade, const TPisCofinsItem& Valores);
    // Σ quantity × unit price of the invoice's items.
    double TotalBrutoItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Each item's share of the invoice (value times the factor), written
    // only where it differs.
    void GravaPercRateioItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Fator);
    // The greatest form page of the invoice's items.
    int MaiorPagina(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Whether the invoice has an item (the one of that CFOP first).
    bool ExisteItemNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& Cfop);
    // Whether some item of the invoice has CSOSN 0500.
    bool ExisteItemCSOSN500(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // How many items of the invoice and order have a deferral, and the
    // deferred ICMS of them all.
    QPair<int, double> RetornaDiferimento(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                          const QString& CodPedido, const QString& TipoPedido);
    // The relieved ICMS of the invoice's items marked as relieved; 0 without
    // them.
    double RetornaSomaIcmsDesonerado(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The one service item of an invoice the NFS-e engine writes (item 1,
    // quantity 1, grade "0000", the value as price and PIS/COFINS base).
    struct TItemNFSeDocumento {
        QString CodEmpresa, NumNF, Serie, CodProd;
        double Valor = 0, AliqIss = 0, ValorIss = 0;
        QString CodPedido, TipoPedido, Cfop;
        double AliqPis = 0;
        QString CstPis;
        double AliqCofins = 0;
        QString CstCofins;
        double VlrPis = 0, VlrCofins = 0;
    };
    void InsereItemNFSeDocumento(const TItemNFSeDocumento& I);
    // PRATEIA_DESC_NFSAIDI: the header's discount spread over the items.
    void RateiaDesconto(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    void completa(TNfsaidi& Item, bool DetalheProduto);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TProdutoDaoImpl> produtos_;
    bool compartilhar_ = false;
    QHash<QString, std::shared_ptr<TFiliais>> filiaisLidas_;
    QHash<QString, std::shared_ptr<TProduto>> produtosLidos_[2];  // without, with the detail row

public:
    // The invoice entry form's complements (entryform/specialdocs).
    // Whether the invoice has an item.
    bool NotaTemItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

public:
    // Deletes the items of the invoice (the billing cancellation).
    void ExcluiItensDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
};
