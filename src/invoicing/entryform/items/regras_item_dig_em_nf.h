/*
 * Gathers the rule classes of an item into one object, so the form reaches them all through a
 * single holder. Each part is built on the same engine reference and held by value, so the parts
 * live exactly as long as this object. Callers either take a part through its accessor and use its
 * full interface, or call one of the short forwards, which pass their arguments on and return the
 * part's answer unchanged. The rules themselves, and any messages they show, belong to the parts.
 */
#pragma once

#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/estoque_item_dig_em_nf.h"
#include "invoicing/entryform/items/grades_item_dig_em_nf.h"
#include "invoicing/entryform/items/kits_documento_dig_em_nf.h"
#include "invoicing/entryform/items/kits_item_dig_em_nf.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/lotes_item_dig_em_nf.h"
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"
#include "invoicing/entryform/items/quantidades_item_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"

class TMotorDigEmNf;

// The rules of an item's units, prices and quantities, stock availability, quantity
// releases and discounts, each in its own class; the product checks for
// sale beside them. The engine holds this one; its members answer by the
// operations' own names.
class TRegrasItemDigEmNf {
public:
    // The parts are initialised in the order in which they are declared below, whatever the order
    // of this list, so keep the two alike when adding one. TProdutoVendaDigEmNf and
    // TQuantidadesItemDigEmNf just store the reference at this point and use the engine later,
    // when their methods are called; the engine must therefore outlive this object.
    explicit TRegrasItemDigEmNf(TMotorDigEmNf& Motor)
        : precos_(Motor), estoque_(Motor), liberacao_(Motor), descontos_(Motor), kits_(Motor), produtoVenda_(Motor),
          quantidades_(Motor), lotes_(Motor), seriais_(Motor), escolhaLotes_(Motor), kitsDocumento_(Motor), grades_(Motor)
    {
    }

    // The accessors hand out references to the members, not copies. A reference kept by a caller
    // is valid only while this object exists.
    TPrecosItemDigEmNf& Precos() { return precos_; }
    TEstoqueItemDigEmNf& Estoque() { return estoque_; }
    TLiberacaoQuantidadeDigEmNf& Liberacao() { return liberacao_; }
    TDescontosDigEmNf& Descontos() { return descontos_; }
    TKitsItemDigEmNf& Kits() { return kits_; }
    // The checks for use-and-consumption products and conversion factors have no forward below and
    // are reached through this accessor.
    TProdutoVendaDigEmNf& ProdutoVenda() { return produtoVenda_; }
    // The rules on multiples, unit conversion and measures are likewise reached through here.
    TQuantidadesItemDigEmNf& Quantidades() { return quantidades_; }
    TLotesItemDigEmNf& Lotes() { return lotes_; }
    TSeriaisItemDigEmNf& Seriais() { return seriais_; }
    // The lot button, its picker and consignment box, and the lot rows of
    // imports and billing; what the lot dialogs read of the form.
    TEscolhaLotesDigEmNf& EscolhaLotes() { return escolhaLotes_; }
    // Kits sold as one item per component (KITCAB).
    TKitsDocumentoDigEmNf& KitsDocumento() { return kitsDocumento_; }
    TGradesItemDigEmNf& Grades() { return grades_; }

    // The operations the rest of the form calls most.
    double FPrecoPadrao(bool Converter, const QString& CodProd, const QString& CodGrade)
    {
        return precos_.FPrecoPadrao(Converter, CodProd, CodGrade);
    }
    double FPrecoPadraoPorUnidade(const TProdunid& Produnid) { return precos_.FPrecoPadraoPorUnidade(Produnid); }
    bool UnidadeExit2() { return precos_.UnidadeExit2(); }
    // The forwards add no condition of their own, so a change to a rule belongs in the part, where
    // callers that come through the accessor get it too.
    double FEstoqueDisponivel(bool IgnoraProdutoBaixa) { return estoque_.FEstoqueDisponivel(IgnoraProdutoBaixa); }
    bool FVerificaEst(const QString& CodProd, const QString& CodGrade, double Quantidade)
    {
        return estoque_.FVerificaEst(CodProd, CodGrade, Quantidade);
    }
    double FQuantidadeJaBaixada(const QString& CodProd, const QString& CodGrade)
    {
        return estoque_.FQuantidadeJaBaixada(CodProd, CodGrade);
    }
    bool FVerificaEstoqueKitsPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodCliente)
    {
        return estoque_.FVerificaEstoqueKitsPedido(CodEmpresa, TipoPedido, CodPedido, CodCliente);
    }
    bool FSenhaAutoriz() { return liberacao_.FSenhaAutoriz(); }
    bool FAutorizQteProd(const QString& CodProd, const QString& CodGrade, double Quantidade)
    {
        return liberacao_.FAutorizQteProd(CodProd, CodGrade, Quantidade);
    }
    // The list is passed by reference and not copied, so whatever the called method does to its
    // position or rows is seen by the caller.
    bool FAutorizQteProds(TClientDataSet& Lista) { return liberacao_.FAutorizQteProds(Lista); }
    bool DescontoPercExit2() { return descontos_.DescontoPercExit2(); }
    bool FVerificaDescontoVlrCab() { return descontos_.FVerificaDescontoVlrCab(); }
    bool DescPercExit2() { return descontos_.DescPercExit2(); }
    bool FVerificaDescontoMaximoItens(double PercMax) { return descontos_.FVerificaDescontoMaximoItens(PercMax); }
    bool FVerificaDescontoValorVenda() { return descontos_.FVerificaDescontoValorVenda(); }
    bool FProdutoEhKit(const QString& CodProd) { return kits_.FProdutoEhKit(CodProd); }

private:
    // Destruction runs in the reverse of this order. A part that came to rely on another during
    // construction or destruction would have to be declared after it.
    TPrecosItemDigEmNf precos_;
    TEstoqueItemDigEmNf estoque_;
    TLiberacaoQuantidadeDigEmNf liberacao_;
    TDescontosDigEmNf descontos_;
    TKitsItemDigEmNf kits_;
    // This part holds a reference to the engine, which a class cannot rebind, so objects of the
    // enclosing class cannot be assigned to one another.
    TProdutoVendaDigEmNf produtoVenda_;
    TQuantidadesItemDigEmNf quantidades_;
    TLotesItemDigEmNf lotes_;
    TSeriaisItemDigEmNf seriais_;
    TEscolhaLotesDigEmNf escolhaLotes_;
    TKitsDocumentoDigEmNf kitsDocumento_;
    TGradesItemDigEmNf grades_;
};
