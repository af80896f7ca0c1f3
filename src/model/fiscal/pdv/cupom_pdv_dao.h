#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/encerra.h"
#include "model/fiscal/pdv/vendpdv.h"

#include <memory>

class TClienteDao;
class TColDocumentoOrigem;
class TFiliaisDao;
class TProdutoDaoImpl;
class TSQLConnection;
class TVendedorDaoImpl;

// The items of coupons closed at a point of sale (VENDPDV), read as origin
// documents of returns and as the items of a closing. Readers answer
// nullptr when no row matches, lists included; each item gets its product,
// customer and branch looked up (an empty code keeps the empty object).
class TVendpdvDaoImpl : public db::TDaoModelo<TVendpdv> {
public:
    explicit TVendpdvDaoImpl(TSQLConnection* Conexao);
    ~TVendpdvDaoImpl() override;

    // The items the condition selects, with their products' detail rows.
    std::unique_ptr<TColVendpdv> RetornaItens(const TCondicaoSQL& Where);
    // The first item the condition selects, without the product's detail.
    std::unique_ptr<TVendpdv> RetornaItem(const TCondicaoSQL& Where);
    // The items of the closing's branch, point of sale and coupon.
    std::unique_ptr<TColVendpdv> RetornaItensCupom(const TEncerra& Encerra);

private:
    void completa(TVendpdv& Item, bool DetalheProduto);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TProdutoDaoImpl> produtos_;
};

// The coupon closings (ENCERRA). Only closings with FLAG "S" count as
// coupons in the checks; cancelled coupons and cancelled items never do.
class TEncerraDaoImpl : public db::TDaoModelo<TEncerra> {
public:
    explicit TEncerraDaoImpl(TSQLConnection* Conexao);
    ~TEncerraDaoImpl() override;

    // The closing with its seller, customer and branches; its items when
    // asked (nullptr when it has none).
    std::unique_ptr<TEncerra> RetornaEncerra(const QString& Pdv, const QString& Cupom, const QString& CodEmpresa,
                                             bool CarregaItens);
    // Whether the coupon holds (the product and grade, when both are given)
    // in an item not cancelled. CodCliente takes no part.
    bool ExisteCupom(const QString& Cupom, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                     const QString& Pdv, const QString& CodCliente);
    // The quantity of the product and grade sold on the coupon, cancelled
    // items left out.
    double RetornaQuantidadeCupom(const QString& Cupom, const QString& CodEmpresa, const QString& CodProd,
                                  const QString& CodGrade, const QString& Pdv);
    // The coupons Condicao selects (over ENCERRA, CLIENTE, VENDPDV, PEDIDOC
    // and CDOPERC) that still hold something to return: their items'
    // quantity less what return rows already took from each item. One
    // origin document (kind tdCupomFiscal) per coupon with a positive
    // balance; nullptr when the selection is empty.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TCondicaoSQL& Condicao);

    // The coupons (workstation and number) that closed the customer's DAV
    // of that branch, one per coupon; the values go in trimmed.
    QList<QPair<QString, QString>> RetornaCuponsDav(const QString& CodDav, const QString& CodEmpresa,
                                                    const QString& CodCliente);

    // The coupon and point of sale (trimmed) of that closing of the branch;
    // false without it.
    bool RetornaCupomPdv(const QString& CodEmpresa, const QString& Pdv, const QString& Cupom, QString& CupomLido,
                         QString& PdvLido);

private:
    TSQLQuery& consultaCupom(const QString& Campos, const QString& Cupom, const QString& CodEmpresa,
                             const QString& CodProd, const QString& CodGrade, const QString& Pdv, bool ComProduto);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
};
