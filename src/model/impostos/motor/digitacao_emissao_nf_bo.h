#pragma once

#include "model/impostos/motor/documento.h"

// The document of the invoice entry screen: the operation's PIS/COFINS
// incidence flags (the screen reads them from the operation type) and the
// values the screen carries for itself.
class TDigitacaoEmissaoNfBO : public documentoImpostos::TDocumento {
public:
    using TDocumento::TDocumento;

    // With BasePisCofinsIgualDI each item's PIS/COFINS base is the import
    // declaration's and nothing else is computed; otherwise the header
    // amounts enter the base by the flags.
    void CalcularTotais() override;

    documentoImpostos::TIncidenciasPisCofins Incidencias;
    QString OutrasDespesasTributadas;
    bool IpiIncideFrete = true;
    QString SomarFreteCifTotalNF;
    int NaoGeraPisCofins = 0;
    bool BasePisCofinsIgualDI = false;
};
