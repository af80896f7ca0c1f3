#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One row of the bank book (MOVIBAN): an amount credited to ("C") or
// debited from ("D") a bank account of a branch, under its posting number.
// The three dates are kept as their day. The reconciliation item and the
// reconciler's marker are the reconciliation's own and are not held.
class TMoviban {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codbanco, {})
    MOVANTA_COLUNA(QString, Codagen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA_F(QDateTime, Datamov, {}, "dia")
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(QString, Tipolanc, {})
    MOVANTA_COLUNA(QString, Numdoc, {})
    MOVANTA_COLUNA(QString, Dc, {})
    MOVANTA_COLUNA(double, Valormov, 0)
    MOVANTA_COLUNA(double, Vlrsaldo, 0)
    MOVANTA_COLUNA(double, Vlrsaldoconciliado, 0)
    MOVANTA_COLUNA(QString, Conciliado, {})
    MOVANTA_COLUNA(QString, Lancavulso, {})
    MOVANTA_COLUNA(QString, Codmoeda, {})
    MOVANTA_COLUNA(QString, Cc, {})
    MOVANTA_COLUNA(QString, Numbord, {})
    MOVANTA_COLUNA(QString, Numord2, {})
    MOVANTA_COLUNA(int, Ctcontab, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA_F(QDateTime, Datahora, {}, "dia")
    MOVANTA_COLUNA(QString, Numdocorig, {})
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(QString, Numordcx, {})
    MOVANTA_COLUNA(QString, Telaconciliacao, {})
    MOVANTA_COLUNA(QString, Numordtransf, {})
    MOVANTA_COLUNA(QString, Estornado, {})
    MOVANTA_COLUNA_F(QDateTime, Dataoriginal, {}, "dia")
    MOVANTA_COLUNA(int, Origem, 0)
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})
    MOVANTA_COLUNA(int, RefDeposito, 0)
    MOVANTA_COLUNA(int, IdPagamentoDigital, 0)
    // Older bank books lack the writing routine's name: read and written
    // only where the table has it.
    MOVANTA_COLUNA_F(QString, RotinaDeOrigem, {}, "nova")
};

// Bank movements in the order they were added. A list made plainly does
// not free its rows; one made as owner does, as the lists a reader hands
// out are.
class TColMoviban : public TListaDe<TMoviban> {
    Q_GADGET
public:
    explicit TColMoviban(bool Dono = false) : TListaDe<TMoviban>(Dono) {}
};
