/*
 * Runs the four address blocks of the customer form (main, billing, delivery and NF-e): leaving
 * their fields, listing their cities, looking up postal codes and copying one block into another.
 * Controls are reached by name through the view, and campos() turns a block into its control names
 * so that one routine can serve several blocks. Every block has its own city list and last CEP,
 * and the list has to be read for the block's state before a city code or name is looked up in it.
 * Exit handlers consult the last key in the shared state to decide whether to validate, while the
 * Exit2 routines check without asking for that key first.
 */
#include "registers/customers/enderecos_cliente.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/consulta_cep.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAbaDadosIniciaisEnderecos = u"Dados Iniciais"_s;
const QString kAbaCobrancaEnderecos = u"Cobrança/Entrega/NF-e"_s;
const QString kAlertaEnderecos = u"Alerta"_s;
const QString kCepNaoEncontrado = u"CEP não encontrado."_s;
const QString kEstadoEmBranco = u"O estado não pode ficar em branco."_s;
constexpr int kEnterEnderecos = 13;
constexpr int kTabEnderecos = 9;
// The billing complement's width.
constexpr int kComplementoCobranca = 15;

// The enumerator's value is the position in cidades_ and ultimoCep_, so a new block needs a slot
// in both.
int indiceGrupoEnderecos(TEnderecosCliente::Grupo G)
{
    return static_cast<int>(G);
}

void alertaEnderecos(const QString& Msg)
{
    TMessageUtil::MostrarAlerta(Msg, nullptr, kAlertaEnderecos);
}

// Runs a routine when the scope ends, also through an exception.
template <typename F>
struct TAoSairEnderecos {
    F f;
    // Destructors are noexcept by default, so an exception leaving f would end the program. The
    // guard also has to be a named variable: a temporary would run f at once.
    ~TAoSairEnderecos() { f(); }
};
// Lets the braces deduce F from a lambda, whose type cannot be written out; before C++20 an
// aggregate needs this guide.
template <typename F>
TAoSairEnderecos(F) -> TAoSairEnderecos<F>;

}  // namespace

TEnderecosCliente::TEnderecosCliente(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaEnderecosCliente& Porta,
                                     TChecagensCamposCliente& Campos, TChecagensEnderecoCliente& Checagens,
                                     TSQLConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), campos_(Campos), checagens_(Checagens), conexao_(Conexao)
{
}

TEnderecosCliente::TCampos TEnderecosCliente::campos(Grupo G)
{
    // The names are given by position: street, number, complement, district, state, city code,
    // city picker, CEP. Swapping two of them would compile and send values to the wrong control.
    switch (G) {
    case Grupo::Principal:
        return {u"Endereco"_s, u"edtNumero"_s,   u"edtComplemento"_s, u"Bairro"_s,
                u"Estado"_s,   u"CodCidade"_s,   u"MostraCidade"_s,   u"Cep"_s};
    case Grupo::Cobranca:
        return {u"EnderecoCob"_s, u"edtNumeroCob"_s,  u"edtComplementoCob"_s, u"BairroCob"_s,
                u"EstadoCob"_s,   u"CodCidadeCob"_s,  u"MostraCidadeCob"_s,   u"CepCob"_s};
    case Grupo::Entrega:
        return {u"EnderecoEnt"_s, u"edtNumeroEnt"_s,  u"edtComplementoEnt"_s, u"BairroEnt"_s,
                u"EstadoEnt"_s,   u"CodCidadeEnt"_s,  u"MostraCidadeEnt"_s,   u"CepEnt"_s};
    case Grupo::Nfe:
        break;
    }
    // The NF-e block is returned after the switch so that every path yields a value. Its names
    // follow no single prefix, so they can't be derived from those of another block.
    return {u"EnderecoNfe"_s,  u"NumeroNfe"_s,       u"ComplementoNfe"_s,     u"edtBairroNfe"_s,
            u"edtEstadoNfe"_s, u"edtCodCidadeNfe"_s, u"cmbMostraCidadeNfe"_s, u"edtCepNfe"_s};
}

QString TEnderecosCliente::aba(Grupo G)
{
    return G == Grupo::Principal ? kAbaDadosIniciaisEnderecos : kAbaCobrancaEnderecos;
}

bool TEnderecosCliente::enter() const
{
    // Reads the key the form last recorded, not the current event. Leaving a field by Tab or mouse
    // therefore skips the checks that hang on this, unless an earlier Enter is still recorded.
    return estado_.UltimaTecla == kEnterEnderecos;
}

bool TEnderecosCliente::enderecoUnico() const
{
    return visao_.Texto(u"chkEnderecoUnico"_s) == u"S"_s;
}

bool TEnderecosCliente::emBranco(const QString& Controle) const
{
    // Spaces alone count as blank here. The tests below that call isEmpty() on the raw text are
    // stricter: a field holding one space is filled for them.
    return visao_.Texto(Controle).trimmed().isEmpty();
}

bool TEnderecosCliente::falha(const QString& Aba, const QString& Controle)
{
    // The tab is brought forward before its control gets the focus, and a disabled control is left
    // alone. The result is false in every case, so a check can end with "return falha(...)".
    visao_.MostrarAba(Aba);
    if (visao_.Habilitado(Controle))
        visao_.Focar(Controle);
    return false;
}

const QList<TCodigoDescricao>& TEnderecosCliente::Cidades(Grupo G) const
{
    return cidades_[indiceGrupoEnderecos(G)];
}

