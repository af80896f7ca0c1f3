/*
 * Looks up the city-hall id for the session's current branch, and rethrows an EMovanta failure
 * with its class name after the message.
 */
#include "nfse/engine/nfse_acbr_controller.h"

#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/paranfse.h"

int TNFSEACBRController::RetornaPrefeitura() const
{
    try {
        return TParanfseDao(conexao_).RetornaIdPrefeitura(sessaoAtual::codigoFilial());
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    }
}
