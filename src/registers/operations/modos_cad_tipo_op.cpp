/*
 * Runs the modes of the operation-type screen: include, alter, delete, consult and search. A mode
 * button goes through entrarModo, which locks the mode buttons and opens OK and Cancel; leaving
 * the code field then reads the row through mostrarCodigo, BtOkClick saves or deletes, and
 * BtCancelarClick or esc goes back to idle, where HabilitaOpcao opens the buttons the access level
 * allows. The shared state in ctx_.Estado (Modo, EmOperacao, LinhaMostrada, GradeMostrada,
 * Liberado) decides what each handler does, while mostrada_ holds the row last read and atual_ the
 * code from which navigation steps.
 */
#include "registers/operations/modos_cad_tipo_op.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/copia_tipo_operacao.h"
#include "registers/operations/dados_bancarios_tipo_operacao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/guardas_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "registers/operations/porta_cad_tipo_op.h"
#include "registers/operations/registro_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/tratamento_offline.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <qnamespace.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The buttons that start a mode, in the order of the access rule.
const QStringList kModosBotoes = {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtLista"_s, u"BtPesq"_s};

// The controls of the screen's frame, not of the row: the buttons, the
// search grid and the tabs. Every other control of the table is a data
// control.
bool modosControleDeMoldura(const QString& Nome)
{
    static const QSet<QString> moldura = {u"BtInc"_s,      u"BtAlt"_s,      u"BtExc"_s,        u"BtCons"_s,
                                          u"BtLista"_s,    u"BtPesq"_s,     u"BtSair"_s,       u"BtVoltar"_s,
                                          u"BtOk"_s,       u"BtCancelar"_s, u"BtAnterior"_s,   u"BtProximo"_s,
                                          u"btExportar"_s, u"btnVideoTrei"_s, u"DBGrid1"_s};
    // The prefix takes in each control whose name begins with Tab. A data control named that way
    // would be left out when the fields are enabled, disabled, shown or hidden.
    return moldura.contains(Nome) || Nome.startsWith(u"Tab"_s);
}

const QStringList& modosControlesDados()
{
    // Built on the first call and kept, since the table of names is constant. The size is passed
    // along because a string_view need not end in a null character.
    static const QStringList dados = [] {
        QStringList l;
        for (const std::string_view n : controlesCadTipoOP::Nomes) {
            const QString nome = QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
            if (!modosControleDeMoldura(nome))
                l << nome;
        }
        return l;
    }();
    return dados;
}

// The mode's word in the status bar.
QString modosPalavra(const QString& Modo)
{
    if (Modo == u"I"_s)
        return u"Inclusão"_s;
    if (Modo == u"A"_s)
        return u"Alteração"_s;
    if (Modo == u"E"_s)
        return u"Exclusão"_s;
    if (Modo == u"C"_s)
        return u"Consulta"_s;
    if (Modo == u"P"_s)
        return u"Pesquisa"_s;
    return QString();
}

// The controls that keep Enter and Up for themselves: the memo and the grids.
bool modosGuardaSetas(const QString& Focado)
{
    return Focado == u"Observacao"_s || Focado == u"DBGrid1"_s || Focado == u"GridIntCon"_s
           || Focado == u"grdCtaCtbFilial"_s;
}

// True for a non-empty text of the digits 0 to 9: "012" passes, "12A" and an empty text do not.
// QChar::isDigit also accepts the digits of other scripts, hence the limit at 127.
bool modosSoDigitos(const QString& Texto)
{
    if (Texto.isEmpty())
        return false;
    for (const QChar c : Texto)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

// The text of a column of the type, by the model's property of that name.
QString modosValorColuna(const TCdoperc& Tipo, const QString& Coluna)
{
    const QMetaObject& meta = TCdoperc::staticMetaObject;
    // The name is compared without regard to case, so a column in capitals finds its property. A
    // column without such a property gives an empty text and no error, which the search grid then
    // shows as an empty cell.
    for (int i = 0; i < meta.propertyCount(); ++i)
        if (QString::fromLatin1(meta.property(i).name()).compare(Coluna, Qt::CaseInsensitive) == 0)
            return meta.property(i).readOnGadget(&Tipo).toString();
    return QString();
}

}  // namespace

// Does not touch the screen yet; FormCreate does that. Of the topics, Copia and DadosBancarios may
// be null and are tested before each use, while the others are used directly.
TModosCadTipoOP::TModosCadTipoOP(TContextoCadTipoOP& Contexto, IPortaCadTipoOP& Porta,
                                 IRotinasModosCadTipoOP& Rotinas, TTopicosModosCadTipoOP Topicos)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas), topicos_(Topicos)
{
}

TModosCadTipoOP::~TModosCadTipoOP() = default;

// ------------------------------------------------------------ helpers

QString TModosCadTipoOP::nivel()
{
    return porta_.NivelAcesso();
}

