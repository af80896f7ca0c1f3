#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "params/vendas/tipo_comissao_escalonada.h"

#include <QMetaType>

// One range of the scaled commission (a CAD_COMISSAO_ESCALONADA row): the
// commission paid on an item whose discount lies between the two discount
// percentages, both inclusive, in the scale of Tipo_Comissao. The database
// numbers a new row inserted with Id 0.
class TComissaoEscalonada {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(TTipoComissaoEscalonada, Tipo_Comissao, tceNaoUtiliza)
    MOVANTA_COLUNA(double, Percentual_Desconto_Inicial, 0)
    MOVANTA_COLUNA(double, Percentual_Desconto_Final, 0)
    MOVANTA_COLUNA(double, Percentual_Comissao, 0)
};

// Ranges in the order the table gave them; the list owns them.
using TColComissaoEscalonada = TListaDe<TComissaoEscalonada>;
