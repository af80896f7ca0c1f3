#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TCustomConnection;

// What the sale returns ask of the stock rows and the coupons of their
// origin documents. Statements run on the connection given, in its
// transaction; failures pass unchanged.
class TConsultasDevolucaoVenda {
public:
    explicit TConsultasDevolucaoVenda(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Where a document's stock rows are read: its serial numbers (CONTSER,
    // current rows), its lot movements (MVLOTES) or its lot write-offs
    // (LOTEMOVBAIXA).
    enum class TTabelaEstoque { Series, MovimentosLote, BaixasLote };
    // A serial number (quantity 1) or a lot row, its code trimmed.
    struct TEstoqueOrigem {
        QString Codigo;
        double Quantidade = 0;
        int IdItem = 0;
    };
    // The rows of a movement type and document of a product, of one item
    // id (IdItem above 0), of that item or item 0 (ComItemZero), or of any
    // (IdItem below 0); restricted to Codigos when any.
    std::vector<TEstoqueOrigem> RetornaEstoqueDocumento(TTabelaEstoque Tabela, const QString& Tipomov,
                                                        const QString& Documento, const QString& Codprod, int IdItem,
                                                        bool ComItemZero, const QStringList& Codigos);

    // An exit (type above "50") that took one of the serial numbers (current
    // rows) or lots typed, of the product when given: its type, document
    // and the code, each trimmed by the caller.
    struct TMovimentoOrigem {
        QString Tipomov;
        QString Documento;
        QString Codigo;
    };
    QList<TMovimentoOrigem> RetornaMovimentosPorSerieLote(bool Serie, const QString& Codempresa,
                                                          const QString& Codprod, const QStringList& Digitados);

    // The order and unit price of the item (number Item, of the grade when
    // given) of the product on the SAT coupon of that equipment serial and
    // number; false when there is none.
    bool RetornaItemCupomSat(const QString& Codempresa, const QString& NumeroSerie, const QString& NumCupomSat,
                             const QString& Codprod, const QString& Item, const QString* Codgrade, QString& Codpedido,
                             double& Preco);

private:
    TCustomConnection* conexao_;
};