// Operation types are kept at the replication server: a client only reads.
bool TModosCadTipoOP::clienteReplicacao()
{
    TTratamentoOffline offline(ctx_.Conexao);
    return offline.UtilizaOffline() && !offline.EhServidor();
}

// Turns the position in the TpOperacao list into the stored code: 0 gives "1", 8 gives "9", 9
// gives "A", 13 gives "E". The string must keep the order of that list. With nothing selected the
// result is empty and so matches no kind.
QString TModosCadTipoOP::tipo() const
{
    static const QString codigos = u"123456789ABCDE"_s;
    const int i = ctx_.Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < codigos.size() ? QString(codigos.at(i)) : QString();
}

// Read again on each call, so a code just included or deleted is taken into account. ProximoCod,
// PExclui and navegar rely on the codes being in ascending order.
QStringList TModosCadTipoOP::codigos()
{
    return ParametrosDaConexao(ctx_.Conexao)->RetornaCodigosCdoperc();
}

// Reads a row and shows it with its topics; the false for an unknown code comes before anything is
// changed. PMostraDados has to run before GeraCtbClick and tipo, because both read the controls it
// fills and not the row.
bool TModosCadTipoOP::mostrarCodigo(const QString& Codigo)
{
    auto lida = ParametrosDaConexao(ctx_.Conexao)->BuscaCdoperc(Codigo);
    if (!lida)
        return false;
    mostrada_ = std::move(lida);
    atual_ = mostrada_->GetCodoper();
    rotinas_.PLiberaVerificacaoDAV();
    topicos_.Registro.PMostraDados(*mostrada_);
    rotinas_.PMostraNotas(*mostrada_);
    GeraCtbClick();
    topicos_.Lancamentos.Carrega(atual_);
    if (ctx_.Estado.ContasPorFilial)
        topicos_.Contas.Carrega(atual_);
    // Conversions of the row shown before are dropped first, so that a row of another kind does
    // not keep them.
    topicos_.Conversoes.Descartar();
    if (tipo() == operacoes::kTipoEntradaMercadorias)
        topicos_.Conversoes.PCarregaConversoesCfop(atual_);
    porta_.AtualizarPaineisContabeis();
    return true;
}

void TModosCadTipoOP::mostrarNavegacao(bool Sim)
{
    for (const QString& b : {u"BtAnterior"_s, u"BtProximo"_s}) {
        ctx_.Visao.Mostrar(b, Sim);
        ctx_.Visao.Habilitar(b, Sim);
    }
}

// "Conv. CFOP tipo produto" only for the kind "9"; its tab with it.
void TModosCadTipoOP::conversaoPorTipo()
{
    const bool nove = tipo() == operacoes::kTipoEntradaMercadorias;
    ctx_.Visao.Habilitar(u"btnConvCfopTpProduto"_s, nove);
    ctx_.Visao.Habilitar(u"TabDadInic"_s, nove);
}

// Every control to the values of a new row, with an empty code, and every
// list of the row's other topics emptied.
void TModosCadTipoOP::limpar()
{
    // Also withdraws Liberado and drops mostrada_, so a caller that needs the release must set it
    // again afterwards, and an alteration cannot be saved until a row has been read. Modo,
    // EmOperacao, LinhaMostrada and atual_ stay as they are.
    topicos_.Registro.PCamposLimpa();
    rotinas_.PLimpaNotas();
    rotinas_.PLiberaVerificacaoDAV();
    ctx_.Visao.DefinirTexto(u"CodOper"_s, QString());
    topicos_.Contas.Limpa();
    topicos_.Lancamentos.Limpa();
    topicos_.Conversoes.Descartar();
    porta_.PLimpaLancamentos();
    porta_.AtualizarPaineisContabeis();
    mostrada_.reset();
    ctx_.Estado.Liberado = false;
}

// Modo is set first because PVoltaOpcao takes the word for the status bar from it.
void TModosCadTipoOP::entrarModo(const QString& Modo)
{
    ctx_.Estado.Modo = Modo;
    PVoltaOpcao();
}

// The consult state on the row on screen.
void TModosCadTipoOP::entrarConsulta()
{
    // Reached with the row already shown. PTestaPermissao opens BtAlt and BtExc, so the user can
    // go from consulting straight to altering or deleting that row. conversaoPorTipo runs last
    // because PCamposNaoEnabled could close again the button it opens.
    IVisaoCadTipoOP& v = ctx_.Visao;
    ctx_.Estado.LinhaMostrada = true;
    v.Habilitar(u"BtOk"_s, false);
    mostrarNavegacao(true);
    v.Habilitar(u"btExportar"_s, true);
    PTestaPermissao();
    PCamposNaoEnabled();
    v.Focar(u"BtProximo"_s);
    conversaoPorTipo();
}

// Enables the code edit before focusing it, since a preceding PCamposNaoEnabled may have disabled
// it.
void TModosCadTipoOP::focarCodigo()
{
    ctx_.Visao.Habilitar(u"CodOper"_s, true);
    ctx_.Visao.Focar(u"CodOper"_s);
}

