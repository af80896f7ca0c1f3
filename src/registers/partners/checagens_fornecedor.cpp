/*
 * Runs the supplier form's field checks, one by one as a field is left with Enter and all
 * together, in a fixed order, from FValidaCampos. A check reads the screen through visao_, queries
 * through consultas_, and writes back the normalised code, the list position, a message and the
 * focus; searches and other windows go through porta_. The handlers depend on estado_.UltimaTecla
 * already holding the key pressed when a field is left. The number check leaves UltimoCgcCpf and
 * VinculoAceito behind, and PDecideVinculoCliente needs both later, when it settles the customer
 * link for the save.
 */
#include "registers/partners/checagens_fornecedor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"

#include <QColor>

#include <functional>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Key codes compared with estado_.UltimaTecla: 13 is Enter, 27 is Esc.
constexpr int kEnterChecagens = 13;
constexpr int kEscChecagens = 27;

const QString kAbaDadosChecagens = u"Dados"_s;
const QString kCaixaAlertaChecagens = u"Alerta"_s;
const QString kMascaraCpfChecagens = u"999.999.999-99;1;_"_s;
const QString kMascaraCnpjChecagens = u"99.999.999/9999-99;1;_"_s;
const QString kRegimeNormalChecagens = u"REGIME NORMAL"_s;

// The parameters as stored now: a parameter changed meanwhile counts at once.
std::unique_ptr<TParacad> paracadChecagens(TCustomConnection* Conexao)
{
    // The cast gives a null pointer when the connection is not a TSQLConnection. The caller owns
    // the object returned.
    return TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao))->BuscaParacad();
}

std::unique_ptr<TParafat> parafatChecagens(TCustomConnection* Conexao)
{
    return TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao))->BuscaParafat();
}

// A masked edit's text without its literals and blanks.
QString semMascaraChecagens(const QString& Texto)
{
    // "12.345.678/0001-95" becomes "12345678000195", and a mask with nothing typed becomes "".
    // Lengths and comparisons elsewhere count on this bare form.
    QString r = Texto;
    r.remove(u'.').remove(u'-').remove(u'/').remove(u'_').remove(u' ');
    return r.trimmed();
}

// The states a state registration can belong to.
bool estadoDaInscricaoChecagens(const QString& Estado)
{
    // Built once, on the first call. The comparison is exact, so "mg" in lower case is not found.
    static const QStringList estados = {u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                        u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MT"_s, u"MS"_s, u"PA"_s,
                                        u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                                        u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s};
    return estados.contains(Estado);
}

// The text of the item a list shows ("" none).
QString itemEscolhidoChecagens(const IVisaoCadForne& Visao, const QString& Controle)
{
    const QStringList itens = Visao.Itens(Controle);
    const int i = Visao.Indice(Controle);
    if (i >= 0 && i < itens.size())
        return itens.at(i);
    // A filled list with nothing selected gives "". The control's own text counts only when the
    // list has no items at all.
    return itens.isEmpty() ? Visao.Texto(Controle) : QString();
}

}  // namespace

TChecagensFornecedor::TChecagensFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado,
                                           IPortaChecagensFornecedor& Porta, TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), consultas_(Conexao), conexao_(Conexao)
{
}

// --- Helpers -------------------------------------------------------------

bool TChecagensFornecedor::enter() const
{
    // True only when Enter was the last key recorded, so leaving a field with Tab or the mouse
    // runs no check.
    return estado_.UltimaTecla == kEnterChecagens;
}

bool TChecagensFornecedor::okComFoco() const
{
    // True during the whole OK chain, or while the OK button has the focus. Checks ask this before
    // moving the focus to a next field or turning down a blank that OK accepts.
    return noOk_ || visao_.Focado() == u"BtOk"_s;
}

bool TChecagensFornecedor::recusa(const QString& Controle)
{
    // Returns false whatever happens to the focus, so a check can refuse and return in one
    // statement. Some checks ignore the result and call it just to move the focus ahead after
    // accepting a field.
    if (visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
    return false;
}

bool TChecagensFornecedor::recusaDados(const QString& Controle)
{
    // The tab comes forward first because recusa focuses a field only if it is visible.
    visao_.MostrarAba(kAbaDadosChecagens);
    return recusa(Controle);
}

void TChecagensFornecedor::alerta(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem, nullptr, kCaixaAlertaChecagens);
}

void TChecagensFornecedor::seguir(const QString& Lookup, const QList<TItemLookupFornecedor>& Lista,
                                  const QString& Codigo)
{
    // Stays at -1, no item shown, for an empty or unknown code. The match is exact: "7" does not
    // find "007" until the field's check has padded it. With duplicate codes the first one wins.
    int indice = -1;
    if (!Codigo.isEmpty())
        for (qsizetype i = 0; i < Lista.size(); ++i)
            if (Lista.at(i).Codigo == Codigo) {
                indice = static_cast<int>(i);
                break;
            }
    visao_.DefinirIndice(Lookup, indice);
}

void TChecagensFornecedor::carregar(const QString& Lookup, QList<TItemLookupFornecedor>& Lista,
                                    QList<TItemLookupFornecedor> Lidos)
{
    // The texts go to the screen in the order of the list kept here, so an index on the screen is
    // also an index into the list. Reordering one without the other would select the wrong code.
    Lista = std::move(Lidos);
    QStringList textos;
    for (const auto& item : Lista)
        textos << item.Descricao;
    visao_.DefinirItens(Lookup, textos);
}

void TChecagensFornecedor::recarregarCidades()
{
    // The state is remembered with the cities read for it, so CodCidadeChange can tell whether the
    // list still fits. The separate flag tells "not read yet" from "read for an empty state".
    estadoCidades_ = visao_.Texto(u"Estado"_s).trimmed();
    carregar(u"MostraCidade"_s, cidades_, consultas_.CidadesDoEstado(estadoCidades_));
    cidadesLidas_ = true;
}

