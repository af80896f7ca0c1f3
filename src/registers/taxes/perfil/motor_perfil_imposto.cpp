/*
 * Runs the tax profile screen as a state machine: a button picks a mode, and applying that mode
 * opens or closes the controls and, for deleting, listing, searching, browsing and configuring,
 * also starts the operation. The header, branches, operations and taxations are separate parts
 * that this class clears, loads and reads in turn, over one view. FormCreate fills the lists
 * before FormShow applies the first mode. A load hands the data to the header, marks the grids
 * from it and applies the mode again; a save collects rows from each part and passes them to the
 * controller. Refused input raises flags in the shared state, while failures travel as exceptions.
 */
#include "registers/taxes/perfil/motor_perfil_imposto.h"

#include "access/sessao/filial_bo.h"
#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "params/faturamento/cdoperc.h"
#include "registers/taxes/perfil/impostos_tributacao_perfil.h"
#include "registers/taxes/perfil/porta_perfil_imposto.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMotorCodigo = u"edtCodigo"_s;
const QString kMotorAbaIdentificadores = u"Identificadores"_s;
const QString kMotorAbaTributacoes = u"Tributações"_s;
const QString kMotorAbortar = u"Deseja realmente abortar esta operação?"_s;
const QString kMotorCodigoEmBranco = u"Código do Perfil de Imposto não pode ficar em branco."_s;
const QString kMotorFalhaConsulta = u"Falha ao consultar os dados do Perfil de Imposto: "_s;

TPerfilImpostoController* controladorPerfil()
{
    return TPerfilImpostoController::getInstancia();
}

}  // namespace

// The header and the taxations are built on this object's estado_, the branches and operations are
// not, so the latter learn of a mode change through their Habilitar calls. The view must outlive
// this object, since the branches keep a reference to it.
TMotorPerfilImposto::TMotorPerfilImposto(IVisaoPerfilImposto& Visao, IPortaPerfilImposto& Porta,
                                         IImpostosTributacaoPerfil& Impostos)
    : visao_(Visao), porta_(Porta), impostos_(Impostos), cabecalho_(Visao, estado_), filiais_(Visao),
      operacoes_(Visao), tributacoes_(Visao, estado_, Impostos, Porta)
{
}

// Does nothing when the window is inactive or the control is disabled or hidden, so callers must
// enable the control and show its tab first.
void TMotorPerfilImposto::focar(const QString& Controle)
{
    if (porta_.Ativa() && visao_.Habilitado(Controle) && visao_.Visivel(Controle))
        visao_.Focar(Controle);
}

