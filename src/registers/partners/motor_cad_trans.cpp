/*
 * Runs the carrier register without touching a window: controls are reached by name through the
 * view, and the connection does the storing. A letter in the shared state picks the mode ("I"
 * inclusion, "A" alteration, "E" deletion, "C" consultation), and PExecutaOpcao sets the screen
 * for it. Carriers are held in memory as a list of rows with a current index, which the code
 * lookup, browsing and display all use. OK runs the field checks in turn, then writes the row and,
 * when integration is on, its movement in one transaction. The checks and searches live in helper
 * objects that share the same state and queries, so a change made by one is seen by the others.
 */
#include "registers/partners/motor_cad_trans.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "params/gerais/paracad.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/mvinteg_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "registers/partners/visao_cad_trans.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterMotorTrans = 13;
constexpr int kEscMotorTrans = 27;
// The function keys have consecutive codes, so FormKeyDown reaches F3 to F6 and F8 as this value
// plus 1 to 4 and plus 6.
constexpr int kF2MotorTrans = 113;
constexpr int kF9MotorTrans = 120;

const QString kAbaGeralTrans = u"Informações gerais"_s;
const QString kSemTransportadoras = u"Não há nenhuma transportadora cadastrada."_s;

// The name of the class of an error, as the user is told it.
QString nomeClasseTrans(const std::exception& e)
{
    // The demangled name is allocated with malloc, hence std::free and not delete; freeing null
    // does nothing. When demangling fails the raw type name is returned instead.
    int estado = 0;
    char* nome = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado);
    const QString r = QString::fromLatin1(estado == 0 && nome ? nome : typeid(e).name());
    std::free(nome);
    return r;
}

QString textoTrans(const QVariantHash& Linha, const char* Coluna)
{
    return db::TextoDaLinha(Linha, QString::fromLatin1(Coluna));
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. The
// helpers keep references to estado_ and consultas_, and pesquisa_ receives this engine while it
// is still being built, so its constructor must not call back into it.
TMotorCadTrans::TMotorCadTrans(IVisaoCadTrans& Visao, TCustomConnection* Conexao, IServicosCadTrans& Servicos)
    : visao_(Visao),
      conexao_(Conexao),
      consultas_(Conexao),
      checagens_(Visao, estado_, consultas_),
      buscas_(Visao, estado_, consultas_, checagens_, Servicos),
      pesquisa_(*this, Visao, estado_, consultas_)
{
}

// One list serves to enable, disable and clear the record's controls. It also holds buttons,
// drop-down lists and flags, so PCamposLimpa has to leave some of them out of its blanking. A new
// field added here takes part in all three.
const QStringList& TMotorCadTrans::camposDados()
{
    static const QStringList campos = {
        u"CodTranspt"_s,   u"Nome"_s,           u"Endereco"_s,     u"edtNumero"_s,        u"Bairro"_s,
        u"Estado"_s,       u"CodCidade"_s,      u"MostraCidade"_s, u"BtIncluiCidade"_s,   u"Cep"_s,
        u"TipoPessoa"_s,   u"MostraTipoPes"_s,  u"CGCCPF"_s,       u"InscEst"_s,          u"InscMun"_s,
        u"Fone"_s,         u"Fax"_s,            u"Contato"_s,      u"LocalAtuacao"_s,     u"EMail"_s,
        u"HomePage"_s,     u"PlacaIni"_s,       u"TransporteProprio"_s, u"CadFornecedor"_s, u"MeObservacoes"_s,
    };
    return campos;
}

QString TMotorCadTrans::nivel() const
{
    return visao_.NivelAcesso();
}

// ------------------------------------------------------------ life of the window

void TMotorCadTrans::FormCreate()
{
    // Without a PARACAD record the integration, web shop and blocking flags keep the values they
    // were declared with.
    AbreTodas();
    const auto parametros = ParametrosDaConexao(conexao_);
    if (const auto paracad = parametros->RetornaParacad()) {
        integracao_ = paracad->GetUsarinteg() == u"S"_s;
        ecommerce_ = paracad->GetHabilitaecommerce() == u"S"_s;
        checagens_.BloqueiaCgcCpf = paracad->GetBloqcgcinvtrn() == u"S"_s;
        checagens_.BloqueiaInscEst = paracad->GetBloqieinvtrn() == u"S"_s;
        // Unlike the CEP block below, this setting is read once and captured by value, so a later
        // change counts only when the form is created again.
        const bool web = paracad->GetBuscaCEPBrasilApi() != 0;
        buscas_.BuscaCepWeb = [web] { return web; };
    }
    TCustomConnection* conexao = conexao_;
    buscas_.BloqueiaCepNaoCadastrado = [conexao] {
        // Read again at every check: a changed setting counts at once.
        const auto paratlm = ParametrosDaConexao(conexao)->RetornaParatlm();
        // A missing parameter record counts as "do not block".
        return paratlm && paratlm->GetBloqueiaCepNaoCadastrado().trimmed() == u"S"_s;
    };
    // From here on the visibility of this box stands for the web shop setting: enabling, clearing,
    // showing and saving all ask whether it is visible.
    visao_.Mostrar(u"chkIntegTranspt"_s, ecommerce_);
    // There is no mask while the person type is unknown. The 18 characters leave room for the
    // longer document with its punctuation, 99.999.999/9999-99.
    visao_.DefinirMascara(u"CGCCPF"_s, QString(), 18);
    visao_.DefinirItens(u"MostraTipoPes"_s, {u"Física"_s, u"Jurídica"_s});
    checagens_.FiltraCidades(QString());
    // This disables HomePage along with the other fields, so enabling it again has to come
    // afterwards.
    PCamposNaoEnabled();
    visao_.Habilitar(u"HomePage"_s, true);
    visao_.Habilitar(u"BtObsFornecedor"_s, true);
}

void TMotorCadTrans::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
    for (const char* c : {"GridTrans", "LPesquisa", "EPesquisa", "Btpesquisa", "RGConteudo", "BtVoltar"})
        visao_.Mostrar(QString::fromLatin1(c), false);
}