void TChecagensFornecedor::mascaraPorTipo(const QString& Tipo)
{
    // With a type other than "F" or "J" the mask is cleared, so a number of either length can be
    // typed and its length then decides the type in FValidaCGCCPF.
    if (Tipo == u"F"_s)
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCpfChecagens);
    else if (Tipo == u"J"_s)
        visao_.DefinirMascara(u"CGCCPF"_s, kMascaraCnpjChecagens);
    else
        visao_.DefinirMascara(u"CGCCPF"_s, QString());
}

QString TChecagensFornecedor::digitosCgcCpf() const
{
    return semMascaraChecagens(visao_.Texto(u"CGCCPF"_s));
}

void TChecagensFornecedor::PCarregaListas()
{
    // The order of the two fixed lists is part of the logic: index 0 and 1 stand for "F" and "J",
    // and a supplier type from 1 to 7 sits at index value minus 1.
    carregar(u"MostraTipoFor"_s, tipos_, consultas_.TiposFornecedor());
    carregar(u"MostraCtCtBred"_s, contas_, consultas_.ContasContabeis());
    carregar(u"MostraCx"_s, caixa_, consultas_.ContasCaixa());
    visao_.DefinirItens(u"MostraTipoPes"_s, {u"Física"_s, u"Jurídica"_s});
    visao_.DefinirItens(u"MostraTipoFornec"_s, {u"1 - ME"_s, u"2 - EPP"_s, u"3 - MPR"_s, u"4 - PRPP"_s, u"5 - PR"_s,
                                                u"6 - OUTROS"_s, u"7 - LTDA"_s});
}

// --- The chain of OK -----------------------------------------------------

bool TChecagensFornecedor::FValidaCampos()
{
    // Marks the OK chain as running for okComFoco. The destructor clears the mark on every way
    // out, including the exception FValidaCep can throw; a mark left behind would make later field
    // exits behave as if OK had been pressed.
    struct TNoOk {
        bool& sim;
        explicit TNoOk(bool& Sim) : sim(Sim) { sim = true; }
        ~TNoOk() { sim = false; }
    } noOk(noOk_);

    // Each check with whether its field stands on "Dados"; the per-branch
    // accounts and the contacts bring their own place forward.
    struct TPasso {
        std::function<bool()> checagem;
        bool dados;
    };
    // Turns a member check into a callable bound to this object, so plain checks and lambdas fit
    // in the same table.
    const auto membro = [this](bool (TChecagensFornecedor::*Checagem)()) {
        return std::function<bool()>([this, Checagem] { return (this->*Checagem)(); });
    };
    // The order matters: the state comes before the city and the state registration, and the
    // person type before the number, since the later check reads the earlier field. An empty
    // customer skips CodClienteExit2, which could otherwise open the customer search when Enter
    // was the last key. Contacts are not checked when the operation is "C".
    const TPasso passos[] = {
        {membro(&TChecagensFornecedor::FValidaNome), true},
        {membro(&TChecagensFornecedor::NomeFantasiaExit2), true},
        {membro(&TChecagensFornecedor::FValidaTipo), true},
        {membro(&TChecagensFornecedor::FValidaEndereco), true},
        {membro(&TChecagensFornecedor::FValidaNumero), true},
        {membro(&TChecagensFornecedor::FValidaEstado), true},
        {membro(&TChecagensFornecedor::FValidaCidade), true},
        {membro(&TChecagensFornecedor::FValidaCep), true},
        {membro(&TChecagensFornecedor::FValidaTipoPessoa), true},
        {membro(&TChecagensFornecedor::FValidaCGCCPF), true},
        {membro(&TChecagensFornecedor::FValidaInscEst), true},
        {membro(&TChecagensFornecedor::FValidaContaRedu), true},
        {[this] { return visao_.Texto(u"CodCliente"_s).trimmed().isEmpty() || CodClienteExit2(); }, true},
        {membro(&TChecagensFornecedor::FValidaContaCx), true},
        {membro(&TChecagensFornecedor::FValidaTipoFornec), true},
        {membro(&TChecagensFornecedor::FValidaBairro), true},
        {[this] { return porta_.FValidaContasFiliais(); }, false},
        {[this] { return estado_.Opcao == u"C"_s || porta_.FValidaContatos(); }, false},
        {membro(&TChecagensFornecedor::FValidaEmail), true},
        {membro(&TChecagensFornecedor::FValidaRegime), true},
    };
    // Stops at the first refusal, so the user gets the messages of one failing field at a time and
    // the later checks, with their queries and questions, do not run.
    for (const TPasso& passo : passos)
        if (!passo.checagem()) {
            if (passo.dados)
                visao_.MostrarAba(kAbaDadosChecagens);
            return false;
        }
    return true;
}

// --- The checks ------------------------------------------------------------

bool TChecagensFornecedor::FValidaNome()
{
    // A disabled field is accepted unread. Nearly all the checks start this way, so a field the
    // user cannot edit does not block OK.
    if (!visao_.Habilitado(u"Nome"_s))
        return true;
    const QString nome = visao_.Texto(u"Nome"_s);
    if (nome.trimmed().isEmpty()) {
        alerta(u"O nome do fornecedor não pode ficar em branco."_s);
        return recusa(u"Nome"_s);
    }
    // Here true means that an unacceptable character was found, the reverse of the checks' own
    // convention.
    if (FValidaCaracteresArquivo(nome, u"Nome"_s))
        return recusa(u"Nome"_s);
    return true;
}

bool TChecagensFornecedor::NomeFantasiaExit2()
{
    if (!visao_.Habilitado(u"NomeFantasia"_s))
        return true;
    if (FValidaCaracteresArquivo(visao_.Texto(u"NomeFantasia"_s), u"Nome Fantasia"_s))
        return recusa(u"NomeFantasia"_s);
    return true;
}