QString TEnderecosCliente::UltimoCep(Grupo G) const
{
    return ultimoCep_[indiceGrupoEnderecos(G)];
}

QString& TEnderecosCliente::ultimoCep(Grupo G)
{
    return ultimoCep_[indiceGrupoEnderecos(G)];
}

// The group's picker lists the cities of the group's state.
void TEnderecosCliente::recarregaCidades(Grupo G)
{
    // Replaces the whole list by a new database read. It has to follow a change of the block's
    // state, or names and codes would be searched among the former state's cities.
    cidades_[indiceGrupoEnderecos(G)] = TConsultasClientes(conexao_).CidadesDoEstado(visao_.Texto(campos(G).Estado).trimmed());
}

QString TEnderecosCliente::codigoDaCidade(Grupo G, const QString& Nome) const
{
    const auto& lista = cidades_[indiceGrupoEnderecos(G)];
    // Spaces around the names are ignored but case is not: " CAMPINAS " finds "CAMPINAS",
    // "Campinas" does not. Callers holding a name in mixed case put it in upper case first; an
    // unlisted name gives an empty code.
    const auto c = std::find_if(lista.cbegin(), lista.cend(),
                                [&](const TCodigoDescricao& x) { return x.Descricao.trimmed() == Nome.trimmed(); });
    return c == lista.cend() ? QString() : c->Codigo;
}

QString TEnderecosCliente::nomeDaCidade(Grupo G, const QString& Codigo) const
{
    const auto& lista = cidades_[indiceGrupoEnderecos(G)];
    const auto c =
        std::find_if(lista.cbegin(), lista.cend(), [&](const TCodigoDescricao& x) { return x.Codigo == Codigo; });
    return c == lista.cend() ? QString() : c->Descricao;
}

// The picker shows the city of the group's code (nothing when not listed).
void TEnderecosCliente::mostraCidade(Grupo G)
{
    const TCampos c = campos(G);
    const QString codigo = visao_.Texto(c.CodCidade).trimmed();
    // Emptying the picker for an unlisted code matters beyond the display: cidadeSecundariaExit2
    // reads a blank picker as "city not registered".
    visao_.DefinirTexto(c.Picker, codigo.isEmpty() ? QString() : nomeDaCidade(G, codigo));
}

// --- Main state and city ---------------------------------------------------

bool TEnderecosCliente::EstadoExit()
{
    // During an inclusion the main state is offered to the other blocks whatever key was used, but
    // a state already there is kept.
    if (estado_.Opcao == u"I"_s) {
        const QString estado = visao_.Texto(u"Estado"_s);
        for (const Grupo g : {Grupo::Cobranca, Grupo::Entrega, Grupo::Nfe}) {
            const QString controle = campos(g).Estado;
            if (!visao_.Texto(controle).isEmpty())
                continue;
            visao_.DefinirTexto(controle, estado);
            // Only the NF-e list is read at this point; those of billing and delivery are read
            // when CodCidadeExit fills in their city code.
            if (g == Grupo::Nfe)
                recarregaCidades(g);
        }
    }
    return !enter() || EstadoExit2();
}

bool TEnderecosCliente::EstadoExit2()
{
    // The city list is read again only for an accepted state; after a refusal the former list
    // stays.
    if (!campos_.EstadoExit2()) {
        visao_.MostrarAba(kAbaDadosIniciaisEnderecos);
        return false;
    }
    recarregaCidades(Grupo::Principal);
    return true;
}

void TEnderecosCliente::CodCidadeEnter()
{
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        alertaEnderecos(kEstadoEmBranco);
        visao_.Focar(u"Estado"_s);
        return;
    }
    // "EX" passes without being looked up in the table of states. Any other unregistered state is
    // erased and the user is sent back to that field.
    if (estado != u"EX"_s && !TConsultasClientes(conexao_).EstadoCadastrado(estado)) {
        alertaEnderecos(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        visao_.Focar(u"Estado"_s);
        return;
    }
    porta_.DefinirStatus(u"Clique no botão ao lado ou tecle F2 para incluir uma cidade."_s);
}

void TEnderecosCliente::MostraCidadeEnter()
{
    const QString estado = visao_.Texto(u"Estado"_s).trimmed();
    if (estado.isEmpty()) {
        alertaEnderecos(kEstadoEmBranco);
        visao_.Focar(u"Estado"_s);
        return;
    }
    if (!TConsultasClientes(conexao_).EstadoCadastrado(estado)) {
        alertaEnderecos(u"O estado não está cadastrado."_s);
        visao_.DefinirTexto(u"Estado"_s, QString());
        visao_.Focar(u"Estado"_s);
        return;
    }
    // The list drops down by itself only after Enter and with no code typed; with a code the user
    // can pass through the picker.
    if (enter() && emBranco(u"CodCidade"_s))
        porta_.AbrirLista(u"MostraCidade"_s);
}

bool TEnderecosCliente::CodCidadeExit()
{
    bool ok = true;
    // The check comes before the copies because it reads the list again and redraws the picker,
    // and the copies below depend on the picker showing a city.
    if (enter())
        ok = CodCidadeExit2();
    if (estado_.Opcao == u"I"_s && !emBranco(u"MostraCidade"_s)) {
        const QString codigo = visao_.Texto(u"CodCidade"_s);
        for (const Grupo g : {Grupo::Cobranca, Grupo::Entrega, Grupo::Nfe}) {
            const TCampos c = campos(g);
            if (!visao_.Texto(c.CodCidade).isEmpty())
                continue;
            // The list is read for the block's own state, which may differ from the main one. In
            // that case the code is still copied, but the picker stays blank because the code is
            // not in that list.
            recarregaCidades(g);
            visao_.DefinirTexto(c.CodCidade, codigo);
            mostraCidade(g);
        }
    }
    return ok;
}