void TMotorCadTrans::FormActivate()
{
    // With no mode running the idle buttons are set again. Of the running modes only "A" is acted
    // on; the others keep the screen as it was left.
    if (estado_.Opcao.isEmpty()) {
        HabilitaOpcao();
    } else if (estado_.Opcao == u"A"_s) {
        if (estado_.RegistroNaTela) {
            PTestaPermissao();
            visao_.Habilitar(u"BtOk"_s, false);
            visao_.Habilitar(u"BtAnterior"_s, true);
            visao_.Habilitar(u"BtProximo"_s, true);
            visao_.Focar(u"BtProximo"_s);
        } else {
            PExecutaOpcao();
        }
    }
}

void TMotorCadTrans::FormClose()
{
    estado_.Opcao.clear();
    estado_.Linhas.clear();
    estado_.Atual = -1;
}

void TMotorCadTrans::AbreTodas()
{
    // The current code is read before the list is replaced, because the row belongs to the old
    // list. The position is then found again by code and not by index: if "0007" was at index 6
    // and an earlier row has gone, it is found at 5. A code that no longer exists leaves the first
    // row current.
    const QString atual = estado_.LinhaAtual() ? textoTrans(*estado_.LinhaAtual(), "CODTRANSPT") : QString();
    estado_.Linhas = consultas_.Todas();
    estado_.ResultadoPesquisa = false;
    estado_.Atual = estado_.Linhas.isEmpty() ? -1 : 0;
    if (!atual.isEmpty())
        localiza(atual);
}

bool TMotorCadTrans::localiza(const QString& CodTranspt)
{
    // The given code is compared as it comes, so the caller passes it trimmed and padded. On a
    // match the row becomes the current one; without a match the current index does not move.
    for (int i = 0; i < estado_.Linhas.size(); ++i)
        if (textoTrans(estado_.Linhas[i], "CODTRANSPT").trimmed() == CodTranspt) {
            estado_.Atual = i;
            return true;
        }
    return false;
}

// ------------------------------------------------------------ control sets

void TMotorCadTrans::HabilitaOpcao()
{
    // Everything that belongs to a running mode is switched off first, then the mode buttons are
    // opened by level: "3" has all of them, "2" all but deletion, "1" only consultation and
    // search. Another level leaves those buttons as they were.
    visao_.Mostrar(u"BtOk"_s, true);
    visao_.Mostrar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtCancelar"_s, false);
    visao_.Habilitar(u"BtAnterior"_s, false);
    visao_.Habilitar(u"BtProximo"_s, false);
    const QString n = nivel();
    const auto botoes = [this](bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista) {
        visao_.Habilitar(u"BtInc"_s, Inc);
        visao_.Habilitar(u"BtAlt"_s, Alt);
        visao_.Habilitar(u"BtExc"_s, Exc);
        visao_.Habilitar(u"BtCons"_s, Cons);
        visao_.Habilitar(u"BtPesq"_s, Pesq);
        visao_.Habilitar(u"BtLista"_s, Lista);
    };
    if (n == u"3"_s) {
        botoes(true, true, true, true, true, true);
        visao_.DefinirStatus(0, QString());
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"2"_s) {
        botoes(true, true, false, true, true, true);
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"1"_s) {
        botoes(false, false, false, true, true, false);
        visao_.Focar(u"BtCons"_s);
    }
}

