/*
 * Controls the modes of the exchange entry screen: what is shown and enabled, what each mode
 * starts and how the screen returns to rest. FormCreate ends in PEstadoInicial, the reset that
 * btnCancelarClick also uses and that loads the settings; FormShow relies on them and blocks the
 * screen when tables, settings or reasons are missing. Operation, access level, settings,
 * permission and datasets live in the shared context c_, and controls are reached by name through
 * its Visao(). Signals of cdsTrocas keep the total and the dependent controls in step with the
 * lines.
 */
#include "sales/exchanges/modos_lancamento_trocas.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/controles_lancamento_trocas.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/grade_lancamento_trocas.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "sales/exchanges/troca_motivos_dao.h"
#include "sales/exchanges/trocas_gravadas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The form's name in the access table, and the reasons register's.
const QString modosTrocasForm = u"FrmLancamentoDeTrocas"_s;
const QString modosTrocasFormMotivos = u"FrmMotivosTrocas"_s;

// The controls PHabilitaCampos leaves alone: the pages and the grid's menu.
bool modosTrocasForaDosCampos(const QString& Nome)
{
    return Nome == u"ComDoctoOrigem"_s || Nome == u"SemDoctoOrigem"_s || Nome == u"tbsDocumentos"_s
           || Nome == u"excluirUm"_s || Nome == u"excluirTodos"_s;
}

QString modosTrocasNome(std::string_view Nome)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(Nome.data(), static_cast<qsizetype>(Nome.size()));
}

// A caught failure raised again with its class name on a line of its own.
[[noreturn]] void modosTrocasRelancar(const std::exception& e)
{
    // An exception that is not an EMovanta has no class name of its own to give and is reported as
    // "Exception".
    const auto* proprio = dynamic_cast<const EMovanta*>(&e);
    throw Exception(MensagemDe(e) + u"\r"_s
                    + QString::fromLatin1(proprio ? proprio->ClassName() : "Exception"));
}

// The hints of the six mode buttons, by tag.
QString modosTrocasDica(int Tag)
{
    switch (Tag) {
    case 1: return u"Inclusão"_s;
    case 2: return u"Alteração"_s;
    case 3: return u"Exclusão"_s;
    case 4: return u"Consulta"_s;
    case 5: return u"Imprimir"_s;
    case 6: return u"Pesquisa"_s;
    default: return {};
    }
}

}  // namespace

TModosLancamentoTrocas::TModosLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto())
{
    // Every change of the exchange lines (a line posted, the grid emptied)
    // updates the total and what depends on the grid having lines.
    const auto mudou = [this] {
        // The total comes first: for an empty grid dtsTrocasDataChange then hides the same labels
        // and decides whether the date may be edited.
        PAtualizaTotalTroca();
        dtsTrocasDataChange();
    };
    QObject::connect(&c_.cdsTrocas, &TClientDataSet::dadosReiniciados, mudou);
    QObject::connect(&c_.cdsTrocas, &TClientDataSet::linhaAlterada, mudou);
}

TModosLancamentoTrocas::~TModosLancamentoTrocas() = default;

bool TModosLancamentoTrocas::usuarioMestre() const
{
    // An exact comparison, capitals included. These two users see the settings button and may make
    // the first configuration.
    return c_.FUsuario == u"ADMIN"_s || c_.FUsuario == u"MESTRE"_s;
}

// --- creation and showing

void TModosLancamentoTrocas::FormCreate()
{
    try {
        const TCadusua* usuario = TSessao::get()->RetornaUsuario();
        // Without a user object in the session the name given at login is used.
        c_.FUsuario = usuario ? usuario->GetUsuario() : ValoresLogin().UsuarioLogado;
        c_.Visao().Mostrar(u"btnConfigTroca"_s, usuarioMestre());
        c_.Visao().Mostrar(u"SemDoctoOrigem"_s, false);
        TParametrosBO* parametros = TParametrosBO::getInstancia(c_.FConexao());
        const bool pafEcf = TParamecf::GetUtilizapafecf(parametros->RetornaParamecf().get()) == u"S"_s;
        c_.FUsaPafEcf = false;
        if (pafEcf) {
            // The boxes below the hidden one move up: the page's layout closes
            // the gap.
            c_.Visao().Mostrar(u"chkTipo55"_s, false);
            c_.FUsaPafEcf = true;
        }
        const QString filial = ValoresLogin().FilialLogada;
        // The caption of type 55 is replaced only when the branch has UTILIZADAV set to 1; the
        // PAF-ECF setting then chooses between the two wordings.
        if (parametros->RetornaParaDivEmp(filial, u"UTILIZADAV"_s)->GetCampoInteger() == 1)
            legendaTipo55_ = pafEcf ? u"55 - DAV"_s : u"55 - Pré-venda"_s;
        // Requested inside the try although the result is not used here, so that a failure in
        // obtaining it ends in the message below.
        c_.FPermissaoDao();
    } catch (const std::exception&) {
        // Any failure above reaches the user as this one text; its own message is not passed on.
        throw Exception(u"Não foi possível abrir a rotina de Troca!"_s);
    }
    // Stands outside the try, so a failure in the reset goes up with its own message.
    PEstadoInicial();
}

