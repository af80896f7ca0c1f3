/*
 * Checks and adjusts the tax and trade fields of a customer form, reaching each control by its
 * name through the view. The change handlers rewrite, show or enable controls, while the checks
 * return a verdict after showing their own message on refusal. Pre-sale operations carry state
 * between calls: PCarregaTPOPrevenda loads the list for a state, and FValidaTPOPrevenda then
 * searches that list without querying it again. It therefore has to be loaded before a typed code
 * can be accepted.
 */
#include "registers/customers/checagens_fiscais_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/parametros_bo.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAbaComplementaresFiscal = u"Complementares"_s;
const QString kCaixaAlertaFiscal = u"Alerta"_s;
// Compared with the combo text as it stands, without trimming or case folding, so it has to match
// the combo item exactly.
const QString kRegimeNormal = u"REGIME NORMAL"_s;

// A numeric edit's text as a number; a text that does not convert is 0.
double valorEditNumerico(const QString& Texto)
{
    // A comma marks the decimal part and makes the dots thousands separators: "1.234,56" becomes
    // 1234.56. Without a comma a dot is the decimal point, so "12.5" stays 12.5.
    QString t = Texto.trimmed();
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace

// Visao and Estado are held by reference and Conexao as a plain pointer that is not freed here, so
// all three must outlive this object.
TChecagensFiscaisCliente::TChecagensFiscaisCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                                   TSQLConnection* Conexao)
    : visao_(Visao), estado_(Estado), conexao_(Conexao)
{
}

// Expects the message to have been shown already. The tab comes first so that the field is on the
// open page when it gets the focus; the constant false lets a check end with a single return.
bool TChecagensFiscaisCliente::falha(const QString& Aba, const QString& Controle)
{
    visao_.MostrarAba(Aba);
    visao_.Focar(Controle);
    return false;
}

void TChecagensFiscaisCliente::ContribuinteICMSClick()
{
    if (visao_.Habilitado(u"ContribuinteICMS"_s) && visao_.Texto(u"ContribuinteICMS"_s) == u"S"_s
        && visao_.Texto(u"InscEst"_s).trimmed().isEmpty())
        TMessageUtil::MostrarInformacao(u"Ao marcar o cliente como \"Contribuinte de ICMS\", é obrigatório informar a "
                                        u"sua inscrição estadual."_s);
}

void TChecagensFiscaisCliente::InscEstChange()
{
    if (visao_.Texto(u"InscEst"_s).trimmed().isEmpty())
        visao_.DefinirTexto(u"ContribuinteICMS"_s, u"N"_s);
}

void TChecagensFiscaisCliente::PCompletaInscEstMG(const QString& Texto)
{
    // The length is taken from Texto untrimmed, so only exactly 11 characters are completed:
    // "12345678901" becomes "0012345678901". The 13-character result no longer meets the
    // condition, so a second pass leaves it alone.
    if (visao_.Texto(u"Estado"_s).trimmed() == u"MG"_s && Texto.size() == 11)
        visao_.DefinirTexto(u"InscEst"_s, FStrZero(Texto, 13));
}

void TChecagensFiscaisCliente::EstadoChange()
{
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    // With no state the SUFRAMA label and edit keep the visibility they had.
    if (estado.isEmpty())
        return;
    const bool livreComercio = TFuncoes::ValidarAreaLivreComercio(estado, QString(), true);
    visao_.Mostrar(u"lblSUFRAMA"_s, livreComercio);
    visao_.Mostrar(u"edtSUFRAMA"_s, livreComercio);
}

void TChecagensFiscaisCliente::edtSUFRAMAChange()
{
    const QString texto = visao_.Texto(u"edtSUFRAMA"_s);
    const QString digitos = TFuncoes::SomenteNumeros(texto);
    // Writing only when something was stripped ends the cycle if the write raises the change event
    // again: the second pass finds digits only.
    if (digitos != texto)
        visao_.DefinirTexto(u"edtSUFRAMA"_s, digitos);
}

bool TChecagensFiscaisCliente::FValidaSuframa()
{
    const QString inscricao = visao_.Texto(u"edtSUFRAMA"_s).trimmed();
    if (inscricao.isEmpty())
        return true;
    // Doubles as the verdict: still empty after the tests means the registration is accepted.
    QString mensagem;
    if (inscricao.size() <= 7) {
        mensagem = u"A Inscrição SUFRAMA deve conter 8 ou 9 caracteres!"_s;
    } else if (inscricao.startsWith(u"00"_s)) {
        mensagem = u"A Inscrição SUFRAMA é inválida!\rOs dois primeiros dígitos não podem ser \"00\"."_s;
    } else if (inscricao.size() == 9) {
        // For 123456789 the first eight digits give 9+16+21+24+25+24+21+16 = 156, the remainder by
        // 11 is 2 and the check digit is 11 - 2 = 9, so it passes.
        int soma = 0;
        for (int i = 0; i < 8; ++i)
            soma += inscricao.at(i).digitValue() * (9 - i);
        const int resto = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both map to
        // 0.
        const int digito = resto < 2 ? 0 : 11 - resto;
        if (inscricao.at(8).digitValue() != digito)
            mensagem = u"A Inscrição SUFRAMA é inválida!"_s;
    }
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(mensagem);
    return falha(kAbaComplementaresFiscal, u"edtSUFRAMA"_s);
}

