#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/pdv/pdvfisc.h"

#include <QStringList>
#include <memory>

class TColDocumentoOrigem;

// The orders billed in invoices (NFEPEDI). Statements run in the caller's
// transaction; readers answer nullptr when no row matches.
class TNfepediDao : public db::TDaoModelo<TNfepedi> {
public:
    explicit TNfepediDao(TCustomConnection* Conexao);

    bool Inserir(const TNfepedi& Nfepedi);
    std::unique_ptr<TColNfepedi> RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether the order (of that order branch) is in an invoice, cancelled
    // or not.
    bool PedidoFaturado(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    std::unique_ptr<TNfepedi> RetornaNotaPedido(const QString& CodPedido, const QString& TipoPedido,
                                                const QString& CodEmpresa);
    // The invoices that bill several orders which Condicao selects (over
    // NFSAIDC, CLIENTE, NFSAIDI and CDOPERC) with what is still to return
    // of them, as origin documents of order type "VP"; nullptr when the
    // selection is empty.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TCondicaoSQL& Condicao);
};

// The fiscal coupons NF-e refer to (NFECUPOM).
class TNFeCupomDao : public db::TDaoModelo<TNFeCupom> {
public:
    explicit TNFeCupomDao(TCustomConnection* Conexao);

    bool Inserir(const TNFeCupom& Cupom);
    // Raises "Cupom informado não pode ser inserido.\rVerifique se o mesmo já
    // foi importado ou está cancelado." unless the coupon's order (branch and
    // code of the entry) is a closed coupon, not cancelled, not imported by
    // another order, and neither billed as an order nor referred to by an
    // invoice that is still valid.
    void ValidaCupom(const TNFeCupom& Cupom);
};

// The fiscal printers of coupons (PDVFISC joined to ENCERRA by machine).
class TPdvfiscDao : public db::TDaoModelo<TPdvfisc> {
public:
    explicit TPdvfiscDao(TCustomConnection* Conexao);

    // The printers (one row each) of the closings whose branch + point of
    // sale + coupon is one of the keys; nullptr when none (or no key).
    std::unique_ptr<TColPdvfisc> RetornaImpressorasCupons(const QStringList& Chaves);
};
