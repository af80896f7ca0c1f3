#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <memory>

// One stock movement (MVGERAL) as the stock procedures left it: the branch,
// product, grade, day, agent, kind and document that key it, the quantity in
// the product's stock unit with its prices, and what the stock
// reprocessing wrote on it (stock and average before and after, posting
// number).
class TMvgeral {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipoagente, {})
    MOVANTA_COLUNA(QString, Codigoagente, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QDateTime, Dt_movimento, {})
    MOVANTA_COLUNA(QString, Tipomov, {})
    MOVANTA_COLUNA(double, Estoqant, 0)
    MOVANTA_COLUNA(double, Precmedant, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Precocusto, 0)
    MOVANTA_COLUNA(double, Precomedio, 0)
    MOVANTA_COLUNA(double, Precovenda, 0)
    MOVANTA_COLUNA(double, Precoentrada, 0)
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Turno, {})
    MOVANTA_COLUNA(int, Sequencia, 0)
    MOVANTA_COLUNA(int, Id_Item, 0)
};

// Stock movements in the order they were read; the list frees them, and
// whoever receives the list owns it.
class TColMvgeral : public TListaDe<TMvgeral> {
    Q_GADGET
public:
    TColMvgeral() : TListaDe<TMvgeral>(true) {}

    TMvgeral* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TMvgeral> Movimento) { return Adicionar(Movimento.release()); }
};