// The order matters: PHabilitaCampos(false) leaves btnVideoTrei enabled, PHabilitaBotoes(false)
// disables it again, and only the line after both can bring it back.
void TModosLancamentoTrocas::bloquear()
{
    PHabilitaCampos(false);
    PHabilitaBotoes(false);
    // The training video stays at hand on a blocked screen.
    c_.Visao().Habilitar(u"btnVideoTrei"_s, true);
}

bool TModosLancamentoTrocas::configuracoesValidas()
{
    const TParamtrocas* p = c_.FParamTrocas();
    // Both operation types must pass, the one for items with origin document ("S") and the one for
    // items without ("N"). The second is not looked up when the first fails.
    return FValidaTipoOperacao(TParamtrocas::GetCodoperdoctoident(p), u"S"_s)
           && FValidaTipoOperacao(TParamtrocas::GetCodoperdoctonaoident(p), u"N"_s);
}

void TModosLancamentoTrocas::FormShow()
{
    if (!TParamtrocasDao(c_.FConexao()).ExisteTabela()) {
        TMessageUtil::MostrarAlerta(u"As tabelas para a rotina de trocas ainda não foram criadas.\rExecute a rotina "
                                    "de atualização de banco de dados para criá-las."_s);
        // PHabilitaCampos(false) keeps btnSair enabled, so a blocked screen can still be closed.
        PHabilitaCampos(false);
        PHabilitaBotoes(false);
        return;
    }
    if (c_.FParamTrocas()) {
        // Settings exist but their operation types may no longer meet the rules, for instance
        // after one was deactivated. The user gets one chance to correct them in the settings
        // window before the screen is blocked.
        if (!configuracoesValidas()) {
            TMessageUtil::MostrarAlerta(u"Favor realizar as configurações de troca."_s);
            btnConfigTrocaClick();
            // btnConfigTrocaClick has read the settings again, so this tests the new ones; the
            // null test has to come first because configuracoesValidas works on them.
            if (!c_.FParamTrocas() || !configuracoesValidas()) {
                TMessageUtil::MostrarAlerta(u"As configurações da troca não foram gravadas."_s);
                PHabilitaCampos(false);
                PHabilitaBotoes(false);
                return;
            }
        }
        // Without a registered reason no line can be completed, so only the way to the reasons
        // register is opened again; btnMotivosTrocaClick enables the buttons once a reason exists.
        if (!FExistemMotivos()) {
            PHabilitaCampos(false);
            PHabilitaBotoes(false);
            c_.Visao().Habilitar(u"btnMotivosTroca"_s, true);
            c_.Visao().Focar(u"btnMotivosTroca"_s);
        }
        // With settings present the method ends here; what follows deals with a screen that has
        // never been configured.
        return;
    }
    if (!usuarioMestre()) {
        TMessageUtil::MostrarAlerta(u"Seu perfil de usuário não permite fazer as configurações de troca.\rSolicite "
                                    "ao usuário \"MESTRE\" que faça essa configuração."_s);
        bloquear();
        return;
    }
    TMessageUtil::MostrarAlerta(u"Favor realizar as configurações de troca."_s);
    btnConfigTrocaClick();
    // Only the warning is needed here: when no settings were saved, btnConfigTrocaClick has
    // already blocked the screen and left the settings button to the master user.
    if (!c_.FParamTrocas())
        TMessageUtil::MostrarAlerta(u"As configurações da troca não foram gravadas."_s);
}

// Tells whether an operation type can be used for exchanges. Besides matching DevVenda it must
// have operation "A", be active, leave the cost unrecorded (empty or "N") and pay no commission.
bool TModosLancamentoTrocas::FValidaTipoOperacao(const QString& CodOper, const QString& DevVenda)
{
    try {
        const int movimenta = TParamtrocas::GetMovimentacaodeestoque(c_.FParamTrocas());
        // A code that finds no operation type counts as invalid settings and not as an error.
        const auto tipo = TParametrosBO::getInstancia(c_.FConexao())->BuscaCdoperc(CodOper);
        if (!tipo)
            return false;
        const QString custo = tipo->GetGravacusto().trimmed();
        // The stock flag depends on the exchange settings: with movimenta 0 the type itself must
        // update stock ("S"), with any other value it must not ("N").
        return tipo->GetDevvenda() == DevVenda && tipo->GetTpoperacao() == u"A"_s
               && (custo.isEmpty() || custo == u"N"_s) && tipo->GetAtivo() == u"S"_s
               && tipo->GetAtualest() == (movimenta == 0 ? u"S"_s : u"N"_s) && tipo->GetComissao() == u"N"_s;
    } catch (const std::exception&) {
        throw Exception(u"Não foi possível abrir a rotina de troca."_s);
    }
}