// ------------------------------------------------------------ the window

void TModosCadTipoOP::FormCreate()
{
    // The two settings are read before BtCancelarClick, which already uses UsaNfe while it puts
    // the screen into its idle state. mostrarNavegacao at the end enables the navigation buttons;
    // FormShow then hides them but leaves them enabled.
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    e.UsaNfe = configuracoesFiscais::FUtilizaNFe(ctx_.Conexao);
    e.UsaNfse = configuracoesFiscais::FUtilizaNFSe(ctx_.Conexao);
    v.Mostrar(u"btExportar"_s, topicos_.Copia && topicos_.Copia->Ativa());
    v.Focar(u"TabComp"_s);
    v.Focar(u"TabDadInic"_s);
    v.Mostrar(u"TabNFe"_s, e.UsaNfe);
    rotinas_.PCarregaContasCaixa();
    BtCancelarClick();
    GeraCtbClick();
    mostrarNavegacao(true);
}

void TModosCadTipoOP::FormShow()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    for (const QString& c : {u"DBGrid1"_s, u"BtVoltar"_s, u"BtAnterior"_s, u"BtProximo"_s, u"GravaCusto"_s})
        v.Mostrar(c, false);
}

void TModosCadTipoOP::FormActivate()
{
    // Coming back to the window in the middle of a mode keeps that mode's
    // buttons: the access rule is the idle state's.
    if (ctx_.Estado.Modo.isEmpty() && !ctx_.Estado.LinhaMostrada)
        HabilitaOpcao();
}

void TModosCadTipoOP::FormClose()
{
    // With EmOperacao off, the exit handlers that still run while the window closes do not check
    // their fields.
    ctx_.Estado.EmOperacao = false;
    topicos_.Conversoes.Descartar();
}

// ------------------------------------------------------------ access

void TModosCadTipoOP::HabilitaOpcao()
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Sets the buttons of the idle state by access level: "3" opens all six, "2" all but deletion,
    // "1" consult and search, and another value none. The positions in liga must match those in
    // kModosBotoes.
    const QString n = nivel();
    // Inclusão, Alteração, Exclusão, Consulta, Lista, Pesquisa.
    bool liga[6] = {false, false, false, false, false, false};
    if (n == u"3"_s)
        std::fill(std::begin(liga), std::end(liga), true);
    else if (n == u"2"_s)
        liga[0] = liga[1] = liga[3] = liga[4] = liga[5] = true;
    else if (n == u"1"_s)
        liga[3] = liga[5] = true;
    // Applied after the level, so it can take rights away but not give them: level "2" on a
    // replication client keeps consult, list and search.
    if (clienteReplicacao())
        liga[0] = liga[1] = liga[2] = false;
    for (int i = 0; i < kModosBotoes.size(); ++i)
        v.Habilitar(kModosBotoes.at(i), liga[i]);
    v.Habilitar(u"BtCancelar"_s, false);
    porta_.DefinirStatus(QString());
}

void TModosCadTipoOP::PTestaPermissao()
{
    // The rule of HabilitaOpcao for the two buttons that act on a row on screen. The other mode
    // buttons are left as they were.
    const QString n = nivel();
    const bool cliente = clienteReplicacao();
    ctx_.Visao.Habilitar(u"BtAlt"_s, !cliente && (n == u"3"_s || n == u"2"_s));
    ctx_.Visao.Habilitar(u"BtExc"_s, !cliente && n == u"3"_s);
}

void TModosCadTipoOP::PVoltaOpcao()
{
    // The counterpart of HabilitaOpcao: closes the mode buttons and opens OK and Cancel for the
    // mode in Modo. It also withdraws Liberado, so a release must be granted after the mode has
    // been entered, not before.
    IVisaoCadTipoOP& v = ctx_.Visao;
    v.Habilitar(u"BtOk"_s, true);
    v.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : kModosBotoes)
        v.Habilitar(b, false);
    v.Habilitar(u"btExportar"_s, false);
    ctx_.Estado.Liberado = false;
    porta_.DefinirStatus(modosPalavra(ctx_.Estado.Modo));
}

void TModosCadTipoOP::PCamposEnabled()
{
    // The tabs a consult closed open again with their fields.
    for (const QString& aba : {u"TabDadInic"_s, u"TabNFe"_s})
        ctx_.Visao.Habilitar(aba, true);
    for (const QString& c : modosControlesDados())
        ctx_.Visao.Habilitar(c, true);
    // The particular rules come after the general enabling, because they decide which fields of
    // the type must be closed again; in the other order the loop would undo them.
    porta_.PCamposEnabledLAnc(true);
    rotinas_.PAplicaRegrasCamposEnabled();
}

void TModosCadTipoOP::PCamposNaoEnabled()
{
    // The tabs belong to the frame and are not touched here, so the user can still move between
    // them while the fields are closed.
    for (const QString& c : modosControlesDados())
        ctx_.Visao.Habilitar(c, false);
    porta_.PCamposEnabledLAnc(false);
    rotinas_.PDesabilitaContasContabeis();
}

