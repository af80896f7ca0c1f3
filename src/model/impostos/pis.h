#pragma once

#include "model/impostos/contribuicao.h"

// The PIS contribution of an item.
class TPIS : public TContribuicao {
    Q_GADGET
};
