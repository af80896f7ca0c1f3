#pragma once

#include "model/impostos/tributos/contribuicao.h"

// The COFINS contribution of an item.
class TCOFINS : public TContribuicao {
    Q_GADGET
};