bool TChecagensFornecedor::FValidaTipo()
{
    if (!visao_.Habilitado(u"CodTipo"_s))
        return true;
    const QString texto = visao_.Texto(u"CodTipo"_s).trimmed();
    // The type is optional: blank passes without touching the list.
    if (texto.isEmpty())
        return true;
    // Pads to the stored width, so "7" becomes "007", and shows the padded code even if it turns
    // out to be unknown.
    const QString codigo = FStrZero(texto, 3);
    visao_.DefinirTexto(u"CodTipo"_s, codigo);
    // The list is read again, so a type registered since the last load is accepted.
    carregar(u"MostraTipoFor"_s, tipos_, consultas_.TiposFornecedor());
    for (const auto& tipo : tipos_)
        if (tipo.Codigo == codigo) {
            seguir(u"MostraTipoFor"_s, tipos_, codigo);
            return true;
        }
    // The code and the list are cleared together, so the list does not go on showing a type that
    // the field no longer holds.
    alerta(u"Tipo de fornecedor inválido."_s);
    visao_.DefinirTexto(u"CodTipo"_s, QString());
    visao_.DefinirIndice(u"MostraTipoFor"_s, -1);
    return recusa(u"CodTipo"_s);
}

bool TChecagensFornecedor::FValidaEndereco()
{
    // One test covers both ways to pass: the field is disabled or it is filled.
    if (!visao_.Habilitado(u"Endereco"_s) || !visao_.Texto(u"Endereco"_s).trimmed().isEmpty())
        return true;
    alerta(u"O endereço não pode ficar em branco."_s);
    return recusa(u"Endereco"_s);
}

bool TChecagensFornecedor::FValidaNumero()
{
    if (!visao_.Habilitado(u"Numero"_s) || !visao_.Texto(u"Numero"_s).trimmed().isEmpty())
        return true;
    alerta(u"O número não pode ficar em branco."_s);
    return recusa(u"Numero"_s);
}

bool TChecagensFornecedor::FValidaEstado()
{
    if (!visao_.Habilitado(u"Estado"_s))
        return true;
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        alerta(u"O estado não pode ficar em branco."_s);
        return recusa(u"Estado"_s);
    }
    // A state that is not registered is erased before the refusal, which leaves the user an empty
    // field to retype.
    if (!consultas_.EstadoCadastrado(estado)) {
        alerta(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        return recusa(u"Estado"_s);
    }
    return true;
}

bool TChecagensFornecedor::FValidaCidade()
{
    if (!visao_.Habilitado(u"CodCidade"_s))
        return true;
    const QString texto = visao_.Texto(u"CodCidade"_s).trimmed();
    if (texto.isEmpty()) {
        // With the focus on the city list the user may still be choosing, so a blank code is let
        // through.
        if (visao_.Focado() == u"MostraCidade"_s)
            return true;
        alerta(u"Cidade não pode ficar em branco."_s);
        visao_.DefinirTexto(u"CodCidade"_s, QString());
        return recusa(u"CodCidade"_s);
    }
    const QString codigo = FStrZero(texto, 5);
    visao_.DefinirTexto(u"CodCidade"_s, codigo);
    // Only the cities of the state on screen are read, so a valid code belonging to another state
    // is treated as unknown. The padding above comes first because the match is exact: "123" is
    // looked up as "00123".
    recarregarCidades();
    for (const auto& cidade : cidades_)
        if (cidade.Codigo == codigo) {
            seguir(u"MostraCidade"_s, cidades_, codigo);
            return true;
        }
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
    // Under operation "C" an unknown city is accepted and its code stays in the field; the other
    // operations erase it and refuse.
    if (estado_.Opcao == u"C"_s)
        return true;
    alerta(u"Código da cidade não cadastrado."_s);
    visao_.DefinirTexto(u"CodCidade"_s, QString());
    return recusa(u"CodCidade"_s);
}

bool TChecagensFornecedor::FValidaCep()
{
    if (!visao_.Habilitado(u"Cep"_s))
        return true;
    // Any standard exception raised here leaves as an Exception carrying the context, the original
    // message and the class name, on separate lines.
    try {
        // Mask literals and blanks do not count as digits: "35500-12_" gives "3550012", seven
        // characters, and is refused as incomplete.
        const QString cep = semMascaraChecagens(visao_.Texto(u"Cep"_s));
        QString mensagem;
        if (cep.isEmpty())
            mensagem = u"O CEP não pode ficar em branco."_s;
        else if (cep.size() < 8)
            mensagem = u"Preencha todos os dígitos do CEP."_s;
        if (mensagem.isEmpty())
            return true;
        TMessageUtil::MostrarAlerta(mensagem);
        return recusaDados(u"Cep"_s);
    } catch (const std::exception& e) {
        const auto* propria = dynamic_cast<const EMovanta*>(&e);
        // The class name comes from EMovanta where the exception is one; for others typeid gives a
        // name whose form depends on the compiler.
        const QString classe = propria ? QString::fromLatin1(propria->ClassName()) : QString::fromLatin1(typeid(e).name());
        throw Exception(u"Houve um problema ao validar o CEP."_s + u'\r' + MensagemDe(e) + u'\r' + classe);
    }
}

bool TChecagensFornecedor::FValidaTipoPessoa()
{
    if (!visao_.Habilitado(u"CodTipoPes"_s))
        return true;
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed();
    if (tipo.isEmpty()) {
        // The same allowance as for the city: the user may be about to choose in the list.
        if (visao_.Focado() == u"MostraTipoPes"_s)
            return true;
        alerta(u"Tipo de pessoa não pode ficar em branco."_s);
        visao_.DefinirTexto(u"CodTipoPes"_s, QString());
        return recusa(u"CodTipoPes"_s);
    }
    // The comparison is case-sensitive, so "f" is refused. The typed letter stays in the field;
    // only the list is cleared.
    if (tipo != u"F"_s && tipo != u"J"_s) {
        alerta(u"Tipo de pessoa inválido."_s);
        visao_.DefinirIndice(u"MostraTipoPes"_s, -1);
        return recusa(u"CodTipoPes"_s);
    }
    visao_.DefinirIndice(u"MostraTipoPes"_s, tipo == u"F"_s ? 0 : 1);
    mascaraPorTipo(tipo);
    // Not a refusal: recusa is used here to move on to the number, whose mask has just been set.
    // Under OK the focus stays where it is.
    if (!okComFoco())
        recusa(u"CGCCPF"_s);
    return true;
}

