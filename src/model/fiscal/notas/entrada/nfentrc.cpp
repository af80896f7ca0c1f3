/*
 * Gives each new received-invoice header its own empty installment list.
 */
#include "model/fiscal/notas/entrada/nfentrc.h"

TNfentrc::TNfentrc() : parcelasAvulsas_(std::make_unique<TColParcelasavulsas>()) {}

TNfentrc::~TNfentrc() = default;
