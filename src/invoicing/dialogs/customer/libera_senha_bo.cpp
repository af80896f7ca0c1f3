/*
 * Decides a release in two independent ways: typed text compared with the password held in the
 * general parameters, or a request to a manager.
 */
#include "invoicing/dialogs/customer/libera_senha_bo.h"

#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/funcoes/message_util.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

TLiberaSenhaBO::TResultado TLiberaSenhaBO::ConfereSenha(const QString& Digitada)
{
    if (Digitada.isEmpty())
        return TResultado::Vazia;
    const auto paracad = TParametrosBO::get()->BuscaParacad();
    // Without a parameter record, text that is not empty ends as Invalida.
    if (paracad && Digitada == paracad->GetSenhalib())
        return TResultado::Liberada;
    TMessageUtil::MostrarInformacao(QStringLiteral("Senha de Liberação Inválida."));
    return TResultado::Invalida;
}

bool TLiberaSenhaBO::LiberaGerente()
{
    return ILiberacaoGerente::SolicitaRegistrada(true).Liberado;
}
