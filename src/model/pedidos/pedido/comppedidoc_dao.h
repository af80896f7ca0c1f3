#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/comppedidoc.h"

#include <QVariant>

#include <QString>
#include <memory>
#include <optional>

class TClienteDao;
class TFiliaisDao;
class TProfissionalDao;

// The complements of the orders (COMPPEDIDOC), in the caller's transaction.
// A row is keyed by branch, order type and order code; writes answer whether
// a row was affected and their failures carry the DAO's prefix; reads pass
// failures unchanged.
class TComppedidocDaoImpl : public db::TDaoModelo<TComppedidoc> {
public:
    explicit TComppedidocDaoImpl(TCustomConnection* Conexao);
    ~TComppedidocDaoImpl() override;

    // The order's complement when it belongs to that customer, or nullptr;
    // its branch, customer and professional read by their codes (a blank code
    // keeps the constructor's empty object), the professional's branch taken
    // from the professional.
    std::unique_ptr<TComppedidoc> RetornaComplemento(const QString& Codempresa, const QString& Tipopedido,
                                                     const QString& Codpedido, const QString& Codcliente);
    // The commission written is the professional's own.
    bool InsereComplemento(const TComppedidoc& Comppedidoc);
    // Rewrites the row's customer too; false for no complement.
    bool AtualizaComplemento(const TComppedidoc* Comppedidoc);

    // The billing cancellation's look-ups and write of the order's
    // complement: FLAG of the customer's order (first value: an invalid
    // QVariant when there is none), its bonus points cleared, and how many
    // of the order's rows generated a commission document.
    QVariant FlagDoPedido(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                          const QString& CodCliente);
    void ZeraPontoBonus(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                        const QString& CodCliente);
    int ComissoesGeradas(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);

    // PONTOBONUS of the customer's sale order (type "51").
    void GravaPontoBonus(double Pontos, const QString& CodPedido, const QString& CodEmpresa,
                         const QString& CodCliente);

private:
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TProfissionalDao> profissionais_;

public:
    // The invoice entry form's returns (entryform/specialdocs).
    // The professional, the professional's branch and commission of the
    // customer's order; none without a row.
    struct TProfissionalPedido {
        QString CodProf, CodEmpresaProf;
        double ComissaoProf = 0;
    };
    std::optional<TProfissionalPedido> ProfissionalDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                            const QString& Codpedido, const QString& Codcliente);
    // The customer's order gets a new row with the professional, or its
    // row's professional replaced; failures pass unchanged.
    void InsereProfissional(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            const QString& Codcliente, const TProfissionalPedido& Profissional);
    void AtualizaProfissional(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente, const TProfissionalPedido& Profissional);
};