// Not a silent test: when there is no reason it tells the user so before returning false. A failed
// search does not count as "none", since modosTrocasRelancar always throws.
bool TModosLancamentoTrocas::FExistemMotivos()
{
    try {
        const auto motivos = TTroca_motivosDao(c_.FConexao()).RetornaMotivos();
        if (motivos && motivos->Count() > 0)
            return true;
    } catch (const std::exception& e) {
        modosTrocasRelancar(e);
    }
    TMessageUtil::MostrarInformacao(u"Todo item de troca exige a informação de um motivo cadastrado, porém não "
                                    "existe nenhum cadastrado.\rClique na opção \"Motivos de trocas\" para cadastrar "
                                    "os motivos."_s);
    return false;
}

// --- reset

void TModosLancamentoTrocas::abrirMotivos()
{
    // Closing and creating the dataset again empties it, so the method can be repeated without
    // doubling the reasons.
    c_.cdsMotivos.Close();
    c_.cdsMotivos.CreateDataSet();
    auto motivos = TTroca_motivosDao(c_.FConexao()).RetornaMotivos();
    // With no list the dataset stays open and empty.
    if (!motivos)
        return;
    // Pointers into the list held by motivos, which therefore has to outlive the loop below.
    QList<const TTroca_motivos*> ordenados(motivos->Itens().begin(), motivos->Itens().end());
    std::stable_sort(ordenados.begin(), ordenados.end(), [](const TTroca_motivos* a, const TTroca_motivos* b) {
        // QString's < compares character codes, so capitals come before small letters and accented
        // initials after "Z". Reasons with the same text keep the order of the search.
        return a->GetMotivo() < b->GetMotivo();
    });
    // Bound controls are held still while the rows are added and see the finished list, already on
    // its first row.
    c_.cdsMotivos.DisableControls();
    for (const TTroca_motivos* motivo : ordenados)
        c_.cdsMotivos.AppendRecord({motivo->GetIdmotivo(), motivo->GetMotivo()});
    c_.cdsMotivos.First();
    c_.cdsMotivos.EnableControls();
}

// Brings the screen back to rest with no mode active. The steps build on each other: clearing
// first, then disabling, then the settings read again and the defaults that depend on them, and
// the buttons last.
void TModosLancamentoTrocas::PEstadoInicial()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    c_.RelerPermissao();
    v.AtivarAba(u"ComDoctoOrigem"_s);
    PLimpaCampos();
    PLimpaSemOrigem();
    PLimpaComOrigem();
    // Has to follow the clearing: emptying cdsTrocas while FOperacao is still the inclusion can
    // enable edtDtTroca again through dtsTrocasDataChange.
    PHabilitaCampos(false);
    PAplicaNivelAcesso();

    c_.FOperacao = modoTroca::Nenhum;
    c_.DefinirTroca(nullptr);
    c_.FTrocaCarregada = false;

    const QDate hoje = relogio::hoje();
    v.DefinirTexto(u"edtDtTroca"_s, formatoBR::data(hoje));
    v.DefinirMenuGrade(u"grdItensTroca"_s, false);
    v.Habilitar(u"btnConfigTroca"_s, true);
    // A default for a screen without settings; the block for p below replaces it.
    v.DefinirTexto(u"edtQtdeDoctos"_s, u"10"_s);
    c_.FDataFinal = hoje;
    abrirMotivos();
    c_.FAlteraData = false;
    c_.FTotalTroca = 0;

    // The settings are read only when their table exists, so a database not yet updated still gets
    // as far as the warning in FormShow.
    if (TParamtrocasDao(c_.FConexao()).ExisteTabela()) {
        c_.RelerParamTrocas();
        v.Mostrar(u"lblInfoAlteracao"_s, false);
        if (c_.FParamTrocas()) {
            try {
                c_.FPermissaoDao().AtualizaPermissoesAntigas();
            } catch (const std::exception& e) {
                // A failure in updating old permissions is shown but does not stop the reset.
                TMessageUtil::MostrarAlerta(MensagemDe(e));
            }
        }
    }
    if (const TParamtrocas* p = c_.FParamTrocas()) {
        v.DefinirTexto(u"edtQtdeDoctos"_s, QString::number(p->GetQtdePadraoDocumentos()));
        v.Mostrar(u"SemDoctoOrigem"_s, p->GetPermiteitemsemdoctoorigem() > 0);
        const int dias = p->GetQtdePadraoDiasConsulta();
        // The period includes today, so 7 days on 10 March begin on 4 March, and 0 or 1 means
        // today alone.
        c_.FDataInicial = dias < 2 ? hoje : hoje.addDays(-(dias - 1));
    } else {
        v.Mostrar(u"SemDoctoOrigem"_s, false);
        // Without settings the period starts on the first day of the previous month: 1 February
        // for any day in March, 1 December of the year before for January.
        c_.FDataInicial = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    }
    v.DefinirTexto(u"edtDtIni"_s, formatoBR::data(c_.FDataInicial));
    v.DefinirTexto(u"edtDtFim"_s, formatoBR::data(c_.FDataFinal));
    c_.FGeraCredito = false;
    c_.FGeraAbatimento = false;

    // The masks of the settings just read.
    c_.cdsTrocas.FieldByName(u"Qtdetroca"_s).EditMask = c_.MascaraQuant();
    c_.cdsTrocas.FieldByName(u"Valor"_s).EditMask = c_.MascaraValor();
    // The items' fields may not exist at this point, so they are looked up with FindField and
    // skipped when missing, while the fields of cdsTrocas are taken as present.
    if (TCampoMemoria* total = c_.cdsItens.FindField(u"Totalitem"_s))
        total->EditMask = c_.MascaraValor();
    for (const QString& campo : {u"Quantidade"_s, u"QtdeOriginal"_s})
        if (TCampoMemoria* quant = c_.cdsItens.FindField(campo))
            quant->EditMask = c_.MascaraQuant();

    const auto parafat = TParametrosBO::getInstancia(c_.FConexao())->RetornaParafat();
    const bool serie = parafat && parafat->GetControleserie() == u"S"_s;
    v.Mostrar(u"edtNumSerie"_s, serie);
    v.Mostrar(u"lblNumSerie"_s, serie);

    c_.LimparEntregas();
    // Comes last because it applies the access level again, this time with the settings just read;
    // the first call above still saw the old ones, on which btnListar depends.
    PHabilitaBotoes(true);
}

