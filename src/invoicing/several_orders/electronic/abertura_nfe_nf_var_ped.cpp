#include "invoicing/several_orders/engine/motor_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "rotinas/fiscal/funcoes_nfe.h"

void TMotorNfVarPed::FormShowNFe(IDialogosNfVarPed& Dialogos)
{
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
    if (UsaNFe_)
        TFuncoesNFe::AtualizarCadeiaCertificado([&] { return Dialogos.CaminhoCertutil(); },
                                                [&] { Dialogos.AtualizaCadeiaCertificado(); });
    CadeiaCertificadoAtualizada_ = true;
}

void TMotorNfVarPed::btnStatusNfeClick(IDialogosNfVarPed& Dialogos) { Dialogos.NotasPendentesSefaz(); }