bool TEnderecosCliente::CodCidadeExit2()
{
    // The list is read first so that it belongs to the state now typed. The picker is redrawn
    // after the check whatever its result, to agree with the code the field then holds.
    recarregaCidades(Grupo::Principal);
    const bool ok = campos_.CodCidadeExit2();
    mostraCidade(Grupo::Principal);
    // The hint shown by CodCidadeEnter goes away only once the city is accepted.
    if (ok)
        porta_.DefinirStatus(QString());
    return ok;
}

void TEnderecosCliente::CodCidadeChange()
{
    // The picker is updated first because the free-trade test below takes the city's name from it.
    // With a blank code the method stops early, and the SUFRAMA label and field keep the
    // visibility they had.
    mostraCidade(Grupo::Principal);
    if (emBranco(u"CodCidade"_s))
        return;
    const bool livreComercio = TFuncoes::ValidarAreaLivreComercio(
        visao_.Texto(u"Estado"_s).trimmed(), visao_.Texto(u"MostraCidade"_s).trimmed(), false);
    visao_.Mostrar(u"lblSUFRAMA"_s, livreComercio);
    visao_.Mostrar(u"edtSUFRAMA"_s, livreComercio);
}

void TEnderecosCliente::MostraCidadeDropDown()
{
    recarregaCidades(Grupo::Principal);
}

void TEnderecosCliente::MostraCidadeClick()
{
    pickerClick(Grupo::Principal);
}

void TEnderecosCliente::BtIncluiCidadeClick()
{
    porta_.MostrarCadastroCidades();
}

// --- Billing, delivery and NF-e states and cities ---------------------------

bool TEnderecosCliente::EstadoCobExit()
{
    return !enter() || EstadoCobExit2();
}

bool TEnderecosCliente::EstadoEntExit()
{
    if (!enter())
        return true;
    if (!EstadoEntExit2())
        return false;
    // The pre-sale TPO is validated again only after the delivery state was accepted, and only
    // while its group is visible.
    if (visao_.Visivel(u"grpTPOPadraoPrevenda"_s))
        porta_.RevalidaTPOPadraoPrevenda();
    return true;
}

bool TEnderecosCliente::estadoSecundarioExit2(Grupo G)
{
    const TCampos c = campos(G);
    // A disabled state field is not checked, yet its city list is still read below. A blank state
    // is accepted too: in an inclusion it takes the main state, otherwise it stays blank.
    if (visao_.Habilitado(c.Estado)) {
        const QString estado = visao_.Texto(c.Estado).trimmed();
        if (!estado.isEmpty() && !TConsultasClientes(conexao_).EstadoCadastrado(estado)) {
            alertaEnderecos(u"Estado não cadastrado."_s);
            visao_.DefinirTexto(c.Estado, QString());
            return falha(kAbaCobrancaEnderecos, c.Estado);
        }
        if (estado.isEmpty() && estado_.Opcao == u"I"_s) {
            visao_.DefinirTexto(c.Estado, visao_.Texto(u"Estado"_s));
            return true;
        }
    }
    recarregaCidades(G);
    return true;
}

void TEnderecosCliente::cidadeSecundariaEnter(Grupo G, bool Picker)
{
    const TCampos c = campos(G);
    const QString estado = visao_.Texto(c.Estado).trimmed();
    // Both refusals share one way out: an unregistered state is erased first, then the message is
    // shown and the focus returns to the state.
    QString mensagem;
    if (estado.isEmpty()) {
        mensagem = kEstadoEmBranco;
    } else if (!TConsultasClientes(conexao_).EstadoCadastrado(estado)) {
        mensagem = u"Estado não cadastrado."_s;
        visao_.DefinirTexto(c.Estado, QString());
    }
    if (!mensagem.isEmpty()) {
        alertaEnderecos(mensagem);
        falha(kAbaCobrancaEnderecos, c.Estado);
        return;
    }
    // Applies to the picker alone, after Enter and with no code. The list is read before it drops
    // down so that it shows the cities of the state just checked.
    if (Picker && enter() && visao_.Texto(c.CodCidade).isEmpty()) {
        recarregaCidades(G);
        porta_.AbrirLista(c.Picker);
    }
}

bool TEnderecosCliente::CodCidadeCobExit()
{
    return !enter() || CodCidadeCobExit2();
}

bool TEnderecosCliente::CodCidadeEntExit()
{
    return !enter() || CodCidadeEntExit2();
}