void TMotorCadTrans::PExecutaOpcao()
{
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const char* b : {"BtAlt", "BtExc", "BtCons", "BtPesq", "BtInc", "BtLista"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    visao_.MostrarAba(kAbaGeralTrans);
    const QString& op = estado_.Opcao;
    // Waits for a code to be typed. CodTranspt is among the fields just disabled, so it has to be
    // enabled after them. The clearing matters too: CodTransptExit2 loads a row only while Nome is
    // empty.
    const auto esperaCodigo = [this] {
        PCamposNaoEnabled();
        PCamposLimpa();
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"CodTranspt"_s, true);
        visao_.Focar(u"CodTranspt"_s);
    };
    if (op == u"I"_s) {
        visao_.DefinirStatus(0, u"Inclusão"_s);
        visao_.DefinirStatus(1, u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s, true);
        // The last carrier shown may have left an 11 or 14 digit mask on the document.
        visao_.DefinirMascara(u"CGCCPF"_s, QString(), 18);
        // Clearing comes before enabling because CodEmFornece opens according to CadFornecedor,
        // which the clearing sets to "N". It also comes before ProximoCod, whose code it would
        // otherwise erase.
        PCamposLimpa();
        PCamposEnabled();
        ProximoCod();
        visao_.Habilitar(u"BtOk"_s, true);
        // PCamposEnabled has opened the code field as well. It is closed here so that the proposed
        // code cannot be edited and CodTransptExit2 does not look it up among the stored ones.
        visao_.Habilitar(u"CodTranspt"_s, false);
        visao_.Focar(u"CGCCPF"_s);
    } else if (op == u"A"_s) {
        visao_.DefinirStatus(0, u"Alteração"_s);
        // A record already on screen, from a consultation for example, is opened for editing at
        // once; otherwise its code is asked for first.
        if (estado_.RegistroNaTela) {
            PCamposEnabled();
            visao_.Habilitar(u"CodTranspt"_s, false);
            visao_.Habilitar(u"BtAnterior"_s, false);
            visao_.Habilitar(u"BtProximo"_s, false);
            visao_.Habilitar(u"BtOk"_s, true);
            visao_.Focar(u"Nome"_s);
        } else {
            esperaCodigo();
        }
    } else if (op == u"E"_s) {
        visao_.DefinirStatus(0, u"Exclusão"_s);
        if (estado_.RegistroNaTela)
            PExclui();
        else
            esperaCodigo();
    } else if (op == u"C"_s) {
        visao_.DefinirStatus(0, u"Consulta"_s);
        esperaCodigo();
    }
}

void TMotorCadTrans::PCamposEnabled()
{
    for (const QString& c : camposDados())
        visao_.Habilitar(c, true);
    visao_.Habilitar(u"btnCep"_s, true);
    visao_.Habilitar(u"MostraFornec"_s, false);
    visao_.Habilitar(u"BtObsFornecedor"_s, true);
    // The supplier's code can be typed only when the carrier is flagged as linked to a supplier.
    visao_.Habilitar(u"CodEmFornece"_s, visao_.Texto(u"CadFornecedor"_s) == u"S"_s);
    visao_.Habilitar(u"chkIntegTranspt"_s, visao_.Visivel(u"chkIntegTranspt"_s));
}

void TMotorCadTrans::PCamposNaoEnabled()
{
    for (const QString& c : camposDados())
        visao_.Habilitar(c, false);
    for (const char* c : {"CodEmFornece", "btnRecuperaCPFCNPJ", "MostraFornec", "chkIntegTranspt"})
        visao_.Habilitar(QString::fromLatin1(c), false);
}

void TMotorCadTrans::PCamposLimpa()
{
    // The names left out are not blanked here: the two flags go back to "N" and the two drop-down
    // lists to no selection further down, while the city button has no text to clear.
    for (const QString& c : camposDados())
        if (c != u"MostraCidade"_s && c != u"MostraTipoPes"_s && c != u"BtIncluiCidade"_s &&
            c != u"TransporteProprio"_s && c != u"CadFornecedor"_s)
            visao_.DefinirTexto(c, QString());
    visao_.DefinirTexto(u"CodEmFornece"_s, QString());
    visao_.DefinirTexto(u"MostraFornec"_s, QString());
    visao_.DefinirTexto(u"TransporteProprio"_s, u"N"_s);
    visao_.DefinirTexto(u"CadFornecedor"_s, u"N"_s);
    if (visao_.Visivel(u"chkIntegTranspt"_s))
        visao_.DefinirTexto(u"chkIntegTranspt"_s, u"N"_s);
    visao_.DefinirIndice(u"MostraTipoPes"_s, -1);
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
}

void TMotorCadTrans::PCamposVisiveis()
{
    visao_.Mostrar(u"PageControl1"_s, true);
}

void TMotorCadTrans::PCamposNaoVisiveis()
{
    visao_.Mostrar(u"PageControl1"_s, false);
    // PCamposVisiveis does not turn this button back on; PCamposEnabled does.
    visao_.Habilitar(u"btnCep"_s, false);
}