void TChecagensFiscaisCliente::cmbRegimeChange()
{
    const bool normal = visao_.Texto(u"cmbRegime"_s) == kRegimeNormal;
    if (!normal)
        visao_.DefinirTexto(u"cmbDetalhe"_s, QString());
    visao_.Habilitar(u"cmbDetalhe"_s, normal);
}

bool TChecagensFiscaisCliente::FValidaRegimeTributario()
{
    if (visao_.Texto(u"cmbRegime"_s) != kRegimeNormal || !visao_.Texto(u"cmbDetalhe"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"É necessário escolher um \"Detalhamento\" quando a opção de \"Regime Normal\" "
                                u"estiver selecionada."_s);
    visao_.Focar(u"cmbDetalhe"_s);
    return false;
}

int TChecagensFiscaisCliente::IndiceRegime(int ValorGravado)
{
    return ValorGravado == kNadaEscolhido || ValorGravado < 0 ? -1 : ValorGravado;
}

int TChecagensFiscaisCliente::ValorRegimeGravar(int Indice, int ValorGravado)
{
    // IndiceRegime shows both 99 and -1 as index -1, so the stored value is needed to tell them
    // apart. With index -1, a stored 99 stays 99 and a stored 4 becomes -1; index 3 is written as
    // 3 whatever was stored.
    if (Indice >= 0)
        return Indice;
    return ValorGravado == kNadaEscolhido ? kNadaEscolhido : -1;
}

void TChecagensFiscaisCliente::PCarregaCaracteristicasTributarias()
{
    try {
        QList<TCodigoDescricao> lidas = TConsultasClientes(conexao_).CaracteristicasTributarias();
        // An empty result leaves the previously loaded list in place.
        if (!lidas.isEmpty())
            caracteristicas_ = std::move(lidas);
    } catch (const EMovanta& e) {
        throw Exception(u"\r"_s + e.Message() + u"\r"_s + QString::fromLatin1(e.ClassName()));
    }
}

bool TChecagensFiscaisCliente::FValidaAliquotaIRRF(const QString& Edit)
{
    const QString rotulo =
        Edit == u"edtAliqIRRFServc"_s ? u"alíquota de IRRF de Serviço"_s : u"alíquota de IRRF de Produto"_s;
    // A blank or unreadable text counts as 0 and so passes; both limits are accepted, and 100,01
    // is refused.
    const double valor = valorEditNumerico(visao_.Texto(Edit));
    QString mensagem;
    if (valor < 0)
        mensagem = u"A "_s + rotulo + u" não pode ser negativa."_s;
    else if (valor > 100)
        mensagem = u"A "_s + rotulo + u" não pode ser superior a 100%."_s;
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(mensagem);
    visao_.Focar(Edit);
    return false;
}

bool TChecagensFiscaisCliente::FValidaAliquotasIRRF()
{
    // Stops at the first refusal, so the user gets one message and the focus stays on the service
    // rate.
    return FValidaAliquotaIRRF(u"edtAliqIRRFServc"_s) && FValidaAliquotaIRRF(u"edtAliqIRRFProd"_s);
}

void TChecagensFiscaisCliente::PCarregaTPOPrevenda(const QString& Estado, const QString& Codigo, bool Limpar)
{
    // Lowered before the query so that a failure or a null list leaves it false; operacoes_ may
    // then still hold the previous state's entries, which the code searches here ignore.
    operacoesAbertas_ = false;
    try {
        QString estadoFilial;
        consultasTributarias::PRetornaEstadoFilial(conexao_, sessaoAtual::codigoFilial(), estadoFilial);
        // Whether the customer is in the same state as the current branch selects the condition
        // that filters the operations.
        const bool mesmoEstado = Estado.trimmed() == estadoFilial.trimmed();
        const auto lista =
            TCdopercDaoImpl(conexao_).Lista(TConsultasClientes::CondicaoTPOPrevenda(mesmoEstado));
        if (lista) {
            operacoes_.clear();
            for (int i = 0; i < lista->Count(); ++i)
                operacoes_ << TCodigoDescricao{lista->GetItem(i)->GetCodoper(), lista->GetItem(i)->GetDescricao(), {}};
            operacoesAbertas_ = true;
        }
    } catch (const EMovanta& e) {
        throw Exception(e.Message());
    }
    const QString codigo = FStrZero(Codigo, 3);
    // Tests the unpadded Codigo, so a blank one never matches an entry. The comparison itself uses
    // the padded form, "5" being looked up as "005".
    const bool tem = operacoesAbertas_ && !Codigo.trimmed().isEmpty()
                     && std::any_of(operacoes_.cbegin(), operacoes_.cend(),
                                    [&](const TCodigoDescricao& o) { return o.Codigo == codigo; });
    if (tem)
        visao_.DefinirTexto(u"edtTPOPadraoPrevenda"_s, codigo);
    else if (Limpar)
        visao_.DefinirTexto(u"edtTPOPadraoPrevenda"_s, QString());
}

bool TChecagensFiscaisCliente::FValidaTPOPrevenda(bool Obrigatorio)
{
    if (!visao_.Visivel(u"grpTPOPadraoPrevenda"_s))
        return true;
    const QString texto = visao_.Texto(u"edtTPOPadraoPrevenda"_s).trimmed();
    if (texto.isEmpty()) {
        if (!Obrigatorio)
            return true;
        // Looked up only for a blank edit when Obrigatorio is set; a missing parameter record
        // makes the field optional.
        const auto campo = TParametrosBO::NovaInstancia(conexao_)->RetornaCamposObrigatorios(
            u"CLIENTE"_s, u"TPOPADRAOPREVENDA"_s);
        if (!campo || campo->GetObrigatorio() != 1)
            return true;
        TMessageUtil::MostrarAlerta(
            u"Tipo de operação para cálculo de impostos na pré-venda não pode ficar em branco."_s);
        return falha(kAbaComplementaresFiscal, u"edtTPOPadraoPrevenda"_s);
    }
    const QString codigo = FStrZero(texto, 3);
    visao_.DefinirTexto(u"edtTPOPadraoPrevenda"_s, codigo);
    // If the list was not opened, or was opened empty, every typed code falls through to the
    // refusal below.
    if (operacoesAbertas_) {
        for (const TCodigoDescricao& o : operacoes_)
            if (o.Codigo == codigo) {
                visao_.DefinirTexto(u"cmbTPOPadraoPrevenda"_s, o.Descricao);
                return true;
            }
    }
    TMessageUtil::MostrarAlerta(u"O tipo de operação informado para cálculo de impostos na pré-venda não está "
                                u"cadastrado ou é inválido para o estado de entrega informado."_s);
    visao_.MostrarAba(kAbaComplementaresFiscal);
    // Code and description are both emptied, so a later check with the edit untouched takes the
    // blank path above.
    visao_.DefinirTexto(u"edtTPOPadraoPrevenda"_s, QString());
    visao_.Focar(u"edtTPOPadraoPrevenda"_s);
    visao_.DefinirTexto(u"cmbTPOPadraoPrevenda"_s, QString());
    return false;
}

bool TChecagensFiscaisCliente::FValidaVendedorLandix()
{
    if (visao_.Habilitado(u"CodVendend2Landix"_s) && !visao_.Texto(u"CodVendend2Landix"_s).trimmed().isEmpty()) {
        const QString codigo = FStrZero(visao_.Texto(u"CodVendend2Landix"_s), 4);
        visao_.DefinirTexto(u"CodVendend2Landix"_s, codigo);
        QString nome;
        const bool achou = TConsultasClientes(conexao_).VendedorAtivo(codigo, nome);
        visao_.DefinirTexto(u"MostraVendedorLandix"_s, nome);
        if (!achou) {
            TMessageUtil::MostrarAlerta(u"Vendedor inválido."_s, nullptr, kCaixaAlertaFiscal);
            visao_.DefinirTexto(u"CodVendend2Landix"_s, QString());
            return falha(kAbaComplementaresFiscal, u"CodVendend2Landix"_s);
        }
        // After a valid seller the focus moves on to the OK button; when it is already there, the
        // tab the user is on is left as it is.
        if (visao_.Focado() != u"BtOk"_s) {
            visao_.MostrarAba(kAbaComplementaresFiscal);
            visao_.Focar(u"BtOk"_s);
        }
    }
    return true;
}

void TChecagensFiscaisCliente::PHabilitaRotaTipoVenda(bool PodeAlterarTipoVenda)
{
    for (const QString& c : {u"CodRota"_s, u"MostraRota"_s, u"CodTVenda"_s, u"MostraTVenda"_s, u"RetemIss"_s})
        visao_.Habilitar(c, true);
    // Must follow the loop, which enables everything and would otherwise undo this restriction.
    if (estado_.Opcao == u"A"_s) {
        visao_.Habilitar(u"CodTVenda"_s, PodeAlterarTipoVenda);
        visao_.Habilitar(u"MostraTVenda"_s, PodeAlterarTipoVenda);
    }
}

bool TChecagensFiscaisCliente::FCodPrazoValido(const QString& Codigo)
{
    return TConsultasClientes(conexao_).PrazoExiste(Codigo, estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s);
}