bool TEnderecosCliente::cidadeSecundariaExit2(Grupo G)
{
    const TCampos c = campos(G);
    // A disabled or blank code passes, so a secondary block may stay without a city.
    if (!visao_.Habilitado(c.CodCidade))
        return true;
    const QString texto = visao_.Texto(c.CodCidade).trimmed();
    if (texto.isEmpty())
        return true;
    // The code is put through FStrZero with width 5 before the look-up, since nomeDaCidade
    // compares codes character by character.
    visao_.DefinirTexto(c.CodCidade, FStrZero(texto, 5));
    recarregaCidades(G);
    mostraCidade(G);
    const QString& opcao = estado_.Opcao;
    // mostraCidade has just run, so a blank picker means the code is not among the cities of this
    // block's state. Under options C and P that is tolerated and the code stays as typed.
    if (emBranco(c.Picker) && opcao != u"C"_s && opcao != u"P"_s) {
        alertaEnderecos(u"Cidade não cadastrada."_s);
        visao_.DefinirTexto(c.CodCidade, QString());
        visao_.DefinirTexto(c.Picker, QString());
        visao_.MostrarAba(kAbaCobrancaEnderecos);
        // The focus is moved only if the tab really came forward.
        if (visao_.AbaAtual() == kAbaCobrancaEnderecos)
            visao_.Focar(c.CodCidade);
        return false;
    }
    if ((opcao == u"I"_s || opcao == u"A"_s) && enter())
        return checagens_.FValidaCidadeCodMunicipio(c.CodCidade);
    return true;
}

void TEnderecosCliente::pickerClick(Grupo G)
{
    const TCampos c = campos(G);
    // Acts only while the picker has the focus, so a click event arriving at another time leaves
    // the code alone. A name missing from the list in memory doesn't change the code either.
    if (visao_.Focado() != c.Picker)
        return;
    const QString codigo = codigoDaCidade(G, visao_.Texto(c.Picker));
    if (!codigo.isEmpty())
        visao_.DefinirTexto(c.CodCidade, codigo);
}

void TEnderecosCliente::limpaPickerSemCodigo(Grupo G)
{
    const TCampos c = campos(G);
    if (emBranco(c.CodCidade))
        visao_.DefinirTexto(c.Picker, QString());
}

bool TEnderecosCliente::MostraCidadeEntExit()
{
    bool ok = true;
    if (enter())
        ok = CodCidadeEntExit2();
    // Tab moves the focus on without the city check, Enter only after it passes; any other way out
    // leaves the focus where the user put it.
    if (ok && (enter() || estado_.UltimaTecla == kTabEnderecos))
        porta_.FocarAposEnderecoEntrega();
    return ok;
}

bool TEnderecosCliente::edtEstadoNfeExit()
{
    // Without Enter the state passes unchecked, and the list is still read for it.
    const bool ok = !enter() || checagens_.FValidaEstadoNfe();
    if (ok)
        recarregaCidades(Grupo::Nfe);
    // The key is used up here, so the next exit handler doesn't mistake this Enter for its own.
    estado_.UltimaTecla = 0;
    return ok;
}

bool TEnderecosCliente::edtBairroNfeExit()
{
    const bool ok = !enter() || checagens_.FValidaBairroNfe();
    estado_.UltimaTecla = 0;
    return ok;
}

bool TEnderecosCliente::edtCodCidadeNfeExit()
{
    if (!enter())
        return true;
    // Read before the check so that the list in memory belongs to the NF-e state now in the field.
    recarregaCidades(Grupo::Nfe);
    return checagens_.FValidaCidadeNfe();
}

// --- Streets ---------------------------------------------------------------

void TEnderecosCliente::EnderecoEnter()
{
    // Keeps the status text for EnderecoExit to put back, so the two must run as a pair. A second
    // entry without an exit would save the F11 hint itself.
    statusGuardado_ = porta_.TextoStatus();
    porta_.DefinirStatus(u"*** Para procurar o endereço - Tecle F11 ***"_s);
}

bool TEnderecosCliente::EnderecoExit()
{
    // Restored before the check, so the former text returns even when the street is refused.
    porta_.DefinirStatus(statusGuardado_);
    return !enter() || campos_.EnderecoExit2();
}

bool TEnderecosCliente::EnderecoCobExit()
{
    return !enter() || EnderecoCobExit2();
}

bool TEnderecosCliente::EnderecoEntExit()
{
    return !enter() || EnderecoEntExit2();
}

bool TEnderecosCliente::EnderecoCobExit2()
{
    return enderecoSecundarioExit2(Grupo::Cobranca, u"Endereço de cobrança"_s);
}

bool TEnderecosCliente::EnderecoEntExit2()
{
    return enderecoSecundarioExit2(Grupo::Entrega, u"Endereço de entrega"_s);
}

bool TEnderecosCliente::enderecoSecundarioExit2(Grupo G, const QString& Rotulo)
{
    const QString controle = campos(G).Endereco;
    if (!visao_.Habilitado(controle))
        return true;
    // On the way to BtSair or BtCancelar nothing is copied or reported. The result is still false,
    // so a caller can't take it as proof that a message was shown.
    const QString foco = visao_.Focado();
    if (foco == u"BtSair"_s || foco == u"BtCancelar"_s)
        return false;
    // A blank street in an inclusion takes the main one and leaves at once, without the character
    // check below.
    if (emBranco(controle) && estado_.Opcao == u"I"_s) {
        visao_.DefinirTexto(controle, visao_.Texto(u"Endereco"_s));
        return true;
    }
    // Only the delivery street is normalised, and this comes before the character check, which
    // therefore sees the text that will stay in the field.
    if (G == Grupo::Entrega && !emBranco(controle))
        visao_.DefinirTexto(controle, TFuncoes::NormalizarTexto(visao_.Texto(controle)));
    // True from FValidaCaracteresArquivo means refusal here, the reverse of the other checks in
    // this class.
    if (FValidaCaracteresArquivo(visao_.Texto(controle), Rotulo))
        return falha(kAbaCobrancaEnderecos, controle);
    return true;
}

