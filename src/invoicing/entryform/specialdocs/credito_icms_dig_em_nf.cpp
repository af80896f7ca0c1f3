#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"

#include "core/interface/message_util.h"
#include "invoicing/entryform/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"

bool TCreditoIcmsDigEmNf::preenchido(const char* Campo, const char* Mensagem)
{
    const QString campo = QLatin1String(Campo);
    if (!m_.Visao().Texto(campo).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QString::fromUtf8(Mensagem));
    m_.Visao().Focar(campo);
    return false;
}

bool TCreditoIcmsDigEmNf::FValidaDescricaoCredito()
{
    return preenchido("edtDescricao", "Campo \"Descrição a utilizar\" não pode ficar em branco.");
}

bool TCreditoIcmsDigEmNf::FValidaValorCreditoICMS()
{
    return m_.GravacaoItem().FValidaValorMaiorZero(QStringLiteral("edtVlrCreditoICMS"),
                                                   QStringLiteral("Valor do crédito do ICMS"));
}

bool TCreditoIcmsDigEmNf::FValidaObsFiscal()
{
    // Only an enabled field is asked for.
    if (!m_.Visao().Habilitado(QStringLiteral("edtObsFiscal")))
        return true;
    return preenchido("edtObsFiscal", "Observações fiscais não pode ficar em branco!");
}

bool TCreditoIcmsDigEmNf::FValidaCodAjusteSPED()
{
    return preenchido("edtCodAjusteSPED", "Campo \"Código ajuste SPED - Registro C197\" não pode ficar em branco.");
}

void TCreditoIcmsDigEmNf::aoSairComEnter(bool (TCreditoIcmsDigEmNf::*Checagem)())
{
    if (m_.UltimaTecla == 13)
        (this->*Checagem)();
    m_.UltimaTecla = 0;
}

void TCreditoIcmsDigEmNf::edtDescricaoExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaDescricaoCredito); }
void TCreditoIcmsDigEmNf::edtVlrCreditoICMSExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaValorCreditoICMS); }
void TCreditoIcmsDigEmNf::edtObsFiscalExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaObsFiscal); }
void TCreditoIcmsDigEmNf::edtCodAjusteSPEDExit() { aoSairComEnter(&TCreditoIcmsDigEmNf::FValidaCodAjusteSPED); }

void TCreditoIcmsDigEmNf::btnInforClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Este campo deverá receber um código da tabela de ajustes do SPED,\riniciado pela UF correspondente ao estado "
        "da filial emitente seguido\rpor 8 (oito) dígitos (Tabela 5.3 que possui códigos distintos por UF). \rO codigo "
        "para esta nota deve conter o terceiro caractere igual a\r\"0\", \"1\" ou  \"2\". O quarto caractere deve ser "
        "igual a \"0\", \"3\", \"4\", \r\"5\", \"6\", \"7\" ou \"8\"."));
}
