/*
 * Runs the sheet screen as a state machine on estado_.Opcao: "I", "A", "E", "P", or empty when
 * idle. A button sets the letter and calls PExecutaOpcao(), which resets the screen and prepares
 * the mode; the code box and OK enter it again to go on, and PCancelaOpcao() returns to idle.
 * FichaSelecionada decides whether alteration and exclusion act at once or ask for a code first.
 * Field locking and the search view are toggles, each with a flag that must match the screen, so
 * FormCreate() has to run before the other handlers.
 */
#include "registers/customers/modos_ficha_cadastral.h"

#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/controles_ficha_cadastral.h"

#include <QSet>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Controls of the table that are no entry control: buttons, pages, the
// search view, the customer code and its code box.
const QSet<QString>& modosFichaNaoEntrada()
{
    // A name left out of this set counts as an entry field if the control table has it:
    // PTrataCampos() would lock it and PLimpaCampos() would blank it. A new button in that table
    // therefore belongs here too.
    static const QSet<QString> nomes{
        u"AntPasso"_s,  u"ProxPasso"_s,  u"BtAlt"_s,     u"btCancel"_s,   u"BtExc"_s,     u"BtInc"_s,
        u"BtIniciaPesq"_s, u"btnImprimiFicha"_s, u"btOk"_s, u"BtSair"_s,   u"Pesquisar"_s, u"Voltar"_s,
        u"GridPesquisar"_s, u"PcCliente"_s, u"PcDevedor"_s, u"PcPrincipal"_s, u"PnPesq"_s, u"EdtPesq"_s,
        u"CodCliente"_s, u"PesqCliente"_s};
    return nomes;
}

// Lists, option groups and lookups: cleared by their selection.
const QSet<QString>& modosFichaListas()
{
    // The comparison is case-sensitive, so the names must be spelled exactly as in the control
    // table.
    static const QSet<QString> nomes{
        u"DOCUMENTOCLI"_s,  u"EstadoCivilCli"_s,  u"TipoResCli"_s,       u"TIPOTELCLI"_s,
        u"TIPOSERVICOCLI"_s, u"TipoServicoCon"_s, u"TIPOTELRESDEV"_s,    u"EstadoCivilDev"_s,
        u"TIPORESIDENCIARESDEV"_s, u"TIPODOCUMENTODEV"_s, u"CODCIDADERESCLI"_s, u"CODCIDADEEMP"_s,
        u"CODCIDADEDEV"_s, u"UFCON"_s, u"UFDEV"_s};
    return nomes;
}

// The wizard's steps: main page and inner page (-1: none).
constexpr std::pair<int, int> kModosFichaPassos[] = {{0, -1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, -1}};

}  // namespace

// Keeps references only; the five objects must outlive this one.
TModosFichaCadastral::TModosFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                                           IArmazenamentoFichaCadastral& Armazenamento,
                                           IChecagensFichaCadastral& Checagens, IServicosFichaCadastral& Servicos)
    : visao_(Visao), estado_(Estado), armazenamento_(Armazenamento), checagens_(Checagens), servicos_(Servicos)
{
}

QStringList TModosFichaCadastral::CamposEntrada()
{
    // Built anew on each call, in the table's order. The length is passed along because a
    // string_view need not end in a null character.
    QStringList campos;
    for (const std::string_view nome : controlesFichaCadastral::Nomes) {
        const QString n = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
        if (!modosFichaNaoEntrada().contains(n))
            campos << n;
    }
    return campos;
}

const QStringList& TModosFichaCadastral::Telefones()
{
    static const QStringList telefones{u"TELEFONECLI"_s,  u"CELULARCLI"_s,   u"TELEFONEEMP"_s,
                                       u"TELAGENCIACLI"_s, u"TELEFONEREF1"_s, u"TELEFONEREF2"_s,
                                       u"TELEFONECON"_s,  u"CELULARDEV"_s,   u"TELEFONERESDEV"_s};
    return telefones;
}

