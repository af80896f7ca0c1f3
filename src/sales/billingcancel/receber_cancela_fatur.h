#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The receivables of a billed order or invoice: deleted or restored, with their
// apportionment, and those of its origin orders regenerated.
class TReceberCancelaFatur {
public:
    explicit TReceberCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TReceberCancelaFatur();
    TReceberCancelaFatur(const TReceberCancelaFatur&) = delete;
    TReceberCancelaFatur& operator=(const TReceberCancelaFatur&) = delete;

    // The step: Regerar is the run's flag of the same name.
    void PCancelaContasReceber(bool Regerar);
    // The "VP" origin code of an invoice that shares its first order with
    // another invoice (empty when none or when service invoices are off).
    QString PRetornaDocOrigemNFVP(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);
    // The number of the first valid invoice, in the same series, holding
    // the first order of the given invoice; false when none.
    bool FRetornaPrimeiraNFPedido(const QString& NumNF, const QString& Serie, QString& NumNFOrigem);
    bool FUsaDevolucaoPorItem();

private:
    TContextoCancelaFatur& c_;
};
