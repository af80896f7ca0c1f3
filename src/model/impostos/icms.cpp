/*
 * Gives each of the three FCP members its own TFCP at construction.
 */
#include "model/impostos/icms.h"

TICMS::TICMS()
    : fcp_(std::make_unique<TFCP>()), fcpSt_(std::make_unique<TFCP>()), fcpStFora_(std::make_unique<TFCP>())
{
}

TICMS::~TICMS() = default;
