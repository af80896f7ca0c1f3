#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The reads of the billing cancellation's stock step: the stock movements
// of a document, the products, kits and traded-in products they came from,
// and the exchange order of a sale. On the connection given (not owned),
// inside whatever transaction it holds.
class TConsultasCancelamentoEstoque {
public:
    explicit TConsultasCancelamentoEstoque(TCustomConnection* Conexao) : conexao_(Conexao) {}

    struct TMovimento {
        QString CodEmpresa, CodProd, CodGrade;
        QDate Dt_Movimento;
        QString TipoAgente, CodigoAgente, TipoMov, Documento;
        double Quantidade = 0;
    };
    // MVGERAL rows matching every non-empty key (and the date when valid),
    // in key order.
    QList<TMovimento> Movimentos(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                                 const QString& Documento, const QString& CodProd, const QString& CodGrade,
                                 const QDate& Dt_Movimento, const QString& TipoMov);

    // The used products traded in against CodProdNovo in the document
    // (CTPERMU), services left out: (used product, count of its serials).
    QList<QPair<QString, int>> PermutasDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodProdNovo);

    struct TProduto {
        int Grade = 0;
        QString CodProdBaixa, ControleSerie, ControleLote, TipoProd;
    };
    // The product's stock settings; nullopt when it is not registered.
    std::optional<TProduto> Produto(const QString& CodProd);

    // The components of the kit (KITPADRAO), by code; with SemProdutoBaixa
    // only those that deduct no other product.
    QStringList ComponentesDoKit(const QString& CodKit, bool SemProdutoBaixa);
    // The kit, or one of its components, deducts another product.
    bool KitComProdutoBaixa(const QString& CodKit);
    // The products the document wrote off for the kit (BAIXANF), each
    // replaced by the product it deducts when it has one.
    QStringList ProdutosBaixaNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodKit);
    // The kit's components the order wrote off (PEDIDOIKIT) that deduct no
    // other product.
    QStringList ProdutosPedidoIKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CodKit);
    // PRODGRADE.CODGRADEBAIXAR of the grade (empty when none).
    QString GradeBaixar(const QString& CodProd, const QString& CodGrade);

    struct TItemTroca {
        QString CodEmpresa, CodProd, CodGrade, CodPedido;
    };
    // The exchange order of the type (FATURADO not "X"): its customer, or
    // nullopt when there is none.
    std::optional<QString> ClienteDoPedidoTroca(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido);
    // Its items that are not cancelled.
    QList<TItemTroca> ItensDoPedidoTroca(const QString& CodEmpresa, const QString& CodCliente,
                                         const QString& TipoPedido, const QString& CodPedido);

private:
    TCustomConnection* conexao_;
};