void TMotorCadTrans::POpNaoVisiveis()
{
    for (const char* c : {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "BtAnterior", "BtProximo",
                          "BtOk", "BtCancelar", "lblCodigo", "lblEndereco", "lblTipoPessoa"})
        visao_.Mostrar(QString::fromLatin1(c), false);
}

void TMotorCadTrans::POpVisiveis()
{
    for (const char* c : {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "BtAnterior", "BtProximo",
                          "BtOk", "BtCancelar", "lblCodigo", "lblEndereco", "lblTipoPessoa", "btnVideoTrei"})
        visao_.Mostrar(QString::fromLatin1(c), true);
}

void TMotorCadTrans::PTestaPermissao()
{
    HabilitaAlteracaoPorNivel(visao_, nivel());
}

void TMotorCadTrans::PMostraDados()
{
    // The pointer leads into the list in memory, so nothing called while it is in use may reload
    // or shorten that list. With no current row the controls stay as they are.
    const QVariantHash* l = estado_.LinhaAtual();
    if (!l)
        return;
    const auto campo = [&](const char* Controle, const char* Coluna) {
        visao_.DefinirTexto(QString::fromLatin1(Controle), textoTrans(*l, Coluna).trimmed());
    };
    campo("CodTranspt", "CODTRANSPT");
    campo("Nome", "NOME");
    campo("Endereco", "ENDERECO");
    campo("edtNumero", "NUMERO");
    campo("Bairro", "BAIRRO");
    campo("Estado", "ESTADO");
    // The city code and the state's own city list are both set before the city is positioned. A
    // blank state leaves the city list as it was.
    const QString uf = textoTrans(*l, "ESTADO").trimmed();
    campo("CodCidade", "CODCIDADE");
    if (!uf.isEmpty())
        checagens_.FiltraCidades(uf);
    checagens_.PosicionaCidade();
    campo("Cep", "CEP");
    campo("TipoPessoa", "PESSOA_FJ");
    // The notes are shown untrimmed, so leading spaces and line breaks survive a save.
    visao_.DefinirTexto(u"MeObservacoes"_s, textoTrans(*l, "OBSERVACAO"));
    // Anything but "F", a blank included, is shown as a company. The indexes 0 and 1 follow the
    // order of the items given in FormCreate, and the limits 11 and 14 count the digits of each
    // mask without punctuation. The mask is set before the number is written into the field.
    const bool fisica = textoTrans(*l, "PESSOA_FJ").trimmed() == u"F"_s;
    visao_.DefinirIndice(u"MostraTipoPes"_s, fisica ? 0 : 1);
    visao_.DefinirMascara(u"CGCCPF"_s, fisica ? u"999.999.999-99;0;_"_s : u"99.999.999/9999-99;0;_"_s,
                          fisica ? 11 : 14);
    campo("CGCCPF", "CGCCPF");
    campo("InscEst", "INSCEST");
    visao_.DefinirTexto(u"PlacaIni"_s, textoTrans(*l, "PLACA").left(7));
    // Phone and fax are formatted for display only; registroDosCampos reduces them to digits
    // again.
    visao_.DefinirTexto(u"Fone"_s, FFormataTelefone(textoTrans(*l, "FONE").trimmed()));
    visao_.DefinirTexto(u"Fax"_s, FFormataTelefone(textoTrans(*l, "FAX").trimmed()));
    campo("Contato", "CONTATO");
    campo("LocalAtuacao", "LOCALATUACAO");
    campo("EMail", "EMAIL");
    campo("InscMun", "INSCMUNICIPAL");
    campo("HomePage", "HOMEPAGE");
    if (visao_.Visivel(u"chkIntegTranspt"_s))
        visao_.DefinirTexto(u"chkIntegTranspt"_s, textoTrans(*l, "INTEGRAECOM").trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    visao_.DefinirTexto(u"TransporteProprio"_s,
                        textoTrans(*l, "TRANSPORTEPROPRIO").trimmed() == u"S"_s ? u"S"_s : u"N"_s);
    const bool ligado = textoTrans(*l, "CADFORNECEDOR").trimmed() == u"S"_s;
    visao_.DefinirTexto(u"CadFornecedor"_s, ligado ? u"S"_s : u"N"_s);
    if (ligado)
        visao_.Habilitar(u"CadFornecedor"_s, false);
    visao_.Habilitar(u"CodEmFornece"_s, false);
    const QString fornecedor = textoTrans(*l, "CODEMFORNECE").trimmed();
    visao_.DefinirTexto(u"CodEmFornece"_s, fornecedor);
    // An empty code asks for no name, and a supplier that is not found shows a blank one.
    visao_.DefinirTexto(u"MostraFornec"_s,
                        fornecedor.isEmpty() ? QString() : consultas_.NomeFornecedor(fornecedor).value_or(QString()));
}

// ------------------------------------------------------------ mode buttons

void TMotorCadTrans::BtIncClick()
{
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

void TMotorCadTrans::BtAltClick()
{
    // A record on screen is enough to go on, even with an empty list.
    if (estado_.Vazio() && !estado_.RegistroNaTela) {
        TMessageUtil::MostrarAlerta(kSemTransportadoras);
        return;
    }
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TMotorCadTrans::BtExcClick()
{
    if (estado_.Vazio() && !estado_.RegistroNaTela) {
        TMessageUtil::MostrarAlerta(kSemTransportadoras);
        return;
    }
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCadTrans::BtConsClick()
{
    // An empty list is read once more before the user is told there is nothing, since FormClose
    // empties it and carriers may have been added since.
    if (estado_.Vazio())
        AbreTodas();
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemTransportadoras);
        return;
    }
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
}

void TMotorCadTrans::BtCancelarClick()
{
    visao_.DefinirStatus(1, QString());
    estado_.RegistroNaTela = false;
    // A search's result goes with the consultation it served.
    if (estado_.ResultadoPesquisa && !visao_.Visivel(u"GridTrans"_s))
        AbreTodas();
    PCamposNaoEnabled();
    PCamposLimpa();
    HabilitaOpcao();
}

void TMotorCadTrans::BtSairClick()
{
    visao_.Fechar();
}

void TMotorCadTrans::BtProximoClick()
{
    if (estado_.Vazio())
        return;
    // Past the last row browsing goes round to the first with a beep: with three rows, index 2 is
    // followed by 0.
    if (estado_.Atual + 1 < estado_.Linhas.size()) {
        ++estado_.Atual;
    } else {
        estado_.Atual = 0;
        visao_.Beep();
    }
    PMostraDados();
    // Browsing shows the record read-only, so the fields are closed and OK goes off after each
    // step.
    PCamposNaoEnabled();
    visao_.Habilitar(u"BtOk"_s, false);
}

void TMotorCadTrans::BtAnteriorClick()
{
    if (estado_.Vazio())
        return;
    if (estado_.Atual > 0) {
        --estado_.Atual;
    } else {
        // Going back from the first row lands on the last, again with a beep.
        estado_.Atual = int(estado_.Linhas.size()) - 1;
        visao_.Beep();
    }
    PMostraDados();
    PCamposNaoEnabled();
    visao_.Habilitar(u"BtOk"_s, false);
}

// ------------------------------------------------------------ code

bool TMotorCadTrans::CodTransptExit2()
{
    // The result tells BtOkClick whether to go on. A closed code field means the code is already
    // settled, by an inclusion or by a record open for editing, so there is nothing to look up.
    if (!visao_.Habilitado(u"CodTranspt"_s))
        return true;
    if (visao_.Texto(u"CodTranspt"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código não pode ficar em branco."_s);
        visao_.DefinirTexto(u"CodTranspt"_s, QString());
        visao_.Focar(u"CodTranspt"_s);
        return false;
    }
    // Codes are stored with four digits, so a typed "12" is looked up as "0012".
    const QString cod = FStrZero(visao_.Texto(u"CodTranspt"_s), 4);
    visao_.DefinirTexto(u"CodTranspt"_s, cod);
    if (!localiza(cod)) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado."_s);
        visao_.DefinirTexto(u"CodTranspt"_s, QString());
        visao_.Focar(u"CodTranspt"_s);
        return false;
    }
    // The row is loaded only into an empty screen, so that a second pass does not overwrite what
    // is there.
    if (visao_.Texto(u"Nome"_s).isEmpty())
        PMostraDados();
    const QString op = estado_.Opcao;
    if (op == u"A"_s) {
        // The first pass in an alteration only opens the fields. Returning false keeps the same OK
        // from saving at once; the code field is now closed, so the next OK passes straight
        // through the test at the top.
        if (!visao_.Habilitado(u"Nome"_s)) {
            PCamposEnabled();
            visao_.Habilitar(u"CodTranspt"_s, false);
            visao_.Focar(u"Nome"_s);
            return false;
        }
    } else if (op == u"E"_s) {
        // PExclui ends by clearing the screen but leaves the mode letter at "E", so PExecutaOpcao
        // then waits for the next code to delete.
        PExclui();
        PExecutaOpcao();
    } else if (op == u"C"_s) {
        visao_.Habilitar(u"BtOk"_s, false);
        visao_.Habilitar(u"BtAnterior"_s, true);
        visao_.Habilitar(u"BtProximo"_s, true);
        PTestaPermissao();
        PCamposNaoEnabled();
        visao_.Focar(u"BtProximo"_s);
        // From now on BtAltClick and BtExcClick act on this record without asking for its code.
        estado_.RegistroNaTela = true;
    }
    return true;
}

void TMotorCadTrans::CodTransptExit()
{
    // Leaving the field by Tab or mouse checks nothing. This relies on FormKeyDown having recorded
    // the key before the focus moves.
    if (estado_.UltimaTecla == kEnterMotorTrans)
        CodTransptExit2();
}

namespace {

// The code after the highest one (width 4); "0001" for an empty table. A
// highest code that is not a number stops the inclusion.
QString proximoCodigoTrans(const QString& Ultimo)
{
    if (Ultimo.isEmpty())
        return u"0001"_s;
    bool numero = false;
    const int n = Ultimo.toInt(&numero);
    if (!numero)
        throw Exception(u"'"_s + Ultimo + u"' is not a valid integer value"_s);
    // For example "0041" becomes 42 and then "0042".
    return FStrZero(QString::number(n + 1), 4);
}

}  // namespace

void TMotorCadTrans::ProximoCod()
{
    // The list is read afresh and its last row is taken as the highest code, which counts on Todas
    // returning the rows in code order. The code is only a proposal: BtOkClick draws it again when
    // saving.
    AbreTodas();
    const QString ultimo =
        estado_.Vazio() ? QString() : textoTrans(estado_.Linhas.last(), "CODTRANSPT").trimmed();
    visao_.DefinirTexto(u"CodTranspt"_s, proximoCodigoTrans(ultimo));
    if (visao_.Habilitado(u"CodTranspt"_s))
        visao_.Focar(u"CodTranspt"_s);
}

// ------------------------------------------------------------ saving

void TMotorCadTrans::PRemoveEspacosEdits()
{
    // simplified() trims the ends and reduces inner runs of whitespace to one space, so "  Rua   A
    // " becomes "Rua A". The notes are not in the list because their line breaks would turn into
    // spaces.
    for (const char* c : {"CodTranspt", "Nome", "Endereco", "edtNumero", "Bairro", "Estado", "CodCidade", "InscEst",
                          "InscMun", "Fax", "Contato", "LocalAtuacao", "EMail", "HomePage", "PlacaIni",
                          "CodEmFornece"}) {
        const QString nome = QString::fromLatin1(c);
        const QString texto = visao_.Texto(nome);
        const QString limpo = texto.simplified();
        if (limpo != texto)
            visao_.DefinirTexto(nome, limpo);
    }
}

TTranspt TMotorCadTrans::registroDosCampos(const QString& CodTranspt)
{
    // For a code not yet stored nothing is read back and the record starts blank.
    TTranspt t;
    // An alteration rewrites the row whole: what the screen does not show
    // (REFCOMERCIAL, the web shop's id) goes back as it was read.
    if (auto lido = TTransptDao(conexao_).RetornaTransportadora(CodTranspt))
        t = *lido;
    t.SetCodtranspt(CodTranspt);
    t.SetNome(visao_.Texto(u"Nome"_s));
    t.SetEndereco(visao_.Texto(u"Endereco"_s));
    t.SetNumero(visao_.Texto(u"edtNumero"_s));
    t.SetBairro(visao_.Texto(u"Bairro"_s));
    t.SetCodcidade(visao_.Texto(u"CodCidade"_s));
    t.SetEstado(visao_.Texto(u"Estado"_s));
    // remove() changes the string in place, so a local copy is used. The CEP is stored without its
    // hyphen, "12345-678" as "12345678"; the document below loses its punctuation the same way.
    QString cep = visao_.Texto(u"Cep"_s);
    t.SetCep(cep.remove(u'-').trimmed());
    t.SetPessoa_fj(visao_.Texto(u"TipoPessoa"_s));
    QString documento = visao_.Texto(u"CGCCPF"_s);
    t.SetCgccpf(documento.remove(u'.').remove(u'/').remove(u'-').trimmed());
    t.SetInscest(visao_.Texto(u"InscEst"_s));
    t.SetPlaca(visao_.Texto(u"PlacaIni"_s));
    t.SetFone(FSomenteDigitos(visao_.Texto(u"Fone"_s)));
    t.SetFax(FSomenteDigitos(visao_.Texto(u"Fax"_s)));
    t.SetContato(visao_.Texto(u"Contato"_s));
    t.SetLocalatuacao(visao_.Texto(u"LocalAtuacao"_s));
    t.SetEmail(visao_.Texto(u"EMail"_s));
    t.SetInscmunicipal(visao_.Texto(u"InscMun"_s));
    t.SetHomepage(visao_.Texto(u"HomePage"_s));
    // With the box hidden the user could not have changed the flag, so the stored value is kept,
    // and only an empty one becomes "N".
    if (visao_.Visivel(u"chkIntegTranspt"_s))
        t.SetIntegraecom(visao_.Texto(u"chkIntegTranspt"_s) == u"S"_s ? u"S"_s : u"N"_s);
    else if (t.GetIntegraecom().isEmpty())
        t.SetIntegraecom(u"N"_s);
    t.SetCadfornecedor(visao_.Texto(u"CadFornecedor"_s) == u"S"_s ? u"S"_s : u"N"_s);
    t.SetTransporteproprio(visao_.Texto(u"TransporteProprio"_s) == u"S"_s ? u"S"_s : u"N"_s);
    t.SetCodemfornece(visao_.Texto(u"CodEmFornece"_s));
    t.SetObservacao(visao_.Texto(u"MeObservacoes"_s));
    return t;
}

void TMotorCadTrans::gravaMvInteg(const QString& CodTranspt, const QString& Acao)
{
    // The carrier's row as written (before it goes, in a deletion).
    TSQLQuery origem(conexao_);
    TTransptDao(conexao_).AbreTransportadora(origem, CodTranspt);
    TSQLQuery destino(conexao_);
    TMvintegDao::PreparaInsercaoQuatroCampos(destino);
    PGravaMvIntegDbx(u"Transpt"_s, CodTranspt, Acao, destino, origem);
}

void TMotorCadTrans::atualizaLinha(const QString& CodTranspt)
{
    // localiza also makes the row current, and the index used below depends on that. Refreshing
    // one row instead of reloading keeps the position and any search result.
    if (!localiza(CodTranspt))
        return;
    const QVariantHash lida = consultas_.Transportadora(CodTranspt);
    QVariantHash& linha = estado_.Linhas[estado_.Atual];
    // The fresh columns are merged over the old row, so columns that only the list has remain. The
    // supplier and city names are among these and are looked up again below, as their codes may
    // have changed.
    for (auto i = lida.cbegin(); i != lida.cend(); ++i)
        linha.insert(i.key(), i.value());
    if (linha.contains(u"NOMEFOR"_s)) {
        linha.insert(u"NOMEFOR"_s, consultas_.NomeFantasiaFornecedor(textoTrans(linha, "CODEMFORNECE").trimmed()));
        linha.insert(u"NOMECID"_s, consultas_.NomeCidade(textoTrans(linha, "CODCIDADE").trimmed()));
    }
}

void TMotorCadTrans::BtOkClick()
{
    // Spaces go first so that the checks see the text that will be saved. The checks stop at the
    // first failure, and the general tab is brought forward beforehand because a failing check can
    // move the focus to one of its fields.
    PRemoveEspacosEdits();
    visao_.MostrarAba(kAbaGeralTrans);
    if (!CodTransptExit2() || !checagens_.NomeExit2() || !checagens_.EnderecoExit2() || !checagens_.FValidaBairro() ||
        !checagens_.EstadoExit2() || !checagens_.CodCidadeExit2() || !buscas_.FValidaCep() ||
        !checagens_.TipoPessoaExit2() || !checagens_.CGCCPFExit2() || !checagens_.InscEstExit2() ||
        !checagens_.FValidaEmail() || !checagens_.FValidaPlaca() || !checagens_.CodEmForneceExit2())
        return;
    // Deletion and consultation did their work in CodTransptExit2 and have nothing to save.
    const QString op = estado_.Opcao;
    if (op != u"I"_s && op != u"A"_s)
        return;
    QString cod = visao_.Texto(u"CodTranspt"_s).trimmed();
    try {
        conexao_->ExecutarEmTransacao([&] {
            TTransptDao dao(conexao_);
            if (op == u"I"_s) {
                // The code is drawn in the save's own transaction; one taken
                // meanwhile by another workstation fails the save whole.
                cod = proximoCodigoTrans(dao.UltimoCodigo());
                TTranspt t = registroDosCampos(cod);
                t.SetRefcomercial(QString());
                dao.Insere(t);
            } else if (!dao.Altera(registroDosCampos(cod))) {
                // Throwing instead of returning skips the integration movement and leads to the
                // catch below, so a save that changed nothing is not taken for a success.
                throw Exception(u"Código não cadastrado."_s);
            }
            // The movement copies the row as stored, so it has to follow the write. Inside the
            // same transaction, the two are kept or undone together.
            if (integracao_)
                gravaMvInteg(cod, op);
        });
    } catch (const std::exception& e) {
        // Nothing was kept: the mode and what was typed stay for another try.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    if (op == u"I"_s) {
        // Starts the next inclusion: the fields are cleared, and ProximoCod rereads the list,
        // which brings in the carrier just saved.
        PExecutaOpcao();
        return;
    }
    // The row in memory is refreshed before the screen moves on. A record opened from the screen
    // then goes back to its consultation; one opened by typing its code gives way to the wait for
    // another code.
    atualizaLinha(cod);
    if (estado_.RegistroNaTela)
        pesquisa_.Voltacons();
    else
        PExecutaOpcao();
}

// ------------------------------------------------------------ deletion

bool TMotorCadTrans::FTransptSemClientes(const QString& CodTranspt)
{
    return !consultas_.TemClientes(CodTranspt);
}

bool TMotorCadTrans::FExisteMovimentacao(const QString& CodTranspt)
{
    // A failed check is thrown on with the carrier's code, the message and the error's class. It
    // must not come back as false, which PExclui would read as "no movements" and go on to delete.
    try {
        return consultas_.TabelaComMovimentacao(CodTranspt).has_value();
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao verificar se existe alguma movimentação com a transportadora \""_s +
                        CodTranspt + u"\".\r"_s + MensagemDe(e) + u'\r' + nomeClasseTrans(e));
    }
}

void TMotorCadTrans::PExclui()
{
    const QString cod = visao_.Texto(u"CodTranspt"_s).trimmed();
    if (!FTransptSemClientes(cod)) {
        TMessageUtil::MostrarInformacao(
            u"A transportadora não pode ser excluída porque existem clientes utilizando a mesma."_s);
        BtCancelarClick();
        return;
    }
    if (FExisteMovimentacao(FStrZero(cod, 4))) {
        TMessageUtil::MostrarInformacao(
            u"Existem movimentações feitas com essa transportadora. Ela não poderá ser excluída."_s);
        BtCancelarClick();
        return;
    }
    if (TMessageUtil::Perguntar(u"Confirma Exclusão?"_s)) {
        try {
            conexao_->ExecutarEmTransacao([&] {
                // The movement needs the row, so it is written before the deletion, and a failure
                // in either undoes both.
                if (integracao_)
                    gravaMvInteg(cod, u"E"_s);
                TTransptDao(conexao_).Exclui(cod);
            });
            // The list changes only after the transaction has succeeded.
            if (localiza(cod)) {
                estado_.Linhas.removeAt(estado_.Atual);
                // The index stays put, so the following row becomes current, and is held to the
                // new last row: removing index 4 of five rows gives 3, and removing the only row
                // gives -1.
                estado_.Atual = estado_.Linhas.isEmpty() ? -1 : qMin(estado_.Atual, int(estado_.Linhas.size()) - 1);
            }
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    }
    // Reached after a deletion, a "no" and an error alike, so the screen goes back to idle in each
    // case.
    BtCancelarClick();
}

// ------------------------------------------------------------ keys

bool TMotorCadTrans::FormKeyDown(int Tecla, const TContextoTecla& Contexto)
{
    // Recorded before any handling, since CodTransptExit decides by this key.
    estado_.UltimaTecla = Tecla;
    const auto clica = [this](const char* Botao) {
        const QString b = QString::fromLatin1(Botao);
        // A button that is disabled or hidden is not clicked, so the keys respect the user's level
        // and the running mode. The key still counts as used.
        if (visao_.Habilitado(b) && visao_.Visivel(b))
            visao_.Clicar(b);
        return true;
    };
    // Esc undoes the innermost thing first: an open list, then the search grid, then the running
    // mode. Only with none of these does it close the window.
    if (Tecla == kEscMotorTrans) {
        if (Contexto.ListaCidadeAberta) {
            visao_.DefinirTexto(u"CodCidade"_s, QString());
            visao_.Focar(u"CodCidade"_s);
        } else if (Contexto.ListaTipoAberta) {
            visao_.DefinirTexto(u"TipoPessoa"_s, QString());
            visao_.DefinirIndice(u"MostraTipoPes"_s, -1);
            visao_.Focar(u"TipoPessoa"_s);
        } else if (Contexto.GradeVisivel) {
            visao_.Clicar(u"BtVoltar"_s);
        } else if (!QStringList{u"I"_s, u"A"_s, u"E"_s, u"C"_s, u"P"_s}.contains(estado_.Opcao)) {
            visao_.Fechar();
        } else {
            // With the mode letter emptied here, the next Esc closes the window.
            estado_.Opcao.clear();
            estado_.RegistroNaTela = false;
            if (estado_.ResultadoPesquisa)
                AbreTodas();
            PCamposLimpa();
            PCamposNaoEnabled();
            visao_.DefinirStatus(1, QString());
            HabilitaOpcao();
        }
        return true;
    }
    switch (Tecla) {
    case kF2MotorTrans:
        // In the city field F2 opens the city register instead of starting an inclusion.
        if (visao_.Focado() == u"CodCidade"_s) {
            visao_.AbrirCadastroCidades();
            return true;
        }
        return clica("BtInc");
    case kF2MotorTrans + 1:
        return clica("BtAlt");
    case kF2MotorTrans + 2:
        return clica("BtExc");
    case kF2MotorTrans + 3:
        return clica("BtCons");
    case kF2MotorTrans + 4:
        return clica("BtLista");
    case kF2MotorTrans + 6:
        return clica("BtPesq");
    case kF9MotorTrans:
        if (estado_.Opcao == u"I"_s) {
            if (visao_.Habilitado(u"Cep"_s))
                visao_.Focar(u"Cep"_s);
            // The hint keeps its text but loses the emphasis PExecutaOpcao gave it. Outside an
            // inclusion F9 does nothing, yet is still used up.
            visao_.DefinirStatus(1, visao_.Status(1), false);
        }
        return true;
    default:
        return false;
    }
}
