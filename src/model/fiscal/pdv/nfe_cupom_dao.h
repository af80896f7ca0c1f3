#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/fiscal/pdv/pdvfisc.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    // How many invoice links the order of that order branch has.
    int ContaNotasDoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresaPedido);
    // Whether the order (of that order branch, or of the invoice's branch
    // when it names none) is in an invoice with a number.
    bool ExisteNotaNumeradaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);


    // --- the several-orders billing ----------------------------------------
    // The orders linked to the invoices of that number in the branch (every
    // series), by series, order type and code, each with its own branch.
    struct TPedidoLigado {
        QString CodEmpresaPedido;
        QString TipoPedido;
        QString CodPedido;
    };
    std::vector<TPedidoLigado> PedidosDoNumero(const QString& CodEmpresa, const QString& NumNf);
    // Type and code of the orders the invoice links, by code.
    std::vector<std::pair<QString, QString>> PedidosLigados(const QString& CodEmpresa, const QString& NumNf,
                                                            const QString& Serie);
    // How many orders the invoice links.
    int ContaPedidosLigados(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Type and code of the first order the invoice links; none without one.
    std::optional<std::pair<QString, QString>> PrimeiroPedidoLigado(const QString& CodEmpresa, const QString& NumNf,
                                                                    const QString& Serie);
    // Links an order (of its branch) to the invoice. The statement is kept
    // while the DAO lives.
    void InsereLigacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& CodPedido,
                       const QString& TipoPedido, const QString& CodEmpresaPedido);
    // What the exchanges ask of the billed orders: the number and series
    // of the first invoice that holds the order of the branch (of that
    // order type), and the number alone for a sale (type "51") or a
    // pre-sale (type "55"); empty when none.
    void RetornaPrimeiraNotaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                   QString& NumNf, QString& Serie);
    QString RetornaNumNfPedidoVenda(const QString& CodEmpresa, const QString& CodPedido);
    QString RetornaNumNfPreVenda(const QString& CodEmpresa, const QString& CodPedido);

    // The billing cancellation's look-ups: how many orders the invoice
    // bills, and each of them (its branch, type and code) as stored.
    int QuantidadePedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    QList<QStringList> PedidosDaNota(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);

    // TIPOPEDIDO (trimmed) of the invoice's first order; empty without one.
    QString RetornaTipoPedidoNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // Deletes the invoice's links (branch, number and series).
    void ExcluiLigacoesDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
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

    // Deletes the coupon links of the invoice (branch, number and series).
    void ExcluiCuponsDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
};

// The fiscal printers of coupons (PDVFISC joined to ENCERRA by machine).
class TPdvfiscDao : public db::TDaoModelo<TPdvfisc> {
public:
    explicit TPdvfiscDao(TCustomConnection* Conexao);

    // The printers (one row each) of the closings whose branch + point of
    // sale + coupon is one of the keys; nullptr when none (or no key).
    std::unique_ptr<TColPdvfisc> RetornaImpressorasCupons(const QStringList& Chaves);
};