bool TChecagensFornecedor::FValidaCGCCPF()
{
    const auto paracad = paracadChecagens(conexao_);
    const auto parafat = parafatChecagens(conexao_);
    if (!visao_.Habilitado(u"CGCCPF"_s))
        return true;
    const bool bloqueiaInvalido = paracad->GetBloqcgcinvfor() == u"S"_s;
    const QString digitos = digitosCgcCpf();
    // Stored before any test, so it also holds a number that is refused further down.
    // PDecideVinculoCliente uses it to find the customer whose link was declined.
    estado_.UltimoCgcCpf = digitos;
    QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed();

    // Only a number too short for its type counts as incomplete. Fourteen digits under type "F"
    // pass here and switch the type to "J" below.
    if (!digitos.isEmpty() &&
        ((tipo == u"F"_s && digitos.size() < 11) || (tipo == u"J"_s && digitos.size() < 14))) {
        alerta(u"CNPJ/CPF incompleto."_s);
        return recusaDados(u"CGCCPF"_s);
    }
    if (digitos.isEmpty()) {
        // A blank number is refused when it is the search key or when the parameter blocks invalid
        // numbers. Otherwise it is a warning, and the outcome depends on okComFoco further down.
        if (estado_.PesquisaPorCgc || bloqueiaInvalido) {
            alerta(u"CNPJ/CPF não pode ficar em branco."_s);
            return recusaDados(u"CGCCPF"_s);
        }
        alerta(u"Atenção: CNPJ/CPF não pode ficar em branco."_s);
        visao_.DefinirTexto(u"CGCCPF"_s, QString());
    }
    // The length overrules the type on screen: 11 digits set "F" and 14 set "J". CodTipoPesChange
    // then brings the list, the mask and the CNPJ button into line with it.
    if (digitos.size() == 11 || digitos.size() == 14) {
        tipo = digitos.size() == 11 ? u"F"_s : u"J"_s;
        visao_.DefinirTexto(u"CodTipoPes"_s, tipo);
        CodTipoPesChange();
    }
    if (digitos.isEmpty()) {
        // Without a CNPJ/CPF a supplier is saved only from OK.
        if (okComFoco())
            return true;
        alerta(u"CNPJ/CPF não pode ficar em branco."_s);
        return recusa(u"CGCCPF"_s);
    }
    // A number of any type but "F" is checked as a CNPJ. Without the blocking parameter a failure
    // is only a warning, and the checks for duplicates and links below still run.
    if (!FValidaCPFCNPJ(digitos, tipo == u"F"_s ? u"F"_s : u"J"_s)) {
        alerta(tipo == u"F"_s ? u"CPF inválido."_s : u"CNPJ inválido."_s);
        if (bloqueiaInvalido) {
            visao_.DefinirTexto(u"CGCCPF"_s, QString());
            return recusa(u"CGCCPF"_s);
        }
    }
    const QString& opcao = estado_.Opcao;
    // Duplicates matter only when including or altering, and not when the number is a search key.
    // The supplier's own code is passed along so that altering a supplier does not report its own
    // number.
    if ((opcao == u"I"_s || opcao == u"A"_s) && !estado_.PesquisaPorCgc &&
        consultas_.CgcCpfDeOutroFornecedor(digitos, visao_.Texto(u"CodFornec"_s).trimmed())) {
        // Rule 0 tells the user, clears the field and refuses; 1 tells and accepts; 2 tells,
        // clears and refuses. Any other value accepts without a message.
        const int regra = parafat->GetBloqueiacpfcgc();
        if (regra == 0) {
            TMessageUtil::MostrarInformacao(tipo == u"F"_s ? u"CPF já informado."_s : u"CNPJ já informado."_s, nullptr,
                                            u"Informação"_s);
            visao_.DefinirTexto(u"CGCCPF"_s, QString());
            return recusa(u"CGCCPF"_s);
        }
        if (regra == 1 || regra == 2)
            TMessageUtil::MostrarInformacao(u"CNPJ já informado."_s, nullptr, kCaixaAlertaChecagens);
        if (regra == 2) {
            visao_.DefinirTexto(u"CGCCPF"_s, QString());
            return recusa(u"CGCCPF"_s);
        }
    }
    // Here the number is what to search for, not data to save. Returning false keeps an OK chain
    // from going on with the fields as they stood before the search.
    if ((opcao == u"A"_s || opcao == u"C"_s || opcao == u"E"_s) && estado_.PesquisaPorCgc) {
        porta_.PesquisarPorCgcCpf(digitos);
        return false;
    }
    // The link is offered only while no customer is on screen, so one already chosen is not
    // replaced. Whatever the answer, the number itself is accepted.
    if (visao_.Texto(u"CodCliente"_s).trimmed().isEmpty()) {
        const QString cliente = porta_.FVerificaCPFCNPJCliente(digitos);
        if (!cliente.isEmpty())
            ofereceVinculo(cliente);
    }
    return true;
}

bool TChecagensFornecedor::FValidaInscEst()
{
    const auto paracad = paracadChecagens(conexao_);
    if (!visao_.Habilitado(u"InscEst"_s))
        return true;
    const bool bloqueia = paracad->GetBloqieinvfor() == u"S"_s;
    QString inscricao = visao_.Texto(u"InscEst"_s).trimmed();
    // "ISENTO" anywhere in the text, or a person of type "F", ends the check before the state is
    // even looked at.
    if (inscricao.contains(u"ISENTO"_s) || visao_.Texto(u"CodTipoPes"_s).trimmed() == u"F"_s)
        return true;
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    // The registration cannot be judged without a state, so the state check gives the message, the
    // focus and the result. If the state field is disabled, that result is acceptance.
    if (estado.isEmpty())
        return FValidaEstado();
    if (!inscricao.isEmpty()) {
        if (!estadoDaInscricaoChecagens(estado)) {
            TMessageUtil::MostrarAlerta(u"Estado inválido favor verificar."_s);
            // The city belongs to the rejected state, so it is erased with it, along with the
            // registration and the position in the city list.
            for (const QString& c : {u"InscEst"_s, u"Estado"_s, u"CodCidade"_s})
                visao_.DefinirTexto(c, QString());
            visao_.DefinirIndice(u"MostraCidade"_s, -1);
            return recusaDados(u"Estado"_s);
        }
        // Eleven digits are padded to thirteen before the check: "12345678901" becomes
        // "0012345678901", and the padded form stays on screen.
        if (estado == u"MG"_s && inscricao.size() == 11) {
            inscricao = FStrZero(inscricao, 13);
            visao_.DefinirTexto(u"InscEst"_s, inscricao);
        }
        if (FValidaInscricaoEstadual(inscricao, estado))
            return true;
        alerta(u"Inscrição estadual inválida para o estado."_s);
        // With the parameter set, an invalid registration is erased and refused. Without it the
        // warning is enough: the text stays and the focus moves on to the contact, except under
        // OK.
        if (bloqueia) {
            visao_.DefinirTexto(u"InscEst"_s, QString());
            return recusa(u"InscEst"_s);
        }
        if (!okComFoco())
            recusa(u"Contato"_s);
        return true;
    }
    if (bloqueia) {
        alerta(u"Inscrição estadual não pode ficar em branco."_s);
        return recusa(u"InscEst"_s);
    }
    alerta(u"Atenção: inscrição estadual está em branco."_s);
    // A blank that is only warned about counts as accepted, and the focus skips ahead to the
    // supplier type.
    if (!okComFoco())
        recusa(u"TipoFornec"_s);
    return true;
}