void TMotorPerfilImposto::FormCreate(int Nivel)
{
    estado_.Nivel = Nivel;
    // The mode is just recorded here; the controls follow it when FormShow applies it, with the
    // lists below already loaded.
    estado_.Modo = TEstadoPerfilImposto::Ocioso;
    // Each list has its own try block, so a failure to read the branches still lets the operations
    // and classifications load. The segments share a block with the classifications and are
    // skipped when those fail.
    try {
        filiais_.Carregar(TFilialBO::getInstancia()->ListaFiliais().get());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    try {
        operacoes_.Carregar(controladorPerfil()->RetornaTiposOperacao(TCondicaoSQL{}).get());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    try {
        tributacoes_.CarregarClassificacoes();
        tributacoes_.CarregarSegmentos();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    visao_.MostrarAba(kMotorAbaIdentificadores);
}

// Applies whatever mode is already set. Ocioso clears the screen, but a profile loaded by
// AbrePerfil beforehand stays, because the Consulta branch clears nothing.
void TMotorPerfilImposto::FormShow()
{
    PControlaModo(estado_.Modo);
}

// Builds a fresh snapshot of the marks, regime and modes on each call, so a caller that keeps one
// will not see later changes.
TContextoTributacaoPerfil TMotorPerfilImposto::ContextoTributacao() const
{
    TContextoTributacaoPerfil c;
    c.ModoPerfil = estado_.Modo;
    c.ModoTributacao = tributacoes_.SubModoAtual();
    c.Regime = filiais_.RegimeSelecionado();
    c.FilialMarcada = filiais_.Marcadas() > 0;
    // The sub-limit is asked for only with a branch marked; otherwise the field keeps its default.
    if (c.FilialMarcada)
        c.FilialExcessoSublimite = filiais_.FilialExcessoSublimite();
    // Collects each state once, in grid order, and skips branches with a blank UF: marked branches
    // of SP, SP and RJ give SP, RJ.
    for (const TFilialPerfil& f : filiais_.Linhas())
        if (f.Marcar && !f.UF.isEmpty() && !c.UFsFiliaisMarcadas.contains(f.UF))
            c.UFsFiliaisMarcadas << f.UF;
    c.OperacaoSaida = operacoes_.Saida();
    c.OperacaoEntrada = operacoes_.Entrada();
    c.CfopsOperacoes = operacoes_.CFOPs();
    c.UsaClassificacaoOuSegmento = estado_.UsaEspecificas();
    c.IdTributacaoAtual = tributacoes_.IdAtual();
    return c;
}

// -------------------------------------------------------------------- modes

void TMotorPerfilImposto::aplicarBotoes()
{
    // The user level decides what idle mode offers: level 1 may consult, list and search, level 2
    // may also include and alter, and level 3 may also delete and configure. Those last two test
    // for exactly 3, so another value does not open them.
    const int m = estado_.Modo;
    const int n = estado_.Nivel;
    const bool ocioso = m == TEstadoPerfilImposto::Ocioso;
    visao_.Habilitar(u"btnInclusao"_s, ocioso && n >= 2);
    visao_.Habilitar(u"btnAlteracao"_s, ocioso && n >= 2);
    visao_.Habilitar(u"btnExclusao"_s, ocioso && n == 3);
    visao_.Habilitar(u"btnConfigurar"_s, ocioso && n == 3);
    for (const QString& b : {u"btnConsulta"_s, u"btnLista"_s, u"btnPesquisa"_s})
        visao_.Habilitar(b, ocioso && n >= 1);
    // The range test relies on Inclusao, Alteracao, Exclusao and Consulta having consecutive
    // values, as the caption table in aplicarModo also does.
    const bool operando = m >= TEstadoPerfilImposto::Inclusao && m <= TEstadoPerfilImposto::Consulta;
    visao_.Habilitar(u"btnOK"_s, operando);
    visao_.Habilitar(u"btnCancelar"_s, operando);
    // Browsing starts from the code on screen, so without one there is no previous or next profile
    // to look for.
    const bool navega = (m == TEstadoPerfilImposto::Consulta || m == TEstadoPerfilImposto::Anterior ||
                         m == TEstadoPerfilImposto::Proximo) &&
                        !cabecalho_.Codigo().isEmpty();
    visao_.Habilitar(u"btnAnterior"_s, navega);
    visao_.Habilitar(u"btnProximo"_s, navega);
}

// The taxations are left out because they have a sub-mode of their own, set through
// PControlaModoTributacao.
void TMotorPerfilImposto::habilitarVinculos(bool Sim)
{
    cabecalho_.Habilitar(Sim);
    filiais_.Habilitar(Sim);
    operacoes_.Habilitar(Sim);
}

// Reopens what Ocioso closed, then waits. Leaving the code field runs edtCodigoExit, whose load
// applies the same mode a second time, now with a code.
void TMotorPerfilImposto::pedirCodigo()
{
    visao_.Habilitar(u"lblCodigo"_s, true);
    visao_.Habilitar(kMotorCodigo, true);
    visao_.Habilitar(u"pgcPerfilImposto"_s, true);
    focar(kMotorCodigo);
}

// Some modes end by calling this again with Ocioso from inside aplicarModo, so on return
// estado_.Modo may differ from the mode passed in.
void TMotorPerfilImposto::PControlaModo(int Modo)
{
    estado_.Modo = Modo;
    aplicarModo();
}

void TMotorPerfilImposto::aplicarModo()
{
    // Indexed by the mode value, with blanks for the modes that have no caption. A new mode up to
    // Configurar needs its text at its own position. The accented literals are read as UTF-8.
    static const char* const textos[] = {"",         "Inclusão", "Alteração", "Exclusão", "Consulta", "Listagem",
                                         "Pesquisa", "",         "",          "",         "Configurar"};
    // Copied because the operations started below can change estado_.Modo before the branch has
    // finished.
    const int m = estado_.Modo;
    const bool comCodigo = !cabecalho_.Codigo().isEmpty();
    if (m >= 0 && m <= TEstadoPerfilImposto::Configurar)
        visao_.DefinirPainel(0, QString::fromUtf8(textos[m]));
    // With classifications or segments in use, taxations are added one at a time, so none is open
    // at first. Otherwise the single taxation is open for typing straight away and is read from
    // the fields when saving.
    const int subModoInclusao =
        estado_.UsaEspecificas() ? TTributacoesPerfilImposto::Nenhum : TTributacoesPerfilImposto::Incluir;
    switch (m) {
    case TEstadoPerfilImposto::Ocioso:
        habilitarVinculos(false);
        tributacoes_.PControlaModoTributacao(TTributacoesPerfilImposto::Nenhum);
        PLimpaTela();
        tributacoes_.PPreencheTiposTributacao();
        aplicarBotoes();
        visao_.MostrarAba(kMotorAbaIdentificadores);
        visao_.Habilitar(u"pgcPerfilImposto"_s, false);
        visao_.Habilitar(kMotorCodigo, false);
        visao_.DefinirPainel(0, {});
        visao_.DefinirPainel(1, {});
        // Must come after aplicarBotoes, since focar skips a disabled button; below level 2 the
        // focus does not move.
        focar(u"btnInclusao"_s);
        return;
    case TEstadoPerfilImposto::Inclusao:
        aplicarBotoes();
        visao_.Habilitar(u"pgcPerfilImposto"_s, true);
        habilitarVinculos(true);
        // The logged branch gives the new profile its regime, and Alternar then refuses branches
        // of another one: starting from an "S" branch, a "P" branch cannot be marked.
        filiais_.MarcarFilial(TSessao::get()->CodigoFilial());
        tributacoes_.PControlaModoTributacao(subModoInclusao);
        visao_.MostrarAba(kMotorAbaIdentificadores);
        // A new profile has no code to type; it is saved with ID 0 and its code is shown after the
        // save.
        visao_.Habilitar(kMotorCodigo, false);
        visao_.DefinirTexto(u"chkAtivo"_s, u"S"_s);
        focar(u"edtDescricao"_s);
        return;
    case TEstadoPerfilImposto::Alteracao:
        aplicarBotoes();
        // Alteration takes two passes when started without a code: the first asks for it, the
        // second, after the load, opens the profile for editing.
        if (!comCodigo) {
            pedirCodigo();
            return;
        }
        visao_.Habilitar(u"pgcPerfilImposto"_s, true);
        habilitarVinculos(true);
        tributacoes_.PControlaModoTributacao(subModoInclusao);
        visao_.MostrarAba(kMotorAbaIdentificadores);
        visao_.Habilitar(kMotorCodigo, false);
        visao_.Habilitar(u"btnAlteracao"_s, false);
        // With classifications or segments in use, OK waits until no taxation is being edited
        // (sub-mode 0), so a half-typed one is not left behind by a save.
        visao_.Habilitar(u"btnOK"_s, !estado_.UsaEspecificas() || tributacoes_.SubModoAtual() == 0);
        focar(u"edtDescricao"_s);
        return;
    case TEstadoPerfilImposto::Exclusao:
        aplicarBotoes();
        if (!comCodigo) {
            pedirCodigo();
            return;
        }
        // Entering this mode with a code starts the deletion at once. If it fails, the alert is
        // shown and the mode stays, so OK can try again.
        try {
            FExcluiPerfil();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
        return;
    case TEstadoPerfilImposto::Consulta:
        aplicarBotoes();
        habilitarVinculos(false);
        if (!comCodigo) {
            pedirCodigo();
            return;
        }
        visao_.Habilitar(u"pgcPerfilImposto"_s, true);
        visao_.Habilitar(kMotorCodigo, false);
        // aplicarBotoes closed these because the mode is not idle. With a profile on screen they
        // open again, so the user can go from viewing to altering or deleting it without retyping
        // the code.
        visao_.Habilitar(u"btnAlteracao"_s, estado_.Nivel >= 2);
        visao_.Habilitar(u"btnExclusao"_s, estado_.Nivel == 3);
        visao_.Habilitar(u"btnLista"_s, estado_.Nivel >= 1);
        visao_.Habilitar(u"btnOK"_s, false);
        // Every grid open for browsing, none for marking.
        for (const QString& g : {u"dbgFiliais"_s, u"dbgTipoOper"_s, u"dbgTiposTributacoesVinculadas"_s})
            visao_.Habilitar(g, true);
        return;
    case TEstadoPerfilImposto::Listagem:
        aplicarBotoes();
        if (!comCodigo) {
            pedirCodigo();
            return;
        }
        // While this is set, TeclaEsc ignores the key. It is reset on an exception too, or Esc
        // would stay dead in every mode but idle.
        estado_.Listando = true;
        try {
            porta_.ListarPerfil(cabecalho_.CodigoNumero());
        } catch (...) {
            estado_.Listando = false;
            throw;
        }
        estado_.Listando = false;
        PControlaModo(TEstadoPerfilImposto::Ocioso);
        return;
    case TEstadoPerfilImposto::Pesquisa: {
        aplicarBotoes();
        const int codigo = porta_.PesquisarPerfil();
        // Zero means that no profile was chosen.
        if (codigo != 0) {
            visao_.DefinirTexto(kMotorCodigo, QString::number(codigo));
            // FConsultaPerfil applies again the mode it finds. Left at Pesquisa, the load would
            // open the search once more instead of showing the profile.
            estado_.Modo = TEstadoPerfilImposto::Consulta;
            if (!FConsultaPerfil())
                PControlaModo(TEstadoPerfilImposto::Ocioso);
        } else {
            PControlaModo(TEstadoPerfilImposto::Ocioso);
        }
        focar(u"edtDescricao"_s);
        return;
    }
    case TEstadoPerfilImposto::Anterior:
    case TEstadoPerfilImposto::Proximo:
        aplicarBotoes();
        FNavegaPerfil(m == TEstadoPerfilImposto::Proximo);
        return;
    case TEstadoPerfilImposto::Configurar:
        aplicarBotoes();
        porta_.ConfigurarPerfil();
        PControlaModo(TEstadoPerfilImposto::Ocioso);
        return;
    default:
        aplicarBotoes();
        return;
    }
}

// Guards inclusion, alteration, deletion and configuration. A failure while asking the controller
// counts as a refusal, and one branch without a regime is enough to block all four.
bool TMotorPerfilImposto::permiteManutencao()
{
    try {
        if (!controladorPerfil()->PermiteAlterar()) {
            TMessageUtil::MostrarAlerta(
                u"Foi identificado que o sistema está configurado para integração Offline, \rportanto não será "
                u"permitido realizar o cadastro, alteração ou exclusão \rna filial do tipo cliente. \rAcesse a "
                u"filial do servidor e realize a operação desejada."_s);
            return false;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return false;
    }
    if (!filiais_.SemRegime().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"A(s) filial(is) abaixo esta(ão) sem a informação do regime tributário em seu cadastro.\rAntes de "
            u"acessar o Perfil de Imposto, corrija o(s) cadastro(s) da(s) filial(is).\r\r"_s +
            filiais_.SemRegime().join(u"\r"_s));
        return false;
    }
    return true;
}

// A refusal leads to Ocioso, which also clears any profile being viewed. The three handlers below
// follow the same rule.
void TMotorPerfilImposto::btnInclusaoClick()
{
    PControlaModo(permiteManutencao() ? TEstadoPerfilImposto::Inclusao : TEstadoPerfilImposto::Ocioso);
}

void TMotorPerfilImposto::btnAlteracaoClick()
{
    PControlaModo(permiteManutencao() ? TEstadoPerfilImposto::Alteracao : TEstadoPerfilImposto::Ocioso);
}

void TMotorPerfilImposto::btnExclusaoClick()
{
    PControlaModo(permiteManutencao() ? TEstadoPerfilImposto::Exclusao : TEstadoPerfilImposto::Ocioso);
}

void TMotorPerfilImposto::btnConfigurarClick()
{
    PControlaModo(permiteManutencao() ? TEstadoPerfilImposto::Configurar : TEstadoPerfilImposto::Ocioso);
}

// Callers that need the code must read it before this call, as FNavegaPerfil does, or write it
// afterwards, as AbrePerfil does.
void TMotorPerfilImposto::PLimpaTela()
{
    cabecalho_.Limpar();
    filiais_.Limpar();
    operacoes_.Limpar();
    tributacoes_.LimparConjuntos();
    tributacoes_.PLimpaTributacao();
}

bool TMotorPerfilImposto::AbrePerfil(int Codigo)
{
    if (Codigo <= 0) {
        TMessageUtil::MostrarAlerta(u"Código do Perfil de Imposto inválido."_s);
        return false;
    }
    PLimpaTela();
    visao_.DefinirTexto(kMotorCodigo, QString::number(Codigo));
    estado_.Modo = TEstadoPerfilImposto::Consulta;
    const bool lido = FConsultaPerfil();
    // A successful load has already applied the mode. After a failed one it is applied here, which
    // asks for a code if the field is empty.
    if (!lido)
        aplicarModo();
    return lido;
}

// ---------------------------------------------------------------- loading

bool TMotorPerfilImposto::FConsultaPerfil()
{
    if (cabecalho_.Codigo().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMotorCodigoEmBranco);
        focar(kMotorCodigo);
        return false;
    }
    try {
        // All four reads finish before anything is cleared, so an exception in one of them leaves
        // the screen as it was.
        const int id = cabecalho_.CodigoNumero();
        TPerfilImpostoController* c = controladorPerfil();
        auto perfil = c->RetornaPerfil(id);
        auto filiais = c->RetornaFiliais(id);
        auto operacoes = c->RetornaOperacoes(id);
        auto tributacoes = c->RetornaTributacoes(id);
        if (!perfil) {
            TMessageUtil::MostrarAlerta(u"Nenhum Perfil de Imposto encontrada para o código informado."_s);
            PLimpaTela();
            visao_.Habilitar(kMotorCodigo, true);
            focar(kMotorCodigo);
            return false;
        }
        // Kept across the clearing and the taxation sub-mode change, both of which involve parts
        // that share estado_, and put back before the mode is applied.
        const int modo = estado_.Modo;
        PLimpaTela();
        tributacoes_.PControlaModoTributacao(TTributacoesPerfilImposto::Consultar);
        // Ownership moves to the header here; the local pointers are empty afterwards, so the
        // lines below read the rows back through cabecalho_.
        cabecalho_.Carregar(std::move(perfil), std::move(filiais), std::move(operacoes), std::move(tributacoes));
        tributacoes_.PMostraTributacoes(cabecalho_.Tributacoes());
        if (cabecalho_.Filiais())
            filiais_.MarcarDoPerfil(*cabecalho_.Filiais());
        if (cabecalho_.Operacoes())
            operacoes_.MarcarDoPerfil(*cabecalho_.Operacoes());
        tributacoes_.PMostraTributacao({}, {});
        estado_.Modo = modo;
        // Runs last because the mode now finds a code and carries on: Alteracao opens for editing,
        // Exclusao asks to delete, Listagem prints the list and goes idle. The true returned
        // therefore means that the profile was read, not that it is still on screen.
        aplicarModo();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kMotorFalhaConsulta + MensagemDe(e));
        return false;
    }
}

bool TMotorPerfilImposto::FNavegaPerfil(bool Proximo)
{
    if (cabecalho_.Codigo().isEmpty()) {
        TMessageUtil::MostrarAlerta(kMotorCodigoEmBranco);
        return false;
    }
    try {
        // Read before PLimpaTela, as the search for the neighbour starts from this code.
        const int id = cabecalho_.CodigoNumero();
        PLimpaTela();
        QString resposta;
        if (Proximo)
            controladorPerfil()->RetornaIdProximo(id, resposta);
        else
            controladorPerfil()->RetornaIdAnterior(id, resposta);
        // The neighbour's ID comes back as text, blank when there is none. From 7, an answer of "
        // 9 " puts "9" in the field and loads it; a blank one alerts and returns to idle.
        visao_.DefinirTexto(kMotorCodigo, resposta.trimmed());
        if (!resposta.trimmed().isEmpty()) {
            // Without this the load would apply Anterior or Proximo again and move on to yet
            // another profile.
            estado_.Modo = TEstadoPerfilImposto::Consulta;
            return FConsultaPerfil();
        }
        TMessageUtil::MostrarAlerta(u"Nenhum Perfil de Imposto encontrado para o código informado."_s);
        PLimpaTela();
        PControlaModo(TEstadoPerfilImposto::Ocioso);
        return false;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kMotorFalhaConsulta + MensagemDe(e));
        return false;
    }
}

void TMotorPerfilImposto::edtCodigoExit()
{
    // Acts only in Alteracao to Listagem, the modes that can be waiting for a typed code.
    const int m = estado_.Modo;
    if (m < TEstadoPerfilImposto::Alteracao || m > TEstadoPerfilImposto::Listagem)
        return;
    // The load applies the mode again, now with the code.
    FConsultaPerfil();
}

// ------------------------------------------------------------------ links

bool TMotorPerfilImposto::FPermiteAlterarPerfil(const QString& Objeto)
{
    // Other modes pass without a query. Objeto is used only in the alteration message, so the
    // deletion passes an empty one.
    const int m = estado_.Modo;
    if (m != TEstadoPerfilImposto::Alteracao && m != TEstadoPerfilImposto::Exclusao)
        return true;
    const QString acao =
        m == TEstadoPerfilImposto::Alteracao ? u"alterar "_s + Objeto : u"excluir o perfil de imposto"_s;
    if (!controladorPerfil()->ExisteItemVinculado(cabecalho_.CodigoNumero()))
        return true;
    // The answer only decides whether the linked products are shown; the change is refused either
    // way.
    if (TMessageUtil::Perguntar(u"Não será permitido "_s + acao + u", pois existem produtos \r"_s +
                                u"vinculados a este perfil de imposto.\r"_s +
                                u"Deseja visualizar os produtos vinculados a este perfil de imposto?"_s))
        porta_.MostrarProdutosVinculados(cabecalho_.CodigoNumero());
    return false;
}

void TMotorPerfilImposto::dbgFiliaisDblClick(int Linha)
{
    const int m = estado_.Modo;
    if ((m != TEstadoPerfilImposto::Inclusao && m != TEstadoPerfilImposto::Alteracao) || filiais_.Linhas().isEmpty())
        return;
    try {
        // Asked before the mark is toggled, so a refusal has nothing to undo.
        if (!FPermiteAlterarPerfil(u"a(s) filial(is)"_s))
            return;
        filiais_.Alternar(Linha);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TMotorPerfilImposto::chkTodasFiliaisClick(bool Marcada)
{
    try {
        // "Todas" changes the links as much as a branch marked by hand.
        if (!FPermiteAlterarPerfil(u"a(s) filial(is)"_s)) {
            // The click has already changed the check box, so it is redrawn from the marks, which
            // did not change.
            filiais_.Mostrar();
            return;
        }
        filiais_.MarcarTodas(Marcada);
    } catch (const std::exception& e) {
        filiais_.Mostrar();
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TMotorPerfilImposto::recalcularTributacao()
{
    // The per-state grid follows the marked kinds and CFOPs; the user stays
    // on the tab he is working on.
    const QString aba = visao_.AbaAtual();
    const QString foco = visao_.Focado();
    // Entering the current sub-mode again makes the taxations recompute from the new marks, which
    // may move the tab and the focus.
    tributacoes_.PControlaModoTributacao(tributacoes_.SubModoAtual());
    // The tab comes back before the focus, because focar skips a control that is not visible.
    visao_.MostrarAba(aba);
    if (!foco.isEmpty())
        focar(foco);
}

void TMotorPerfilImposto::dbgTipoOperDblClick(int Linha)
{
    const int m = estado_.Modo;
    if ((m != TEstadoPerfilImposto::Inclusao && m != TEstadoPerfilImposto::Alteracao) ||
        operacoes_.Linhas().isEmpty())
        return;
    try {
        // Tested before the linked products, so a row that cannot be toggled anyway does not raise
        // that question.
        if (!operacoes_.PermiteAlternar(Linha))
            return;
        if (!FPermiteAlterarPerfil(u"o(s) tipo(s) de operação"_s))
            return;
        operacoes_.Alternar(Linha);
        recalcularTributacao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TMotorPerfilImposto::chkTodasOperacoesClick(bool Marcada)
{
    try {
        // On a refusal the marks stay as they were, so redrawing is enough and the taxation is not
        // recalculated.
        if (!FPermiteAlterarPerfil(u"o(s) tipo(s) de operação"_s)) {
            operacoes_.Mostrar();
            return;
        }
        operacoes_.MarcarTodas(Marcada);
        recalcularTributacao();
    } catch (const std::exception& e) {
        operacoes_.Mostrar();
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// ----------------------------------------------------------------- saving

void TMotorPerfilImposto::gravar()
{
    const int m = estado_.Modo;
    // ID 0 marks the rows as belonging to a new profile.
    const int id = m == TEstadoPerfilImposto::Alteracao ? cabecalho_.CodigoNumero() : 0;
    cabecalho_.PPreencheCabecalho();

    std::unique_ptr<TColPerfilimposto_filial> filiais;
    try {
        // A missing branch does not end the save at once: the operations are checked too, so both
        // omissions are reported in one attempt and the focus ends on the last one.
        if (filiais_.Marcadas() == 0) {
            TMessageUtil::MostrarAlerta(u"Selecione pelo menos uma filial."_s);
            estado_.FalhaCabecalho = true;
            visao_.MostrarAba(kMotorAbaIdentificadores);
            focar(u"dbgFiliais"_s);
        } else {
            filiais = filiais_.Preencher(id);
        }
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados da(s) filial(is) selecionada(s). "_s + MensagemDe(e));
    }

    std::unique_ptr<TColPerfilimposto_operacao> operacoes;
    try {
        if (operacoes_.Marcadas() == 0) {
            TMessageUtil::MostrarAlerta(u"Selecione pelo menos um tipo de operação."_s);
            estado_.FalhaCabecalho = true;
            visao_.MostrarAba(kMotorAbaIdentificadores);
            focar(u"dbgTipoOper"_s);
        } else {
            // Preencher gets two flags that depend on the regime: "S" within the sub-limit gives
            // false and true, "P" or "R" gives true and false, and "S" above the sub-limit gives
            // true for both.
            const bool excesso = filiais_.FilialExcessoSublimite();
            const bool simples = filiais_.RegimeSelecionado() == u"S"_s;
            operacoes = operacoes_.Preencher(id, excesso || !simples, excesso || simples);
        }
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados do(s) tipo(s) de operação(ões) selecionado(s). "_s +
                        MensagemDe(e));
    }
    // Past this point both row sets exist. A pointer is left null only where the flag was raised,
    // which is what allows them to be dereferenced at the end.
    if (estado_.FalhaCabecalho)
        return;

    // Here the taxations were stored one by one beforehand, so only their presence is checked:
    // general rows first, then per-state rows, with one message at a time.
    if (estado_.UsaEspecificas()) {
        QString falta;
        if (tributacoes_.Linhas().isEmpty())
            falta = u"Informe os dados tributários gerais do Perfil de Imposto."_s;
        else if (!impostos_.TemUF())
            falta = u"Informe os dados tributários por estado (UF) do Perfil de Imposto."_s;
        if (!falta.isEmpty()) {
            TMessageUtil::MostrarAlerta(falta);
            estado_.FalhaTributacao = true;
            visao_.MostrarAba(kMotorAbaTributacoes);
            focar(u"btnIncluirImposto"_s);
            return;
        }
    } else {
        if (m == TEstadoPerfilImposto::Inclusao && tributacoes_.SubModoAtual() != TTributacoesPerfilImposto::Incluir)
            tributacoes_.PControlaModoTributacao(TTributacoesPerfilImposto::Incluir);
        // The callers judge the save by the two flags and not by this result, so a refusal has to
        // leave one of them raised.
        if (!tributacoes_.FPreencheTributacao())
            return;
    }
    auto tributacoes = tributacoes_.PPreencheTributacoes();
    // Checked again because collecting the taxations may also refuse. The write below is the only
    // one, so nothing has been saved when this returns.
    if (estado_.FalhaCabecalho || estado_.FalhaTributacao)
        return;
    controladorPerfil()->GravarPerfilImposto(*cabecalho_.Perfil(), *filiais, *operacoes, *tributacoes);
}

bool TMotorPerfilImposto::FGravaPerfil()
{
    // gravar only raises these flags, so without the reset one refused attempt would make every
    // later one look refused.
    estado_.FalhaCabecalho = false;
    estado_.FalhaTributacao = false;
    try {
        gravar();
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados do Perfil de Imposto: \r"_s + MensagemDe(e));
    }
    // False means that the user has already been alerted and can correct the fields; a technical
    // failure leaves as an exception instead.
    return !estado_.FalhaCabecalho && !estado_.FalhaTributacao;
}

// After a refusal or a failure in a save the mode does not change, so the typed data stays on
// screen for another try.
void TMotorPerfilImposto::btnOKClick()
{
    try {
        switch (estado_.Modo) {
        case TEstadoPerfilImposto::Inclusao:
            if (FGravaPerfil()) {
                // Read before going idle, which clears the header. The code shown depends on the
                // controller having put the new ID into this same object.
                const int id = cabecalho_.Perfil() ? cabecalho_.Perfil()->GetId() : 0;
                TMessageUtil::MostrarInformacao(u"Perfil de Imposto cadastrado com sucesso.\rCódigo cadastrado: "_s +
                                                QString::number(id) + u"."_s);
                PControlaModo(TEstadoPerfilImposto::Ocioso);
            }
            break;
        case TEstadoPerfilImposto::Alteracao: {
            estado_.FalhaCabecalho = false;
            estado_.FalhaTributacao = false;
            try {
                gravar();
            } catch (const std::exception& e) {
                throw Exception(u"Falha ao alterar os dados do Perfil de Imposto: "_s + MensagemDe(e));
            }
            if (!estado_.FalhaCabecalho && !estado_.FalhaTributacao) {
                TMessageUtil::MostrarInformacao(u"Dados alterados com sucesso."_s);
                PControlaModo(TEstadoPerfilImposto::Ocioso);
            }
            break;
        }
        case TEstadoPerfilImposto::Exclusao:
            FExcluiPerfil();
            break;
        // OK is open in this mode only while the code is awaited; once the profile is shown,
        // aplicarModo closes it.
        case TEstadoPerfilImposto::Consulta:
            FConsultaPerfil();
            break;
        case TEstadoPerfilImposto::Listagem:
            aplicarModo();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// --------------------------------------------------------------- deleting

bool TMotorPerfilImposto::FExcluiPerfil()
{
    // Called on every way out, and before the success message so that it does not appear under the
    // hourglass.
    const auto restaurar = [this] {
        visao_.Ampulheta(false);
        visao_.DefinirPainel(1, {});
    };
    try {
        if (!cabecalho_.Completo()) {
            TMessageUtil::MostrarAlerta(
                u"Não foi possível carregar todos os dados cadastrados do Perfil de Imposto."_s);
            PLimpaTela();
            PControlaModo(TEstadoPerfilImposto::Ocioso);
            restaurar();
            return false;
        }
        // Declining clears the screen and returns to idle.
        if (!TMessageUtil::Perguntar(u"Confirma exclusão do Perfil de Imposto?"_s)) {
            PLimpaTela();
            PControlaModo(TEstadoPerfilImposto::Ocioso);
            restaurar();
            return false;
        }
        // Unlike the two exits above, this one keeps the profile on screen in deletion mode, with
        // the focus on cancelling.
        if (!FPermiteAlterarPerfil({})) {
            focar(u"btnCancelar"_s);
            restaurar();
            return false;
        }
        visao_.Ampulheta(true);
        controladorPerfil()->ExcluirPerfilImposto(*cabecalho_.Perfil());
        // Must follow the deletion, which still uses the profile held by the header.
        PLimpaTela();
        PControlaModo(TEstadoPerfilImposto::Ocioso);
        restaurar();
        TMessageUtil::MostrarInformacao(u"Perfil de Imposto excluído com sucesso."_s);
        return true;
    } catch (const std::exception& e) {
        restaurar();
        throw Exception(MensagemDe(e));
    }
}

// ------------------------------------------------------- cancel and exit

void TMotorPerfilImposto::btnCancelarClick()
{
    // In idle mode nothing is asked. Otherwise a confirmed cancel goes through Ocioso, which
    // discards what was typed.
    if (estado_.Modo != TEstadoPerfilImposto::Ocioso && TMessageUtil::Perguntar(kMotorAbortar))
        PControlaModo(TEstadoPerfilImposto::Ocioso);
}

void TMotorPerfilImposto::btnSairClick()
{
    // Closes without a question when idle. From another mode a confirmed click only returns to
    // idle, so leaving takes a second click.
    if (estado_.Modo == TEstadoPerfilImposto::Ocioso) {
        porta_.FecharJanela();
        return;
    }
    if (TMessageUtil::Perguntar(kMotorAbortar))
        PControlaModo(TEstadoPerfilImposto::Ocioso);
}

void TMotorPerfilImposto::TeclaEsc()
{
    if (estado_.Modo != TEstadoPerfilImposto::Ocioso) {
        // During a listing the key is swallowed without a question, so the mode cannot change
        // under the running list.
        if (!estado_.Listando && TMessageUtil::Perguntar(kMotorAbortar))
            PControlaModo(TEstadoPerfilImposto::Ocioso);
        return;
    }
    // Esc is easily pressed by accident, so unlike btnSairClick it asks before closing even when
    // idle.
    if (TMessageUtil::Perguntar(u"Deseja sair da rotina?"_s))
        porta_.FecharJanela();
}
