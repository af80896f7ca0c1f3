#pragma once

#include "model/impostos/tributos/contribuicao.h"

// The PIS contribution of an item.
class TPIS : public TContribuicao {
    Q_GADGET
};