void TModosCadTipoOP::PCamposVisiveis()
{
    for (const QString& c : modosControlesDados())
        ctx_.Visao.Mostrar(c, true);
    // As with enabling, the particular rules run after the loop, which would otherwise show again
    // what they hide.
    porta_.PCamposVisiveisLanc(true);
    rotinas_.PAplicaRegrasCamposVisiveis();
}

void TModosCadTipoOP::PCamposNaoVisiveis()
{
    for (const QString& c : modosControlesDados())
        ctx_.Visao.Mostrar(c, false);
    porta_.PCamposVisiveisLanc(false);
    ctx_.Visao.Habilitar(u"InfContaCxa"_s, false);
    ctx_.Visao.Habilitar(u"ContaCxa"_s, false);
}

void TModosCadTipoOP::POpVisiveis()
{
    for (const QString& b : kModosBotoes)
        ctx_.Visao.Mostrar(b, true);
    for (const QString& b : {u"BtSair"_s, u"BtOk"_s, u"BtCancelar"_s, u"btnVideoTrei"_s})
        ctx_.Visao.Mostrar(b, true);
    // Export is shown only when the copy topic exists and is active, the same condition as in
    // FormCreate.
    ctx_.Visao.Mostrar(u"btExportar"_s, topicos_.Copia && topicos_.Copia->Ativa());
}

void TModosCadTipoOP::POpNaoVisiveis()
{
    for (const QString& b : kModosBotoes)
        ctx_.Visao.Mostrar(b, false);
    for (const QString& b : {u"BtSair"_s, u"BtOk"_s, u"BtCancelar"_s, u"btnVideoTrei"_s, u"btExportar"_s})
        ctx_.Visao.Mostrar(b, false);
}

// ------------------------------------------------------------ the modes

void TModosCadTipoOP::BtIncClick()
{
    // Starts from a cleared screen and fills in the values of a new type. The branch accounts are
    // loaded with an empty code, since the row has none yet.
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    e.EmOperacao = true;
    e.LinhaMostrada = false;
    limpar();
    entrarModo(u"I"_s);
    PCamposEnabled();
    if (e.ContasPorFilial)
        topicos_.Contas.Carrega(QString());
    if (e.UsaNfe) {
        for (const QString& r : {u"rdNfeComp"_s, u"rdgExportacao"_s, u"rdNfeApuracaoICMSST"_s})
            v.DefinirIndice(r, 0);
        v.DefinirTexto(u"ckFreteIncideICMS"_s, u"S"_s);
    }
    v.Focar(u"TabDadInic"_s);
    ProximoCod();
    v.DefinirTexto(u"chTpAtivo"_s, u"S"_s);
    v.DefinirTexto(u"chUsaFormaDePagamento"_s, u"S"_s);
    // Runs before the lines below, which read whether RgAbFinDevNF is enabled: the check box opens
    // only if that group is enabled and stands at its first option.
    rotinas_.PTestaopcao();
    v.DefinirIndice(u"RgAbFinDevNF"_s, 0);
    v.Habilitar(u"CbAbateOutrasDespesasDevCompra"_s,
                v.Habilitado(u"RgAbFinDevNF"_s) && v.Indice(u"RgAbFinDevNF"_s) == 0);
}

void TModosCadTipoOP::ProximoCod()
{
    // Proposes the last code plus one, padded to three digits: "041" gives "042", "099" gives
    // "100", and an empty register gives "001". A last code that is not a number counts as 0. It
    // is a proposal the user may overwrite; CodOperExit checks whether the code exists.
    const QStringList lista = codigos();
    const QString proximo =
        lista.isEmpty() ? u"001"_s : FStrZero(QString::number(lista.last().trimmed().toInt() + 1), 3);
    ctx_.Visao.DefinirTexto(u"CodOper"_s, proximo);
    ctx_.Visao.Focar(u"CodOper"_s);
}

// The alteration gate of the row on screen; Liberado when every field was
// released. False when the gate cancelled the mode.
bool TModosCadTipoOP::portaoAlteracao()
{
    // There are three outcomes: released (true with Liberado set), still altering without the full
    // release (true with Liberado off), and cancelled (false). The routine may itself end the
    // mode, so the state is looked at again after the call.
    if (rotinas_.FLiberaAlteracao()) {
        ctx_.Estado.Liberado = true;
        return true;
    }
    return ctx_.Estado.EmOperacao && ctx_.Estado.Alteracao();
}

