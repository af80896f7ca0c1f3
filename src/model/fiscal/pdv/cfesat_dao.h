#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/cfesatc.h"
#include "model/fiscal/pdv/cfesati.h"

#include <memory>
#include <vector>

class TColDocumentoOrigem;
class TSQLConnection;

// The SAT coupons (CFESATC), read as origin documents of returns and
// exchanges. Statements run in the caller's transaction. Cancelled coupons
// (CANCELADO "S") never count in the checks. Absence is told by nullptr,
// false or 0; database errors reach the caller unchanged.
class TCfesatcDao : public db::TDaoModelo<TCfesatc> {
public:
    explicit TCfesatcDao(TSQLConnection* Conexao);

    // Whether the coupon of that device and SAT number holds the product
    // and grade (only when both are given), of that customer unless
    // QualquerCliente.
    bool ExisteCupom(const QString& NumCupomSAT, const QString& NumeroSerie, const QString& CodProd,
                     const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                     bool QualquerCliente);
    // The quantity of the product and grade sold on the coupon; the coupon
    // is named here by its internal number, not by its SAT number.
    double RetornaQuantidadeCupom(const QString& NumCupomInterno, const QString& NumeroSerie, const QString& CodProd,
                                  const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                                  bool QualquerCliente);
    std::unique_ptr<TCfesatc> RetornaCupom(const QString& CodEmpresa, const QString& NumeroSerie,
                                           const QString& NumCupomSAT);
    // The coupons the condition selects (over CFESATC, CFESATI and CLIENTE)
    // that still hold something to return, as origin documents of kind
    // SAT (coupon number and device serial); nullptr when the selection is
    // empty.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TCondicaoSQL& Condicao);

    // Whether the branch has the coupon of that internal number.
    bool ExisteCupomInterno(const QString& NumCupomInterno, const QString& CodEmpresa);

    // NUMCUPOMSAT and NUMEROSERIE of the branch's coupon of that internal
    // number; false when there is none.
    bool LeCupomSat(const QString& CodEmpresa, const QString& NumCupomInterno, QString& NumCupomSat,
                    QString& NumeroSerie);
};

// The items of SAT coupons (CFESATI), each with its product.
class TCfesatiDao : public db::TDaoModelo<TCfesati> {
public:
    explicit TCfesatiDao(TSQLConnection* Conexao);

    // The items the condition (its whole text, WHERE included) selects;
    // nullptr when none.
    std::unique_ptr<TColCfesati> RetornaItens(const TCondicaoSQL& Where);
    // The first item of the condition (WHERE put in front when missing).
    std::unique_ptr<TCfesati> RetornaItem(const TCondicaoSQL& Where);

    // The item number of the first coupon item of that order, product and
    // grade; 0 when none.
    int RetornaItemProduto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QString& CodProd, const QString& CodGrade);
    // The coupon number and quantity of the first item of the product and
    // grade (of item number Item, when given) of the coupon order; false
    // when there is none.
    bool RetornaItemDoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                             const QString& CodProd, const QString& CodGrade, const QString* Item,
                             QString& NumCupomInterno, double& Quantidade);
    // The items of the product and grade on the coupon, by item number, as
    // the sale returns offer them.
    struct TItemDevolucao {
        QString Codempresa, Codprod, Codgrade, Item, Unidadesaida, Csticms, Csosn;
        double Quantidade = 0, Precounit = 0, Descontovlr = 0, Aliqicms = 0;
    };
    std::vector<TItemDevolucao> RetornaItensDevolucao(const QString& CodEmpresa, const QString& NumCupomInterno,
                                                      const QString& CodProd, const QString& CodGrade);

private:
    void completa(TCfesati& Item);

    TSQLConnection* conexao_;
};
