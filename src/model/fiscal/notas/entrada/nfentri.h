/*
 * Holds one received-invoice line in memory as a set of reflected columns plus a link to its
 * product, and groups such lines in an owning list. The columns carry plain values with a fixed
 * starting value each, while the product is a separate shared object that stays null until someone
 * sets it. The product and the Codprod column are independent: setting one does not touch the
 * other, so whoever changes the code must also replace the product. The list takes raw pointers
 * and becomes responsible for them.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <memory>

// A forward declaration is enough here because the item only stores and passes on a shared_ptr. A
// source file that uses the product's members, or makes the shared_ptr from a raw pointer, has to
// include the full type.
class TProduto;

// One item of a received invoice: an NFENTRI row, keyed by branch,
// supplier, the invoice's internal number, product, grade ("0000" without
// one) and Id_Item. Quantidade and Preconf are in the entry unit
// (Unidadeent); Qtdunidsaida in the product's exit unit, Fatorconversao and
// Fatconv_operacao ("M" multiplies, anything else divides) relate the two.
// The product is looked up on demand and shared with whoever else holds it.
class TNfentri {
    // Q_GADGET gives the class a meta-object without making it a QObject, so its properties can be
    // reached by name. Each column line gives the type, the name and the value a new item starts
    // with; accessors such as GetCodprod come from these lines.
    Q_GADGET
    MOVANTA_COLUNA(QString, Numeronf, {})
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Qtdunidsaida, 0)
    MOVANTA_COLUNA(double, Preconf, 0)
    MOVANTA_COLUNA(double, Precounidsaida, 0)
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(double, Aliqicm, 0)
    MOVANTA_COLUNA(double, Baseicm, 0)
    MOVANTA_COLUNA(QString, Tipofisc, {})
    MOVANTA_COLUNA(double, Descvlr, 0)
    MOVANTA_COLUNA(double, Descvlrunidsaida, 0)
    MOVANTA_COLUNA(double, Descperc, 0)
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(QString, Nop, {})
    MOVANTA_COLUNA(double, Aliqinternadif, 0)
    MOVANTA_COLUNA(QString, Unidadeent, {})
    MOVANTA_COLUNA(double, Precocustodigitado, 0)
    MOVANTA_COLUNA(QString, Codtribut, {})
    MOVANTA_COLUNA(QString, Substrib, {})
    MOVANTA_COLUNA(double, Quantidadeoc, 0)
    MOVANTA_COLUNA(double, Lucrosubstrib, 0)
    MOVANTA_COLUNA(double, Valorsubstrib, 0)
    MOVANTA_COLUNA(double, Basest, 0)
    MOVANTA_COLUNA(QDateTime, Datareajustepreco, {})
    MOVANTA_COLUNA(int, Sequenciadigitacao, 0)
    MOVANTA_COLUNA(double, Aliqinternast, 0)
    MOVANTA_COLUNA(int, Consvaloritem, 0)
    MOVANTA_COLUNA(double, Fatorconversao, 0)
    MOVANTA_COLUNA(QString, Fatconv_operacao, {})
    MOVANTA_COLUNA(double, Acrescimocusto, 0)
    MOVANTA_COLUNA(QString, Codantecicmsst, {})
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(double, Vlrpis, 0)
    MOVANTA_COLUNA(QString, Cstpis, {})
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(double, Vlrcofins, 0)
    MOVANTA_COLUNA(QString, Cstcofins, {})
    MOVANTA_COLUNA(double, Vlrbasepis, 0)
    MOVANTA_COLUNA(double, Vlrbasecofins, 0)
    MOVANTA_COLUNA(double, Basestvalor, 0)
    MOVANTA_COLUNA(double, Aliqicmssn, 0)
    MOVANTA_COLUNA(double, Baseicmssn, 0)
    MOVANTA_COLUNA(double, Valoricmssn, 0)
    MOVANTA_COLUNA(QString, Naogeracreditoicms, {})
    MOVANTA_COLUNA(double, Frete, 0)
    MOVANTA_COLUNA(QString, CSTIPI, {})
    MOVANTA_COLUNA(QString, CodCSOSN, {})
    MOVANTA_COLUNA(double, BaseIPI, 0)
    MOVANTA_COLUNA(double, VlrBaseIPI, 0)
    MOVANTA_COLUNA(double, VlrIPI, 0)
    MOVANTA_COLUNA(int, IPIPorValor, 0)
    MOVANTA_COLUNA(double, VlrBaseICMS, 0)
    MOVANTA_COLUNA(double, VlrICMS, 0)
    MOVANTA_COLUNA(double, VlrRateioDesc, 0)
    MOVANTA_COLUNA(double, VlrRateioFrete, 0)
    MOVANTA_COLUNA(double, VlrRateioEncargos, 0)
    MOVANTA_COLUNA(double, VlrRateioEncargosIPI, 0)
    MOVANTA_COLUNA(int, Id_Item, 0)
    MOVANTA_COLUNA(double, BaseDest, 0)
    MOVANTA_COLUNA(double, AliqFCPUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsUfDest, 0)
    MOVANTA_COLUNA(double, AliqIcmsInter, 0)
    MOVANTA_COLUNA(double, AliqIcmsOpInterestadual, 0)
    MOVANTA_COLUNA(double, VlrFCPUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfDest, 0)
    MOVANTA_COLUNA(double, VlrIcmsUfOrig, 0)
    MOVANTA_COLUNA(double, VlrICMSDesonerado, 0)
    MOVANTA_COLUNA(double, VlrBaseICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, VlrICMSOPAnterior, 0)
    MOVANTA_COLUNA(double, VlrBaseICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrICMSSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrBaseFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, AliquotaFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, VlrFCPSTAnterior, 0)
    MOVANTA_COLUNA(double, ValorFcpSt, 0)
    MOVANTA_COLUNA(double, ValorBCSTRetido, 0)
    MOVANTA_COLUNA(double, ValorICMSSTRetido, 0)
    MOVANTA_COLUNA(double, BaseFcpSt, 0)
    MOVANTA_COLUNA(double, AliqFcpSt, 0)
    MOVANTA_COLUNA(double, BaseFCP, 0)
    MOVANTA_COLUNA(double, AliqFCP, 0)
    MOVANTA_COLUNA(double, ValorFCP, 0)
    MOVANTA_COLUNA(QString, CodigoBeneficio, {})
    MOVANTA_COLUNA(bool, FaturamentoDiretoVeiculos, false)
    MOVANTA_COLUNA(double, PercDiferim, 0)
    MOVANTA_COLUNA(double, ValorICMSDiferim, 0)
    MOVANTA_COLUNA(double, Quantidade_Adicional, 0)
    MOVANTA_COLUNA(int, FlagExcluiuICMSPisCofins, 0)
public:
    // Null on an item whose product was never loaded, so test it before use. The reference points
    // into the item: copy the shared_ptr to keep the product after the item is gone.
    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    // Taken by value and moved in, so a temporary is handed over without an extra reference count.
    // The previous product loses only this item's share, and Codprod is left as it is.
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }

private:
    // Two items holding the same pointer see the same product object, so a change made through one
    // is visible through the other.
    std::shared_ptr<TProduto> produto_;
};

// Received-invoice items in the order they were read; the list owns them.
class TColNfentri : public TListaDe<TNfentri> {
    // Q_GADGET leaves the section private, which is why an access label has to follow it before
    // the constructor.
    Q_GADGET
public:
    // The true makes the list the owner of its items: a pointer obtained from it must not be
    // deleted by the caller, nor used once the list is destroyed.
    TColNfentri() : TListaDe<TNfentri>(true) {}
    // Ownership passes with the raw pointer. An item held in a unique_ptr has to be released into
    // this call, and the same pointer must not be added twice, or it would be deleted twice.
    int Add(TNfentri* Item) { return Adicionar(Item); }
};