void TModosCadTipoOP::BtAltClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    entrarModo(u"A"_s);
    e.EmOperacao = true;
    v.Focar(u"TabDadInic"_s);
    PCamposEnabled();
    // With a row on screen, from a consult or a search, the gate runs at once. Otherwise the code
    // is asked for first, and CodOperExit runs the gate once the row has been read.
    if (e.LinhaMostrada) {
        v.Focar(u"Descricao"_s);
        if (!portaoAlteracao())
            return;
        // entrarModo has withdrawn any earlier release, so Liberado can be set here only by the
        // gate just passed.
        if (e.Liberado) {
            rotinas_.PTestaopcao();
            rotinas_.PVerificaOperacaoDAV();
        }
    } else {
        focarCodigo();
    }
    rotinas_.FValidaCfopCadastrado();
}

void TModosCadTipoOP::BtExcClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    entrarModo(u"E"_s);
    e.EmOperacao = true;
    ctx_.Visao.Focar(u"TabDadInic"_s);
    // The mode is already entered when the question comes, so a "no" or a failed password has to
    // go back through BtCancelarClick, which also clears a row on screen.
    if (!TMessageUtil::PerguntarPadraoNao(u"O sistema somente irá permitir que este tipo de operação seja excluído "
                                          "informando a senha de liberação.\rDeseja informar a senha de liberação "
                                          "agora?"_s,
                                          u"Exclusão de Tipo de Operação"_s)) {
        BtCancelarClick();
        return;
    }
    if (!porta_.SenhaLiberacao()) {
        BtCancelarClick();
        return;
    }
    e.Liberado = true;
    // A refusal in PExclui leaves the row and the mode in place, and BtOkClick can try the
    // deletion again.
    if (e.LinhaMostrada) {
        PExclui();
        return;
    }
    limpar();
    // Set a second time because limpar has just withdrawn it.
    e.Liberado = true;
    PCamposNaoEnabled();
    focarCodigo();
}

bool TModosCadTipoOP::PExclui()
{
    // Deletes the code on screen after the confirmation and the check for use, in that order.
    // False means that nothing was deleted and the screen is unchanged; true means that the row is
    // gone and the screen has moved on.
    IVisaoCadTipoOP& v = ctx_.Visao;
    if (!TMessageUtil::Perguntar(u"Confirma exclusão deste tipo de operação?"_s))
        return false;
    const QString codigo = v.Texto(u"CodOper"_s).trimmed();
    if (topicos_.Guardas.FOperacaoEmUso(codigo))
        return false;
    if (!topicos_.Gravacao.Exclui(codigo))
        return false;
    if (ctx_.Estado.LinhaMostrada) {
        // The row after the deleted one, or the last when it was the last.
        const QStringList lista = codigos();
        // The list is read after the deletion. Codes compare as text, which follows their numbers
        // while they are padded to equal length: of 001, 002 and 005, deleting 002 shows 005, and
        // deleting 005 shows 002.
        QString seguinte;
        for (const QString& c : lista)
            if (c > codigo) {
                seguinte = c;
                break;
            }
        if (seguinte.isEmpty() && !lista.isEmpty())
            seguinte = lista.last();
        // Without a row left to show, the screen goes back to idle.
        if (seguinte.isEmpty() || !mostrarCodigo(seguinte)) {
            BtCancelarClick();
            return true;
        }
        entrarConsulta();
        return true;
    }
    // The code had been typed, not taken from a row on screen: the mode goes on and asks for the
    // next code.
    limpar();
    PCamposEnabled();
    focarCodigo();
    return true;
}

void TModosCadTipoOP::BtConsClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    entrarModo(u"C"_s);
    e.EmOperacao = true;
    ctx_.Visao.Focar(u"TabDadInic"_s);
    // With a row already on screen there is nothing to ask for; otherwise the screen is cleared
    // and the fields opened for typing a code.
    if (e.LinhaMostrada)
        return;
    limpar();
    PCamposEnabled();
    focarCodigo();
}

void TModosCadTipoOP::BtListaClick()
{
    porta_.ImprimirListagem();
}

void TModosCadTipoOP::BtSairClick()
{
    ctx_.Estado.EmOperacao = false;
    porta_.FecharJanela();
}

void TModosCadTipoOP::btExportarClick()
{
    if (topicos_.Copia)
        topicos_.Copia->PCopiaCdOperc(ctx_.Visao.Texto(u"CodOper"_s).trimmed());
}

// ------------------------------------------------------------ the code

