#pragma once

#include <QString>

class TSQLConnection;

// What the restoring of a billed order reads across tables or as single
// values: item totals, kits that lower another product, the pre-sale's
// discounts against its sale type, payment-term, CFOP and product flags and
// the order's import links. Each read runs on the connection given, in the
// run's transaction; failures pass unchanged.
class TConsultasCancelamentoPedido {
public:
    explicit TConsultasCancelamentoPedido(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // PRECOUNIT times QUANTIDADE over the customer's order items not
    // cancelled, unrounded; 0 without items.
    double TotalItensPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                            const QString& CodCliente);
    // Some item not cancelled is a kit (KITPADRAO.CODKIT) whose own product
    // or one of whose components has a CODPRODBAIXA.
    bool PedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The pre-sale's surcharge and discounts with what its sale type
    // (TIPOVENDA by CODTVENDA) gives: the seller's discount percent beyond
    // the sale type's, and whether the sale type has a discount or a
    // surcharge percent. Achou false when the order (not voided) is missing.
    struct TDescontosPreVenda {
        bool Achou = false;
        double VlrAcrescimo = 0, DescontoVlr = 0, PercentualAlem = 0;
        bool TipoVendaComDesconto = false, TipoVendaComAcrescimo = false;
    };
    TDescontosPreVenda DescontosPreVenda(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido);

    // CONDPAG.AUMENTOPRECO1 of the payment term; 0 without one.
    double AumentoPrecoPrazo(const QString& CodPrazo);
    // CFOP.GERARECEBERCFOP of the CFOP, trimmed; empty without one.
    QString GeraReceberCfop(const QString& Cfop);
    // PRODUTO.CONTROLESERIE / CONTROLELOTE of the product, trimmed.
    QString ControleSerie(const QString& CodProd);
    QString ControleLote(const QString& CodProd);
    // TIPOPEDIDOIMPORTADO and CODPEDIDOIMPORTADO of the order (not voided),
    // as stored; empty without them.
    void PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                         QString& TipoImportado, QString& CodImportado);
    // SISTEMAORIGEM of the order, trimmed; empty without one.
    QString SistemaOrigem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The invoice order (type "51") made from a DAV, joined to that DAV.
    // Achou false when the customer's order is missing.
    struct TPedidoDoDav {
        bool Achou = false;
        QString CodEmpresaImportado, CodPedidoImportado, CodPedido, CodEmpresa, TipoPedido;
        QString IdPreVenda, TipoPreVenda;
    };
    TPedidoDoDav PedidoDoDav(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
};
