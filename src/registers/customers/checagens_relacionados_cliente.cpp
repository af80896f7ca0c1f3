/*
 * Checks the codes that link a customer to other registers, such as status, salesman, carrier,
 * route and supplier, when their fields are left. The usual path pads the code, looks it up
 * through consultas_, empties and refocuses the field on a miss, and on success moves the focus
 * onward. familia holds that path for the first four codes; the others follow variants of it. The
 * supplier check goes further: it compares documents and leaves AmarracaoPendente,
 * FornecedorAmarrado and the caller's amarracaoConfirmada_ for the save to act on.
 */
#include "registers/customers/checagens_relacionados_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/parametros_bo.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterRelacionados = 13;
const QString kComplementaresRelacionados = u"Complementares"_s;

bool obrigatorioRelacionado(TCustomConnection* Conexao, const QString& Campo)
{
    // A rule value of 1 means the field is required.
    return TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(Conexao))
               ->RetornaCamposObrigatorios(u"CLIENTE"_s, Campo)
               ->GetObrigatorio() == 1;
}

bool alertaRelacionado(const QString& Msg)
{
    return TMessageUtil::MostrarAlerta(Msg, nullptr, u"Alerta"_s);
}

// Reduces a CPF or CNPJ to a form that compares equal with or without its mask: "123.456.789-09"
// gives "12345678909". An unfilled mask of underscores gives an empty string.
QString digitosDocumento(const QString& Texto)
{
    QString r = Texto;
    r.remove(u'.').remove(u'-').remove(u'/').remove(u'_');
    return r.trimmed();
}

}  // namespace

// amarracaoConfirmada_ is bound to the caller's variable, which must outlive this object; a yes
// given here is seen there.
TChecagensRelacionadosCliente::TChecagensRelacionadosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                                             IPortaCadClie& Porta, TCustomConnection* Conexao,
                                                             bool& AmarracaoConfirmada)
    : visao_(Visao),
      estado_(Estado),
      porta_(Porta),
      consultas_(Conexao),
      conexao_(Conexao),
      amarracaoConfirmada_(AmarracaoConfirmada)
{
}