// Empties the whole screen, the exchange lines included. Controls are chosen by the prefix of
// their name: "edt" becomes empty and "chk" becomes "N", so a new control with such a prefix in
// the list is cleared too.
void TModosLancamentoTrocas::PLimpaCampos()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    for (const std::string_view nome : controlesLancamentoTrocas::Nomes) {
        const QString controle = modosTrocasNome(nome);
        if (controle.startsWith(u"edt"_s))
            v.DefinirTexto(controle, {});
        else if (controle.startsWith(u"chk"_s))
            v.DefinirTexto(controle, u"N"_s);
    }
    for (TClientDataSet* dados : {&c_.cdsTrocas, &c_.cdsCabec, &c_.cdsItens, &c_.cdsComplementos, &c_.cdsGrades,
                                  &c_.cdsUnidade, &c_.cdsMotivos})
        if (dados->Active())
            dados->Close();
    // The fields inside frames have names such as "vProduto.edCodProd", which neither prefix above
    // matches, so they are cleared by name.
    for (const QString& campo : {u"vProduto.edCodProd"_s, u"vProduto.edMostraProd"_s,
                                 u"vClienteCompra.edCodCliente"_s, u"vClienteCompra.edMostraCliente"_s,
                                 u"vVendedor.edCodVendedor"_s, u"vVendedor.edMostraVendedor"_s,
                                 u"vClienteCredito.edCodCliente"_s, u"vClienteCredito.edMostraCliente"_s})
        v.DefinirTexto(campo, {});
    v.DefinirStatus(0, {});
    v.DefinirStatus(1, {});
    v.Mostrar(u"lblTroca"_s, false);
    v.Mostrar(u"lblValorTroca"_s, false);
    // Releases given during one exchange must not carry over to the next.
    c_.FLiberouSemDocOrigem.clear();
    c_.FLiberouPrecoPromo.clear();
}

void TModosLancamentoTrocas::PLimpaComOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    v.DefinirTexto(u"edtDocto"_s, {});
    v.DefinirTexto(u"edtNumSerie"_s, {});
    // The period goes back to the one PEstadoInicial worked out, not to an empty one.
    v.DefinirTexto(u"edtDtIni"_s, formatoBR::data(c_.FDataInicial));
    v.DefinirTexto(u"edtDtFim"_s, formatoBR::data(c_.FDataFinal));
    v.DefinirTexto(u"edtQtdeDoctos"_s, u"10"_s);
    if (const TParamtrocas* p = c_.FParamTrocas())
        v.DefinirTexto(u"edtQtdeDoctos"_s, QString::number(p->GetQtdePadraoDocumentos()));
    for (const QString& campo : {u"vProduto.edCodProd"_s, u"vProduto.edMostraProd"_s,
                                 u"vClienteCompra.edCodCliente"_s, u"vClienteCompra.edMostraCliente"_s,
                                 u"vVendedor.edCodVendedor"_s, u"vVendedor.edMostraVendedor"_s})
        v.DefinirTexto(campo, {});
    v.DefinirMenuGrade(u"grdItensDocto"_s, false);
    for (const QString& caixa : {u"chkTipo51"_s, u"chkTipo55"_s, u"chkTipo56"_s, u"chkTipo65"_s})
        v.DefinirTexto(caixa, u"N"_s);
    c_.cdsItens.Close();
    c_.cdsCabec.Close();
    m_.ItensOrigem().LimparTodos();
    // When the user may change the exchange date, the search ends on that date; this has to come
    // after the general value set above.
    if (c_.FAlteraData)
        v.DefinirTexto(u"edtDtFim"_s, v.Texto(u"edtDtTroca"_s));
}