// --- Copies of the main address ----------------------------------------------

// The main address into a block: its city list read for the main state and
// the CEP remembered as the block's last; the billing complement cut to its
// width.
void TEnderecosCliente::copiaPrincipal(Grupo G)
{
    const TCampos p = campos(Grupo::Principal);
    const TCampos c = campos(G);
    QString complemento = visao_.Texto(p.Complemento);
    // Trimmed after the cut, since the cut may end on a space: "APARTAMENTO 10 B" gives
    // "APARTAMENTO 10 " at 15 characters and is stored as "APARTAMENTO 10".
    if (G == Grupo::Cobranca)
        complemento = complemento.left(kComplementoCobranca).trimmed();
    visao_.DefinirTexto(c.Endereco, visao_.Texto(p.Endereco));
    visao_.DefinirTexto(c.Numero, visao_.Texto(p.Numero));
    visao_.DefinirTexto(c.Complemento, complemento);
    visao_.DefinirTexto(c.Bairro, visao_.Texto(p.Bairro));
    // The order matters from here: the state, then the list read for it, then the code, then the
    // picker, which finds the name in that list.
    visao_.DefinirTexto(c.Estado, visao_.Texto(p.Estado));
    recarregaCidades(G);
    visao_.DefinirTexto(c.CodCidade, visao_.Texto(p.CodCidade));
    mostraCidade(G);
    visao_.DefinirTexto(c.Cep, visao_.Texto(p.Cep));
    // Keeps PBuscaCepLocal from searching the copied CEP again, which could empty the number and
    // complement just copied.
    ultimoCep(G) = visao_.Texto(p.Cep);
}

void TEnderecosCliente::PCopiaEndereco()
{
    // With the single-address box on, the blocks are overwritten each time. Otherwise a block is
    // filled only if all seven of its fields are blank: a billing block holding nothing but a CEP
    // is left alone. The option isn't tested here, so callers that want this in inclusions only
    // must test it themselves.
    const bool unico = enderecoUnico();
    auto vazio = [&](Grupo G) {
        const TCampos c = campos(G);
        for (const QString& controle : {c.Endereco, c.Bairro, c.CodCidade, c.Estado, c.Cep, c.Numero, c.Complemento})
            if (!emBranco(controle))
                return false;
        return true;
    };
    if (unico || vazio(Grupo::Cobranca)) {
        copiaPrincipal(Grupo::Cobranca);
        // Called for its effects on the code and the picker; the result is dropped, so a refused
        // city doesn't stop the other blocks.
        CodCidadeCobExit2();
    }
    if (unico || vazio(Grupo::Entrega)) {
        copiaPrincipal(Grupo::Entrega);
        CodCidadeEntExit2();
    }
    if (!unico && !vazio(Grupo::Nfe))
        return;
    // The NF-e block is filled only when at least one of the three electronic document flags is
    // on.
    if (!utilizaNFeNFSe_ && !utilizaNFCe_ && !utilizaREDF_)
        return;
    copiaPrincipal(Grupo::Nfe);
    checagens_.FValidaCidadeNfe();
}

void TEnderecosCliente::CobEntEnter()
{
    porta_.DefinirStatus(QString());
    if (estado_.Opcao == u"I"_s)
        PCopiaEndereco();
}

void TEnderecosCliente::DadInicExit()
{
    if (estado_.Opcao == u"I"_s)
        PCopiaEndereco();
}

void TEnderecosCliente::PCopiaEnderecoUnicoNfe()
{
    if (!enderecoUnico())
        return;
    const TCampos p = campos(Grupo::Principal);
    const TCampos n = campos(Grupo::Nfe);
    // Unlike copiaPrincipal, this neither records the CEP as the last one searched nor asks about
    // the document flags; the single-address box alone decides.
    for (const auto& [de, para] : {std::pair{p.Endereco, n.Endereco}, std::pair{p.Numero, n.Numero},
                                   std::pair{p.Complemento, n.Complemento}, std::pair{p.Bairro, n.Bairro},
                                   std::pair{p.Estado, n.Estado}, std::pair{p.CodCidade, n.CodCidade},
                                   std::pair{p.Cep, n.Cep}})
        visao_.DefinirTexto(para, visao_.Texto(de));
    recarregaCidades(Grupo::Nfe);
    mostraCidade(Grupo::Nfe);
}

bool TEnderecosCliente::BairroExit()
{
    if (estado_.Opcao == u"I"_s) {
        const QString bairro = visao_.Texto(u"Bairro"_s);
        // Each district is judged by itself, so one may be filled while the rest of its block
        // already has data.
        for (const QString& c : {u"BairroCob"_s, u"BairroEnt"_s})
            if (visao_.Texto(c).isEmpty())
                visao_.DefinirTexto(c, bairro);
        if (emBranco(u"edtBairroNfe"_s))
            visao_.DefinirTexto(u"edtBairroNfe"_s, bairro);
    }
    return !enter() || checagens_.FValidaBairro();
}

