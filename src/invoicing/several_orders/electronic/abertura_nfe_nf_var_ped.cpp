/*
 * Carries out the NF-e steps of the screen's opening, deciding what applies and leaving the
 * windows to the dialogs interface. Showing the screen deals with contingency; each activation
 * then checks the certificate and resets the pending button, while a flag keeps the chain update
 * from repeating.
 */
#include "invoicing/several_orders/electronic/abertura_nfe_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "rotinas/fiscal/funcoes_nfe.h"

void TAberturaNFeNfVarPed::FormShowNFe(IDialogosNfVarPed& Dialogos)
{
    // Zero means nothing is pending; another value is handed on as the mode.
    if (const int modo = TFuncoesNFe::ValidarNFeContingenciaPendente(TConexao::getInstancia()->GetConexao(),
                                                                     sessaoAtual::codigoFilial(), nullptr))
        Dialogos.MostrarContingenciaNFe(modo);
}

void TAberturaNFeNfVarPed::FormActivateNFe(IDialogosNfVarPed& Dialogos)
{
    if (m_.UsaNFe() || m_.UsaNFSe())
        Dialogos.VerificaValidadeCertificado();
    // A message here would come back with every activation it causes: a
    // list that cannot be asked leaves the button hidden.
    bool pendentes = false;
    if (m_.UsaNFe()) {
        try {
            pendentes = Dialogos.ExibeNotasPendentes();
        } catch (const std::exception&) {
            pendentes = false;
        }
    }
    m_.Visao().Mostrar(QStringLiteral("btnStatusNfe"), pendentes);
    if (CadeiaCertificadoAtualizada_)
        return;
    if (m_.UsaNFe())
        TFuncoesNFe::AtualizarCadeiaCertificado([&] { return Dialogos.CaminhoCertutil(); },
                                                [&] { Dialogos.AtualizaCadeiaCertificado(); });
    // Set even when NF-e is off, so later activations stop at the test above.
    CadeiaCertificadoAtualizada_ = true;
}

void TAberturaNFeNfVarPed::btnStatusNfeClick(IDialogosNfVarPed& Dialogos) { Dialogos.NotasPendentesSefaz(); }