// --- the window's life

void TModosFichaCadastral::FormCreate()
{
    PLimpaCampos();
    estado_.FichaSelecionada = false;
    estado_.Gravando = false;
    // Set to true so that the toggle in PTrataCampos() turns it to false and really disables the
    // fields. Starting from false, the window would open with them unlocked.
    estado_.CamposLiberados = true;
    PTrataCampos();
    visao_.MostrarPagina(0);
    PHabilitaPassos();
    PHabilitaTelefones(false);
    estado_.ChamadoCadastroCliente = false;
    // The code box stays hidden until a mode asks for a code through pedirCodigo().
    visao_.Mostrar(u"PesqCliente"_s, false);
    visao_.Habilitar(u"btOk"_s, false);
    visao_.Habilitar(u"btCancel"_s, false);
}

void TModosFichaCadastral::FormActivate()
{
    // Only an idle screen gets its buttons reset. Coming back to the window in the middle of a
    // mode must not disable OK and Cancelar.
    if (estado_.Opcao.isEmpty())
        PHabilitaBotoesNivel();
}

// --- option buttons

void TModosFichaCadastral::PHabilitaBotoesNivel()
{
    // Everything that depends on the level is switched off first, then given back: "3" gets
    // inclusion, alteration and exclusion, "2" the first two, and other values just search and
    // print.
    const QString nivel = visao_.NivelAcesso();
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"btOk"_s, u"btCancel"_s})
        visao_.Habilitar(b, false);
    visao_.Habilitar(u"Pesquisar"_s, true);
    visao_.Habilitar(u"btnImprimiFicha"_s, true);
    if (nivel == u"3"_s) {
        for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s})
            visao_.Habilitar(b, true);
    } else if (nivel == u"2"_s) {
        visao_.Habilitar(u"BtInc"_s, true);
        visao_.Habilitar(u"BtAlt"_s, true);
        visao_.Focar(u"BtInc"_s);
    }
}

void TModosFichaCadastral::PHabilitaTodosBotoes(bool Habilita)
{
    for (const QString& b :
         {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"Pesquisar"_s, u"btnImprimiFicha"_s, u"btOk"_s, u"btCancel"_s})
        visao_.Habilitar(b, Habilita);
}

void TModosFichaCadastral::PHabilitaTelefones(bool Habilita)
{
    for (const QString& t : Telefones())
        visao_.Habilitar(t, Habilita);
    // The CPF/CNPJ is locked only in alteration, when one is filled in and the customer has
    // movements; an empty one can still be typed. The service comes last in the condition, so it
    // is not asked in other modes. Both texts are read from the screen, so the sheet must be
    // displayed before this runs.
    const bool travaCpf = Habilita && estado_.Opcao == u"A"_s && !visao_.Texto(u"CGCCPFCLI"_s).trimmed().isEmpty() &&
                          servicos_.PossuiMovimentacao(visao_.Texto(u"CodCliente"_s).trimmed());
    // Set on every call, so calling with false also lifts a lock left by an earlier sheet.
    visao_.SomenteLeitura(u"CGCCPFCLI"_s, travaCpf);
}

void TModosFichaCadastral::PHabilitaPassos()
{
    // The main page is enough here: steps 1 and 6 are the only ones on pages 0 and 3, so no inner
    // page needs checking.
    const int pagina = visao_.PaginaAtual();
    visao_.Habilitar(u"ProxPasso"_s, pagina != 3);
    visao_.Habilitar(u"AntPasso"_s, pagina != 0);
}

void TModosFichaCadastral::PTrataCampos()
{
    // A toggle, not a setter: two calls in a row undo each other. Code that needs a definite state
    // goes through travarCampos() or liberarCampos(), which call it only when the flag differs.
    estado_.CamposLiberados = !estado_.CamposLiberados;
    for (const QString& c : CamposEntrada())
        visao_.Habilitar(c, estado_.CamposLiberados);
}