void TModosLancamentoTrocas::PLimpaSemOrigem()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // The caption doubles as state: FDescartaItemEmAlteracao reads it to see whether an item is
    // being altered, so this line is also what ends the alteration.
    v.DefinirTexto(u"btnSelecionarItem"_s, u"&Selecionar item"_s);
    v.Habilitar(u"grdItensTroca"_s, true);
    v.DefinirGradeEditavel(u"grdItensTroca"_s, true);
    v.Habilitar(u"vProduto.edCodProd"_s, true);
    v.Habilitar(u"vProdutoSemOrig.edCodProd"_s, true);
    c_.cdsGrades.Close();
    // Fills the list again, since PLimpaCampos may have closed it and a row chosen earlier should
    // not remain current.
    abrirMotivos();
    m_.SemOrigem().DescartarProduto();
    v.DefinirTexto(u"edtCodMotivo"_s, {});
    c_.cdsUnidade.Close();
    for (const QString& campo : {u"edtQtdeSemOrig"_s, u"edtPrecoSemOrig"_s, u"edtTotalSemOrig"_s, u"edtVlrCredito"_s,
                                 u"edtJustificativaSemOrig"_s, u"vProdutoSemOrig.edCodProd"_s,
                                 u"vProdutoSemOrig.edMostraProd"_s})
        v.DefinirTexto(campo, {});
    v.Focar(u"vProdutoSemOrig.edCodProd"_s);
}

// True when the caller may go on, either because no item without origin is being altered or
// because the user agreed to drop it. On refusal the focus returns to that item.
bool TModosLancamentoTrocas::FDescartaItemEmAlteracao()
{
    QString legenda = c_.Visao().Texto(u"btnSelecionarItem"_s);
    legenda.remove(u'&');
    // The mark of the shortcut key is removed and the case ignored, so "&Atualizar item" matches.
    // A change in the wording of that caption has to be repeated here.
    if (legenda.toUpper() != u"ATUALIZAR ITEM"_s)
        return true;
    if (TMessageUtil::Perguntar(u"Existe um item sem documento de origem em alteração. \rDeseja descartar as "
                                "alterações e continuar?"_s)) {
        PLimpaSemOrigem();
        return true;
    }
    c_.Visao().Focar(u"vProdutoSemOrig.edCodProd"_s);
    return false;
}

// --- enabling

void TModosLancamentoTrocas::PAplicaNivelAcesso()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    c_.FNivel = FNivelAcessoNomeForm(modosTrocasForm);
    v.Habilitar(u"btnPesquisar"_s, true);
    v.Habilitar(u"btnConsultar"_s, true);
    // Reprinting depends on the settings and not on the access level; without settings the button
    // stays off.
    v.Habilitar(u"btnListar"_s, c_.FParamTrocas() && c_.FParamTrocas()->GetPermiteReimpressao());
    // Level "1" can only look, "3" may do everything, and a level such as "2" may include and
    // alter but not delete.
    v.Habilitar(u"btnIncluir"_s, c_.FNivel != u"1"_s);
    v.Habilitar(u"btnAlterar"_s, c_.FNivel != u"1"_s);
    v.Habilitar(u"btnExcluir"_s, c_.FNivel == u"3"_s);
}

void TModosLancamentoTrocas::PHabilitaBotoes(bool Sim)
{
    for (const QString& botao : {u"btnIncluir"_s, u"btnAlterar"_s, u"btnExcluir"_s, u"btnConsultar"_s, u"btnListar"_s,
                                 u"btnPesquisar"_s, u"btnMotivosTroca"_s, u"btnVideoTrei"_s})
        c_.Visao().Habilitar(botao, Sim);
    // Enabling must be followed by the access level, which takes back the buttons this user may
    // not use.
    if (Sim)
        PAplicaNivelAcesso();
}

// Switches all controls of the list and then sets the exceptions, which have to stay after the
// loop because it would overwrite them.
void TModosLancamentoTrocas::PHabilitaCampos(bool Sim)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    for (const std::string_view nome : controlesLancamentoTrocas::Nomes) {
        const QString controle = modosTrocasNome(nome);
        if (!modosTrocasForaDosCampos(controle))
            v.Habilitar(controle, Sim);
    }
    // Off whatever Sim says: PExecutaOperacao and dtsTrocasDataChange enable the date when it may
    // be changed.
    v.Habilitar(u"edtDtTroca"_s, false);
    v.Habilitar(u"btnSair"_s, true);
    // Off in both cases as well, so the settings cannot be opened during a mode; PEstadoInicial
    // enables the button again.
    v.Habilitar(u"btnConfigTroca"_s, false);
    v.Habilitar(u"lblTroca"_s, true);
    v.Habilitar(u"lblValorTroca"_s, true);
    v.Habilitar(u"edtPrecoSemOrig"_s, false);
    // The credit of an item can be typed only when the fields are being enabled and the settings
    // allow altering it.
    const bool credito = Sim && TParamtrocas::GetAlteracreditoitem(c_.FParamTrocas()) > 0;
    v.Habilitar(u"lblVlrCredito"_s, credito);
    v.Habilitar(u"edtVlrCredito"_s, credito);
    v.Habilitar(u"btnEntrega"_s, false);
    v.Habilitar(u"btnVideoTrei"_s, true);
}

