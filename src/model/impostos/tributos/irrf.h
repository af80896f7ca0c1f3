#pragma once

#include "model/impostos/tributos/tributo_retido.h"

// The income tax withheld on a service item.
class TIRRF : public TTributoRetido {
    Q_GADGET
};
