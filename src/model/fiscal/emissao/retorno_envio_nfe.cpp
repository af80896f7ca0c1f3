/*
 * Turns a reason text into the outcome of an NF-e send, and an outcome back into its log text.
 */
#include "model/fiscal/emissao/retorno_envio_nfe.h"

TRetornoEnvioNFe TRetornoEnvioNFe::Falha(const QString& Motivo)
{
    // An empty reason yields the default value, whose Resultado is Autorizada, so Falha does not
    // always return a failure.
    if (Motivo.isEmpty())
        return {};
    return {TResultadoEnvioNFe::Falha, Motivo};
}

QString TRetornoEnvioNFe::Texto() const
{
    switch (Resultado) {
    case TResultadoEnvioNFe::Autorizada:
        return QString();
    case TResultadoEnvioNFe::Saiu:
        return QStringLiteral("Saiu");
    case TResultadoEnvioNFe::Contingencia:
        return QStringLiteral("Contigencia");
    case TResultadoEnvioNFe::Chave:
        return QStringLiteral("Chave");
    case TResultadoEnvioNFe::Inconsistencia:
        return QStringLiteral("Inconsistencia");
    case TResultadoEnvioNFe::FalhaComunicacao:
    case TResultadoEnvioNFe::Falha:
        break;
    }
    return Mensagem;
}