void TModosFichaCadastral::travarCampos()
{
    if (estado_.CamposLiberados)
        PTrataCampos();
}

void TModosFichaCadastral::liberarCampos()
{
    if (!estado_.CamposLiberados)
        PTrataCampos();
}

void TModosFichaCadastral::PLimpaCampos()
{
    const QSet<QString>& listas = modosFichaListas();
    for (const QString& c : CamposEntrada()) {
        // A list gets both treatments: its selection goes to -1 and its text is emptied like that
        // of the other fields.
        if (listas.contains(c))
            visao_.DefinirIndice(c, -1);
        visao_.DefinirTexto(c, QString());
    }
    // These three are outside CamposEntrada() and have to be blanked separately. Any code typed in
    // PesqCliente is lost here, so read it before calling.
    for (const QString& c : {u"CodCliente"_s, u"PesqCliente"_s, u"EdtPesq"_s})
        visao_.DefinirTexto(c, QString());
    visao_.DefinirMascara(u"CGCCPFCLI"_s, QString());
}

void TModosFichaCadastral::EscondeBotoes()
{
    // Flips between sheet and search view, so callers test emPesquisa_ first. From false to true,
    // the wizard and mode buttons disappear and the grid, its panel and Voltar appear.
    emPesquisa_ = !emPesquisa_;
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"btCancel"_s, u"BtSair"_s, u"btOk"_s, u"ProxPasso"_s,
                             u"AntPasso"_s, u"Pesquisar"_s})
        visao_.Mostrar(b, !emPesquisa_);
    for (const QString& c : {u"Voltar"_s, u"GridPesquisar"_s, u"PnPesq"_s})
        visao_.Mostrar(c, emPesquisa_);
}

// --- the wizard

int TModosFichaCadastral::PassoAtual() const
{
    // The inverse of kModosFichaPassos: main page 2 with inner page 1 is step 5. An inner page
    // other than 1 counts as the first one.
    switch (visao_.PaginaAtual()) {
    case 0:
        return 1;
    case 1:
        return visao_.PaginaInterna(u"PcCliente"_s) == 1 ? 3 : 2;
    case 2:
        return visao_.PaginaInterna(u"PcDevedor"_s) == 1 ? 5 : 4;
    default:
        return 6;
    }
}

void TModosFichaCadastral::MostrarPasso(int Passo)
{
    // Keeps the table index within 0 to 5; step 4, for example, reads entry 3, which is main page
    // 2 and inner page 0.
    if (Passo < 1 || Passo > 6)
        return;
    const auto [principal, interna] = kModosFichaPassos[Passo - 1];
    visao_.MostrarPagina(principal, interna);
    PHabilitaPassos();
}

void TModosFichaCadastral::ProxPassoClick()
{
    // Moves by step, not by page: from step 3 the next is 4, which crosses from page 1 to page 2.
    // At step 6 only the buttons are refreshed.
    const int passo = PassoAtual();
    if (passo < 6)
        MostrarPasso(passo + 1);
    else
        PHabilitaPassos();
}

void TModosFichaCadastral::AntPassoClick()
{
    const int passo = PassoAtual();
    if (passo > 1)
        MostrarPasso(passo - 1);
    else
        PHabilitaPassos();
}

void TModosFichaCadastral::PcPrincipalChange()
{
    PHabilitaPassos();
}

void TModosFichaCadastral::paginasIniciais()
{
    // The inner pages are rewound first and page 0 comes last, because the last call decides which
    // page stays in front.
    visao_.MostrarPagina(1, 0);
    visao_.MostrarPagina(2, 0);
    visao_.MostrarPagina(0);
    PHabilitaPassos();
}

// --- the modes

