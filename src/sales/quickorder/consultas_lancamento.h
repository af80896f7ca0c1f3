#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class TConsultasPreparadas;
class TSQLConnection;
struct TProdutoLanca;

// A component of a standard kit with its product's price.
struct TComponentePreco {
    QString CodProd;
    double Quantidade = 0;
    double Preco = 0;
};

// A counter order the search lists: its customer's and seller's names
// joined when they are registered.
struct TPedidoPesquisado {
    QString CodPedido, CodCliente, Nome, CodVendedor, NomeVendedor;
    QVariant DataPedido;
};

// The counter order's reads over several tables and its numbers drawn from
// generators. The numbers are drawn by statements prepared once and kept
// while the object lives; the other reads run a statement per call. All
// run in the caller's transaction.
class TConsultasLancamento {
public:
    explicit TConsultasLancamento(TSQLConnection* Conexao);
    ~TConsultasLancamento();
    TConsultasLancamento(const TConsultasLancamento&) = delete;
    TConsultasLancamento& operator=(const TConsultasLancamento&) = delete;

    // The product as the grid and the saving read it, with the price of the
    // branch (PRECOFILIAL, left-joined) when PorFilial; none when there is
    // no such product.
    std::optional<TProdutoLanca> Produto(const QString& CodProd, bool PorFilial, const QString& CodEmpresa);
    // The kit's components with their products' prices, by component.
    QList<TComponentePreco> ComponentesComPreco(const QString& CodKit);
    // The branch's orders of the type dated in the period, neither voided
    // nor closed as type 2, of the customer when one is given, by the
    // complement's name, the date and the code.
    QList<TPedidoPesquisado> PesquisaPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QDateTime& Inicio, const QDateTime& Fim,
                                             const QString& CodCliente);
    // G_CODPEDIDO_PDV moved by Passo, and the next G_NUMORD (first values).
    // The step goes in cast: the server cannot type a bare parameter of
    // GEN_ID and refuses to prepare the statement.
    QVariant GeraCodigoPedido(qint64 Passo);
    QVariant GeraNumOrd();

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TConsultasPreparadas> consultas_;
};
