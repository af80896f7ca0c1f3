/*
 * Drives the payment terms search grid, the consultation of one term, the keyboard and the printed
 * list, all over the rows and the current index held in the shared state. BtPesqClick loads the
 * rows and opens the grid, typed characters move the selection, and Enter or a double click goes
 * through Voltacons, which hides the grid and shows the chosen term. Next and Previous then walk
 * the same rows. Data display, deletion and field states are left to the motor, and BtVoltarClick
 * or Esc leads back to the starting state.
 */
#include "registers/partners/pesquisa_cond_pag.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/sessao_atual.h"
#include "registers/partners/estado_cad_cd_pra.h"
#include "registers/partners/visao_cad_cd_pra.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterPesqCondPag = 13;
constexpr int kEscPesqCondPag = 27;
constexpr int kAcimaPesqCondPag = 38;
constexpr int kAbaixoPesqCondPag = 40;
constexpr int kDeletePesqCondPag = 46;
constexpr int kF2PesqCondPag = 113;

const QString kGradePesqCondPag = u"GridPrazos"_s;

// The fields of the term that a search or a consultation shows again; the
// integration group and the cheque box go with the installation's switch,
// "Perda(%)" and "Autoriz(%)" stay as the opening left them (hidden).
const char* const kCamposPesqCondPag[] = {
    "CodPrazo",      "Descricao",  "DescPriVenc",     "rgCondicao",       "gbParcelas",       "NumParcelas",
    "edtInterParcelas", "gbPrazos", "srbPrazos",      "CodForma",         "MostraForma",      "TxEmissaoBoleto",
    "AumentoPreco1", "GerarCxaTotal", "TipoVenda",    "UtilizaLC",        "cbMudaPrazoMedio", "chkOutros",
    "cbFormaPgtoApenasReceber", "NumDiaVencer", "LbNumDiaVencer", "Carencia", "LbCarencia", "cbUtilizaConvenio",
    "chkPrazoDesativado",
};

// The row's columns of the list, each with the column it starts at; the
// surcharge ends the line.
const QPair<const char*, int> kListaPesqCondPag[] = {
    {"CODPRAZO", 0},    {"DESCRICAO", 7},   {"PRAZO1", 28},     {"PERCENT1", 34},   {"PRAZO2", 38},
    {"PERCENT2", 44},   {"PRAZO3", 48},     {"PERCENT3", 54},   {"PRAZO4", 58},     {"PERCENT4", 64},
    {"PRAZO5", 68},     {"PERCENT5", 74},   {"PRAZO6", 78},     {"PERCENT6", 84},   {"PRAZO7", 88},
    {"PERCENT7", 94},   {"PRAZO8", 98},     {"PERCENT8", 104},  {"PRAZO9", 108},    {"PERCENT9", 114},
    {"PRAZO10", 118},   {"PERCENT10", 125}, {"PRAZO11", 130},   {"PERCENT11", 137}, {"PRAZO12", 142},
    {"PERCENT12", 149}, {"AUMENTOPRECO1", 154},
};

}  // namespace

TPesquisaCondPag::TPesquisaCondPag(IMotorCadCdPra& Motor, IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado,
                                   IIntegracaoCondPag& Integracao, TSQLConnection* Conexao)
    : motor_(Motor), visao_(Visao), estado_(Estado), integracao_(Integracao), conexao_(Conexao)
{
}

const QStringList& TPesquisaCondPag::Titulos()
{
    static const QStringList t = [] {
        QStringList r{u"Descrição"_s, u"Código do Prazo"_s};
        for (int i = 1; i <= 12; ++i)
            r << u"Prazo %1"_s.arg(i);
        r << u"Encargos"_s;
        for (int i = 1; i <= 12; ++i)
            r << u"Percentual %1"_s.arg(i);
        return r;
    }();
    return t;
}

const QStringList& TPesquisaCondPag::Colunas()
{
    // Same order as Titulos, position by position: 2 + 12 + 1 + 12 = 27 columns. mostraGrade fills
    // the cells in this order, so a column added here needs its title at the same place there.
    static const QStringList c = [] {
        QStringList r{u"DESCRICAO"_s, u"CODPRAZO"_s};
        for (int i = 1; i <= 12; ++i)
            r << u"PRAZO%1"_s.arg(i);
        r << u"AUMENTOPRECO1"_s;
        for (int i = 1; i <= 12; ++i)
            r << u"PERCENT%1"_s.arg(i);
        return r;
    }();
    return c;
}