bool TChecagensFornecedor::FValidaContaRedu()
{
    if (!visao_.Habilitado(u"ContaRedu"_s))
        return true;
    const QString texto = visao_.Texto(u"ContaRedu"_s).trimmed();
    // The one way to fail once something is wrong with the account: list and field are cleared,
    // the tab is shown, and false is returned.
    const auto falha = [this] {
        visao_.DefinirIndice(u"MostraCtCtBred"_s, -1);
        visao_.DefinirTexto(u"ContaRedu"_s, QString());
        return recusaDados(u"ContaRedu"_s);
    };
    if (texto.isEmpty()) {
        if (visao_.Focado() == u"MostraCtCtBred"_s)
            return true;
        alerta(u"Conta contábil não pode ficar em branco."_s);
        return falha();
    }
    bool inteiro = false;
    // toInt fails on letters and also on a number too large for an int, and both get the same
    // message.
    const int conta = texto.toInt(&inteiro);
    if (!inteiro) {
        TMessageUtil::MostrarInformacao(u"Conta inválida (caracteres não numéricos)."_s, nullptr, u"Informação"_s);
        return falha();
    }
    carregar(u"MostraCtCtBred"_s, contas_, consultas_.ContasContabeis());
    // Going through the integer drops leading zeros, so "0012" is looked up as "12". This is the
    // opposite of the type, city and customer codes, which are padded.
    const QString codigo = QString::number(conta);
    for (const auto& c : contas_)
        if (c.Codigo == codigo) {
            seguir(u"MostraCtCtBred"_s, contas_, codigo);
            // Reached only after a match, so porta_ receives no account that is missing from the
            // list just read.
            porta_.ContaDaFilialLogada(codigo, c.Descricao);
            return true;
        }
    alerta(u"Conta não cadastrada."_s);
    return falha();
}

bool TChecagensFornecedor::CodClienteExit2()
{
    if (!visao_.Habilitado(u"CodCliente"_s))
        return true;
    QString codigo = visao_.Texto(u"CodCliente"_s).trimmed();
    if (codigo.isEmpty()) {
        // A blank customer is acceptable; with Enter it also opens the search. The flag keeps a
        // second exit from this field, raised while the search is open, from opening another.
        if (!enter() || pesquisaClienteAberta_)
            return true;
        QString nome;
        pesquisaClienteAberta_ = true;
        const bool escolhido = porta_.PesquisarCliente(codigo, nome);
        pesquisaClienteAberta_ = false;
        // The Enter that opened the search is used up here. If it stayed recorded, the next focus
        // change would still look like an exit with Enter and could open the search again.
        estado_.UltimaTecla = 0;
        // Closing the search without a choice returns to the field but is not an error, since the
        // customer is optional.
        if (!escolhido || codigo.trimmed().isEmpty()) {
            recusa(u"CodCliente"_s);
            return true;
        }
        visao_.DefinirTexto(u"CodCliente"_s, codigo.trimmed());
        visao_.DefinirTexto(u"MostraCliente"_s, nome);
        codigo = codigo.trimmed();
    }
    // A chosen code and a typed one meet here and get the same treatment: "45" becomes "00000045"
    // and is then looked up.
    codigo = FStrZero(codigo, 8);
    visao_.DefinirTexto(u"CodCliente"_s, codigo);
    const TClienteDoFornecedor cliente = consultas_.Cliente(codigo);
    if (!cliente.Existe) {
        alerta(u"Cliente não cadastrado."_s);
        visao_.DefinirTexto(u"CodCliente"_s, QString());
        visao_.DefinirTexto(u"MostraCliente"_s, QString());
        return recusa(u"CodCliente"_s);
    }
    visao_.DefinirTexto(u"MostraCliente"_s, cliente.Nome);
    const QString doFornecedor = digitosCgcCpf();
    // Both numbers are compared without their masks, so formatting alone raises no question. A
    // blank supplier number differs from a filled customer number and does ask. Answering no
    // clears the customer and returns false, without moving the focus.
    if (semMascaraChecagens(cliente.CgcCpf) != doFornecedor &&
        !TMessageUtil::Perguntar(u"CNPJ/CPF do cliente difere do CNPJ/CPF do fornecedor."_s + u'\r' +
                                     u"Deseja usá-lo mesmo assim?"_s,
                                 kCaixaAlertaChecagens)) {
        visao_.DefinirTexto(u"CodCliente"_s, QString());
        visao_.DefinirTexto(u"MostraCliente"_s, QString());
        return false;
    }
    // The customer moves to this supplier with the save, in its
    // transaction: nothing is written while the user may still cancel.
    const QString codFornec = visao_.Texto(u"CodFornec"_s).trimmed();
    estado_.Vinculo.Pendente = true;
    estado_.Vinculo.CodCliente = codigo;
    // The supplier this customer was linked to until now, other than the one on screen, goes along
    // with the pending link.
    estado_.Vinculo.FornecedorAnterior = consultas_.OutroFornecedorDoCliente(codigo, codFornec);
    // The tests run from left to right, so the question comes last and only if it is needed. When
    // ofereceVinculo called this method, VinculoAceito is already true and the user is not asked
    // twice. A no here still keeps the customer and the pending link.
    if (!estado_.VinculoAceito && !doFornecedor.isEmpty() && porta_.FConsultaCliente(codigo, doFornecedor) &&
        TMessageUtil::Perguntar(u"O cliente digitado tem o mesmo CPF/CNPJ do fornecedor que está sendo alterado. "
                                u"Deseja fazer a amarração entre eles?"_s))
        estado_.VinculoAceito = true;
    return true;
}

