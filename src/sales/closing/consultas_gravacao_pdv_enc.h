#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The reads of the closing's frame and of its recording that no DAO has:
// the cost of a product at the branch, the price increase of a term, the
// surcharge of an order being altered and the items of the order just
// recorded. All run in the caller's transaction.
class TConsultasGravacaoPDVEnc {
public:
    explicit TConsultasGravacaoPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // COMPPROD.PRECOCUSTO of the product at the branch (its first grade);
    // 0 when it has none.
    double PrecoCusto(const QString& CodEmpresa, const QString& CodProd);
    // CONDPAG.AUMENTOPRECO1 and GERARCXATOTAL of the term; 0 and "" when the
    // term is not registered.
    double AumentoPreco(const QString& CodPrazo);
    QString GerarCaixaTotal(const QString& CodPrazo);
    // PEDIDOC.VLRACRESCIMO of the order.
    double AcrescimoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Product and grade of each item of the order not cancelled, in order.
    QList<QPair<QString, QString>> ItensAtivos(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
