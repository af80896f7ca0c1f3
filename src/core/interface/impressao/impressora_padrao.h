#pragma once

#include "core/funcoes/registro.h"

// Whether the workstation's default printer can be opened, for the
// business runs that end in a printed document (the desktop program
// registers the printing system's answer at start-up). Without one and with
// Exibir, the user is told what to check. Documento: 0 NF-e, 1 NFC-e,
// 4 NFS-e.
class IImpressoraPadrao {
public:
    virtual ~IImpressoraPadrao() = default;
    virtual bool VerificarImpressoraPadrao(bool Exibir, int Documento) = 0;
};
