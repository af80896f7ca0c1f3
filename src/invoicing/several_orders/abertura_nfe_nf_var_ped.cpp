/*
 * Handles the electronic invoice duties of the several-orders form: pending contingency when it is
 * shown, certificate and pending notes when it is activated. The engine decides and the dialogs
 * interface does the visible work. CadeiaCertificadoAtualizada_ limits the certificate chain step
 * to one pass, while the other checks repeat with each activation.
 */
#include "invoicing/several_orders/motor_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "rotinas/funcoes_nfe.h"
#include "rotinas/rotinas_diarios.h"

void TMotorNfVarPed::FormShowNFe(IDialogosNfVarPed& Dialogos)
{
    // Mode 0 opens nothing; any other value is passed on to the window as its mode.
    if (const int modo = TFuncoesNFe::ValidarNFeContingenciaPendente(TConexao::getInstancia()->GetConexao(),
                                                                     sessaoAtual::codigoFilial(), nullptr))
        Dialogos.MostrarContingenciaNFe(modo);
}

void TMotorNfVarPed::FormActivateNFe(IDialogosNfVarPed& Dialogos)
{
    if (UsaNFe_ || UsaNFSe_)
        Dialogos.VerificaValidadeCertificado();
    // A message here would come back with every activation it causes: a
    // list that cannot be asked leaves the button hidden.
    bool pendentes = false;
    if (UsaNFe_) {
        try {
            pendentes = Dialogos.ExibeNotasPendentes();
        } catch (const std::exception&) {
            pendentes = false;
        }
    }
    v_.Mostrar(QStringLiteral("btnStatusNfe"), pendentes);
    if (CadeiaCertificadoAtualizada_)
        return;
    // Writing the log is best effort: a standard exception from it is swallowed so it cannot
    // interrupt the activation.
    const auto registra = [](const QString& Observacao) {
        try {
            PGravaMovLog(QStringLiteral("INTEGRADOR_WEB"), sessaoAtual::codigoFilial(), QStringLiteral("X"), Observacao);
        } catch (const std::exception&) {
        }
    };
    if (UsaNFe_) {
        try {
            if (Dialogos.CaminhoCertutil().trimmed().isEmpty())
                registra(QStringLiteral("Falha ao localizar arquivo certutil.exe na maquina - ")
                         + sessaoAtual::nomeComputador());
            else
                Dialogos.AtualizaCadeiaCertificado();
        } catch (const std::exception&) {
            registra(QStringLiteral("Falha ao atualizar a cadeia de certificado - Parâmetros NFe"));
        }
    }
    // Set after a failed attempt too, and also when NF-e is not in use, so later activations
    // return early instead of repeating the step and its log entry.
    CadeiaCertificadoAtualizada_ = true;
}

void TMotorNfVarPed::btnStatusNfeClick(IDialogosNfVarPed& Dialogos) { Dialogos.NotasPendentesSefaz(); }
