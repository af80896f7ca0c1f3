#pragma once

#include <QString>
#include <QStringList>

class TMotorNfVarPed;

// The serial numbers of the order items written into their free
// descriptions before an electronic billing, so that the document carries
// them.
class TSeriesItensNfVarPed {
public:
    explicit TSeriesItensNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // The serial numbers of the items of the orders made here ("VL") go
    // into their free descriptions: after the text already there, else
    // after the product's description.
    void PGravaNumeroSerieItens();
    void PGravaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                       const QString& CodProd, int IdItem, const QString& Texto);
    // The three print lines of a free description: 50-character slices of
    // the trimmed text, each trimmed (empty when the text ran out).
    static QStringList FLinhasDescricao(const QString& Texto);

private:
    TMotorNfVarPed& m_;
};
