#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// One COMPPROD row: the stock and the purchase cost of a product in a branch
// and grade (grade "0000" for a product without grade). Stock quantities
// move only through the stock procedure, which also keeps the stock mirror;
// the DAO reads them and writes back whole rows, costs and marks. A new row
// has empty texts and zeros.
class TCompprod {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(double, Estoque, 0)
    MOVANTA_COLUNA(double, Quantbloqueada, 0)
    MOVANTA_COLUNA(double, Precomedio, 0)
    MOVANTA_COLUNA(double, Precocusto, 0)
    MOVANTA_COLUNA_F(QDateTime, Datacustocalc, {}, "dia")
    MOVANTA_COLUNA(double, Preconf, 0)
    MOVANTA_COLUNA(double, Descontoperc, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(double, Freteperc, 0)
    MOVANTA_COLUNA(double, Fretevlr, 0)
    MOVANTA_COLUNA(double, Icmsfreteperc, 0)
    MOVANTA_COLUNA(double, Financeiro, 0)
    MOVANTA_COLUNA(QString, Condicoes, {})
    MOVANTA_COLUNA(double, Estoqueconsig, 0)
    MOVANTA_COLUNA(double, Estoqueemconsig, 0)
    MOVANTA_COLUNA(double, Estminimo, 0)
    MOVANTA_COLUNA(double, Estmaximo, 0)
    MOVANTA_COLUNA(double, Dificms, 0)
    MOVANTA_COLUNA(double, Outrasdespesas, 0)
    MOVANTA_COLUNA(QString, Codgrade, {})
    // Shown beside the grade by the order readers; never stored.
    MOVANTA_COLUNA_F(QString, DescricaoGrade, {}, "fora")
    MOVANTA_COLUNA(double, Estoquedisponivel, 0)
    MOVANTA_COLUNA(double, Quantidadecomprada, 0)
    MOVANTA_COLUNA(double, Outrasdespesasperc, 0)
    MOVANTA_COLUNA(QString, Espelhoestoque, {})
    MOVANTA_COLUNA(double, Precoinvetariosintegra, 0)
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(double, CoeficienteSeguranca, 0)
    MOVANTA_COLUNA(double, DiasEstMaximo, 0)
    MOVANTA_COLUNA(double, DiasEstMinimo, 0)
    MOVANTA_COLUNA(double, QuantidadeEntrada, 0)
    MOVANTA_COLUNA(double, ValorBCSTEntrada, 0)
    MOVANTA_COLUNA(double, ValorICMSSTEntrada, 0)
    MOVANTA_COLUNA(int, InternoIntegTribut, 0)
};

// Rows of COMPPROD in the order read; the list owns them.
class TColCompprod : public TListaDe<TCompprod> {
    Q_GADGET
public:
    TColCompprod() : TListaDe<TCompprod>(true) {}
};
