#include "shell/suporte/contato_crc.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/formulario_email.h"
#include "core/sessao/sessao_atual.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "shell/suporte/mascara_util.h"

#include <QStringList>
#include <memory>

TContatoCRC::TRecusa TContatoCRC::ConfereNome(const QString& Nome)
{
    const QString nome = Nome.trimmed();
    if (nome.isEmpty())
        return {Campo::Nome, QStringLiteral("Informe o campo nome.")};
    if (nome.size() <= 2)
        return {Campo::Nome, QStringLiteral("Informe o nome completo.")};
    return {};
}

TContatoCRC::TRecusa TContatoCRC::ConfereEmail(const QString& Email)
{
    const QString email = Email.trimmed();
    if (!email.isEmpty() && !TFuncoes::ValidarEmail(email))
        return {Campo::Email, QStringLiteral("E-mail inválido.")};
    return {};
}

TContatoCRC::TRecusa TContatoCRC::ConfereTelefone(const QString& Telefone)
{
    const QString telefone = Telefone.trimmed();
    if (!telefone.isEmpty() && TMascaraUtil::SomenteNumeros(telefone).size() < 8)
        return {Campo::Telefone, QStringLiteral("Informe um número de telefone válido.")};
    return {};
}

TContatoCRC::TRecusa TContatoCRC::Confere() const
{
    if (TRecusa r = ConfereNome(Nome))
        return r;
    const bool semEmail = Email.trimmed().isEmpty();
    const bool semTelefone = Telefone.trimmed().isEmpty();
    if (semEmail && semTelefone)
        return {Campo::EmailOuTelefone, QStringLiteral("Informe pelo menos um dos campos \"Email\" ou \"Telefone\".")};
    if (TRecusa r = ConfereEmail(Email))
        return r;
    if (TRecusa r = ConfereTelefone(Telefone))
        return r;
    if (Tipo < 0)
        return {Campo::Tipo, QStringLiteral("Informe o tipo do contato desejado.")};
    if (Mensagem.trimmed().isEmpty())
        return {Campo::Mensagem, QStringLiteral("Informe a mensagem desejada.")};
    return {};
}

QString TContatoCRC::CorpoHtml() const
{
    QStringList linhas;
    linhas << QStringLiteral("Código do cliente: ") + TSessao::getInstancia()->RetornaCodigoCliente()
                  + QStringLiteral(" <br/>")
           << QStringLiteral("Empresa: ") + sessaoAtual::nomeFilial() + QStringLiteral(" <br/>")
           << QStringLiteral("<br/>")
           << QStringLiteral("Nome: ") + Nome + QStringLiteral(" <br/>")
           << QStringLiteral("E-mail: ") + Email + QStringLiteral(" <br/>")
           << QStringLiteral("Telefone: ") + Telefone + QStringLiteral(" <br/>")
           << QStringLiteral("<br/>")
           << QStringLiteral("Tipo de contato: ") + (Tipo >= 0 ? TextoTipo : QString()) + QStringLiteral(" <br/>")
           << QStringLiteral("<br/>")
           << QStringLiteral("Mensagem: <br/>");
    for (const QString& linha : Mensagem.split(QLatin1Char('\n')))
        linhas << linha + QStringLiteral("<br/>");
    return linhas.join(QStringLiteral("\r\n"));
}

void TContatoCRC::Envia() const
{
    std::unique_ptr<IFormularioEmail> email = IFormularioEmail::Criar();
    if (email->OpcaoEnvio() == 0 && email->ServidorSMTP().trimmed().isEmpty())
        email->Configurar();
    const QString para = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("EMAILCRC"))->GetCampoString();
    email->DefinirMensagem(para, QStringLiteral("Contato de cliente com o CRC via Movanta"), CorpoHtml(), true, true);
    email->Enviar();
}
