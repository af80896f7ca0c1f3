#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One row of the cash book (MOVIMEN): an amount that came into ("C") or left
// ("D") a cash account of a branch, under its posting number. The reversal
// marker is the table's own; a movement is written unreversed.
class TMovimen {
    Q_GADGET
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Contacx, {})
    MOVANTA_COLUNA_F(QDateTime, Dt_movimento, {}, "dia")
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(double, Valormov, 0)
    MOVANTA_COLUNA(QString, Dc, {})
    MOVANTA_COLUNA(QString, Numdocorig, {})
    MOVANTA_COLUNA(QString, Lancavulso, {})
    MOVANTA_COLUNA(QString, Codempresadespesa, {})
    MOVANTA_COLUNA(QString, Simulado, {})
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Codturno, {})
    MOVANTA_COLUNA(int, MovfechamentoECF, 0)
    MOVANTA_COLUNA(int, Codoperador, 0)
    MOVANTA_COLUNA(int, IdCaixa, 0)
};

// Cash movements in the order they were added. A list made plainly does not
// free its rows (the payment composite keeps its own); one made as owner
// does, as the lists a reader hands out are.
class TColMovimen : public TListaDe<TMovimen> {
    Q_GADGET
public:
    explicit TColMovimen(bool Dono = false) : TListaDe<TMovimen>(Dono) {}
};
