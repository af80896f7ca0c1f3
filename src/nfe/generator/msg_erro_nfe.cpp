/*
 * Searches an error message for known fragments and collects the registers the user should check.
 * TrataMensagem stores the A3 switch and hands a copy of the message to MontaDicas, which tests
 * its patterns independently, so one message can gather hints from several of them. The switch
 * travels in a member: MontaDicas called by itself uses the value left by the last TrataMensagem,
 * or false.
 */
#include "nfe/generator/msg_erro_nfe.h"

#include <QStringList>

void TClassMsgErroNFe::TrataMensagem(const QString& Mensagem, bool A3, QString& Texto)
{
    // Written first as the fallback; it stays when MontaDicas finds no pattern.
    Texto = Mensagem + QStringLiteral("\r\n");
    a3_ = A3;
    QString dicas = Mensagem;
    if (MontaDicas(dicas))
        Texto = dicas;
}

bool TClassMsgErroNFe::MontaDicas(QString& Mensagem)
{
    // The search runs on an upper-case copy, so a new pattern must be written in upper case to
    // match at all.
    const QString m = Mensagem.toUpper();
    const auto tem = [&m](const char* Padrao) { return m.contains(QLatin1String(Padrao)); };
    QStringList linhas;
    if (tem("NCM")) {
        linhas << QStringLiteral("- No Cadastro de Produtos, na aba Dados Tributários, a informação de Classificação "
                                 "Fiscal (NCM).")
               << QStringLiteral("- No Cadastro de Classificação Fiscal, a informação do código NCM.");
    }
    if (tem("XBAIRRO"))
        linhas << QStringLiteral("- No Cadastro de Clientes, na aba Cobrança/Entrega/Nfe, os campos de endereço para "
                                 "NF-e.");
    if (tem("CAMPO ID") && tem("CONCATENACAO")) {
        linhas << QStringLiteral("- O CNPJ da chave de acesso, posição 7 a 20, difere do CNPJ da tag do XML.")
               << QStringLiteral("- Neste caso, o suporte deverá excluir a chave de acesso na tabela de complemento "
                                 "da NF-e.");
    }
    if (tem("IE ")) {
        linhas << QStringLiteral("- No Cadastro de Filiais, o preenchimento da Inscrição Estadual.")
               << QStringLiteral("- No Cadastro de Clientes, o preenchimento da Inscrição Estadual.")
               << QStringLiteral("- No Cadastro da Transportadora, o preenchimento da Inscrição Estadual.");
    }
    if (tem("CNPJ"))
        linhas << QStringLiteral("- O campo CNPJ deve conter apenas valores numéricos com 14 dígitos.");
    const QString inconsistente =
        QStringLiteral("- A informação do campo tem caracter inconsistente conforme o padrão da Sefaz.");
    if (tem("INVALID ACCORDING"))
        linhas << inconsistente << QStringLiteral("- Por exemplo: para este campo só aceita caracteres númericos.");
    if (tem("PATTERN")) {
        QString campo;
        // The first match wins, and A3 matters only when none of the three names occurs. The brace
        // pins the start of the name. A PATTERN message with }xBairro also passes the XBAIRRO test
        // above and gets both hints.
        if (tem("}XLGR"))
            campo = QStringLiteral(" endereço");
        else if (tem("}NRO"))
            campo = QStringLiteral("numero do endereço");
        else if (tem("}XBAIRRO"))
            campo = QStringLiteral("bairro");
        else if (!a3_)
            campo = QStringLiteral("campo apresentado após }");
        linhas << QStringLiteral("- Retirar espaço em branco a mais do ") + campo
                      + QStringLiteral(" ( início, meio ou final ).")
               << inconsistente << QStringLiteral("- Por exemplo: Campo NCM tem que ter 2 ou 8 caracteres.");
    }
    // Without a closing delimiter this also matches longer names, such as }cMunFG.
    if (tem("}CMUN")) {
        linhas << QStringLiteral("- No Cadastro de Clientes, a informação do código da cidade.")
               << QStringLiteral("- No Cadastro de Cidades, a informação do código do município.");
    }
    // Mensagem has not been touched up to here, so a false result leaves the caller's text as it
    // was.
    if (linhas.isEmpty())
        return false;
    QString dicas = QStringLiteral("Verifique se as seguintes informações estão corretas:\r\n");
    for (const QString& l : linhas)
        dicas += l + QStringLiteral("\r\n");
    Mensagem = dicas + QStringLiteral("\r\n");
    return true;
}
