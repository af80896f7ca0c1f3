/*
 * Gives every new TNfentrc a TColParcelasavulsas of its own.
 */
#include "model/fiscal/notas/nfentrc.h"

TNfentrc::TNfentrc() : parcelasAvulsas_(std::make_unique<TColParcelasavulsas>()) {}

TNfentrc::~TNfentrc() = default;
