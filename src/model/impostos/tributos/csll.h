#pragma once

#include "model/impostos/tributos/tributo_retido.h"

// The social contribution on net profit withheld on a service item.
class TCSLL : public TTributoRetido {
    Q_GADGET
};
