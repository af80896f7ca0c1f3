#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantHash>

class TCustomConnection;

// The ICMS-ST refund's reads over the refunds (NFSAIDCRESSARCIMENTOST and
// their items) and the inbound invoices' items with their products, in the
// caller's transaction. Each row comes by its column names in upper case.
class TConsultasRessarcimentoST {
public:
    explicit TConsultasRessarcimentoST(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The refunded items (CODPROD, CODGRADE, CODITEM, NUMNF, SERIE,
    // NUMNFENTRADA, SERIENFENTRADA, CODFORNECE, DT_EMISSAO): first each
    // refund item with its header, then each item of a refund header, that
    // names an inbound invoice of the branch issued between the two moments
    // (ItensRessarcidosDoPeriodo), or the branch's inbound invoice of that
    // number and series (ItensRessarcidosDaEntrada).
    QList<QVariantHash> ItensRessarcidosDoPeriodo(const QString& CodEmpresa, const QDateTime& Inicio,
                                                  const QDateTime& Fim);
    QList<QVariantHash> ItensRessarcidosDaEntrada(const QString& CodEmpresa, const QString& Numero,
                                                  const QString& Serie);
    // The items with ST of the supplier's inbound invoice with their
    // products' description and grade kind, in the order typed.
    QList<QVariantHash> ItensComST(const QString& CodEmpresa, const QString& CodFornec, const QString& NumeroNf);

private:
    QList<QVariantHash> ressarcidos(const QString& Juncao, const QString& Condicao,
                                    const QList<QPair<QString, QVariant>>& Parametros);
    TCustomConnection* conexao_;
};