void TModosCadTipoOP::CodOperExit(const QString& ProximoFoco)
{
    // Runs when the code field is left and decides, by mode, what the typed code means: a new code
    // must not exist yet, and in the other modes it must exist and its row is read. An unfit code
    // is emptied and the focus put back.
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    QString codigo = v.Texto(u"CodOper"_s).trimmed();
    if (e.SaiuComEnter() && !modosSoDigitos(codigo)) {
        TMessageUtil::MostrarAlerta(u"Codigo de operação inválido!"_s);
        return;
    }
    // Leaving for BtSair or BtCancelar, or outside an operation, skips the lookup, so the user can
    // give up with a half-typed code.
    if (!e.EmOperacao || ProximoFoco == u"BtSair"_s || ProximoFoco == u"BtCancelar"_s)
        return;
    // Short codes are padded before the lookup: "7" becomes "007", the form ProximoCod proposes.
    if (codigo.size() < 3) {
        codigo = FStrZero(codigo, 3);
        v.DefinirTexto(u"CodOper"_s, codigo);
    }
    const bool existe = ParametrosDaConexao(ctx_.Conexao)->BuscaCdoperc(codigo) != nullptr;
    if (existe) {
        if (e.Inclusao()) {
            TMessageUtil::MostrarAlerta(u"Operação já cadastrada!"_s);
            v.DefinirTexto(u"CodOper"_s, QString());
            v.Focar(u"CodOper"_s);
            return;
        }
        // The fields are closed while the row is shown; the alteration branch below opens them
        // again.
        PCamposNaoEnabled();
        mostrarCodigo(codigo);
        // This applies to a row found by typing its code. For a row that was already on screen,
        // BtAltClick has run the gate.
        if (e.Alteracao() && !e.LinhaMostrada) {
            PCamposEnabled();
            // The gate has ended the mode, so the steps below must not run on a cleared screen.
            if (!portaoAlteracao())
                return;
            rotinas_.PVerificaOperacaoDAV();
            rotinas_.PAtualizaNotaComplementoFcp();
            if (!rotinas_.FAplicaNotaAnulacaoFrete())
                return;
        } else if (e.Exclusao()) {
            PExclui();
            return;
        } else if (e.Consulta()) {
            entrarConsulta();
        }
    } else if (!e.Inclusao()) {
        TMessageUtil::MostrarAlerta(u"Código não cadastrado!"_s);
        v.DefinirTexto(u"CodOper"_s, QString());
        v.Focar(u"CodOper"_s);
        return;
    }
    // Reached by an alteration that passed its gate, or by one of a row already on screen.
    if (e.Alteracao())
        rotinas_.PTestaopcao();
    // Pending events are processed before the two controls below are closed for a consult, so what
    // those events do comes first.
    porta_.ProcessarEventos();
    if (e.Consulta()) {
        v.Habilitar(u"TabNFe"_s, false);
        v.Habilitar(u"rdgNFAjusteIcmsStEst"_s, false);
    }
}

bool TModosCadTipoOP::FValidaSaidaCampo() const
{
    // Tells a field's exit handler whether to check its value: not outside an operation, and not
    // when the focus has gone to BtSair or BtCancelar.
    const QString foco = ctx_.Visao.Focado();
    return ctx_.Estado.EmOperacao && foco != u"BtSair"_s && foco != u"BtCancelar"_s;
}

void TModosCadTipoOP::GeraCtbExit(const QString& ProximoFoco)
{
    if (ctx_.Estado.EmOperacao && ProximoFoco != u"BtSair"_s && ProximoFoco != u"BtCancelar"_s)
        ctx_.Estado.UltimaTecla = 0;
}

void TModosCadTipoOP::GeraCtbClick()
{
    // Called directly after a row is shown and when the window is created, so the tab agrees with
    // GeraCtb without a click by the user.
    ctx_.Visao.Mostrar(u"TabLancContabeis"_s, ctx_.Visao.Indice(u"GeraCtb"_s) == 0);
}

// ------------------------------------------------------------ the search

void TModosCadTipoOP::BtPesqClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Modo is set directly instead of through entrarModo because PVoltaOpcao, which shows its
    // word, runs further down, once the grid is filled.
    e.Modo = u"P"_s;
    POpNaoVisiveis();
    QList<QStringList> linhas;
    if (const auto tipos = ParametrosDaConexao(ctx_.Conexao)->ListaCdopercPorNop()) {
        for (const TCdoperc* t : tipos->Itens()) {
            QStringList linha;
            // The cells follow the order of colunasGradePesquisa and are read by property name.
            // Without a list from the database the grid is filled with no rows.
            for (const TColunaGradeTipoOP& c : colunasGradePesquisa) {
                linha << modosValorColuna(*t, QString::fromLatin1(c.Coluna));
            }
            linhas << linha;
        }
    }
    porta_.PreencherGradePesquisa(linhas);
    PCamposNaoVisiveis();
    e.GradeMostrada = true;
    PVoltaOpcao();
    v.Mostrar(u"DBGrid1"_s, true);
    v.Mostrar(u"BtVoltar"_s, true);
    v.Focar(u"DBGrid1"_s);
}

void TModosCadTipoOP::DBGrid1DblClick(const QString& Codigo)
{
    if (Codigo.trimmed().isEmpty())
        return;
    // The chosen code travels to Voltacons in atual_; a blank one is ignored and the grid stays
    // open.
    atual_ = Codigo.trimmed();
    Voltacons();
}