void TChecagensFornecedor::ofereceVinculo(const QString& CodCliente)
{
    if (!TMessageUtil::Perguntar(u"Existe um cliente com esse CPF/CNPJ. Deseja fazer a amarração entre o fornecedor "
                                 u"que está sendo cadastrado e o cliente?"_s)) {
        estado_.VinculoAceito = false;
        return;
    }
    // Set before CodClienteExit2 runs, because that method skips its own link question when it
    // finds the flag true.
    estado_.VinculoAceito = true;
    visao_.DefinirTexto(u"CodCliente"_s, CodCliente);
    CodClienteExit2();
}

bool TChecagensFornecedor::FValidaContaCx()
{
    if (!visao_.Habilitado(u"ContaCx"_s))
        return true;
    visao_.DefinirMascara(u"ContaCx"_s, u"99.99.999;0;_"_s);
    carregar(u"MostraCx"_s, caixa_, consultas_.ContasCaixa());
    // The account is compared as bare digits: "12.34.567" is looked up as "1234567". Blank is
    // accepted, as this account is optional.
    const QString conta = semMascaraChecagens(visao_.Texto(u"ContaCx"_s));
    if (conta.isEmpty())
        return true;
    for (const auto& c : caixa_)
        if (c.Codigo == conta) {
            seguir(u"MostraCx"_s, caixa_, conta);
            // After a match the focus goes on to the next free field, unless OK is running and
            // must keep its place.
            if (!okComFoco())
                recusa(u"CampoLivre2"_s);
            return true;
        }
    alerta(u"Conta caixa inválida."_s);
    visao_.DefinirIndice(u"MostraCx"_s, -1);
    visao_.DefinirTexto(u"ContaCx"_s, QString());
    return recusa(u"ContaCx"_s);
}

bool TChecagensFornecedor::FValidaTipoFornec()
{
    if (!visao_.Habilitado(u"TipoFornec"_s))
        return true;
    const QString texto = visao_.Texto(u"TipoFornec"_s).trimmed();
    if (texto.isEmpty()) {
        // OK accepts a blank type. Leaving the field with Enter drops the list down instead, and
        // false here means that the choice is still to be made.
        if (okComFoco())
            return true;
        porta_.AbrirLista(u"MostraTipoFornec"_s);
        return false;
    }
    bool numero = false;
    const int valor = texto.toInt(&numero);
    // The number typed is one more than its position: "3" selects index 2, "3 - MPR". 0, 8,
    // negative numbers and text are all refused.
    if (numero && valor > 0 && valor <= 7) {
        visao_.DefinirIndice(u"MostraTipoFornec"_s, valor - 1);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que \"0\". Favor "
                                u"verificar."_s);
    visao_.DefinirTexto(u"TipoFornec"_s, QString());
    visao_.DefinirIndice(u"MostraTipoFornec"_s, -1);
    return recusaDados(u"TipoFornec"_s);
}

