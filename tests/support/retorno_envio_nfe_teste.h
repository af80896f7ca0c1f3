#pragma once

// The outcome a stand-in NF-e send answers, told by a test in the texts
// the send writes to its log: empty authorised, "Saiu", "Contigencia",
// "Chave", "Inconsistencia", the loss of internet, or any other text as a
// failure with that reason.
#include "model/fiscal/emissao/retorno_envio_nfe.h"

inline TRetornoEnvioNFe retornoEnvioNFeTeste(const QString& Texto)
{
    using R = TResultadoEnvioNFe;
    if (Texto == QLatin1String("Saiu"))
        return {R::Saiu, {}};
    if (Texto == QLatin1String("Contigencia"))
        return {R::Contingencia, {}};
    if (Texto == QLatin1String("Chave"))
        return {R::Chave, {}};
    if (Texto == QLatin1String("Inconsistencia"))
        return {R::Inconsistencia, {}};
    if (Texto == QStringLiteral("Falha de comunicação com a internet."))
        return {R::FalhaComunicacao, Texto};
    return TRetornoEnvioNFe::Falha(Texto);
}