void TModosFichaCadastral::BtIncClick()
{
    // The letter must be set before PExecutaOpcao(), which chooses its branch by it; the other
    // three mode buttons work the same way.
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

void TModosFichaCadastral::BtAltClick()
{
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TModosFichaCadastral::BtExcClick()
{
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TModosFichaCadastral::PesquisarClick()
{
    estado_.Opcao = u"P"_s;
    PExecutaOpcao();
}

void TModosFichaCadastral::pedirCodigo()
{
    // The box takes the place of the displayed code. Enter in it leads to FPesqClienteExit2(),
    // which carries the waiting mode on.
    visao_.Mostrar(u"CodCliente"_s, false);
    visao_.Mostrar(u"PesqCliente"_s, true);
    visao_.Habilitar(u"PesqCliente"_s, true);
    visao_.Focar(u"PesqCliente"_s);
}

void TModosFichaCadastral::excluir()
{
    // PCancelaOpcao() also clears Opcao, so a caller that wants to stay in exclusion must set "E"
    // again afterwards.
    armazenamento_.PExcluiFicha();
    // Whatever the answer, the screen is idle again with no sheet chosen.
    PCancelaOpcao();
    visao_.DefinirTexto(u"PesqCliente"_s, QString());
}

void TModosFichaCadastral::PExecutaOpcao()
{
    visao_.DefinirStatus(0, QString());
    visao_.DefinirStatus(1, QString());
    paginasIniciais();
    // All buttons go off here and each branch turns on just what its mode needs; an unknown letter
    // would leave them off.
    PHabilitaTodosBotoes(false);
    const QString opcao = estado_.Opcao;
    if (opcao == u"I"_s) {
        visao_.DefinirStatus(0, u"Inclusão"_s);
        PLimpaCampos();
        armazenamento_.PNovaFicha();
        visao_.Habilitar(u"btOk"_s, true);
        visao_.Habilitar(u"btCancel"_s, true);
        // The fields are unlocked before the focus is set, since a disabled control cannot take
        // it.
        liberarCampos();
        visao_.Focar(u"NomeCli"_s);
        PHabilitaTelefones(true);
    } else if (opcao == u"A"_s) {
        visao_.DefinirStatus(0, u"Alteração"_s);
        // Alteration usually passes here twice. Without a sheet it locks the fields and asks for
        // the code; once the code box has loaded one, FichaSelecionada is true and the second pass
        // opens it for editing.
        if (!estado_.FichaSelecionada || estado_.PesquisaAbandonada) {
            PHabilitaTelefones(false);
            travarCampos();
            pedirCodigo();
        } else if (!armazenamento_.TemFicha()) {
            TMessageUtil::MostrarInformacao(u"Não existem registros para serem alterados."_s);
        } else {
            armazenamento_.EditarFicha();
            liberarCampos();
            PHabilitaTelefones(true);
            visao_.Focar(visao_.Habilitado(u"NomeCli"_s) ? u"NomeCli"_s : u"ProxPasso"_s);
        }
        checagens_.DataAdmissaoExit2();
        visao_.Habilitar(u"btOk"_s, true);
        visao_.Habilitar(u"btCancel"_s, true);
        // Cleared already on the pass that asks for the code; otherwise the pass started by the
        // code box would ask for it again instead of editing.
        estado_.PesquisaAbandonada = false;
    } else if (opcao == u"E"_s) {
        travarCampos();
        visao_.DefinirStatus(0, u"Exclusão"_s);
        PHabilitaTelefones(false);
        visao_.Habilitar(u"btOk"_s, true);
        visao_.Habilitar(u"btCancel"_s, true);
        // A chosen sheet or a code still in the box goes straight to excluir(). PLimpaCampos()
        // stays in the other branch because it would blank the box before this test.
        if (estado_.FichaSelecionada || !visao_.Texto(u"PesqCliente"_s).trimmed().isEmpty()) {
            excluir();
        } else {
            PLimpaCampos();
            pedirCodigo();
        }
    } else if (opcao == u"P"_s) {
        visao_.DefinirStatus(0, u"Pesquisa"_s);
        PHabilitaBotoesNivel();
        armazenamento_.FecharFichas();
        visao_.DefinirGrade({});
        // EscondeBotoes() toggles, so without this test a search started with the view already
        // open would close it.
        if (!emPesquisa_)
            EscondeBotoes();
        visao_.Focar(u"EdtPesq"_s);
    }
}

void TModosFichaCadastral::PCancelaOpcao()
{
    visao_.DefinirStatus(0, QString());
    visao_.DefinirStatus(1, QString());
    paginasIniciais();
    armazenamento_.FecharFichas();
    PHabilitaBotoesNivel();
    travarCampos();
    // Disabled directly because travarCampos() does nothing when the flag already says locked,
    // while btOkClick() enables this box without touching the flag.
    visao_.Habilitar(u"CGCCPFCLI"_s, false);
    visao_.DefinirMascara(u"CGCCPFCLI"_s, QString());
    // An alteration still waiting for its code keeps the code box on screen; in other cases the
    // displayed code comes back. The test needs Opcao and FichaSelecionada as they were, so both
    // are cleared further down.
    if (!(estado_.Opcao == u"A"_s && !estado_.FichaSelecionada)) {
        visao_.DefinirTexto(u"PesqCliente"_s, QString());
        visao_.Habilitar(u"PesqCliente"_s, false);
        visao_.Mostrar(u"PesqCliente"_s, false);
        visao_.Mostrar(u"CodCliente"_s, true);
    }
    PLimpaCampos();
    estado_.Opcao.clear();
    estado_.FichaSelecionada = false;
    // BtInc is enabled only for levels "2" and "3"; for others the focus goes to ProxPasso.
    visao_.Focar(visao_.Habilitado(u"BtInc"_s) ? u"BtInc"_s : u"ProxPasso"_s);
    PHabilitaTelefones(false);
}

void TModosFichaCadastral::btCancelClick()
{
    PCancelaOpcao();
}

// --- the code box

void TModosFichaCadastral::PesqClienteExit(bool ComEnter)
{
    if (ComEnter)
        FPesqClienteExit2();
}

bool TModosFichaCadastral::FPesqClienteExit2()
{
    // The formatted code is written back, so the box shows exactly what is looked up.
    const QString codigo = FStrZero(visao_.Texto(u"PesqCliente"_s).trimmed(), 8);
    visao_.DefinirTexto(u"PesqCliente"_s, codigo);
    // On an unknown code the mode stays open with the box emptied and focused, ready for another
    // try.
    if (!armazenamento_.AbrirFichasCliente(codigo)) {
        TMessageUtil::MostrarAlerta(u"Cliente não Cadastrado"_s);
        visao_.DefinirTexto(u"PesqCliente"_s, QString());
        visao_.Focar(u"PesqCliente"_s);
        estado_.FichaSelecionada = false;
        return false;
    }
    visao_.Mostrar(u"PesqCliente"_s, false);
    visao_.Mostrar(u"CodCliente"_s, true);
    visao_.MostrarPagina(0);
    PHabilitaPassos();
    armazenamento_.PAtribuiCampos();
    // Must be true before PExecutaOpcao() runs below, or alteration would ask for the code again.
    estado_.FichaSelecionada = true;
    if (estado_.Opcao == u"A"_s) {
        PExecutaOpcao();
    } else if (estado_.Opcao == u"E"_s) {
        // The sheet goes; the code box is offered for the next one.
        estado_.FichaSelecionada = false;
        excluir();
        // excluir() has just cleared the mode and blanked the code box. With "E" restored and no
        // sheet selected, PExecutaOpcao() takes the branch that asks for the next code.
        estado_.Opcao = u"E"_s;
        PExecutaOpcao();
    }
    return true;
}

// --- OK

void TModosFichaCadastral::btOkClick()
{
    // Exclusion has nothing to validate or store, so OK just runs the mode again.
    if (estado_.Opcao == u"E"_s) {
        PExecutaOpcao();
        return;
    }
    // The destructor puts Gravando back to false on every way out, including the early returns and
    // an exception. It stays true while the next mode is prepared below.
    struct TGravando {
        TEstadoFichaCadastral& e;
        ~TGravando() { e.Gravando = false; }
    } gravando{estado_};
    estado_.Gravando = true;
    // When the checks or the storage refuse, the method leaves before anything is cleared, so the
    // typed data and the mode remain for correction.
    if (!checagens_.FValidaDados())
        return;
    if (!armazenamento_.Gravar())
        return;
    paginasIniciais();
    // Printing comes before PLimpaCampos() because PImprimeFicha() reads the CPF/CNPJ and the
    // phones from the screen. An answer other than "V" or "I" prints nothing.
    const QString destino = servicos_.DestinoImpressao();
    if (destino == u"V"_s || destino == u"I"_s)
        PImprimeFicha(visao_.Texto(u"CodCliente"_s), destino == u"V"_s);
    travarCampos();
    PLimpaCampos();
    // Work goes on in the same mode: inclusion opens another blank sheet, and alteration, with the
    // selection dropped, asks for the next code.
    if (estado_.Opcao == u"I"_s) {
        PExecutaOpcao();
    } else if (estado_.Opcao == u"A"_s) {
        estado_.FichaSelecionada = false;
        PExecutaOpcao();
    }
    visao_.Habilitar(u"AntPasso"_s, true);
    visao_.Habilitar(u"CGCCPFCLI"_s, true);
}

// --- the search

void TModosFichaCadastral::EdtPesqEnter()
{
    // Enter only moves the focus to the search button; the search itself waits for that button.
    visao_.Focar(u"BtIniciaPesq"_s);
}

void TModosFichaCadastral::BtIniciaPesqClick()
{
    const QString nome = visao_.Texto(u"EdtPesq"_s);
    // A name of blanks alone is passed as an empty string; any other goes as typed, outer spaces
    // included.
    if (!armazenamento_.Pesquisar(nome.trimmed().isEmpty() ? QString() : nome)) {
        visao_.DefinirGrade({});
        TMessageUtil::MostrarInformacao(u"Não foi encontrada uma ficha para este cliente."_s);
        return;
    }
    visao_.DefinirGrade(armazenamento_.LinhasPesquisa());
    visao_.DefinirLinhaGrade(0);
    visao_.Focar(u"GridPesquisar"_s);
    // The sheet counts as selected as soon as there are results, before a grid line is chosen.
    estado_.FichaSelecionada = true;
}

void TModosFichaCadastral::GridPesquisarEscolha()
{
    const int linha = visao_.LinhaGrade();
    if (armazenamento_.LinhasPesquisa().isEmpty() || linha < 0)
        return;
    visao_.MostrarPagina(1, 0);
    visao_.MostrarPagina(2, 0);
    visao_.MostrarPagina(0);
    estado_.FichaSelecionada = true;
    // The row is selected before PAtribuiCampos() fills the screen. VoltarClick(true) then closes
    // the search view without PCancelaOpcao(), which would wipe the sheet just loaded.
    armazenamento_.SelecionarLinhaPesquisa(linha);
    armazenamento_.PAtribuiCampos();
    VoltarClick(true);
    visao_.Habilitar(u"PesqCliente"_s, false);
    // Inclusion is closed while the found sheet is displayed, and Cancelar is opened to let it go.
    // FichaSelecionada lets BtAlt edit this sheet without asking for a code.
    visao_.Habilitar(u"BtInc"_s, false);
    visao_.Habilitar(u"btCancel"_s, true);
    // The date is shown without slashes: "05/03/2020" becomes "05032020".
    visao_.DefinirTexto(u"DataAdmissao"_s, visao_.Texto(u"DataAdmissao"_s).remove(u'/'));
}

void TModosFichaCadastral::VoltarClick(bool PorGrade)
{
    if (emPesquisa_)
        EscondeBotoes();
    if (!PorGrade) {
        // Leaving a search that had results makes the next alteration ask for a code. The rows are
        // checked before FecharFichas() is called, and the flag outlives PCancelaOpcao(), which
        // does not touch it.
        if (!armazenamento_.LinhasPesquisa().isEmpty())
            estado_.PesquisaAbandonada = true;
        armazenamento_.FecharFichas();
        visao_.DefinirGrade({});
        PCancelaOpcao();
    }
    // Both ways back end with locked fields and the displayed code in place of the code box.
    travarCampos();
    visao_.Mostrar(u"CodCliente"_s, true);
    visao_.Mostrar(u"PesqCliente"_s, false);
    PHabilitaPassos();
}

// --- the printout

void TModosFichaCadastral::btnImprimiFichaClick()
{
    const QString codigo = visao_.Texto(u"CodCliente"_s).trimmed();
    if (!codigo.isEmpty()) {
        PImprimeFicha(codigo, true);
        return;
    }
    TMessageUtil::MostrarInformacao(u"É necessário que uma ficha esteja sendo visualizada!"_s, nullptr,
                                    u"Atenção"_s);
    // Pesquisar is disabled while an inclusion or alteration is open, so this does not break into
    // one by starting a search.
    if (visao_.Habilitado(u"Pesquisar"_s))
        PesquisarClick();
}

void TModosFichaCadastral::PImprimeFicha(const QString& CodCliente, bool Visualizar)
{
    // CPF/CNPJ and phones come from the screen, not from storage, so the sheet of CodCliente must
    // be the one displayed.
    servicos_.ImprimirFicha(CodCliente, FSomenteDigitos(visao_.Texto(u"CGCCPFCLI"_s)), visao_.Texto(u"TELEFONECLI"_s),
                            visao_.Texto(u"CELULARCLI"_s), visao_.Texto(u"TELEFONEEMP"_s), Visualizar);
}

// --- for the customer register

void TModosFichaCadastral::PMostraFichaCliente(const QString& CgcCpf, const QString& CodCliente)
{
    // Displays the sheet without starting a mode: Opcao is left alone. With FichaSelecionada set,
    // a later click on BtAlt edits this sheet directly.
    armazenamento_.AbrirFichasCgcCpf(CgcCpf, CodCliente);
    visao_.DefinirTexto(u"CGCCPFCLI"_s, CgcCpf);
    armazenamento_.PAtribuiCampos();
    estado_.FichaSelecionada = true;
}

void TModosFichaCadastral::PIncluiFichaCliente(const TClienteFichaNova& Cliente)
{
    // Inclusion must start first: it blanks the controls, and texts set before it would be lost.
    BtIncClick();
    visao_.DefinirTexto(u"PesqCliente"_s, Cliente.CodCliente);
    armazenamento_.VincularCliente(Cliente.CodCliente);
    // The pairs point into Cliente and copy no text; they are used up within this call, while
    // Cliente is still alive.
    const std::pair<const char16_t*, const QString*> campos[] = {
        {u"NomeCli", &Cliente.Nome},           {u"CGCCPFCLI", &Cliente.CgcCpf},
        {u"ENDERECORESCLI", &Cliente.Endereco}, {u"edtNumeroResCli", &Cliente.Numero},
        {u"BAIRRORESCLI", &Cliente.Bairro},     {u"UFRESCLI", &Cliente.Estado},
        {u"CODCIDADERESCLI", &Cliente.CodCidade}, {u"CEPRESCLI", &Cliente.Cep},
        {u"TELEFONECLI", &Cliente.Fone},        {u"CELULARCLI", &Cliente.Celular},
        {u"EMAILCLI", &Cliente.EMail}};
    for (const auto& [nome, valor] : campos)
        visao_.DefinirTexto(QString::fromUtf16(nome), *valor);
}

void TModosFichaCadastral::SetChamadoCadastroCliente(bool Valor)
{
    estado_.ChamadoCadastroCliente = Valor;
}

bool TModosFichaCadastral::CGCCPFCLIExit2()
{
    return checagens_.CGCCPFCLIExit2();
}