bool TPesquisaCondPag::GradeVisivel() const
{
    return visao_.Visivel(kGradePesqCondPag);
}

void TPesquisaCondPag::mostraGrade()
{
    QList<QStringList> linhas;
    for (const QVariantHash& l : estado_.Linhas) {
        QStringList linha;
        for (const QString& c : Colunas())
            linha << db::TextoDaLinha(l, c).trimmed();
        linhas << linha;
    }
    visao_.DefinirGrade(linhas);
    // The index can lie past the end once rows have gone: 5 with 5 rows left selects row 4. An
    // empty list is skipped because its upper limit would be -1.
    if (!linhas.isEmpty())
        visao_.DefinirLinhaGrade(qBound(0, estado_.Atual, int(linhas.size()) - 1));
}

// ------------------------------------------------------------ search

void TPesquisaCondPag::BtPesqClick()
{
    // True asks for the description order. The type-ahead stops at the first row at or after the
    // typed text, which lands on the right term only when the rows are sorted that way.
    motor_.Reabrir(true);
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(u"Não existe nenhum Prazo cadastrado."_s, nullptr, u"Aviso"_s);
        return;
    }
    estado_.Opcao = u"P"_s;
    estado_.Atual = 0;
    estado_.TextoPesquisa.clear();
    mostraGrade();
    visao_.Mostrar(kGradePesqCondPag, true);
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    // FormKeyDown tests the same enabled state, so switching these buttons off also silences their
    // F keys while the grid is open. BtVoltar stays as the way out.
    for (const char* b : {"BtOk", "BtCancelar", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtInc", "BtLista", "BtSair"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    if (visao_.Habilitado(kGradePesqCondPag))
        visao_.Focar(kGradePesqCondPag);
}

void TPesquisaCondPag::posicionaPesquisa()
{
    // The first description at or after the typed text; past the end, the
    // first row.
    const QString texto = estado_.TextoPesquisa.toUpper();
    int achada = 0;
    // Both sides are compared in capitals. With "A VISTA", "BOLETO" and "CARTAO", typing "bo"
    // stops at row 1; "z" finds nothing and leaves row 0.
    for (int i = 0; i < estado_.Linhas.size(); ++i)
        if (db::TextoDaLinha(estado_.Linhas[i], u"DESCRICAO"_s).toUpper().compare(texto) >= 0) {
            achada = i;
            break;
        }
    estado_.Atual = achada;
    if (!estado_.Linhas.isEmpty())
        visao_.DefinirLinhaGrade(achada);
}

// The text grows with each character, so B and then O search for "B" and then "BO". Enter starts
// no search, so choosing a row doesn't move the selection.
void TPesquisaCondPag::GridPrazosKeyPress(QChar Caractere)
{
    estado_.TextoPesquisa += Caractere;
    if (Caractere != QChar(kEnterPesqCondPag))
        posicionaPesquisa();
}

bool TPesquisaCondPag::GridPrazosKeyDown(int Tecla)
{
    switch (Tecla) {
    case kEnterPesqCondPag:
        estado_.TextoPesquisa.clear();
        Voltacons();
        return true;
    // False leaves the key to the caller, so the grid can still move its row. With the text
    // forgotten, the next letter starts a new search instead of lengthening the old one.
    case kEscPesqCondPag:
    case kAcimaPesqCondPag:
    case kAbaixoPesqCondPag:
        estado_.TextoPesquisa.clear();
        return false;
    case kDeletePesqCondPag: {
        // Deleting from the grid takes access level 3. At other levels the key is still reported
        // as dealt with, so nothing else acts on it.
        if (visao_.NivelAcesso() != u"3"_s)
            return true;
        const int linha = visao_.LinhaGrade();
        if (linha < 0 || linha >= estado_.Linhas.size())
            return true;
        // The test and the deletion below are given no row, so the chosen term must be made
        // current and shown before they are called.
        estado_.Atual = linha;
        motor_.PMostraDados();
        if (motor_.PodeExcluirMostrado())
            motor_.PExclui(true);
        // Refilled whether or not the term was deleted; mostraGrade also brings the selection back
        // inside the remaining rows.
        mostraGrade();
        return true;
    }
    default:
        return false;
    }
}

void TPesquisaCondPag::GridPrazosDblClick()
{
    estado_.TextoPesquisa.clear();
    Voltacons();
}

void TPesquisaCondPag::BtVoltarClick()
{
    // Runs first so that enabling BtSair afterwards has the last word, and so that the focus test
    // at the end sees the state BtInc was left in.
    motor_.HabilitaOpcao();
    visao_.Habilitar(u"BtSair"_s, true);
    visao_.Mostrar(kGradePesqCondPag, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    estado_.TextoPesquisa.clear();
    PMostraCampos();
    if (visao_.Habilitado(u"BtInc"_s) && visao_.Visivel(u"BtInc"_s))
        visao_.Focar(u"BtInc"_s);
}

// ------------------------------------------------------------ consultation

void TPesquisaCondPag::Voltacons()
{
    // The grid's selection has to be read before the grid is hidden below. With the grid already
    // hidden, the current index stays as the caller left it.
    if (GradeVisivel()) {
        const int linha = visao_.LinhaGrade();
        if (linha >= 0 && linha < estado_.Linhas.size())
            estado_.Atual = linha;
    }
    // Without a current row nothing is changed, so an empty grid stays open.
    if (!estado_.LinhaAtual())
        return;
    PMostraCampos();
    motor_.PMostraDados();
    PMostraBotoes();
    visao_.Mostrar(kGradePesqCondPag, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    // Set ahead of PTestaPermissao, which reads the mode to decide whether the rights apply.
    estado_.Opcao = u"P"_s;
    PTestaPermissao();
    for (const char* b : {"BtAnterior", "BtProximo"}) {
        visao_.Habilitar(QString::fromLatin1(b), true);
        visao_.Mostrar(QString::fromLatin1(b), true);
    }
    // These settings follow the rights test so that they override it: a term being consulted can
    // be left or cancelled, but not confirmed or consulted again.
    visao_.Habilitar(u"BtSair"_s, true);
    visao_.Habilitar(u"BtCons"_s, false);
    estado_.RegistroNaTela = true;
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtOk"_s, false);
    motor_.Reabrir(false);
    motor_.PCamposNaoEnabled();
    visao_.DefinirStatus(u"Consulta"_s);
}

void TPesquisaCondPag::PMostraCampos()
{
    for (const char* c : kCamposPesqCondPag)
        visao_.Mostrar(QString::fromLatin1(c), true);
    for (int i = 1; i <= 12; ++i) {
        visao_.Mostrar(u"Prazo%1"_s.arg(i), true);
        visao_.Mostrar(u"Percent%1"_s.arg(i), true);
    }
    // Unlike the fields above, these two are hidden again when the integration is off, so calling
    // this method also corrects a state left over from before.
    visao_.Mostrar(u"ckGeraLancCH"_s, estado_.IntegracaoHabilitada);
    visao_.Mostrar(u"gbintegracao"_s, estado_.IntegracaoHabilitada);
    visao_.Habilitar(u"chkOutros"_s, true);
}

void TPesquisaCondPag::PMostraBotoes()
{
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtSair", "BtLista", "BtCancelar"})
        visao_.Mostrar(QString::fromLatin1(b), true);
}

void TPesquisaCondPag::PTestaPermissao()
{
    // The flag handed on is true outside the three editing modes: "P" gives true, while "A" gives
    // false.
    const bool emModo = estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s || estado_.Opcao == u"E"_s;
    HabilitaAlteracaoPorNivel(visao_, visao_.NivelAcesso(), !emModo);
}

void TPesquisaCondPag::BtProximoClick()
{
    if (estado_.Vazio())
        return;
    // Wraps round with a beep: with 3 rows the index goes 0, 1, 2 and back to 0. The empty list
    // was turned away above, so row 0 exists.
    if (estado_.Atual + 1 < estado_.Linhas.size()) {
        ++estado_.Atual;
    } else {
        estado_.Atual = 0;
        visao_.Beep();
    }
    motor_.PMostraDados();
    integracao_.PMostraIntegracao();
    motor_.PCamposNaoEnabled();
}

void TPesquisaCondPag::BtAnteriorClick()
{
    if (estado_.Vazio())
        return;
    // From row 0, or from an index outside the rows, it goes to the last row with a beep; with 3
    // rows, 0 becomes 2.
    if (estado_.Atual > 0 && estado_.Atual < estado_.Linhas.size()) {
        --estado_.Atual;
    } else {
        estado_.Atual = int(estado_.Linhas.size()) - 1;
        visao_.Beep();
    }
    motor_.PMostraDados();
    integracao_.PMostraIntegracao();
    motor_.PCamposNaoEnabled();
    visao_.Habilitar(u"BtOk"_s, false);
}

// ------------------------------------------------------------ keys

bool TPesquisaCondPag::FormKeyDown(int Tecla)
{
    estado_.UltimaTecla = Tecla;
    // Esc has three outcomes. With the grid or a term shown it goes back and resets the screen;
    // with nothing shown and BtCons enabled it closes the window; otherwise, as in the middle of a
    // mode, it only resets. RegistroNaTela is cleared after the test, so a later Esc can reach the
    // closing branch.
    if (Tecla == kEscPesqCondPag) {
        if (GradeVisivel() || estado_.RegistroNaTela) {
            BtVoltarClick();
        } else if (visao_.Habilitado(u"BtCons"_s)) {
            visao_.Fechar();
            return true;
        }
        estado_.RegistroNaTela = false;
        motor_.PCamposNaoEnabled();
        motor_.PCamposLimpa();
        motor_.HabilitaOpcao();
        integracao_.LayoutAposEsc();
        return true;
    }
    const char* botao = nullptr;
    switch (Tecla) {
    // The codes run on from F2 at 113: +1 is F3, +4 is F6 and +6 is F8. F7 has no button here and
    // falls to the default, which leaves it to the caller.
    case kF2PesqCondPag: botao = "BtInc"; break;
    case kF2PesqCondPag + 1: botao = "BtAlt"; break;
    case kF2PesqCondPag + 2: botao = "BtExc"; break;
    case kF2PesqCondPag + 3: botao = "BtCons"; break;
    case kF2PesqCondPag + 4: botao = "BtLista"; break;
    case kF2PesqCondPag + 6: botao = "BtPesq"; break;
    default: return false;
    }
    const QString b = QString::fromLatin1(botao);
    // A disabled or hidden button isn't clicked, yet the key still counts as dealt with, so it
    // doesn't reach the focused control.
    if (visao_.Habilitado(b) && visao_.Visivel(b))
        visao_.Clicar(b);
    return true;
}

void TPesquisaCondPag::FormKeyUp()
{
    estado_.UltimaTecla = 0;
}

// ------------------------------------------------------------ the list

TListaTexto TPesquisaCondPag::Lista()
{
    TListaTexto lista;
    lista.Configuracao = QString::fromLatin1(kNomeForm);
    lista.Largura = 160;
    lista.Titulo = u"Relatório Prazo de Pagamento"_s;
    lista.Direita = u"Usuário: "_s + sessaoAtual::nomeUsuario();
    lista.Colunas = u"Código,000; Descrição,005; Prazo1,025; %1,032; Prazo2,035; %2,042; Prazo3,045; %3,052; "
                    u"Prazo4,055; %4,062; Prazo5,065; %5,072; Prazo6,075; %6,082; Prazo7,085; %7,092; Prazo8,095; "
                    u"%8,102; Prazo9,105; %9,112; Prazo10,115; %10,122; Prazo11,125; %11,132; Prazo12,135; %12,142; "
                    u"Encargos,145"_s;
    // The body holds a pointer to this object and runs only when the list is printed, so the
    // returned list must not outlive the object.
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PGeraImpressao(Saida); };
    return lista;
}

void TPesquisaCondPag::BtListaClick()
{
    listaTexto::imprimir(Lista());
}

void TPesquisaCondPag::PGeraImpressao(ISaidaListaTexto& Saida)
{
    // The terms in the order the register holds them: by description after
    // a search, by code otherwise.
    if (estado_.Linhas.isEmpty())
        motor_.Reabrir(estado_.OrdemDescricao);
    // AUMENTOPRECO1 is the one column that passes true, which ends the printed line. It has to
    // stay last in the table, or the columns after it would fall on the next line.
    for (const QVariantHash& l : estado_.Linhas)
        for (const auto& [coluna, inicio] : kListaPesqCondPag)
            Saida.ImprimeTexto(QString(), db::TextoDaLinha(l, QString::fromLatin1(coluna)).trimmed(), inicio,
                               qstrcmp(coluna, "AUMENTOPRECO1") == 0);
}

void TPesquisaCondPag::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(conexao_, QString::fromLatin1(kVideo));
}