bool TEnderecosCliente::edtNumeroExit()
{
    if (estado_.Opcao == u"I"_s) {
        const TCampos p = campos(Grupo::Principal);
        const TCampos n = campos(Grupo::Nfe);
        // A wholly blank NF-e block receives the main address. The number is left out of that copy
        // because the test after it fills a blank number in either case, including when the block
        // already had other data.
        if (utilizaNFeNFSe_ && visao_.Habilitado(n.Endereco)) {
            bool vazio = true;
            for (const QString& c : {n.Endereco, n.Numero, n.Complemento, n.Bairro, n.Estado, n.CodCidade, n.Cep})
                vazio = vazio && emBranco(c);
            if (vazio) {
                for (const auto& [de, para] :
                     {std::pair{p.Endereco, n.Endereco}, std::pair{p.Complemento, n.Complemento},
                      std::pair{p.Bairro, n.Bairro}, std::pair{p.Estado, n.Estado}, std::pair{p.Cep, n.Cep},
                      std::pair{p.CodCidade, n.CodCidade}})
                    visao_.DefinirTexto(para, visao_.Texto(de));
                recarregaCidades(Grupo::Nfe);
                checagens_.FValidaCidadeNfe();
            }
            if (emBranco(n.Numero))
                visao_.DefinirTexto(n.Numero, visao_.Texto(p.Numero));
        }
        for (const Grupo g : {Grupo::Cobranca, Grupo::Entrega}) {
            const TCampos c = campos(g);
            bool vazio = true;
            // The complement doesn't count here: a block with only a complement is taken as empty,
            // and copiaPrincipal replaces it.
            for (const QString& controle : {c.Cep, c.Endereco, c.Numero, c.Bairro, c.Estado, c.CodCidade})
                vazio = vazio && visao_.Texto(controle).isEmpty();
            if (!vazio)
                continue;
            copiaPrincipal(g);
            cidadeSecundariaExit2(g);
        }
        // Reaches the blocks passed over above: one that already had a street but no number gets
        // the main number.
        for (const QString& c : {u"edtNumeroCob"_s, u"edtNumeroEnt"_s})
            if (visao_.Texto(c).isEmpty())
                visao_.DefinirTexto(c, visao_.Texto(p.Numero));
    }
    // Checked whatever key was used, unlike the district and complement, which are checked only
    // after Enter.
    return checagens_.FValidaNumero(u"edtNumero"_s);
}

bool TEnderecosCliente::edtComplementoExit()
{
    // None of the three complements is filled while the NF-e street is blank, billing and delivery
    // included.
    if (estado_.Opcao == u"I"_s && !emBranco(u"EnderecoNfe"_s)) {
        const QString complemento = visao_.Texto(u"edtComplemento"_s);
        if (utilizaNFeNFSe_ && visao_.Texto(u"ComplementoNfe"_s).isEmpty())
            visao_.DefinirTexto(u"ComplementoNfe"_s, complemento);
        if (visao_.Texto(u"edtComplementoCob"_s).isEmpty())
            visao_.DefinirTexto(u"edtComplementoCob"_s, complemento.left(kComplementoCobranca).trimmed());
        if (emBranco(u"edtComplementoEnt"_s))
            visao_.DefinirTexto(u"edtComplementoEnt"_s, complemento);
    }
    return !enter() || checagens_.FNormalizaComplemento();
}

bool TEnderecosCliente::ComplementoNfeExit()
{
    const TCampos n = campos(Grupo::Nfe);
    // Here the copy runs the other way, from the NF-e block to the others, and only once its
    // street, number and complement are all filled. Delivery can be filled under any option,
    // billing only in an inclusion.
    if (!emBranco(n.Endereco) && !emBranco(n.Numero) && !emBranco(n.Complemento)) {
        for (const Grupo g : {Grupo::Cobranca, Grupo::Entrega}) {
            const TCampos c = campos(g);
            if (g == Grupo::Cobranca && estado_.Opcao != u"I"_s)
                continue;
            if (!visao_.Texto(c.Endereco).isEmpty() || !visao_.Texto(c.Numero).isEmpty()
                || !visao_.Texto(c.Complemento).isEmpty())
                continue;
            for (const auto& [de, para] :
                 {std::pair{n.Endereco, c.Endereco}, std::pair{n.Numero, c.Numero},
                  std::pair{n.Complemento, c.Complemento}, std::pair{n.Bairro, c.Bairro},
                  std::pair{n.Estado, c.Estado}, std::pair{n.CodCidade, c.CodCidade}, std::pair{n.Cep, c.Cep}})
                visao_.DefinirTexto(para, visao_.Texto(de));
            // The copy above brought the complement whole, so the billing one is cut to its width
            // afterwards.
            if (g == Grupo::Cobranca)
                visao_.DefinirTexto(c.Complemento, visao_.Texto(c.Complemento).left(kComplementoCobranca).trimmed());
            recarregaCidades(g);
            mostraCidade(g);
        }
    }
    return !enter() || checagens_.FValidaComplementoNfe();
}

// --- Postal codes ------------------------------------------------------------

bool TEnderecosCliente::CepExit()
{
    // The search runs by itself only while street, district, state and city code are all blank, so
    // leaving the CEP doesn't replace an address already typed. It comes before the check, which
    // then sees the fields it filled.
    if (emBranco(u"Endereco"_s) && emBranco(u"Bairro"_s) && emBranco(u"Estado"_s) && emBranco(u"CodCidade"_s))
        OrganizaCep();
    return !enter() || checagens_.FValidaCep();
}

void TEnderecosCliente::btCepClick()
{
    OrganizaCep();
    // An incomplete answer isn't spread to the other blocks. The option isn't tested, so in a
    // change too the button can fill blocks that are blank.
    if (!emBranco(u"Endereco"_s) && !emBranco(u"Bairro"_s) && !emBranco(u"Estado"_s)
        && !FSomenteNumeros(visao_.Texto(u"Cep"_s)).isEmpty())
        PCopiaEndereco();
}