void TModosCadTipoOP::Voltacons()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Goes from the grid to the chosen row, closed for editing. Modo stays "P", and LinhaMostrada
    // tells the later handlers that there is a row to work on.
    PCamposVisiveis();
    mostrarCodigo(atual_);
    v.Focar(u"TabDadInic"_s);
    POpVisiveis();
    v.Mostrar(u"DBGrid1"_s, false);
    v.Mostrar(u"BtVoltar"_s, false);
    PTestaPermissao();
    mostrarNavegacao(true);
    v.Focar(u"BtProximo"_s);
    // BtAlt and BtExc are missing from this list on purpose: they keep what PTestaPermissao has
    // just given them.
    for (const QString& b : {u"BtInc"_s, u"BtPesq"_s, u"BtLista"_s, u"BtCons"_s, u"btExportar"_s})
        v.Habilitar(b, false);
    e.Modo = u"P"_s;
    e.LinhaMostrada = true;
    e.GradeMostrada = false;
    v.Habilitar(u"BtCancelar"_s, true);
    v.Habilitar(u"BtOk"_s, false);
    PCamposNaoEnabled();
    conversaoPorTipo();
}

void TModosCadTipoOP::BtVoltarClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Closes the grid without reading a row. The code under its cursor is kept in atual_, and the
    // screen goes back to the idle buttons.
    const QString corrente = porta_.CodigoGradePesquisa().trimmed();
    if (!corrente.isEmpty())
        atual_ = corrente;
    e.Modo.clear();
    HabilitaOpcao();
    v.Mostrar(u"DBGrid1"_s, false);
    v.Mostrar(u"BtVoltar"_s, false);
    POpVisiveis();
    PCamposVisiveis();
    e.GradeMostrada = false;
}

// ------------------------------------------------------------ navigation

void TModosCadTipoOP::navegar(int Passo)
{
    IVisaoCadTipoOP& v = ctx_.Visao;
    const QStringList lista = codigos();
    if (lista.isEmpty())
        return;
    qsizetype i = lista.indexOf(atual_);
    // Example with 001, 003 and 005 and atual_ at 002: the loop stops at index 1. Forward steps
    // back to 0 first, so adding 1 lands on 003; backward lands on 001. Without the correction,
    // forward would skip 003.
    if (i < 0) {
        // The row stood on is gone: the place it had.
        i = 0;
        while (i < lista.size() && lista.at(i) < atual_)
            ++i;
        if (Passo > 0)
            --i;
    }
    qsizetype novo = i + Passo;
    // Past either end the navigation goes round with a beep: with three codes, index 3 becomes 0
    // and index -1 becomes 2.
    if (novo >= lista.size()) {
        novo = 0;
        porta_.Bipe();
    } else if (novo < 0) {
        novo = lista.size() - 1;
        porta_.Bipe();
    }
    mostrarCodigo(lista.at(novo));
    // After the row: showing its kind runs the kind's handler, which opens
    // the options of that kind.
    PCamposNaoEnabled();
    // An alteration keeps OK and Cancel open and lets PTestaopcao open the fields of the new row's
    // kind.
    if (ctx_.Estado.Alteracao()) {
        v.Habilitar(u"BtOk"_s, true);
        v.Habilitar(u"BtCancelar"_s, true);
        rotinas_.PTestaopcao();
        return;
    }
    v.Habilitar(u"BtOk"_s, false);
    v.Habilitar(u"RgAbFinDevNF"_s, false);
    v.Habilitar(u"CbAbateOutrasDespesasDevCompra"_s, false);
    conversaoPorTipo();
}

void TModosCadTipoOP::BtAnteriorClick()
{
    navegar(-1);
}

void TModosCadTipoOP::BtProximoClick()
{
    navegar(1);
}

// ------------------------------------------------------------ OK, Cancelar

void TModosCadTipoOP::BtOkClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Nothing is written until the screen's own check has passed.
    if (!rotinas_.VerificaOk())
        return;
    const bool alteracaoNaConsulta = e.Alteracao() && e.LinhaMostrada;
    if (e.Exclusao()) {
        // When the deletion succeeds, the code goes on to BtCancelarClick, so the neighbouring row
        // PExclui may have shown is cleared again.
        if (!PExclui())
            return;
    } else if (e.Inclusao() || e.Alteracao()) {
        if (e.Alteracao() && !mostrada_)
            return;
        // An alteration starts from a copy of the row read, so columns that PGrava does not set
        // keep their values and mostrada_ stays as read if the save fails. An inclusion starts
        // from an empty row.
        TCdoperc operacao = e.Inclusao() ? TCdoperc() : *mostrada_;
        const QString observacao = topicos_.Registro.PGrava(operacao, e.Inclusao());
        // After a failed save the mode and the typed fields stay, so the user can correct them and
        // confirm again.
        if (!topicos_.Gravacao.Grava(operacao, e.Inclusao(), observacao))
            return;
    } else {
        return;
    }
    rotinas_.PLimpaVinculoFinanceiro(QString());
    if (e.UsaNfe && !alteracaoNaConsulta)
        v.DefinirIndice(u"rdNfeComp"_s, 0);
    rotinas_.PAtualizaNotaComplementoFcp();
    BtCancelarClick();
}

