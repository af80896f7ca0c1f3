#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

// A sale type: one TIPOVENDA row, keyed by Codtvenda: the price list its
// sales use, its discount and surcharge, margins and the rules of its
// progressive discount. Whether it shows discounts and whether it is active
// came with later upgrades.
class TTipovenda {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codtvenda, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, Usarpreco, 0)
    MOVANTA_COLUNA(double, Descperc, 0)
    MOVANTA_COLUNA(double, Comissaovlr, 0)
    MOVANTA_COLUNA(double, Subsidio, 0)
    MOVANTA_COLUNA(double, Habilitacao, 0)
    MOVANTA_COLUNA(double, Migracao, 0)
    MOVANTA_COLUNA(QString, Vendaavista, {})
    MOVANTA_COLUNA(QString, Brinde, {})
    MOVANTA_COLUNA(double, Acrescimoperc, 0)
    MOVANTA_COLUNA(QString, Tecnologia, {})
    MOVANTA_COLUNA(QString, Nomeplanoimpplanilha, {})
    MOVANTA_COLUNA(int, Nroacessos, 0)
    MOVANTA_COLUNA(QString, Desativado, {})
    MOVANTA_COLUNA(int, Tipoplano, 0)
    MOVANTA_COLUNA(QString, Planocombo, {})
    MOVANTA_COLUNA(QString, Planofixoembratel, {})
    MOVANTA_COLUNA(double, Perc_lucro_p1, 0)
    MOVANTA_COLUNA(double, Perc_lucro_p2, 0)
    MOVANTA_COLUNA(double, Perc_lucro_p3, 0)
    MOVANTA_COLUNA(double, Perc_lucro_p4, 0)
    MOVANTA_COLUNA(int, Ordem, 0)
    MOVANTA_COLUNA(QString, Validaprazoconvenio, {})
    MOVANTA_COLUNA(QString, Validaprazofinanceira, {})
    MOVANTA_COLUNA(bool, UsaDescontoProgressivo, false)
    MOVANTA_COLUNA(int, MesesDescontoProgressivo, 0)
    MOVANTA_COLUNA(int, IncidePrecoPromocional, 0)
    MOVANTA_COLUNA_F(int, MostraDescontoAcrescimo, 0, "nova")
    MOVANTA_COLUNA_F(int, Ativo, 0, "nova")
    MOVANTA_COLUNA(int, Desconsidera_Preco_Promocional, 0)
    // The seller of the type, kept only by installations whose table has
    // the column.
    MOVANTA_COLUNA_F(QString, Codvendedor, {}, "nova")
};