void TEnderecosCliente::OrganizaCep()
{
    // Number and complement belong to the former address and are emptied before either search,
    // even if both then find nothing.
    visao_.DefinirTexto(u"edtNumero"_s, QString());
    visao_.DefinirTexto(u"edtComplemento"_s, QString());
    if (!FBuscaCepWeb(Grupo::Principal)) {
        const QString cep = FSomenteNumeros(visao_.Texto(u"Cep"_s));
        PBuscaEnderecoCEP(cep);
        visao_.DefinirTexto(u"Cep"_s, cep);
    }
    // Goes to the first thing still to be typed: the street if the search brought none, otherwise
    // the number.
    visao_.Focar(emBranco(u"Endereco"_s) ? u"Endereco"_s : u"edtNumero"_s);
}

// Street, district and state of a CEP row into a block; the street type
// goes before the street with a point.
static QString ruaDaLinhaCep(const TLinhaCep& Linha)
{
    // For example, type "AV" with street "BRASIL" gives "AV. BRASIL"; a blank type leaves the
    // street alone.
    return Linha.TipoLoc.trimmed().isEmpty() ? Linha.Rua : Linha.TipoLoc + u". "_s + Linha.Rua;
}

// The rows of the CEP into the block; false when the table has none (after
// its message). A CEP of two rows takes the state and the city of the
// second, that city looked up in its own row's state.
bool TEnderecosCliente::buscaCepLocal(Grupo G, const QString& Cep)
{
    const QList<TLinhaCep> linhas = TConsultasClientes(conexao_).LinhasCep(Cep);
    if (linhas.isEmpty()) {
        alertaEnderecos(kCepNaoEncontrado);
        return false;
    }
    const TCampos c = campos(G);
    const TLinhaCep& primeira = linhas.first();
    visao_.DefinirTexto(c.Endereco, ruaDaLinhaCep(primeira));
    visao_.DefinirTexto(c.Bairro, primeira.Bairro);
    // For the main block OrganizaCep has already emptied these two fields before the search.
    if (G != Grupo::Principal) {
        visao_.DefinirTexto(c.Numero, QString());
        visao_.DefinirTexto(c.Complemento, QString());
    }
    for (int i = 0; i < std::min<qsizetype>(linhas.size(), 2); ++i) {
        visao_.DefinirTexto(c.Estado, linhas[i].Uf);
        // Has to run inside the loop: the two rows may have different states, and the city's code
        // is searched in the list of the row being handled.
        recarregaCidades(G);
        visao_.DefinirTexto(c.CodCidade, codigoDaCidade(G, linhas[i].Cidade));
        PValidaCidadeGrupo(G);
    }
    return true;
}

void TEnderecosCliente::PBuscaEnderecoCEP(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return;
    buscaCepLocal(Grupo::Principal, Cep.trimmed());
}

bool TEnderecosCliente::PValidaCidadeGrupo(Grupo G)
{
    switch (G) {
    case Grupo::Principal:
        return CodCidadeExit2();
    case Grupo::Cobranca:
        return CodCidadeCobExit2();
    case Grupo::Entrega:
        return CodCidadeEntExit2();
    case Grupo::Nfe:
        break;
    }
    return checagens_.FValidaCidadeNfe();
}

bool TEnderecosCliente::FBuscaCepWeb(Grupo G)
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // Only a parameter of 0 turns the service off; with no parameter record it is still asked.
    if (paracad && paracad->GetBuscaCEPBrasilApi() == 0)
        return false;
    const TCampos c = campos(G);
    porta_.CursorEspera(true);
    // Turns the wait cursor off on every way out of the method, including the returns inside the
    // try and the catch.
    const TAoSairEnderecos restaura{[this] { porta_.CursorEspera(false); }};
    try {
        const TJSONConsultaCEP r = IConsultaCEP::ConsultaRegistrada(visao_.Texto(c.Cep));
        visao_.DefinirTexto(c.Endereco, r.Rua);
        visao_.DefinirTexto(c.Bairro, r.Bairro);
        visao_.DefinirTexto(c.Estado, r.Estado);
        visao_.DefinirTexto(c.Cep, FSomenteNumeros(r.Cep));
        recarregaCidades(G);
        // Put in upper case because codigoDaCidade minds the case of the names.
        const QString codigo = codigoDaCidade(G, r.Cidade.toUpper());
        if (!codigo.isEmpty()) {
            visao_.DefinirTexto(c.CodCidade, codigo);
            // The main block only has its picker redrawn, while the others go through their full
            // city check, which can show a message.
            if (G == Grupo::Principal)
                mostraCidade(G);
            else
                PValidaCidadeGrupo(G);
        }
        // An answer without a CEP counts as not found, which sends the caller on to the local
        // table.
        return !r.Cep.trimmed().isEmpty();
    } catch (const std::exception&) {
        // The service off, the CEP unknown to it or an odd answer: the local
        // table is asked instead, without a word.
        return false;
    }
}

void TEnderecosCliente::PBuscaCepLocal(Grupo G)
{
    const TCampos c = campos(G);
    const QString texto = visao_.Texto(c.Cep);
    const QString cep = FSomenteNumeros(texto);
    // The same text as last time is not searched again, so passing through the field keeps the
    // number and complement typed since then.
    if (cep.isEmpty() || texto == ultimoCep(G))
        return;
    // Runs at the end of the scope, also when the CEP was not found, so the same unknown CEP
    // doesn't bring its message again. The lambda uses c by reference, so c has to be declared
    // before the guard.
    const TAoSairEnderecos lembra{[&] { ultimoCep(G) = visao_.Texto(c.Cep); }};
    buscaCepLocal(G, cep);
}