bool TChecagensFornecedor::FValidaBairro()
{
    if (!visao_.Habilitado(u"Bairro"_s) || !visao_.Texto(u"Bairro"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"O bairro é obrigatório."_s);
    return recusa(u"Bairro"_s);
}

bool TChecagensFornecedor::FValidaEmail()
{
    if (!visao_.Habilitado(u"EMail"_s))
        return true;
    const QString email = visao_.Texto(u"EMail"_s).trimmed();
    // The address is optional; only a filled one is validated.
    if (email.isEmpty() || TFuncoes::ValidarEmail(email))
        return true;
    TMessageUtil::MostrarAlerta(u"O e-mail informado não é válido ou possui caracteres especiais."_s);
    return recusaDados(u"EMail"_s);
}

bool TChecagensFornecedor::FValidaRegime()
{
    // Unlike the other checks, this one does not ask whether the control is enabled. A regime
    // other than the normal one needs no detail.
    if (itemEscolhidoChecagens(visao_, u"cmbRegime"_s) != kRegimeNormalChecagens)
        return true;
    const QString detalhe = itemEscolhidoChecagens(visao_, u"cmbDetalhe"_s);
    // An exact match with one of two texts is required, so no selection, which reads as "", is
    // refused.
    if (detalhe == u"LUCRO REAL"_s || detalhe == u"LUCRO PRESUMIDO"_s)
        return true;
    TMessageUtil::MostrarAlerta(u"É necessário escolher um \"Detalhamento\" quando a opção de \"Regime Normal\" "
                                u"estiver selecionada."_s);
    return recusa(u"cmbDetalhe"_s);
}

// --- The link decision of the save ---------------------------------------

void TChecagensFornecedor::PDecideVinculoCliente()
{
    const QString codFornec = visao_.Texto(u"CodFornec"_s).trimmed();
    const QString cliente = visao_.Texto(u"CodCliente"_s).trimmed();
    // The decision is rebuilt from the screen as it stands at the save. What CodClienteExit2 left
    // may refer to a customer that has since been cleared or changed.
    estado_.Vinculo = {};
    desvincular_.clear();
    // The customer of the field is the supplier's (the save writes the
    // field into FORNECE.CODCLIENTE): its side of the link follows, so the
    // two registers never point past each other.
    if (!cliente.isEmpty()) {
        estado_.Vinculo.Pendente = true;
        estado_.Vinculo.CodCliente = cliente;
        estado_.Vinculo.FornecedorAnterior = consultas_.OutroFornecedorDoCliente(cliente, codFornec);
    }
    // A customer of the number checked whose link the user declined loses
    // it, but only a link to this supplier: another supplier's stays.
    if (estado_.VinculoAceito || estado_.UltimoCgcCpf.isEmpty() || codFornec.isEmpty())
        return;
    const QString doNumero = porta_.FVerificaCPFCNPJCliente(estado_.UltimoCgcCpf);
    // Suppose supplier 12 is on screen, the number belongs to customer 45, the link was declined
    // and the customer field is empty. Customer 45 is marked for unlinking if its register points
    // to supplier 12, and left alone if it points to another. The customer in the field is
    // excluded because it was marked for linking just above.
    if (!doNumero.isEmpty() && doNumero != cliente && consultas_.Cliente(doNumero).CodFornec == codFornec) {
        desvincular_ = doNumero;
        estado_.Vinculo.Pendente = true;
        estado_.Vinculo.ClienteADesvincular = doNumero;
    }
}

// --- Leaving the fields ----------------------------------------------------

void TChecagensFornecedor::NomeExit()
{
    // The result is not needed here: a refusal has already given its message and put the focus
    // back.
    if (enter())
        FValidaNome();
}

void TChecagensFornecedor::NomeFantasiaExit()
{
    if (!enter())
        return;
    // The search starts only from an accepted name, so text with refused characters does not reach
    // it.
    if (NomeFantasiaExit2() && estado_.PesquisaPorFantasia)
        porta_.PesquisarPorNomeFantasia(visao_.Texto(u"NomeFantasia"_s).trimmed());
}

void TChecagensFornecedor::CodTipoExit()
{
    // Clears the hint that CodTipoEnter put in the status bar, before the Enter test so that it
    // goes however the field is left.
    visao_.DefinirStatus(1, QString());
    if (enter())
        FValidaTipo();
}

void TChecagensFornecedor::EstadoExit()
{
    if (enter())
        FValidaEstado();
}

void TChecagensFornecedor::CodCidadeExit()
{
    visao_.DefinirStatus(1, QString());
    if (enter())
        FValidaCidade();
}

void TChecagensFornecedor::CGCCPFExit()
{
    if (enter())
        FValidaCGCCPF();
}

void TChecagensFornecedor::ContaReduExit()
{
    visao_.DefinirStatus(1, QString());
    if (enter())
        FValidaContaRedu();
}

void TChecagensFornecedor::ContaCxExit()
{
    visao_.DefinirStatus(1, QString());
    if (enter())
        FValidaContaCx();
}

void TChecagensFornecedor::CodTipoPesExit()
{
    if (enter())
        FValidaTipoPessoa();
}

void TChecagensFornecedor::EnderecoExit()
{
    // Done before the Enter test, so the hint is restored after Tab or a mouse click too.
    porta_.RestaurarDicaEndereco();
    if (enter())
        FValidaEndereco();
}

void TChecagensFornecedor::NumeroExit()
{
    porta_.RestaurarDicaEndereco();
    if (enter())
        FValidaNumero();
}

void TChecagensFornecedor::BairroExit()
{
    if (enter())
        FValidaBairro();
}

void TChecagensFornecedor::CepExit()
{
    if (!enter())
        return;
    const auto vazio = [this](const char* Controle) { return visao_.Texto(QLatin1String(Controle)).trimmed().isEmpty(); };
    // The lookup runs only while address, district, state and city are all blank; one of them
    // filled is enough to keep it from running over what was typed. The CEP is checked afterwards
    // either way.
    if (vazio("Endereco") && vazio("Bairro") && vazio("Estado") && vazio("CodCidade"))
        porta_.PBuscaCep();
    FValidaCep();
}

void TChecagensFornecedor::InscEstExit()
{
    if (enter())
        FValidaInscEst();
}

void TChecagensFornecedor::TipoFornecExit()
{
    if (enter())
        FValidaTipoFornec();
}

void TChecagensFornecedor::CodClienteExit()
{
    if (enter())
        CodClienteExit2();
}

void TChecagensFornecedor::EMailExit()
{
    // When the field is left, the e-mail is checked only while including or altering.
    // FValidaCampos calls the same check without this condition.
    if (enter() && (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s))
        FValidaEmail();
}

// --- Entering the fields -----------------------------------------------------

void TChecagensFornecedor::CodTipoEnter()
{
    visao_.DefinirStatus(1, u"Clique no botão ao lado ou aperte F2 para incluir um Tipo de Fornecedor."_s);
}

void TChecagensFornecedor::ContaReduEnter()
{
    visao_.DefinirStatus(1, u"Clique no botão ao lado ou aperte F2 para incluir uma Conta Contábil."_s);
}

void TChecagensFornecedor::ContaCxEnter()
{
    visao_.DefinirStatus(1, u"Clique no botão ao lado para incluir uma Conta Caixa."_s);
    // Differs from the mask FValidaContaCx sets only in its middle part. Every reading of the
    // account strips the mask, so both give the same digits.
    visao_.DefinirMascara(u"ContaCx"_s, u"99.99.999;1;_"_s);
}

void TChecagensFornecedor::CodCidadeEnter()
{
    visao_.DefinirStatus(1, u"Clique no botão ao lado ou aperte F2 para incluir uma cidade."_s);
    // The code field and the city list have the same precondition, a registered state, so both go
    // through one method.
    MostraCidadeEnter();
}

void TChecagensFornecedor::MostraCidadeEnter()
{
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        alerta(u"O estado não pode ficar em branco."_s);
        recusa(u"Estado"_s);
        return;
    }
    if (!consultas_.EstadoCadastrado(estado)) {
        alerta(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        recusa(u"Estado"_s);
        return;
    }
    // The focus is tested because CodCidadeEnter also comes through here, and entering the code
    // field must not drop the list down. A code already present keeps the list closed as well.
    if (visao_.Focado() == u"MostraCidade"_s && enter() && visao_.Texto(u"CodCidade"_s).trimmed().isEmpty())
        porta_.AbrirLista(u"MostraCidade"_s);
}

void TChecagensFornecedor::MostraTipoForEnter()
{
    // Coming from a blank code with Enter, the user is taken to want the list. With a code present
    // it stays closed.
    if (enter() && visao_.Texto(u"CodTipo"_s).trimmed().isEmpty())
        porta_.AbrirLista(u"MostraTipoFor"_s);
}

void TChecagensFornecedor::MostraCtCtBredEnter()
{
    if (enter() && visao_.Texto(u"ContaRedu"_s).trimmed().isEmpty())
        porta_.AbrirLista(u"MostraCtCtBred"_s);
}

void TChecagensFornecedor::MostraCxEnter()
{
    // The text is stripped first because a masked field with nothing typed may still hold its dots
    // and blanks.
    if (enter() && semMascaraChecagens(visao_.Texto(u"ContaCx"_s)).isEmpty())
        porta_.AbrirLista(u"MostraCx"_s);
}

void TChecagensFornecedor::CGCCPFEnter()
{
    // Set again on entering, so the mask follows the type now on screen even if it changed by
    // another route.
    mascaraPorTipo(visao_.Texto(u"CodTipoPes"_s).trimmed());
    if (estado_.Opcao == u"C"_s && estado_.PesquisaPorCgc)
        visao_.DefinirStatus(1, u"Informe o CNPJ/CPF."_s);
}

void TChecagensFornecedor::CepEnter()
{
    visao_.DefinirMascara(u"Cep"_s, u"99999-999;0;_"_s);
}

void TChecagensFornecedor::ObservacaoEnter()
{
    // The two labels are visible only while this field has the focus; ObservacaoExit hides them
    // again.
    visao_.Mostrar(u"LbParaSair"_s, true);
    visao_.Mostrar(u"LbTecleTab"_s, true);
}

void TChecagensFornecedor::ObservacaoExit()
{
    visao_.Mostrar(u"LbParaSair"_s, false);
    visao_.Mostrar(u"LbTecleTab"_s, false);
}

// --- Following the typed codes ---------------------------------------------

void TChecagensFornecedor::CodTipoChange()
{
    // Loaded on first need if PCarregaListas has not filled it. A list that comes back empty is
    // queried again at the next change.
    if (tipos_.isEmpty())
        carregar(u"MostraTipoFor"_s, tipos_, consultas_.TiposFornecedor());
    // The code is not padded while it is being typed, so the list may show nothing for "7" and
    // find its item once FValidaTipo has made it "007".
    seguir(u"MostraTipoFor"_s, tipos_, visao_.Texto(u"CodTipo"_s).trimmed());
}

void TChecagensFornecedor::CodCidadeChange()
{
    // Runs at each change of the code, so the cities are queried again only if the state is no
    // longer the one they were read for.
    if (!cidadesLidas_ || estadoCidades_ != visao_.Texto(u"Estado"_s).trimmed())
        recarregarCidades();
    seguir(u"MostraCidade"_s, cidades_, visao_.Texto(u"CodCidade"_s).trimmed());
}

void TChecagensFornecedor::ContaReduChange()
{
    if (contas_.isEmpty())
        carregar(u"MostraCtCtBred"_s, contas_, consultas_.ContasContabeis());
    seguir(u"MostraCtCtBred"_s, contas_, visao_.Texto(u"ContaRedu"_s).trimmed());
}

void TChecagensFornecedor::ContaCxChange()
{
    // Changes made by the program while the focus is elsewhere are ignored here; FValidaContaCx
    // positions the list itself.
    if (visao_.Focado() != u"ContaCx"_s)
        return;
    if (caixa_.isEmpty())
        carregar(u"MostraCx"_s, caixa_, consultas_.ContasCaixa());
    seguir(u"MostraCx"_s, caixa_, semMascaraChecagens(visao_.Texto(u"ContaCx"_s)));
}

void TChecagensFornecedor::CodTipoPesChange()
{
    const QString tipo = visao_.Texto(u"CodTipoPes"_s).trimmed();
    // An unfinished or unknown type leaves the list without a selection and, through
    // mascaraPorTipo, the number without a mask.
    visao_.DefinirIndice(u"MostraTipoPes"_s, tipo == u"F"_s ? 0 : tipo == u"J"_s ? 1 : -1);
    mascaraPorTipo(tipo);
    const QString& opcao = estado_.Opcao;
    // Enabled only for type "J" while including or altering.
    visao_.Habilitar(u"btnRecuperaCNPJ"_s, tipo == u"J"_s && (opcao == u"I"_s || opcao == u"A"_s));
}

void TChecagensFornecedor::EstadoChange()
{
    // A city code of the former state stays in its field, but the list shows nothing for it.
    // FValidaCidade settles the matter later.
    recarregarCidades();
    seguir(u"MostraCidade"_s, cidades_, visao_.Texto(u"CodCidade"_s).trimmed());
}

void TChecagensFornecedor::CodClienteChange()
{
    // Only clears the name. A new name is filled in by CodClienteExit2, once the code is complete.
    if (visao_.Texto(u"CodCliente"_s).trimmed().isEmpty())
        visao_.DefinirTexto(u"MostraCliente"_s, QString());
}

void TChecagensFornecedor::DesativadoClick()
{
    visao_.DefinirCor(u"Desativado"_s,
                      visao_.Texto(u"Desativado"_s) == u"S"_s ? QColor(Qt::red) : QColor(Qt::black));
}

void TChecagensFornecedor::MostraTipoPesClick()
{
    const int i = visao_.Indice(u"MostraTipoPes"_s);
    // Any index other than 0 and 1 clears the code. CodTipoPesChange is then called directly, so
    // the mask and the button follow whether or not setting the text raises a change event.
    visao_.DefinirTexto(u"CodTipoPes"_s, i == 0 ? u"F"_s : i == 1 ? u"J"_s : QString());
    CodTipoPesChange();
}

void TChecagensFornecedor::MostraCidadeClick()
{
    const int i = visao_.Indice(u"MostraCidade"_s);
    // With nothing selected the index falls outside the range and the code already typed is kept.
    if (i >= 0 && i < cidades_.size())
        visao_.DefinirTexto(u"CodCidade"_s, cidades_.at(i).Codigo);
}

void TChecagensFornecedor::LookupCloseUp()
{
    // Closing the list with Enter or Esc leaves the focus alone; any other last key, as after a
    // choice with the mouse, moves on to the next field.
    if (estado_.UltimaTecla != kEscChecagens && estado_.UltimaTecla != kEnterChecagens)
        porta_.FocarProximo();
}