// Returns false in all cases, so a check can show its message and return this call directly.
bool TChecagensRelacionadosCliente::recusa(const QString& Controle, const QString& Aba)
{
    visao_.MostrarAba(Aba);
    if (visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
    return false;
}

// Runs one coded field from its description in Membro. A disabled field is accepted as it stands;
// a blank one is refused only if Membro names a required-field key and that rule is on.
bool TChecagensRelacionadosCliente::familia(const TMembro& Membro)
{
    if (!visao_.Habilitado(Membro.Campo))
        return true;
    const QString texto = visao_.Texto(Membro.Campo).trimmed();
    if (!texto.isEmpty()) {
        // The padded code is written back before the lookup, so the form shows the same text that
        // was searched for.
        const QString codigo = FStrZero(texto, Membro.Largura);
        visao_.DefinirTexto(Membro.Campo, codigo);
        if (!consultas_.CodigoCadastrado(Membro.Cadastro, codigo)) {
            alertaRelacionado(Membro.NaoCadastrado);
            visao_.DefinirTexto(Membro.Campo, QString());
            return recusa(Membro.Campo, kComplementaresRelacionados);
        }
        // With the focus on BtOk the user is already confirming the form, and moving to the next
        // field would take the focus away from the button.
        if (visao_.Focado() != u"BtOk"_s) {
            visao_.MostrarAba(kComplementaresRelacionados);
            if (visao_.Habilitado(Membro.Proximo) && visao_.Visivel(Membro.Proximo))
                visao_.Focar(Membro.Proximo);
        }
        return true;
    }
    if (!Membro.Obrigatorio.isEmpty() && obrigatorioRelacionado(conexao_, Membro.Obrigatorio)) {
        alertaRelacionado(Membro.EmBranco);
        return recusa(Membro.Campo, kComplementaresRelacionados);
    }
    return true;
}

// "7" becomes "007". The last name is the field focused next; these calls chain status, segment,
// salesman, carrier and payment term in that order.
bool TChecagensRelacionadosCliente::CodClasCliExit2()
{
    return familia({u"CodClasCli"_s, TCadastroRelacionado::Status, 3, u"Status inválido."_s, u"STATUS"_s,
                    u"Status não pode ficar em branco."_s, u"CodSegmento"_s});
}

bool TChecagensRelacionadosCliente::CodSegmentoExit2()
{
    return familia({u"CodSegmento"_s, TCadastroRelacionado::Segmento, 3, u"Segmento inválido."_s, u"SEGMENTO"_s,
                    u"Segmento não pode ficar em branco."_s, u"CodVendend1"_s});
}

bool TChecagensRelacionadosCliente::CodVendend1Exit2()
{
    return familia({u"CodVendend1"_s, TCadastroRelacionado::Vendedor, 4, u"Vendedor inválido."_s, u"VENDEDOR"_s,
                    u"Vendedor não pode ficar em branco."_s, u"CodTranspt"_s});
}

bool TChecagensRelacionadosCliente::CodTransptExit2()
{
    // The two empty values are the required-field key and its message, so a blank carrier is
    // accepted.
    if (!familia({u"CodTranspt"_s, TCadastroRelacionado::Transportadora, 4, u"Transportadora inválida."_s, {}, {},
                  u"CodPrazo"_s}))
        return false;
    // Read again because familia may have padded the code.
    const QString codigo = visao_.Texto(u"CodTranspt"_s).trimmed();
    // The city is looked up only while including or altering, and not for a customer whose state
    // is "EX". The second argument is 2 for a carrier; the supplier check passes 1.
    if (codigo.isEmpty() || !visao_.Habilitado(u"CodTranspt"_s) ||
        (estado_.Opcao != u"I"_s && estado_.Opcao != u"A"_s) || visao_.Texto(u"Estado"_s).trimmed() == u"EX"_s ||
        !porta_.FVerificaCidadeSemCodMunicipio(codigo, 2))
        return true;
    const bool outra = TMessageUtil::Perguntar(
        u"Não é possível associar uma transportadora que não possua código do município informado na cidade do "
        u"respectivo cadastro.\rPara corrigir acesse o cadastro da cidade usada nessa transportadora e informe o "
        u"código do município.\rDeseja informar uma outra transportadora?"_s);
    // The carrier is dropped whatever the answer. Yes refuses and returns to the field, undoing
    // the move to CodPrazo that familia made; no accepts the form without a carrier and clears the
    // name as well.
    visao_.DefinirTexto(u"CodTranspt"_s, QString());
    if (outra)
        return recusa(u"CodTranspt"_s, kComplementaresRelacionados);
    visao_.DefinirTexto(u"MostraTransportadora"_s, QString());
    return true;
}

bool TChecagensRelacionadosCliente::CodPrazoExit2()
{
    if (!visao_.Habilitado(u"CodPrazo"_s))
        return true;
    const QString texto = visao_.Texto(u"CodPrazo"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 3);
    visao_.DefinirTexto(u"CodPrazo"_s, codigo);
    // A deactivated payment term is refused only while including or altering; the other options
    // still accept it, so older customers can be shown.
    const bool soAtivos = estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s;
    if (!consultas_.PrazoCadastrado(codigo, soAtivos)) {
        TMessageUtil::MostrarAlerta(u"Código do prazo não cadastrado ou desativado."_s);
        visao_.DefinirTexto(u"CodPrazo"_s, QString());
        return recusa(u"CodPrazo"_s, kComplementaresRelacionados);
    }
    if (visao_.Focado() != u"BtOk"_s && visao_.Habilitado(u"CtCtBred"_s) && visao_.Visivel(u"CtCtBred"_s))
        visao_.Focar(u"CtCtBred"_s);
    return true;
}

bool TChecagensRelacionadosCliente::CtCtBredExit2()
{
    if (!visao_.Habilitado(u"CtCtBred"_s))
        return true;
    const QString texto = visao_.Texto(u"CtCtBred"_s).trimmed();
    if (texto.isEmpty())
        return true;
    bool inteiro = false;
    // Only tests that the text is an integer that fits an int; the lookup uses the text as typed,
    // without padding.
    texto.toInt(&inteiro);
    QString descricao;
    QString msg;
    if (!inteiro)
        msg = u"Conta contábil inválida."_s;
    else if (!consultas_.DescricaoConta(texto, descricao))
        msg = u"Conta contábil não cadastrada."_s;
    if (!msg.isEmpty()) {
        alertaRelacionado(msg);
        visao_.DefinirTexto(u"CtCtBred"_s, QString());
        return recusa(u"CtCtBred"_s, kComplementaresRelacionados);
    }
    if (visao_.Focado() != u"BtOk"_s && visao_.Habilitado(u"HomePage"_s) && visao_.Visivel(u"HomePage"_s))
        visao_.Focar(u"HomePage"_s);
    return true;
}

bool TChecagensRelacionadosCliente::CodRotaExit2()
{
    if (!visao_.Habilitado(u"CodRota"_s))
        return true;
    const QString texto = visao_.Texto(u"CodRota"_s).trimmed();
    if (texto.isEmpty()) {
        // A blank route is refused only where the field is visible as well as required; familia
        // does not make that test.
        if (visao_.Visivel(u"CodRota"_s) && obrigatorioRelacionado(conexao_, u"ROTA"_s)) {
            alertaRelacionado(u"Rota não pode ficar em branco."_s);
            return recusa(u"CodRota"_s, kComplementaresRelacionados);
        }
        return true;
    }
    const QString codigo = FStrZero(texto, 5);
    visao_.DefinirTexto(u"CodRota"_s, codigo);
    if (!consultas_.CodigoCadastrado(TCadastroRelacionado::Rota, codigo)) {
        alertaRelacionado(u"Rota não cadastrada."_s);
        visao_.DefinirTexto(u"CodRota"_s, QString());
        return recusa(u"CodRota"_s, kComplementaresRelacionados);
    }
    if (visao_.Habilitado(u"CodSegmento"_s) && visao_.Visivel(u"CodSegmento"_s))
        visao_.Focar(u"CodSegmento"_s);
    return true;
}

// Tests the code without moving the focus on success, and a blank code is accepted with no
// required-field rule read.
bool TChecagensRelacionadosCliente::CodTVendaExit2()
{
    const QString texto = visao_.Texto(u"CodTVenda"_s).trimmed();
    if (texto.isEmpty() || !visao_.Habilitado(u"CodTVenda"_s))
        return true;
    const QString codigo = FStrZero(texto, 4);
    visao_.DefinirTexto(u"CodTVenda"_s, codigo);
    if (consultas_.CodigoCadastrado(TCadastroRelacionado::TipoVenda, codigo))
        return true;
    TMessageUtil::MostrarAlerta(u"Tipo de venda não cadastrado ou desativado."_s);
    visao_.DefinirTexto(u"CodTVenda"_s, QString());
    return recusa(u"CodTVenda"_s, kComplementaresRelacionados);
}

// Checks the operator's code and then whether the mobile number falls within that operator's
// prefixes. A hidden field is accepted.
bool TChecagensRelacionadosCliente::CodOpCelExit2()
{
    if (!visao_.Visivel(u"CodOpCel"_s))
        return true;
    const QString texto = visao_.Texto(u"CodOpCel"_s).trimmed();
    const QString celular = visao_.Texto(u"Celular"_s).trimmed();
    if (texto.isEmpty()) {
        // Without an operator, a mobile number still needs its area code. Leaving with Enter skips
        // this test; otherwise the number is emptied and the focus goes to it, not to the
        // operator.
        if (estado_.UltimaTecla == kEnterRelacionados || celular.isEmpty() ||
            !visao_.Texto(u"PrefixCelular"_s).trimmed().isEmpty())
            return true;
        alertaRelacionado(u"Se informar o celular deverá também informar seu código DDD."_s);
        visao_.DefinirTexto(u"Celular"_s, QString());
        return recusa(u"Celular"_s, u"Dados Iniciais"_s);
    }
    bool inteiro = false;
    texto.toInt(&inteiro);
    QString msg;
    QString inicio;
    QString fim;
    if (!inteiro) {
        msg = u"Código de operadora de celular inválido."_s;
    } else {
        const QString codigo = FStrZero(texto, 3);
        visao_.DefinirTexto(u"CodOpCel"_s, codigo);
        if (!consultas_.FaixaOperadora(codigo, inicio, fim)) {
            msg = u"Operadora de celular não cadastrada."_s;
        } else {
            const int digitos = FSomenteDigitos(celular).size();
            // The prefix is two characters: the first two of an 8-digit number, or the second and
            // third of a 9-digit one, so "98765432" and "998765432" both give "98". Any other
            // length gives no prefix and skips the range test.
            const QString prefixo = digitos == 8 ? celular.mid(0, 2) : digitos == 9 ? celular.mid(1, 2) : QString();
            // Compared as text, which agrees with numeric order while both sides have two digits.
            // With a range of "70" to "79", "98" is refused; an empty end leaves the range open
            // upwards.
            if (!prefixo.isEmpty() && (prefixo < inicio || (!fim.isEmpty() && prefixo > fim)))
                msg = u"Número de celular fora da faixa de prefixos da operadora."_s;
        }
    }
    if (msg.isEmpty())
        return true;
    alertaRelacionado(msg);
    visao_.DefinirTexto(u"CodOpCel"_s, QString());
    return recusa(u"CodOpCel"_s, u"Dados Iniciais"_s);
}

// Looks up the supplier, compares its document with the customer's and settles whether the two are
// to be tied. Each question to the user can empty the field, so later steps depend on what is left
// in it.
bool TChecagensRelacionadosCliente::CodFornecExit2(bool FromExit)
{
    if (FromExit && estado_.UltimaTecla == kEnterRelacionados && visao_.Texto(u"CodFornec"_s).trimmed().isEmpty()) {
        // Cleared before the search opens, so another pass over the still blank field does not
        // open it again for the same Enter.
        estado_.UltimaTecla = 0;
        QString codigo;
        QString nome;
        if (porta_.PesquisarFornecedor(codigo, nome)) {
            visao_.DefinirTexto(u"CodFornec"_s, codigo);
            visao_.DefinirTexto(u"MostraFornecedor"_s, nome);
        } else {
            // Nothing chosen: the focus returns to the field, and the blank code is then accepted
            // below.
            visao_.MostrarAba(kComplementaresRelacionados);
            visao_.Focar(u"CodFornec"_s);
        }
    }
    // Read after the search, which may have filled the field.
    const QString texto = visao_.Texto(u"CodFornec"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 6);
    QString documento;
    QString nome;
    if (!consultas_.Fornecedor(codigo, documento, nome)) {
        TMessageUtil::MostrarAlerta(u"Fornecedor inválido."_s);
        visao_.DefinirTexto(u"CodFornec"_s, QString());
        return recusa(u"CodFornec"_s, kComplementaresRelacionados);
    }
    const QString docCliente = digitosDocumento(visao_.Texto(u"CGCCPF"_s));
    const QString docFornecedor = digitosDocumento(documento);
    // The question appears only when the documents differ; a no empties the code and refuses.
    if (docCliente != docFornecedor &&
        !TMessageUtil::Perguntar(
            u"CNPJ/CPF do fornecedor difere do CNPJ/CPF do cliente.\rDeseja usá-lo mesmo assim?"_s)) {
        visao_.DefinirTexto(u"CodFornec"_s, QString());
        return recusa(u"CodFornec"_s, kComplementaresRelacionados);
    }
    visao_.DefinirTexto(u"CodFornec"_s, codigo);
    visao_.DefinirTexto(u"MostraFornecedor"_s, nome);
    visao_.Habilitar(u"Observacao"_s, true);
    // Same rule as for the carrier, but with no exception for the state "EX".
    if ((estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) && porta_.FVerificaCidadeSemCodMunicipio(codigo, 1)) {
        if (TMessageUtil::Perguntar(
                u"Não é possível associar um fornecedor que não possua código do município informado na cidade do "
                u"respectivo cadastro.\rPara corrigir acesse o cadastro da cidade usada nesse fornecedor e informe "
                u"o código do município. \rDeseja informar um outro fornecedor?"_s)) {
            visao_.DefinirTexto(u"CodFornec"_s, QString());
            return recusa(u"CodFornec"_s, kComplementaresRelacionados);
        }
        // Declining another supplier clears this one and carries on; codigo still holds the old
        // code, but the field no longer does.
        visao_.DefinirTexto(u"CodFornec"_s, QString());
        visao_.DefinirTexto(u"MostraFornecedor"_s, QString());
    }
    const QString codCliente = visao_.Texto(u"CodCliente"_s).trimmed();
    // A customer with no code yet cannot have a stored tie, so the query is skipped.
    const bool amarrados = !codCliente.isEmpty() && consultas_.ClienteFornecedorAmarrados(codCliente, codigo);
    // Written by the save, in its transaction.
    AmarracaoPendente = true;
    // Taken from the field and not from codigo, so a supplier dropped just above leaves this empty
    // and no tie is offered.
    FornecedorAmarrado = visao_.Texto(u"CodFornec"_s).trimmed();
    // The question comes last, so it is asked only for a supplier still in the field, with the
    // customer's same non-empty document, not yet tied and not yet confirmed. A yes sets the
    // caller's flag, which stops the question from being repeated.
    if (!FornecedorAmarrado.isEmpty() && !docCliente.isEmpty() && docCliente == docFornecedor &&
        !amarracaoConfirmada_ && !amarrados &&
        TMessageUtil::Perguntar(u"O fornecedor digitado tem o mesmo CPF/CNPJ do cliente que está sendo alterado. "
                                u"Deseja fazer a amarração entre eles?"_s))
        amarracaoConfirmada_ = true;
    return true;
}