void TModosCadTipoOP::BtCancelarClick()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Comes first because the change of focus below can run exit handlers, which would otherwise
    // check the code being abandoned.
    e.EmOperacao = false;
    v.Focar(u"TabDadInic"_s);
    v.Habilitar(u"BtOk"_s, false);
    limpar();
    if (e.UsaNfe) {
        v.DefinirIndice(u"rdNfeComp"_s, 0);
        v.DefinirIndice(u"rdgExportacao"_s, 0);
    }
    PCamposNaoEnabled();
    v.Mostrar(u"BtAnterior"_s, false);
    v.Mostrar(u"BtProximo"_s, false);
    e.LinhaMostrada = false;
    // Modo and LinhaMostrada are cleared before the idle buttons are set. No question is asked
    // here; esc is the way out that asks.
    e.Modo.clear();
    HabilitaOpcao();
}

// ------------------------------------------------------------ keys

bool TModosCadTipoOP::FormKeyDown(int Tecla)
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // Noted before any focus moves, so that the exit of the field being left can tell which key
    // caused it. The result true means the key has been used up here.
    e.UltimaTecla = Tecla;
    const QString focado = v.Focado();
    switch (Tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modosGuardaSetas(focado))
            return false;
        porta_.FocarProximo();
        return true;
    case Qt::Key_Up:
        // Up belongs to a list that is dropped down, as it does to the memo and the grids.
        if (!porta_.ListaAberta().isEmpty() || modosGuardaSetas(focado))
            return false;
        porta_.FocarAnterior();
        return true;
    case Qt::Key_Escape: {
        // A list dropped down that is not the bank data's closes by itself
        // (the accounting panels empty their own edits).
        const QString lista = porta_.ListaAberta();
        if (!lista.isEmpty() && !(topicos_.DadosBancarios && topicos_.DadosBancarios->EscNaLista(lista)))
            return false;
        // With no list open esc decides; its false means the user stays in the mode, so EmOperacao
        // must remain set.
        if (lista.isEmpty() && !esc())
            return true;
        e.EmOperacao = false;
        return true;
    }
    default:
        break;
    }
    const struct {
        int Tecla;
        const char16_t* Botao;
        void (TModosCadTipoOP::*Acao)();
    } atalhos[] = {
        {Qt::Key_F2, u"BtInc", &TModosCadTipoOP::BtIncClick},
        {Qt::Key_F3, u"BtAlt", &TModosCadTipoOP::BtAltClick},
        {Qt::Key_F4, u"BtExc", &TModosCadTipoOP::BtExcClick},
        {Qt::Key_F5, u"BtCons", &TModosCadTipoOP::BtConsClick},
        {Qt::Key_F6, u"BtLista", &TModosCadTipoOP::BtListaClick},
        {Qt::Key_F8, u"BtPesq", &TModosCadTipoOP::BtPesqClick},
    };
    for (const auto& a : atalhos) {
        if (a.Tecla != Tecla)
            continue;
        const QString botao = QString::fromUtf16(a.Botao);
        // A shortcut obeys the same rule as its button: disabled or hidden, it does nothing. The
        // key still counts as used, so nothing else acts on it.
        if (v.Habilitado(botao) && v.Visivel(botao))
            (this->*a.Acao)();
        return true;
    }
    return false;
}

// Esc with no list dropped down; false when the user chose to stay in the
// mode.
bool TModosCadTipoOP::esc()
{
    TEstadoCadTipoOP& e = ctx_.Estado;
    IVisaoCadTipoOP& v = ctx_.Visao;
    // The cases go from the innermost state outwards: an open grid is closed, an idle screen
    // (recognised by BtCons being enabled) closes the window, and a running mode is ended.
    if (e.GradeMostrada) {
        BtVoltarClick();
        return true;
    }
    if (v.Habilitado(u"BtCons"_s)) {
        porta_.FecharJanela();
        return true;
    }
    // A question is asked only where typed data could be lost; consult, search and deletion end
    // without one.
    if ((e.Inclusao() || e.Alteracao())
        && !TMessageUtil::Perguntar(u"Deseja realmente abortar esta operação?"_s))
        return false;
    PCamposNaoEnabled();
    limpar();
    v.Habilitar(u"BtOk"_s, false);
    v.Mostrar(u"BtAnterior"_s, false);
    v.Mostrar(u"BtProximo"_s, false);
    v.Focar(u"TabDadInic"_s);
    e.LinhaMostrada = false;
    e.Modo.clear();
    HabilitaOpcao();
    if (e.UsaNfe)
        v.DefinirIndice(u"rdNfeComp"_s, 0);
    // EmOperacao is still set at this point; FormKeyDown clears it after the true returned here.
    return true;
}

void TModosCadTipoOP::FormKeyUp()
{
    // Forgets the key on release, so that a field left later by mouse is not taken for one left
    // with Enter.
    ctx_.Estado.UltimaTecla = 0;
}