// Chooses the hint by priority: first the missing credit customer, then, while there are no lines,
// advice for the active tab. With a customer and lines the hint is empty.
void TModosLancamentoTrocas::PMensagemStatus(int Tag)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const bool semLinhas = !c_.cdsTrocas.Active() || c_.cdsTrocas.IsEmpty();
    QString dica;
    if (v.Texto(u"vClienteCredito.edCodCliente"_s).trimmed().isEmpty())
        dica = u"Informe o cliente que receberá o crédito."_s;
    else if (semLinhas && v.AbaAtiva() == u"ComDoctoOrigem"_s)
        dica = u"Ao pesquisar e selecionar um pedido, clique duas vezes sobre um de seus itens para abrir a tela de "
               "detalhamento de troca."_s;
    else if (semLinhas && v.AbaAtiva() == u"SemDoctoOrigem"_s)
        dica = u"Inclua itens sem documento de origem informando seus dados e clicando em \"Selecionar Item\"."_s;
    // These modes replace whatever was chosen above; inclusion and printing keep it.
    if (Tag == 2 || Tag == 3 || Tag == 4)
        dica = u"Informe o Número da Troca."_s;
    else if (Tag == 6)
        dica = u"Pesquisa"_s;
    v.DefinirStatus(1, dica);
}

// --- modes

QString TModosLancamentoTrocas::FRetornaOperacao(int Tag)
{
    switch (Tag) {
    case 1: return modoTroca::Inclusao;
    case 2: return modoTroca::Alteracao;
    case 3: return modoTroca::Exclusao;
    case 4: return modoTroca::Consulta;
    case 5: return modoTroca::Impressao;
    case 6: return modoTroca::Pesquisa;
    default: return modoTroca::Nenhum;
    }
}

// Serves each tag that FRetornaOperacao knows, not the inclusion alone. The operation has to be
// stored first, since PExecutaOperacao branches on it.
void TModosLancamentoTrocas::btnIncluirClick(int Tag)
{
    c_.FOperacao = FRetornaOperacao(Tag);
    c_.Visao().DefinirStatus(0, modosTrocasDica(Tag));
    PMensagemStatus(Tag);
    PExecutaOperacao();
}

void TModosLancamentoTrocas::PRestauraOpcoesTela() { c_.Visao().RestaurarOpcoesTela(); }

void TModosLancamentoTrocas::PExecutaOperacao()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // The other modes work on a stored exchange: the fields are disabled, btnCancelar stays as the
    // way back, and the rest is left to Gravadas().
    if (c_.FOperacao != modoTroca::Inclusao) {
        PHabilitaCampos(false);
        v.Mostrar(u"lblInfoAlteracao"_s, false);
        v.Habilitar(u"btnCancelar"_s, true);
        m_.Gravadas().PExecutaOperacao();
        return;
    }
    PHabilitaCampos(true);
    v.Mostrar(u"lblInfoAlteracao"_s, true);
    v.DefinirGradeEditavel(u"grdItensTroca"_s, true);
    // Follows PHabilitaCampos(true), so that no other mode can be started while an exchange is
    // being entered.
    PHabilitaBotoes(false);
    v.Habilitar(u"edtIdTroca"_s, false);
    PRestauraOpcoesTela();
    v.Focar(u"vClienteCredito.edCodCliente"_s);
    const TPermissaousuariotroca* permissao = c_.FPermissao();
    // Changing the date needs both the general setting and the user's own permission, and a user
    // may have no permission record at all.
    if (c_.FParamTrocas() && c_.FParamTrocas()->GetAlteradatadatroca() == 1 && permissao
        && permissao->GetAlterardatadatroca() == 1) {
        // Kept for later, because dtsTrocasDataChange locks the date with the first line and
        // consults this flag to unlock it when the grid is empty again.
        c_.FAlteraData = true;
        v.Habilitar(u"edtDtTroca"_s, true);
        // Placed after the focus on the customer, so that the date, when it can be changed, is the
        // first field to fill.
        v.Focar(u"edtDtTroca"_s);
    }
}

void TModosLancamentoTrocas::btnCancelarClick() { PEstadoInicial(); }

void TModosLancamentoTrocas::btnSairClick() { c_.Visao().Fechar(); }

