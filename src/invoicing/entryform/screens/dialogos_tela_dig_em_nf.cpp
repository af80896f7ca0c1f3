#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"

#include "access/screens/fsenha_biometrica.h"
#include "access/screens/senha_alcada.h"
#include "core/screens/frm_basico.h"
#include "core/screens/rotinas_tela.h"
#include "model/fiscal/screens/mod_nf.h"

void TDialogosTelaDigEmNf::Registrar()
{
    static TDialogosTelaDigEmNf dialogos;
    Registro<IDialogosDigEmNf>::registrar(&dialogos);
}

void TDialogosTelaDigEmNf::SenhaBiometrica(const QString& CodCliente)
{
    TFSenhaBiometrica::Identifica(TFrmBasico::ConexaoPrincipal(), CodCliente);
}

bool TDialogosTelaDigEmNf::FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor)
{
    return ::FInputSenha(Titulo, Rotulo, Valor);
}

bool TDialogosTelaDigEmNf::SenhaAlcada()
{
    TFSenhaAlcada alcada;
    alcada.Mostrar();
    return alcada.Liberado;
}

void TDialogosTelaDigEmNf::ConfigurarNumeracaoNF(IFormularioDigitacaoNF& Formulario)
{
    TFModNF::Executar(&Formulario);
}
