#include "sales/tef/screens/dialogos_tef_dedicado_tela.h"

#include "core/funcoes/registro.h"
#include "sales/tef/screens/f_inf_consulta_cdc.h"
#include "sales/tef/screens/f_inf_consulta_cheque_tef.h"
#include "sales/tef/screens/f_inf_tef_dedicado_ecf.h"

namespace {

int resultadoTefDedicado(int Modal, QString& Resposta)
{
    if (Modal == IDialogosTefDedicado::ResultadoOk || Modal == IDialogosTefDedicado::ResultadoVoltar)
        return Modal;
    Resposta.clear();
    return IDialogosTefDedicado::ResultadoCancelar;
}

}  // namespace

void TDialogosTefDedicadoTela::Registrar()
{
    static TDialogosTefDedicadoTela dialogos;
    Registro<IDialogosTefDedicado>::registrar(&dialogos);
}

int TDialogosTefDedicadoTela::FExecutaInfTefDedicado(const QString& Titulo, const QString& Texto, int TipoCampo,
                                                     int Comando, int TamMinimo, int TamMaximo, QString& Resposta)
{
    TFInfTefDedicadoECF form;
    const int modal = form.FExecuta(Titulo, Texto, TipoCampo, Comando, TamMinimo, TamMaximo, Resposta);
    return resultadoTefDedicado(modal, Resposta);
}

int TDialogosTefDedicadoTela::FExecutaConsultaCheque(const QString& Titulo, QString& Resposta)
{
    TFInfConsultaChequeTEF form;
    return resultadoTefDedicado(form.FExecuta(Titulo, Resposta), Resposta);
}

void TDialogosTefDedicadoTela::PExecutaConsultaCDC(const QString& Texto)
{
    TFInfConsultaCDC form;
    form.PExecuta(Texto);
}
