#pragma once

#include "invoicing/issuing/base/consulta_fatura.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TSQLConnection;
class TSQLQuery;

// The key of an order the reads below take.
struct TPedidoConsultaNfVarPed {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
};

// The reads of the several-orders billing that join several tables: the
// marked orders with their items, products and customer, the registers the
// checks, the closing and the electronic documents look at. Each method
// runs on the connection given (the run's), in its transaction, and only
// hands back what it read; the callers decide. A method the callers run in
// a loop keeps its statement for the life of the object, prepared once.
class TConsultasNfVarPed {
public:
    explicit TConsultasNfVarPed(TSQLConnection* Conexao);
    ~TConsultasNfVarPed();
    TConsultasNfVarPed(const TConsultasNfVarPed&) = delete;
    TConsultasNfVarPed& operator=(const TConsultasNfVarPed&) = delete;

    // --- the marked orders, their products and registers -------------------
    // A walk-in product ("P…", "S…") occurs more than once in the items not
    // cancelled of the orders (not set aside, of each order's customer);
    // with DoPedido, only a product of that order counts.
    bool ProdutoAvulsoRepetido(const std::vector<TPedidoConsultaNfVarPed>& Pedidos,
                               const std::optional<TPedidoConsultaNfVarPed>& DoPedido);
    // The product's kind and its tax class's NCM; none for an unknown
    // product.
    std::optional<std::pair<QString, QString>> TipoENcmProduto(const QString& CodProd);
    // The order has an item not cancelled (of the customer when DoCliente)
    // with IPI of its own or of its product.
    bool PedidoTemItemIPI(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          bool DoCliente, const QString& CodCliente);
    // The same with an item without ISS rate.
    bool PedidoTemItemSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             bool DoCliente, const QString& CodCliente);
    // The service items not cancelled of the order without ISS rate.
    QStringList ServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The exchange credit the order (not set aside, closed) used as payment;
    // 0 without one.
    double ValorTrocaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The customer of the fiscal-printer coupon (PDV and number) not
    // cancelled, of the branch when PorFilial; none without the coupon.
    std::optional<QString> ClienteDoCupom(bool PorFilial, const QString& CodEmpresa, const QString& Pdv,
                                          const QString& Cupom);
    // The order is linked to a cancelled invoice.
    bool PedidoEmNotaCancelada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- checks --------------------------------------------------------------
    // The items of an order not cancelled, with their product's kind and
    // description, by item.
    struct TItemFiscal {
        QString CodProd;
        QString CFOP;
        QString CodTribut;
        double AliqIss = 0;
        QString CodCidadeServPrest;
        QString TipoPedido;
        QString TipoProd;
        QString Descricao;
    };
    std::vector<TItemFiscal> ItensFiscaisPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido);
    // RETEMPISCONFIS and RETEMISS of the order's customer; none without
    // the order or its customer.
    std::optional<std::pair<QString, QString>> RetencoesClientePedido(const QString& CodEmpresa,
                                                                      const QString& TipoPedido,
                                                                      const QString& CodPedido);
    // The CFOPs the tax code is linked to that are in the CFOP register.
    QStringList CfopsDoCodigoTributario(const QString& CodTribut);
    // The items not cancelled of a coupon order (type "56"), with their
    // product's description, by sequence and item.
    std::vector<std::pair<QString, QString>> ItensCupom(const QString& CodEmpresa, const QString& CodPedido);
    // The items not cancelled of an order with their substitution tax and
    // their product's kind.
    struct TItemST {
        QString CodProd;
        double VlrIcmsST = 0;
        double VlrBaseIcmsST = 0;
        QString TipoProd;
    };
    std::vector<TItemST> ItensSTPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido);

    // --- closing -------------------------------------------------------------
    // The items not cancelled of an order and how many of them are goods
    // (not services); kept for a loop.
    std::pair<int, int> ItensEProdutosPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido);
    // The items not cancelled of an order as the item viewer lists them:
    // the product's register texts and serial control and the order's free
    // line of it, by sequence and item; kept for a loop.
    struct TItemVisualizado {
        QString CodProd;
        double Quantidade = 0;
        QString Referencia;
        QString Descricao;
        QString Descricao2;
        QString Descricao3;
        QString ControleSerie;
        QString DescricaoAvulsa;
    };
    std::vector<TItemVisualizado> ItensVisualizadosPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido);
    // The first pre-sale (type "55") whose observation names the DAV text
    // given, with the number of the invoice it is in (empty when none), in
    // the order the import looks at them; none when there is none.
    std::optional<std::pair<QString, QString>> PrimeiroPedidoDAV(const QString& TextoDAV);
    // TOTALRATEADO of the goods item (product and grade) of the order and
    // the sum of its goods items'; none when the item is not there.
    std::optional<std::pair<double, double>> TotalRateadoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                                              const QString& CodPedido, const QString& CodProd,
                                                              const QString& CodGrade);
    // The substitution tax on cost of the goods with ST of the orders: the
    // base and the credit at the cost prices; none without a row.
    std::optional<std::pair<double, double>> STCustoPreco(const std::vector<TPedidoConsultaNfVarPed>& Pedidos);
    // The same goods by product with their quantity, the product's last
    // entry price and free rates, and its last purchase's price and rates
    // when it has one.
    struct TItemSTCusto {
        double Quantidade = 0;
        double LucroSubstTrib = 0;
        double PrecoUltimaEntrada = 0;
        QString CampoLivre3;
        QString CampoLivre2;
        bool TemEntrada = false;
        double PrecoEntrada = 0;
        double AliqIpiEntrada = 0;
        double AliqIcmEntrada = 0;
    };
    std::vector<TItemSTCusto> STCustoUltimaEntrada(const std::vector<TPedidoConsultaNfVarPed>& Pedidos);
    // The products of the orders (of the branch) whose tax class withholds
    // no PIS/COFINS ("0"), each once, by code.
    QStringList ProdutosSemRetencaoPisCofins(const QString& CodEmpresa,
                                             const std::vector<TPedidoConsultaNfVarPed>& Pedidos);
    // The components of a kit: their quantity, weight and sale unit.
    struct TComponenteKit {
        double Quantidade = 0;
        double Peso = 0;
        QString UnidadeSaida;
    };
    std::vector<TComponenteKit> ComponentesKit(const QString& CodKit);
    // The CNAE codes the branch invoices under (CNAEPORFILIAL) with their
    // description, by code: the screen's CNAE list.
    QList<QPair<QString, QString>> CnaesDaFilial(const QString& CodEmpresa);

    // --- electronic documents ----------------------------------------------
    // The order's first free line of the product and the product's
    // description; none when the product does not exist.
    std::optional<std::pair<QString, QString>> LinhaEDescricaoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                                                   const QString& CodPedido, const QString& CodProd);
    // The customer's columns an invoice's recipient takes, with its
    // electronic address, by column; none for an unknown customer.
    std::optional<QHash<QString, QString>> DestinatarioCliente(const QString& CodCliente);
    // Opens Query on the branch with its city's codes and name (the place
    // of service of an NFS-e).
    void AbreFilialRPS(TSQLQuery& Query, const QString& CodEmpresa);
    // Opens Query on the customer with its electronic address and its
    // city's codes and name (the NFS-e's taker).
    void AbreClienteRPS(TSQLQuery& Query, const QString& CodCliente);
    // Opens Query on the invoice's items with its header's totals, each
    // with its product's description and the order's free text, CNAE and
    // CFPS of it, by item.
    void AbreItensRPS(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The protocol of the NF-e when the invoice is not cancelled; none
    // otherwise.
    // (the contingency protocol when the protocol is blank).
    std::optional<QString> ProtocoloNFeValida(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The city's number and the sending protocol of the NFS-e lot of the
    // invoice when the invoice is not cancelled; none otherwise.
    struct TLoteNFSeNota {
        QString NumeroNFSe;
        QString Protocolo;
    };
    std::optional<TLoteNFSeNota> LoteNFSeValido(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // --- the billing run ----------------------------------------------------
    // The branch's CNPJ and municipal registration and its city's code;
    // none for an unknown branch.
    struct TDadosFilialNFSe {
        QString CGC;
        QString InscMunicipal;
        QString CodMunicipio;
    };
    std::optional<TDadosFilialNFSe> DadosFilialNFSe(const QString& CodEmpresa);
    // The service items not cancelled of the order (of that customer unless
    // Todos); kept for a loop.
    int ItensServicoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           bool Todos, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
    // The reads run in a loop, prepared once.
    consultaFatura::TPreparadas preparadas_;
};
