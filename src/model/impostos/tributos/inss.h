#pragma once

#include "model/impostos/tributos/tributo_retido.h"

// The social security withheld on a service item.
class TINSS : public TTributoRetido {
    Q_GADGET
};
