#pragma once

#include "invoicing/issuing/base/consulta_fatura.h"

#include <QString>
#include <memory>
#include <vector>

class TSQLConnection;
class TSQLQuery;

// The reads of a several-orders billing run that join several tables: the
// billable items of the orders with their products, the products' tax data
// an invoice's document takes, the invoice items with their header and
// products the spreads work on, the service orders closed into the orders.
// Each method runs on the run's connection, in its transaction, and only
// hands back what it read. A method the run calls once per order keeps its
// statement for the life of the object, prepared once.
class TConsultasFaturamentoNfVarPed {
public:
    explicit TConsultasFaturamentoNfVarPed(TSQLConnection* Conexao);
    ~TConsultasFaturamentoNfVarPed();
    TConsultasFaturamentoNfVarPed(const TConsultasFaturamentoNfVarPed&) = delete;
    TConsultasFaturamentoNfVarPed& operator=(const TConsultasFaturamentoNfVarPed&) = delete;

    // An order item as the billing accumulates it.
    struct TItemPedido {
        QString CodProd;
        QString CodGrade;
        QString CodTribut;
        QString CFOP;
        QString CodCsosn;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoVlr = 0;
        double AliqIpi = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;
        double AliqIss = 0;
        double TotalRateado = 0;
    };
    // A billable item of an order (not cancelled, priced) with its sequence
    // and item id (absent when NULL), in the server's order.
    struct TItemPedidoLido {
        bool SemSequencia = false;
        bool SemId = false;
        double Sequencia = 0;
        double Id = 0;
        TItemPedido Item;
    };
    // The billable items of the order. With JuntaProduto the product is
    // joined and, with Servicos, a service enters only with a price (the
    // statement's text is one for either value of Servicos). Kept for a
    // loop.
    std::vector<TItemPedidoLido> ItensFaturaveis(bool JuntaProduto, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido, bool Servicos);
    // The same items of one order by sequence and item, read alone (only
    // priced services with Servicos).
    std::vector<TItemPedido> ItensDoPedido(bool Servicos, const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido);

    // The order's free text of the product and the register's description
    // and kind, in one round trip.
    struct TDescricaoItem {
        QString DescLivre;
        QString Descricao;
        QString TipoProd;
    };
    TDescricaoItem DescricaoItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& CodProd);
    // Every item of the order with its register row, its tax class's NCM,
    // its detail row and the order's free text of it, each absent when
    // missing.
    struct TProdutoPedido {
        QString CodProd;
        bool Cadastrado = false;
        QString CodTribut00;
        QString TipoProd;
        QString Descricao;
        QString CodigoNCM;
        bool TemDetalhe = false;
        QString CodigoNBS;
        int IncideMpDoBem = 0;  // read with a detail row only
        QString PisEntCst;
        double AliqPisEnt = 0;
        QString CofinsEntCst;
        double AliqCofinsEnt = 0;
        QString PisCst;
        double AliqPis = 0;
        QString CofinsCst;
        double AliqCofins = 0;
        QString DescLivre;
    };
    std::vector<TProdutoPedido> ProdutosDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido);
    // Σ TOTALRATEADO of the goods items not cancelled of the order. Kept for
    // a loop.
    double TotalRateadoProdutos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The service order closed into the order (of that customer) with its
    // key as read. Kept for a loop.
    struct TOSPedido {
        QString CodEmpresa;
        QString TipoPedido;
        QString CodPedido;
        QString IdOS;
    };
    std::vector<TOSPedido> OSDoPedido(const QString& CodCliente, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido);

    // The items of the invoice, by item, with what the ICMS recount of its
    // header takes: the item's rates and values, the header's discount,
    // expenses and freight, the customer's person type and the product's
    // kind.
    struct TItemIcmsNota {
        double BaseIcm = 0;
        double AliqIcm = 0;
        double AliqIpi = 0;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoVlr = 0;
        double DescRateado = 0;
        double DescontoPerc = 0;
        double OutrasDespesas = 0;
        double Frete = 0;
        QString PessoaFJ;
        int IdItem = 0;
        double Valor = 0;
        double TotalRateado = 0;
        QString TipoProd;
    };
    std::vector<TItemIcmsNota> ItensIcmsNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The items of the invoice, by item, with what the freight spread
    // takes: value, apportioned total, ICMS and IPI rates and the product's
    // kind.
    struct TItemRateioNota {
        int IdItem = 0;
        QString TipoProd;
        double Valor = 0;
        double TotalRateado = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;
        double AliqIpi = 0;
    };
    std::vector<TItemRateioNota> ItensRateioNota(const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie);

private:
    TSQLConnection* conexao_;
    // The reads run in a loop, prepared once.
    consultaFatura::TPreparadas preparadas_;
};