// --- the buttons that open other windows

void TModosLancamentoTrocas::btnConfigTrocaClick()
{
    const auto& tela = Registro<TTelaConfiguraTrocas>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    tela();
    // The window may have changed the settings, so the copy in the context has to be read again
    // before it is tested.
    c_.RelerParamTrocas();
    if (const TParamtrocas* p = c_.FParamTrocas()) {
        c_.Visao().Mostrar(u"SemDoctoOrigem"_s, p->GetPermiteitemsemdoctoorigem() > 0);
        // Starts the screen afresh, because masks, period and visible tabs depend on the settings;
        // anything entered until then is cleared.
        PEstadoInicial();
        return;
    }
    PHabilitaCampos(false);
    PHabilitaBotoes(false);
    // Has to follow PHabilitaCampos(false), which disables this button; only a master user gets it
    // back.
    c_.Visao().Habilitar(u"btnConfigTroca"_s, usuarioMestre());
}

void TModosLancamentoTrocas::btnMotivosTrocaClick()
{
    // Level "0" in the reasons register's own form closes it, whatever the level in the exchange
    // screen.
    if (FNivelAcessoNomeForm(modosTrocasFormMotivos) == u"0"_s) {
        TMessageUtil::MostrarAlerta(u"Acesso não permitido ao cadastro de motivos de trocas."_s);
        return;
    }
    const auto& tela = Registro<TTelaMotivosTrocas>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    tela();
    if (FExistemMotivos()) {
        // Lifts the block that FormShow sets when there are no reasons, within what the access
        // level allows.
        PHabilitaBotoes(true);
        return;
    }
    PHabilitaCampos(false);
    PHabilitaBotoes(false);
    c_.Visao().Habilitar(u"btnMotivosTroca"_s, true);
    c_.Visao().Focar(u"btnMotivosTroca"_s);
}

void TModosLancamentoTrocas::btnCadClientesClick()
{
    const auto& cadastro = Registro<TCadastroClienteTrocas>::atual();
    if (!cadastro)
        registroDetalhe::naoImplementada();
    // The customer register may answer after this object is gone. The weak_ptr expires together
    // with vivo_, and the captured this is not touched unless lock() succeeds.
    cadastro([this, vivo = std::weak_ptr<bool>(vivo_)](const QString& CodCliente) {
        if (vivo.lock())
            ClienteIncluido(CodCliente);
    });
}

void TModosLancamentoTrocas::ClienteIncluido(const QString& CodCliente)
{
    const QString codigo = CodCliente.trimmed();
    if (codigo.isEmpty())
        return;
    c_.Visao().DefinirTexto(u"vClienteCredito.edCodCliente"_s, codigo);
    // The customer's exit handler is run as if the field had been left with Enter, the code
    // edtDtTrocaExit also waits for. It is set back to 0 afterwards, so that a later exit is not
    // mistaken for one.
    c_.FUltimaTecla = 13;
    m_.Grade().vClienteCreditoedCodClienteExit();
    c_.FUltimaTecla = 0;
    c_.Visao().Focar(u"vProduto.edCodProd"_s);
}

void TModosLancamentoTrocas::btnConsClientesClick()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const QString codigo = v.Texto(u"vClienteCredito.edCodCliente"_s).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe um cliente antes de usar essa funcionalidade."_s);
        v.Focar(u"vClienteCredito.edCodCliente"_s);
        return;
    }
    if (!v.ValidaFrame(u"vClienteCredito"_s)) {
        TMessageUtil::MostrarAlerta(u"Informe um cliente cadastrado antes de usar essa funcionalidade."_s);
        v.Focar(u"vClienteCredito.edCodCliente"_s);
        return;
    }
    const auto& consulta = Registro<TTelaConsultaTrocasCliente>::atual();
    if (!consulta)
        registroDetalhe::naoImplementada();
    std::unique_ptr<TTroca_cab> troca = consulta(v.Texto(u"vClienteCredito.edCodCliente"_s).trimmed());
    // No exchange was chosen, so the screen stays as it was and no mode starts.
    if (!troca) {
        v.Focar(u"vClienteCredito.edCodCliente"_s);
        return;
    }
    // The number is read before the move: after it troca is null, and the exchange has to be
    // reached through c_.FTroca().
    v.DefinirTexto(u"edtIdTroca"_s, troca->GetIdtroca());
    c_.DefinirTroca(std::move(troca));
    c_.FOperacao = modoTroca::Consulta;
    c_.FTrocaCarregada = true;
    v.DefinirStatus(0, u"Consulta"_s);
    m_.Grade().PMostraTroca(*c_.FTroca());
    // Runs last, with the operation, the loaded flag and the exchange already in the context,
    // because it goes on from these to Gravadas().
    PExecutaOperacao();
}

void TModosLancamentoTrocas::btnVideoTreiClick(TSQLConnection* Principal)
{
    servicosDesktop::abrirVideoTreinamento(Principal, u"ULANCAMENTODETROCAS"_s);
}