void TEnderecosCliente::lembraCep(Grupo G)
{
    ultimoCep(G) = visao_.Texto(campos(G).Cep);
}

void TEnderecosCliente::buscaCep(Grupo G)
{
    if (!FBuscaCepWeb(G))
        PBuscaCepLocal(G);
}

void TEnderecosCliente::cepSecundarioExit(Grupo G)
{
    if (estado_.UltimaTecla != kEnterEnderecos && estado_.UltimaTecla != kTabEnderecos)
        return;
    buscaCep(G);
    const TCampos c = campos(G);
    // Tested after the search because the search may rewrite the field. If the CEP is there but no
    // street was found, the focus is not moved.
    if (FSomenteNumeros(visao_.Texto(c.Cep)).isEmpty()) {
        alertaEnderecos(kCepNaoEncontrado);
        visao_.Focar(c.Cep);
    } else if (!emBranco(c.Endereco)) {
        visao_.Focar(c.Numero);
    }
}

bool TEnderecosCliente::edtCepNfeExit()
{
    if (estado_.UltimaTecla != kEnterEnderecos && estado_.UltimaTecla != kTabEnderecos)
        return true;
    return FValidaCepNfe();
}

bool TEnderecosCliente::FValidaCepNfe()
{
    const TCampos n = campos(Grupo::Nfe);
    if (!visao_.Habilitado(n.Cep))
        return true;
    // A blank CEP is refused before the search, and this is the one case that returns false.
    // Whatever the search finds, the rest only moves the focus.
    if (FSomenteNumeros(visao_.Texto(n.Cep)).isEmpty()) {
        TMessageUtil::MostrarAlerta(u"CEP não pode ficar em branco."_s);
        return falha(kAbaCobrancaEnderecos, n.Cep);
    }
    buscaCep(Grupo::Nfe);
    if (FSomenteNumeros(visao_.Texto(n.Cep)).isEmpty()) {
        alertaEnderecos(kCepNaoEncontrado);
        visao_.Focar(n.Cep);
    } else if (!emBranco(n.Endereco)) {
        visao_.Focar(n.Numero);
    }
    return true;
}

void TEnderecosCliente::PBuscaEndereco()
{
    QString rua, bairro, cidade, uf, cep;
    // A cancelled search or a row without a street leaves the form's address as it was.
    if (porta_.FiltrarCep(rua, bairro, cidade, uf, cep) && !rua.trimmed().isEmpty()) {
        visao_.DefinirTexto(u"Endereco"_s, rua);
        visao_.DefinirTexto(u"Bairro"_s, bairro);
        visao_.DefinirTexto(u"Estado"_s, uf);
        visao_.DefinirTexto(u"Cep"_s, FSomenteNumeros(cep));
        // The value goes into the code field, so FiltrarCep has to deliver the city's code, not
        // its name. CodCidadeExit2 is called directly to read the list for the new state and show
        // the city without waiting for Enter.
        visao_.DefinirTexto(u"CodCidade"_s, cidade);
        CodCidadeExit2();
    }
    visao_.Focar(emBranco(u"Endereco"_s) ? u"Endereco"_s : u"Fone"_s);
}

bool TEnderecosCliente::cepComNumero(Grupo G)
{
    const TCampos c = campos(G);
    // The number is demanded only when the CEP has digits, so a block without a CEP passes. Meant
    // for billing and delivery: any block other than billing gets the delivery message.
    if (FSomenteNumeros(visao_.Texto(c.Cep)).isEmpty() || !emBranco(c.Numero))
        return true;
    alertaEnderecos(G == Grupo::Cobranca ? u"Informe o número referente ao endereço de cobrança."_s
                                         : u"Informe o número referente ao endereço de entrega."_s);
    return falha(kAbaCobrancaEnderecos, c.Numero);
}

// --- The main city by name ---------------------------------------------------

bool TEnderecosCliente::LocalizaCidadePrincipal(const QString& Estado, const QString& Cidade)
{
    // Reads the list for the state passed in and doesn't touch the form's Estado field, which the
    // caller has to keep in agreement. If the city isn't found, the list has already been replaced
    // while the code and picker stay as they were.
    cidades_[indiceGrupoEnderecos(Grupo::Principal)] = TConsultasClientes(conexao_).CidadesDoEstado(Estado.trimmed());
    const QString codigo = codigoDaCidade(Grupo::Principal, Cidade.toUpper());
    if (codigo.isEmpty())
        return false;
    visao_.DefinirTexto(u"CodCidade"_s, codigo);
    mostraCidade(Grupo::Principal);
    return true;
}

void TEnderecosCliente::btnLocaisEntregaClick()
{
    porta_.AbrirLocaisEntrega(visao_.Texto(u"CodCliente"_s).trimmed());
}

void TEnderecosCliente::btnInfoClick()
{
    TMessageUtil::MostrarInformacao(
        u"Além do Endereço de Entrega Padrão cadastrado acima, \raqui poderão ser cadastrados Locais de Entrega "
        u"alternativos, \rcaso o cliente os possua. Estes Locais poderão ser selecionados \rdurante a emissão de "
        u"um documento de venda"_s);
}