// --- the exchange date

bool TModosLancamentoTrocas::edtDtTrocaExit()
{
    // The date is checked only when the field is left with Enter; with a mouse click or another
    // key it passes unchecked.
    if (c_.FUltimaTecla != 13)
        return true;
    if (!FValidaDataTroca())
        return false;
    // The search for origin documents ends on the exchange date.
    c_.Visao().DefinirTexto(u"edtDtFim"_s, c_.Visao().Texto(u"edtDtTroca"_s));
    return true;
}

bool TModosLancamentoTrocas::FValidaDataTroca()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    QString texto = v.Texto(u"edtDtTroca"_s);
    // A field holding only the mask's slashes counts as empty and takes today's date.
    if (QString(texto).remove(u'/').trimmed().isEmpty())
        texto = formatoBR::data(relogio::hoje());
    if (FValidaData(texto, true, u"Data troca"_s, false)) {
        v.DefinirTexto(u"edtDtTroca"_s, texto);
        return true;
    }
    // An invalid date is replaced by the session's movement date, and false tells the caller that
    // the typed one was refused.
    v.DefinirTexto(u"edtDtTroca"_s, formatoBR::data(TSessao::get()->RetornaDataMovimento().date()));
    return false;
}

// --- keys

bool TModosLancamentoTrocas::FormKeyDown(int Tecla)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    // Stored before anything else runs, because moving the focus can trigger exit handlers that
    // read it; FormKeyUp clears it.
    c_.FUltimaTecla = static_cast<quint16>(Tecla);
    const auto clicaHabilitado = [&v](const QString& Botao) {
        if (v.Habilitado(Botao))
            v.Clicar(Botao);
        // The key counts as handled even when its button is disabled, so it has no other effect.
        return true;
    };
    switch (Tecla) {
    case 13:
        v.ProximoControle(true);
        return true;
    case 27:
        // With no mode active this leaves the screen; during a mode it only cancels it.
        v.Clicar(c_.FOperacao.isEmpty() ? u"btnSair"_s : u"btnCancelar"_s);
        return true;
    case 113: return clicaHabilitado(u"btnIncluir"_s);
    case 114: return clicaHabilitado(u"btnAlterar"_s);
    case 115: return clicaHabilitado(u"btnExcluir"_s);
    case 116: return clicaHabilitado(u"btnConsultar"_s);
    case 117: return clicaHabilitado(u"btnListar"_s);
    case 119: return clicaHabilitado(u"btnPesquisar"_s);
    default: return false;
    }
}

void TModosLancamentoTrocas::FormKeyUp() { c_.FUltimaTecla = 0; }

// --- the exchange lines

void TModosLancamentoTrocas::dtsTrocasDataChange()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const bool semLinhas = !c_.cdsTrocas.Active() || c_.cdsTrocas.IsEmpty();
    if (semLinhas) {
        v.Mostrar(u"lblTroca"_s, false);
        v.Mostrar(u"lblValorTroca"_s, false);
    }
    // Locked first in every case and unlocked below for one only, so the date cannot stay editable
    // once there is a line.
    v.Habilitar(u"edtDtTroca"_s, false);
    if (semLinhas) {
        v.DefinirMenuGrade(u"grdItensTroca"_s, false);
        // The date may change only while the exchange has no line.
        if (c_.FOperacao == modoTroca::Inclusao && c_.FAlteraData)
            v.Habilitar(u"edtDtTroca"_s, true);
        return;
    }
    v.DefinirMenuGrade(u"grdItensTroca"_s, true);
    // Deleting all lines is offered from the second line on; with a single one the simple deletion
    // does the same.
    v.Habilitar(u"excluirTodos"_s, c_.cdsTrocas.RecordCount() > 1);
}

void TModosLancamentoTrocas::PAtualizaTotalTroca()
{
    double total = 0;
    if (c_.cdsTrocas.Active()) {
        const int campo = c_.cdsTrocas.FieldByName(u"Valor"_s).Index();
        // Cells are read by row number and not by moving through the dataset, so the line current
        // in the grid stays current. With 10.50 and 4.25 the total is 14.75.
        for (int linha = 0; linha < c_.cdsTrocas.RecordCount(); ++linha)
            total += c_.cdsTrocas.ValorNaLinha(linha, campo).toDouble();
    }
    c_.FTotalTroca = total;
    IVisaoLancamentoTrocas& v = c_.Visao();
    // A total of zero hides the labels, even when the grid has lines.
    if (total != 0) {
        v.DefinirTexto(u"lblValorTroca"_s, formatarMascara(c_.MascaraValor(), total));
        v.Mostrar(u"lblTroca"_s, true);
        v.Mostrar(u"lblValorTroca"_s, true);
    } else {
        v.Mostrar(u"lblTroca"_s, false);
        v.Mostrar(u"lblValorTroca"_s, false);
    }
}
