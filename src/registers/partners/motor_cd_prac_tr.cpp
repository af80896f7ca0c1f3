#include "registers/partners/motor_cd_prac_tr.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "registers/partners/practra_dao.h"
#include "registers/partners/visao_cd_prac_tr.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterPracTr = 13;
constexpr int kEscPracTr = 27;
// Base of the function keys: FormKeyDown adds an offset to it, so +1 is F3 and +4 is F6.
constexpr int kF2PracTr = 113;

const QString kSemPracasPracTr = u"Não existe nenhuma praça de trabalho cadastrada!"_s;

// The code after the highest one (width 4); "0001" for an empty table.
QString proximoCodigoPracTr(const QString& Ultimo)
{
    if (Ultimo.isEmpty())
        return u"0001"_s;
    // toInt reports failure through this flag; its return value of 0 alone could not be told from
    // a real code "0000".
    bool numero = false;
    const int n = Ultimo.toInt(&numero);
    if (!numero)
        throw Exception(u"'"_s + Ultimo + u"' is not a valid integer value"_s);
    // "0041" becomes 41, then 42, and goes back to text as "0042".
    return FStrZero(QString::number(n + 1), 4);
}

// Keeps the list in name order by QString's plain comparison, not by locale. Being stable, it
// leaves cities with equal names in the order they already had.
void ordenaCidadesPracTr(QList<TCidadePraca>& Cidades)
{
    std::stable_sort(Cidades.begin(), Cidades.end(),
                     [](const TCidadePraca& a, const TCidadePraca& b) { return a.Cidade < b.Cidade; });
}

}  // namespace

TMotorCdPracTr::TMotorCdPracTr(IVisaoCdPracTr& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao), consultas_(Conexao)
{
}

// The position in this list doubles as the index of cbEstados: FormCreate fills the box from it
// and cbEstadosExit turns the chosen index back into a state with at(). Reordering one without the
// other would load the cities of the wrong state.
const QStringList& TMotorCdPracTr::Estados()
{
    static const QStringList estados = {u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                        u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PA"_s,
                                        u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                                        u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s};
    return estados;
}

// Read from the view at each call, so nothing here holds a copy of the access level that could go
// stale.
QString TMotorCdPracTr::nivel() const
{
    return visao_.NivelAcesso();
}

// ------------------------------------------------------------ life of the window

void TMotorCdPracTr::FormCreate()
{
    estado_.Opcao.clear();
    estado_.CidadeEscolhida.clear();
    // -1 matches the empty selection given to cbEstados below; cbEstadosExit compares the two to
    // see whether the state has changed.
    estado_.EstadoEscolhido = -1;
    visao_.DefinirItens(u"cbEstados"_s, Estados());
    visao_.DefinirIndice(u"cbEstados"_s, -1);
    estado_.Cidades.clear();
    mostraCidades();
    AbrePracas();
    visao_.Mostrar(u"PnlCidades"_s, false);
    visao_.Mostrar(u"GridPracTra"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    // OK starts disabled: the first activation puts the screen at idle.
    visao_.Habilitar(u"BtOk"_s, false);
}

void TMotorCdPracTr::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
}

// BtOk is the sign of an operation waiting to be confirmed. Browsing leaves it disabled, so a
// record that is merely being browsed gives way to the idle screen here.
void TMotorCdPracTr::FormActivate()
{
    // An inclusion or alteration under way survives a visit to another
    // window.
    if (!visao_.Habilitado(u"BtOk"_s))
        HabilitaOpcao();
}

// Replacing the whole state drops the loaded lists, the mode and the last key together, so a field
// added to TEstadoCdPracTr is reset here without further work.
void TMotorCdPracTr::FormClose()
{
    estado_ = TEstadoCdPracTr();
}

// Reloads the territories while keeping the user's place. The place is kept by code and not by
// index, because rows added or deleted elsewhere shift the indexes: if "0003" was current at index
// 2 and "0002" has since gone, it is found again at index 1. When the code no longer exists the
// first row stays current, and an empty table gives -1.
void TMotorCdPracTr::AbrePracas()
{
    // The code has to be copied before the next line replaces the list that PracaAtual points
    // into.
    const QString atual = estado_.PracaAtual() ? estado_.PracaAtual()->Codigo : QString();
    estado_.Pracas = consultas_.Pracas();
    estado_.Atual = estado_.Pracas.isEmpty() ? -1 : 0;
    if (!atual.isEmpty())
        localiza(atual);
}

// Moves the current position to the territory with exactly this code. On failure the position is
// left as it was, which AbrePracas relies on to keep its default. Codes must come already padded,
// since "12" does not match "0012".
bool TMotorCdPracTr::localiza(const QString& CodPraca)
{
    for (int i = 0; i < estado_.Pracas.size(); ++i)
        if (estado_.Pracas[i].Codigo == CodPraca) {
            estado_.Atual = i;
            return true;
        }
    return false;
}

// Rows go out in the order of estado_.Cidades, and GridCidadesClick uses the row number as an
// index into that list. Call this after any change to the list, or a click would pick a different
// city from the one shown.
void TMotorCdPracTr::mostraCidades()
{
    QList<QStringList> linhas;
    for (const TCidadePraca& c : estado_.Cidades)
        linhas << QStringList{c.Codigo, c.Cidade, c.Uf};
    visao_.DefinirGrade(u"GridCidades"_s, linhas);
}

void TMotorCdPracTr::semPracas()
{
    TMessageUtil::MostrarAlerta(kSemPracasPracTr);
}

// ------------------------------------------------------------ control sets

void TMotorCdPracTr::HabilitaOpcao()
{
    estado_.RegistroNaTela = false;
    estado_.Opcao.clear();
    PCamposNaoEnabled();
    PCamposLimpa();
    for (const char* c : {"BtOk", "BtCancelar", "BtCidades", "CodCidade", "MostraCidade", "cbEstados", "BtIncCidade",
                          "BtExcCidade"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    visao_.Mostrar(u"BtProximo"_s, false);
    visao_.Mostrar(u"BtAnterior"_s, false);
    estado_.CidadeEscolhida.clear();
    const QString n = nivel();
    const auto botoes = [this](bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista) {
        visao_.Habilitar(u"BtInc"_s, Inc);
        visao_.Habilitar(u"BtAlt"_s, Alt);
        visao_.Habilitar(u"BtExc"_s, Exc);
        visao_.Habilitar(u"BtCons"_s, Cons);
        visao_.Habilitar(u"BtPesq"_s, Pesq);
        visao_.Habilitar(u"BtLista"_s, Lista);
    };
    // Level 3 opens everything, level 2 withholds deletion, and level 1 leaves just consultation
    // and search.
    if (n == u"3"_s) {
        botoes(true, true, true, true, true, true);
        visao_.DefinirStatus(QString());
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"2"_s) {
        botoes(true, true, false, true, true, true);
        visao_.Focar(u"BtInc"_s);
    } else if (n == u"1"_s) {
        botoes(false, false, false, true, true, false);
        visao_.Focar(u"BtCons"_s);
    }
}

void TMotorCdPracTr::PCamposEnabled()
{
    visao_.Habilitar(u"CodPraca"_s, true);
    visao_.Habilitar(u"Descricao"_s, true);
}

void TMotorCdPracTr::PCamposNaoEnabled()
{
    visao_.Habilitar(u"CodPraca"_s, false);
    visao_.Habilitar(u"Descricao"_s, false);
}

// Empties the record on screen, including the cities held in memory. Callers that need a code in
// the field must fill it afterwards, as CodPraca is wiped as well.
void TMotorCdPracTr::PCamposLimpa()
{
    visao_.DefinirTexto(u"CodPraca"_s, QString());
    visao_.DefinirTexto(u"Descricao"_s, QString());
    estado_.DescricaoLida.clear();
    estado_.Cidades.clear();
    estado_.CidadeEscolhida.clear();
    mostraCidades();
}

// Arranges the controls for the mode in estado_.Opcao, which the caller must have set. It first
// closes the fields and main buttons, so the branches below need to open just what their mode
// uses.
void TMotorCdPracTr::PExecutaOpcao()
{
    PCamposNaoEnabled();
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtCidades"_s, true);
    for (const char* b : {"BtAlt", "BtExc", "BtCons", "BtPesq", "BtInc", "BtLista", "BtIncCidade", "BtExcCidade"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    // This is a reference, not a copy: when the listing branch calls HabilitaOpcao, op becomes
    // empty too.
    const QString& op = estado_.Opcao;
    if (op == u"I"_s) {
        visao_.DefinirStatus(u"Inclusão"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"Descricao"_s, true);
        visao_.Habilitar(u"BtIncCidade"_s, true);
        visao_.Habilitar(u"BtExcCidade"_s, true);
        PCamposLimpa();
        // Must follow PCamposLimpa, which would wipe the code. The number is a preview; gravar
        // works it out again when saving.
        ProximoCod();
        visao_.Focar(u"Descricao"_s);
    } else if (op == u"A"_s) {
        visao_.DefinirStatus(u"Alteração"_s);
        for (const char* c : {"BtOk", "BtIncCidade", "BtExcCidade", "CodCidade", "MostraCidade", "cbEstados"})
            visao_.Habilitar(QString::fromLatin1(c), true);
        // With a record already loaded, the alteration goes straight to its description and the
        // code stays locked. Otherwise the screen is emptied and asks for a code, which
        // CodPracaExit2 then loads.
        if (estado_.RegistroNaTela) {
            visao_.Habilitar(u"Descricao"_s, true);
            visao_.Habilitar(u"CodPraca"_s, false);
            visao_.Habilitar(u"BtAnterior"_s, false);
            visao_.Habilitar(u"BtProximo"_s, false);
            visao_.Focar(u"Descricao"_s);
        } else {
            PCamposLimpa();
            visao_.Habilitar(u"CodPraca"_s, true);
            visao_.Focar(u"CodPraca"_s);
        }
    } else if (op == u"E"_s) {
        visao_.DefinirStatus(u"Exclusão"_s);
        PCamposLimpa();
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"CodPraca"_s, true);
        visao_.Focar(u"CodPraca"_s);
    } else if (op == u"C"_s) {
        visao_.DefinirStatus(u"Consulta"_s);
        PCamposLimpa();
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"CodPraca"_s, true);
        visao_.Focar(u"CodPraca"_s);
    } else if (op == u"L"_s) {
        visao_.Habilitar(u"BtCancelar"_s, false);
        visao_.Habilitar(u"BtCidades"_s, false);
        // The listing has no fields to fill in, so the screen is already back at idle when
        // printing starts. The status text is set after this call because HabilitaOpcao can clear
        // it.
        HabilitaOpcao();
        visao_.DefinirStatus(u"Listagem"_s);
        listaTexto::imprimir(Lista());
    }
}

void TMotorCdPracTr::PTestaPermissao()
{
    HabilitaAlteracaoPorNivel(visao_, nivel());
}

// Loads the current territory into the fields and reads its cities from the database, discarding
// city changes not yet saved. With no current territory the screen is left untouched.
void TMotorCdPracTr::PMostraDados()
{
    const TPracaListada* p = estado_.PracaAtual();
    if (!p)
        return;
    visao_.DefinirTexto(u"CodPraca"_s, p->Codigo);
    visao_.DefinirTexto(u"Descricao"_s, p->Descricao);
    // Kept as it was read, so that gravar can tell whether the description has changed.
    estado_.DescricaoLida = p->Descricao;
    estado_.Cidades = consultas_.CidadesDaPraca(p->Codigo);
    estado_.CidadeEscolhida.clear();
    mostraCidades();
}

void TMotorCdPracTr::ProximoCod()
{
    visao_.DefinirTexto(u"CodPraca"_s, proximoCodigoPracTr(TPractraDao(conexao_).UltimoCodigo()));
}

// Shows the current territory in browse mode, with the previous and next buttons. It is reached
// from the search grid, from a consultation by code, after a saved alteration, and when a deletion
// started from a browsed record is refused or declined.
void TMotorCdPracTr::Voltacons()
{
    // The grid's row counts only while the grid is visible, so this has to run before it is hidden
    // below. Coming from elsewhere, estado_.Atual already points at the record to show.
    if (visao_.Visivel(u"GridPracTra"_s)) {
        const int linha = visao_.LinhaGrade(u"GridPracTra"_s);
        if (linha >= 0 && linha < estado_.Pracas.size())
            estado_.Atual = linha;
    }
    visao_.DefinirStatus(u"Consulta"_s);
    PCamposNaoEnabled();
    PMostraDados();
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtSair", "BtLista", "PnlDados"})
        visao_.Mostrar(QString::fromLatin1(c), true);
    visao_.Mostrar(u"GridPracTra"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    PTestaPermissao();
    for (const char* c : {"BtAnterior", "BtProximo"}) {
        visao_.Habilitar(QString::fromLatin1(c), true);
        visao_.Mostrar(QString::fromLatin1(c), true);
    }
    // Runs after PTestaPermissao so that, whatever the access level opened, these five end up
    // disabled while a record is browsed.
    for (const char* c : {"BtInc", "BtPesq", "BtLista", "BtCons", "BtOk"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    estado_.Opcao = u"P"_s;
    // Tells BtAltClick and BtExcClick to act on the record shown instead of asking for a code.
    estado_.RegistroNaTela = true;
    visao_.Habilitar(u"BtCancelar"_s, true);
    // The cities of the territory can be looked at, read-only.
    for (const char* c : {"CodCidade", "MostraCidade", "cbEstados", "BtIncCidade", "BtExcCidade"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    visao_.Habilitar(u"BtCidades"_s, true);
    visao_.Focar(u"BtProximo"_s);
}

// ------------------------------------------------------------ buttons

void TMotorCdPracTr::BtIncClick()
{
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

// RegistroNaTela is left alone, so PExecutaOpcao either alters the record being browsed or asks
// for a code.
void TMotorCdPracTr::BtAltClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TMotorCdPracTr::BtExcClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    // A browsed record is deleted without going through the code field or BtOk; PExclui(false)
    // then returns to browsing if the user declines.
    if (estado_.RegistroNaTela) {
        if (visao_.Texto(u"CodPraca"_s).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Informe o código da praça a ser excluída!"_s);
            return;
        }
        estado_.Opcao = u"E"_s;
        visao_.DefinirStatus(u"Exclusão"_s);
        PExclui(false);
        return;
    }
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCdPracTr::BtConsClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
}

void TMotorCdPracTr::BtListaClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    estado_.Opcao = u"L"_s;
    PExecutaOpcao();
}

// Swaps the data panel and main buttons for a grid of territories. The rows follow estado_.Pracas,
// so a row number is also an index into it; GridPracTraKeyPress and Voltacons depend on that.
void TMotorCdPracTr::BtPesqClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    visao_.DefinirStatus(u"Pesquisa"_s);
    estado_.TextoPesquisa.clear();
    estado_.Opcao = u"P"_s;
    estado_.RegistroNaTela = true;
    for (const char* c : {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "PnlDados"})
        visao_.Mostrar(QString::fromLatin1(c), false);
    QList<QStringList> linhas;
    for (const TPracaListada& p : estado_.Pracas)
        linhas << QStringList{p.Codigo, p.Descricao};
    visao_.DefinirGrade(u"GridPracTra"_s, linhas);
    // The position and the highlighted row are set together so that they start out agreeing,
    // whatever record AbrePracas had kept.
    estado_.Atual = 0;
    visao_.DefinirLinhaGrade(u"GridPracTra"_s, 0);
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    visao_.Mostrar(u"GridPracTra"_s, true);
    visao_.Focar(u"GridPracTra"_s);
}

void TMotorCdPracTr::BtVoltarClick()
{
    estado_.TextoPesquisa.clear();
    estado_.Opcao.clear();
    estado_.RegistroNaTela = false;
    visao_.Mostrar(u"GridPracTra"_s, false);
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtSair", "BtCons", "BtLista", "BtPesq", "PnlDados"})
        visao_.Mostrar(QString::fromLatin1(c), true);
    HabilitaOpcao();
    visao_.Mostrar(u"BtVoltar"_s, false);
    visao_.Habilitar(u"BtVoltar"_s, false);
}

void TMotorCdPracTr::BtCancelarClick()
{
    // Nothing typed is kept: the cities added or removed go with it.
    estado_.Opcao.clear();
    HabilitaOpcao();
    estado_.Cidades.clear();
    mostraCidades();
    AbrePracas();
}

void TMotorCdPracTr::BtSairClick()
{
    visao_.Fechar();
}

// Steps to the next territory on a freshly read list, going round at the end with a beep. With
// three territories, index 2 fails the test 2 + 1 < 3 and goes to 0.
void TMotorCdPracTr::BtProximoClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    if (estado_.Atual + 1 < estado_.Pracas.size()) {
        ++estado_.Atual;
    } else {
        estado_.Atual = 0;
        visao_.Beep();
    }
    PMostraDados();
}

void TMotorCdPracTr::BtAnteriorClick()
{
    AbrePracas();
    if (estado_.Pracas.isEmpty())
        return semPracas();
    if (estado_.Atual > 0) {
        --estado_.Atual;
    } else {
        // From index 0 the step goes round to the last territory, index 2 of three.
        estado_.Atual = int(estado_.Pracas.size()) - 1;
        visao_.Beep();
    }
    PMostraDados();
}

// ------------------------------------------------------------ code and description

bool TMotorCdPracTr::CodPracaExit2()
{
    // A locked field holds a code that was generated or already checked. This lets BtOkClick call
    // the method during an inclusion, when the new code is not in the table yet and would be
    // refused.
    if (!visao_.Habilitado(u"CodPraca"_s))
        return true;
    // Returns false so that a failed check can warn, clear, refocus and leave in a single return.
    const auto falha = [this](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        visao_.DefinirTexto(u"CodPraca"_s, QString());
        visao_.Focar(u"CodPraca"_s);
        return false;
    };
    if (visao_.Texto(u"CodPraca"_s).trimmed().isEmpty())
        return falha(u"Código não pode ficar em branco!"_s);
    // "12" becomes "0012", the form in which localiza compares codes.
    const QString cod = FStrZero(visao_.Texto(u"CodPraca"_s).trimmed(), 4);
    visao_.DefinirTexto(u"CodPraca"_s, cod);
    if (!FEhInteiro(cod))
        return falha(u"Código inválido!"_s);
    AbrePracas();
    if (!localiza(cod))
        return falha(u"Código não cadastrado!"_s);
    PMostraDados();
    visao_.Habilitar(u"CodPraca"_s, false);
    estado_.RegistroNaTela = true;
    // Copied because Voltacons changes estado_.Opcao to P.
    const QString op = estado_.Opcao;
    if (op == u"A"_s) {
        visao_.Habilitar(u"Descricao"_s, true);
        visao_.Focar(u"Descricao"_s);
    } else if (op == u"E"_s) {
        visao_.Focar(u"BtOk"_s);
    } else if (op == u"C"_s) {
        Voltacons();
    }
    return true;
}

// Checks the code only when Enter was the last key. Leaving by mouse or another key raises no
// warning, and BtOkClick makes the same check later.
void TMotorCdPracTr::CodPracaExit()
{
    if (estado_.UltimaTecla == kEnterPracTr)
        CodPracaExit2();
}

bool TMotorCdPracTr::DescricaoExit2()
{
    if (!visao_.Habilitado(u"Descricao"_s))
        return true;
    if (visao_.Texto(u"Descricao"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Descrição não pode ficar em branco!"_s);
        visao_.Focar(u"Descricao"_s);
        return false;
    }
    return true;
}

void TMotorCdPracTr::DescricaoExit()
{
    if (estado_.UltimaTecla == kEnterPracTr)
        DescricaoExit2();
}

// ------------------------------------------------------------ the cities panel

void TMotorCdPracTr::BtCidadesClick()
{
    visao_.Mostrar(u"PnlOperacao"_s, false);
    visao_.Mostrar(u"PnlCidades"_s, true);
    visao_.DefinirTitulo(u"Inclusão de Cidades por Praça de Trabalho"_s);
    mostraCidades();
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) {
        visao_.Habilitar(u"BtIncCidade"_s, true);
        visao_.Habilitar(u"BtExcCidade"_s, true);
        // The city fields stay closed until a state is chosen; cbEstadosExit opens them once it
        // has that state's cities.
        visao_.Habilitar(u"CodCidade"_s, false);
        visao_.Habilitar(u"MostraCidade"_s, false);
        visao_.Habilitar(u"cbEstados"_s, true);
        visao_.Focar(u"cbEstados"_s);
    } else {
        visao_.Focar(u"BtVoltarCid"_s);
    }
}

// Resets the pickers but not estado_.Cidades, so the cities added so far are still there when
// BtOkClick saves.
void TMotorCdPracTr::limpaPainelCidades()
{
    estado_.CidadeEscolhida.clear();
    estado_.EstadoEscolhido = -1;
    estado_.CidadesDoEstado.clear();
    visao_.DefinirTexto(u"CodCidade"_s, QString());
    visao_.DefinirItens(u"MostraCidade"_s, {});
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
    visao_.DefinirIndice(u"cbEstados"_s, -1);
}

void TMotorCdPracTr::BtVoltarCidClick()
{
    visao_.Mostrar(u"PnlCidades"_s, false);
    visao_.DefinirTitulo(QString::fromUtf8(kTitulo));
    visao_.Mostrar(u"PnlOperacao"_s, true);
    limpaPainelCidades();
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        visao_.Focar(u"BtOk"_s);
    else
        visao_.Focar(u"BtCancelar"_s);
}

void TMotorCdPracTr::cbEstadosEnter()
{
    if (estado_.UltimaTecla == kEnterPracTr)
        visao_.AbrirLista(u"cbEstados"_s);
}

// Loads the cities of the chosen state and opens the city fields. MostraCidade is filled in the
// order of CidadesDoEstado, so an index in one is valid in the other.
void TMotorCdPracTr::cbEstadosExit()
{
    const int indice = visao_.Indice(u"cbEstados"_s);
    // Without this test, leaving the box again with the same state would wipe the city already
    // typed. BtIncCidadeClick calls this method just before reading that city and depends on it.
    if (indice == estado_.EstadoEscolhido && !estado_.CidadesDoEstado.isEmpty())
        return;
    estado_.EstadoEscolhido = indice;
    if (indice < 0 || indice >= Estados().size())
        return;
    estado_.CidadesDoEstado = consultas_.CidadesDoEstado(Estados().at(indice));
    QStringList nomes;
    for (const TCidadePraca& c : estado_.CidadesDoEstado)
        nomes << c.Cidade;
    visao_.DefinirItens(u"MostraCidade"_s, nomes);
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
    visao_.Habilitar(u"CodCidade"_s, true);
    visao_.DefinirTexto(u"CodCidade"_s, QString());
    visao_.Habilitar(u"MostraCidade"_s, true);
    visao_.Focar(u"CodCidade"_s);
}

// Selects in the list the city whose code was typed. Codes are compared at width 5, so "123" looks
// for "00123"; a blank or unknown code gives -1 and clears the selection, which CodCidadeExit
// reads as not found.
void TMotorCdPracTr::CodCidadeChange()
{
    const QString cod = visao_.Texto(u"CodCidade"_s).trimmed();
    int indice = -1;
    if (!cod.isEmpty()) {
        const QString cheio = FStrZero(cod, 5);
        for (int i = 0; i < estado_.CidadesDoEstado.size(); ++i)
            if (estado_.CidadesDoEstado[i].Codigo == cheio) {
                indice = i;
                break;
            }
    }
    visao_.DefinirIndice(u"MostraCidade"_s, indice);
}

void TMotorCdPracTr::MostraCidadeClick(int Indice)
{
    if (Indice >= 0 && Indice < estado_.CidadesDoEstado.size())
        visao_.DefinirTexto(u"CodCidade"_s, estado_.CidadesDoEstado[Indice].Codigo);
}

void TMotorCdPracTr::MostraCidadeEnter()
{
    if (estado_.UltimaTecla == kEnterPracTr && visao_.Texto(u"CodCidade"_s).trimmed().isEmpty())
        visao_.AbrirLista(u"MostraCidade"_s);
}

// On Enter, moves to the next step: a blank code with no city selected goes to the list, an
// unknown code goes back to the field, and a valid choice goes to the add button.
void TMotorCdPracTr::CodCidadeExit()
{
    if (estado_.UltimaTecla != kEnterPracTr)
        return;
    const QString cod = visao_.Texto(u"CodCidade"_s).trimmed();
    if (cod.isEmpty() && visao_.Indice(u"MostraCidade"_s) < 0) {
        visao_.Focar(u"MostraCidade"_s);
        return;
    }
    if (!cod.isEmpty()) {
        const QString cheio = FStrZero(cod, 5);
        visao_.DefinirTexto(u"CodCidade"_s, cheio);
        // Called directly so that the index tested next belongs to the padded code just written.
        CodCidadeChange();
        if (visao_.Indice(u"MostraCidade"_s) < 0) {
            TMessageUtil::MostrarAlerta(u"Código da cidade não cadastrado!"_s);
            visao_.Focar(u"CodCidade"_s);
            return;
        }
    }
    visao_.Focar(u"BtIncCidade"_s);
}

// Adds the chosen city to the list in memory; the database is not touched until gravar runs.
void TMotorCdPracTr::BtIncCidadeClick()
{
    if (visao_.Indice(u"cbEstados"_s) < 0) {
        TMessageUtil::MostrarAlerta(u"Estado não pode ficar em branco!"_s);
        visao_.Focar(u"cbEstados"_s);
        visao_.AbrirLista(u"cbEstados"_s);
        return;
    }
    // A state picked without leaving the list counts as chosen.
    cbEstadosExit();
    // Read after cbEstadosExit because a change of state empties the city fields. In that case the
    // test below asks for a city and does not take one left from the former state.
    QString cod = visao_.Texto(u"CodCidade"_s).trimmed();
    const int indice = visao_.Indice(u"MostraCidade"_s);
    if (cod.isEmpty() && indice < 0) {
        TMessageUtil::MostrarAlerta(u"Código da cidade não pode ficar em branco!"_s);
        return;
    }
    if (cod.isEmpty())
        cod = estado_.CidadesDoEstado.value(indice).Codigo;
    cod = FStrZero(cod, 5);
    // Looks through the whole territory, whichever state its cities came from, so gravar does not
    // get the same city twice.
    for (const TCidadePraca& c : estado_.Cidades)
        if (c.Codigo == cod) {
            TMessageUtil::MostrarAlerta(u"Cidade já cadastrada para esta praça!"_s);
            return;
        }
    // The search covers just the cities of the selected state, so a code from another state is
    // refused here.
    const auto achada = std::find_if(estado_.CidadesDoEstado.cbegin(), estado_.CidadesDoEstado.cend(),
                                     [&](const TCidadePraca& c) { return c.Codigo == cod; });
    if (achada == estado_.CidadesDoEstado.cend()) {
        TMessageUtil::MostrarAlerta(u"Cidade informada não cadastrada!"_s);
        return;
    }
    estado_.Cidades << *achada;
    ordenaCidadesPracTr(estado_.Cidades);
    mostraCidades();
    visao_.DefinirTexto(u"CodCidade"_s, QString());
    visao_.DefinirIndice(u"MostraCidade"_s, -1);
}

// Keeps the city's code and not the row, so the selection still means the same city after an
// addition reorders the list.
void TMotorCdPracTr::GridCidadesClick(int Linha)
{
    if (Linha >= 0 && Linha < estado_.Cidades.size())
        estado_.CidadeEscolhida = estado_.Cidades[Linha].Codigo;
}

void TMotorCdPracTr::BtExcCidadeClick()
{
    if (estado_.Cidades.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Nenhuma cidade cadastrada!"_s);
        return;
    }
    if (estado_.CidadeEscolhida.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Nenhuma cidade selecionada para exclusão!"_s);
        return;
    }
    estado_.Cidades.removeIf([&](const TCidadePraca& c) { return c.Codigo == estado_.CidadeEscolhida; });
    // The selected city is gone, so a second click asks for a new selection.
    estado_.CidadeEscolhida.clear();
    mostraCidades();
}

// ------------------------------------------------------------ saving

bool TMotorCdPracTr::gravar(const QString& Op, QString& Cod)
{
    // Compared below in this trimmed, upper-case form, so a description read as "Norte" is
    // rewritten as "NORTE" even if the user did not edit it.
    const QString descricao = visao_.Texto(u"Descricao"_s).trimmed().toUpper();
    try {
        conexao_->ExecutarEmTransacao([&] {
            TPractraDao dao(conexao_);
            // An inclusion takes its code in the save's own transaction: one
            // taken meanwhile by another station is not written over.
            if (Op == u"I"_s)
                Cod = proximoCodigoPracTr(dao.UltimoCodigo());
            // With 00001 and 00002 stored and 00002 and 00003 on screen, 00003 is inserted, 00001
            // is deleted and 00002 is left in place.
            const QStringList gravadas = dao.CidadesGravadas(Cod);
            QStringList naTela;
            for (const TCidadePraca& c : estado_.Cidades) {
                naTela << c.Codigo;
                if (!gravadas.contains(c.Codigo))
                    dao.InsereCidade(TPractra{Cod, descricao, c.Codigo});
            }
            for (const QString& c : gravadas)
                if (!naTela.contains(c))
                    dao.ExcluiCidade(Cod, c);
            // Cities that were already stored are not inserted again, so a changed description
            // needs this separate update to be saved.
            if (Op == u"I"_s || descricao != estado_.DescricaoLida)
                dao.AtualizaDescricao(Cod, descricao);
        });
    } catch (const std::exception& e) {
        // Nothing was kept: the mode, the description and the cities stay
        // for another try.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    return true;
}

// Confirms the current mode. The code is checked first, then a deletion goes to PExclui, while an
// inclusion or alteration needs at least one city and a description before gravar runs.
void TMotorCdPracTr::BtOkClick()
{
    const QString op = estado_.Opcao;
    // Both values are taken before CodPracaExit2, which locks the field when the code is good and,
    // in a consultation, changes the mode to P.
    const bool codigoAberto = visao_.Habilitado(u"CodPraca"_s);
    if (!CodPracaExit2())
        return;
    // A code checked here loads the territory: an alteration goes on with it
    // on screen, a consultation is done.
    if (codigoAberto && (op == u"A"_s || op == u"C"_s))
        return;
    // Unlike an alteration, a deletion whose code has just been checked goes on in the same click;
    // PExclui asks for confirmation.
    if (op == u"E"_s) {
        if (visao_.Texto(u"CodPraca"_s).trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Código não pode ficar em branco!"_s);
            return;
        }
        PExclui(true);
        return;
    }
    if (op != u"I"_s && op != u"A"_s)
        return;
    if (estado_.Cidades.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Nenhuma cidade cadastrada para esta praça!"_s);
        visao_.Focar(u"BtCidades"_s);
        return;
    }
    if (!DescricaoExit2())
        return;
    // A local copy: gravar may replace it with another code without changing what is on screen.
    QString cod = visao_.Texto(u"CodPraca"_s).trimmed();
    if (op == u"A"_s && cod.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código não pode ficar em branco!"_s);
        return;
    }
    if (!gravar(op, cod))
        return;
    if (op == u"I"_s) {
        TMessageUtil::MostrarInformacao(u"Praça de trabalho gravada com sucesso!"_s);
        // The screen stays in inclusion for the next territory.
        PCamposLimpa();
        visao_.DefinirTexto(u"CodCidade"_s, QString());
        visao_.DefinirIndice(u"MostraCidade"_s, -1);
        ProximoCod();
        visao_.Focar(u"Descricao"_s);
        return;
    }
    // Reads the list again and moves to the saved code, so that Voltacons displays the territory
    // just altered with its stored values.
    estado_.Pracas = consultas_.Pracas();
    estado_.Atual = estado_.Pracas.isEmpty() ? -1 : 0;
    localiza(cod);
    if (estado_.RegistroNaTela)
        Voltacons();
    else
        PExecutaOpcao();
    TMessageUtil::MostrarInformacao(u"Alteração gravada com sucesso!"_s);
}

// ------------------------------------------------------------ deletion

void TMotorCdPracTr::PExclui(bool DoOk)
{
    const QString cod = visao_.Texto(u"CodPraca"_s).trimmed();
    const auto voltaExclusao = [this] {
        AbrePracas();
        // Clears the sign of a loaded record, so the next deletion asks for a code.
        estado_.RegistroNaTela = false;
        estado_.Opcao = u"E"_s;
        PExecutaOpcao();
    };
    if (consultas_.PracaVinculada(cod)) {
        TMessageUtil::MostrarAlerta(u"Não é permitido a exclusão, pois existe(m) vendedor(es) vinculado(s) a esta "
                                    "Praça de Trabalho."_s);
        if (DoOk)
            voltaExclusao();
        else
            Voltacons();
        return;
    }
    const QString pergunta = DoOk ? u"Você deseja excluir esta praça com todas as cidades relacionadas a ela?"_s
                                  : u"Confirma a exclusão desta praça de trabalho?"_s;
    if (!TMessageUtil::Perguntar(pergunta)) {
        if (DoOk)
            voltaExclusao();
        else
            Voltacons();
        return;
    }
    try {
        conexao_->ExecutarEmTransacao([&] { TPractraDao(conexao_).ExcluiPraca(cod); });
    } catch (const std::exception& e) {
        // The screen is left as it is, so the user can try again or cancel.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    TMessageUtil::MostrarInformacao(u"Praça de trabalho excluída com sucesso!"_s);
    // The position referred to the territory just deleted, so it is dropped before voltaExclusao
    // reloads the list.
    estado_.Atual = -1;
    voltaExclusao();
}

// ------------------------------------------------------------ search grid

void TMotorCdPracTr::GridPracTraKeyPress(const QString& Texto)
{
    estado_.TextoPesquisa += Texto;
    if (estado_.UltimaTecla == kEnterPracTr || estado_.Pracas.isEmpty())
        return;
    int linha = 0;
    for (int i = 0; i < estado_.Pracas.size(); ++i)
        if (estado_.Pracas[i].Codigo >= estado_.TextoPesquisa) {
            linha = i;
            break;
        }
    estado_.Atual = linha;
    visao_.DefinirLinhaGrade(u"GridPracTra"_s, linha);
}

void TMotorCdPracTr::GridPracTraEnter()
{
    estado_.TextoPesquisa.clear();
    Voltacons();
}

// ------------------------------------------------------------ listing

TListaTexto TMotorCdPracTr::Lista()
{
    TListaTexto lista;
    lista.Configuracao = QString::fromLatin1(kNomeForm);
    lista.Largura = 100;
    lista.Titulo = u"Listagem de Praças de Trabalho"_s;
    lista.Direita = u"Usuario: "_s + ValoresLogin().UsuarioLogado;
    lista.Colunas = u"Codigo,000;Descricao,010;Cidade,052;Estado,093"_s;
    // The lambda keeps a pointer to this object, which must therefore still exist when the body is
    // printed.
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PGeraImpressao(Saida); };
    return lista;
}

// Prints from a fresh query, not from estado_.Pracas, so the listing does not alter the screen's
// list or position. A territory's code and description are sent once, before its cities.
void TMotorCdPracTr::PGeraImpressao(ISaidaListaTexto& Saida)
{
    for (const TPracaListada& p : consultas_.Pracas()) {
        Saida.ImprimeTexto(QString(), p.Codigo, 1, false);
        Saida.ImprimeTexto(QString(), p.Descricao, 10, false);
        const QList<TCidadePraca> cidades = consultas_.CidadesDaPraca(p.Codigo);
        // With no cities the loop below never runs, so this makes the closing call that it would
        // have made.
        if (cidades.isEmpty())
            Saida.ImprimeTexto(QString(), QString(), 99, true);
        for (const TCidadePraca& c : cidades) {
            Saida.ImprimeTexto(QString(), c.Codigo, 52, false);
            Saida.ImprimeTexto(QString(), c.Cidade, 60, false);
            Saida.ImprimeTexto(QString(), c.Uf, 93, false);
            Saida.ImprimeTexto(QString(), QString(), 99, true);
        }
        Saida.ImprimeTexto(QString(), QString(), 0, true);
        Saida.ImprimeTexto(QString(), QString(100, u'-'), 0, true);
    }
}

// ------------------------------------------------------------ keys

bool TMotorCdPracTr::FormKeyDown(int Tecla, const TContextoTecla& Contexto)
{
    // Comes before anything else because the enter and exit handlers use this value to tell Enter
    // from a mouse click or another key.
    estado_.UltimaTecla = Tecla;
    const auto clica = [this](const char* Botao) {
        const QString b = QString::fromLatin1(Botao);
        // A shortcut must not do what the button itself would not allow, so a disabled or hidden
        // button is not clicked. The key still counts as handled.
        if (visao_.Habilitado(b) && visao_.Visivel(b))
            visao_.Clicar(b);
        return true;
    };
    // Esc takes one step back, and the order of the tests decides which: the cities panel first,
    // then the search grid, a typed inclusion, the city list, cancelling, and finally closing the
    // window.
    if (Tecla == kEscPracTr) {
        if (Contexto.PainelCidades) {
            BtVoltarCidClick();
        } else if (Contexto.GradeVisivel) {
            estado_.TextoPesquisa.clear();
            Voltacons();
            visao_.Habilitar(u"BtAnterior"_s, false);
            visao_.Mostrar(u"BtProximo"_s, false);
        } else if (estado_.Opcao == u"I"_s && !visao_.Texto(u"Descricao"_s).trimmed().isEmpty()) {
            // The first Esc in an inclusion just empties the entry, cities included, and shows a
            // new code. With the description now blank, a second Esc no longer enters this branch
            // and can reach BtCancelar.
            PCamposLimpa();
            PCamposEnabled();
            // PCamposEnabled opened this field too, but the code of an inclusion is generated and
            // must stay locked.
            visao_.Habilitar(u"CodPraca"_s, false);
            ProximoCod();
            visao_.Focar(u"Descricao"_s);
        } else if (Contexto.FocoNaLookup) {
            visao_.DefinirIndice(u"MostraCidade"_s, -1);
        } else if (visao_.Habilitado(u"BtCancelar"_s)) {
            visao_.Clicar(u"BtCancelar"_s);
        } else {
            visao_.Fechar();
        }
        return true;
    }
    switch (Tecla) {
    case kF2PracTr:
        return clica("BtInc");
    case kF2PracTr + 1:
        return clica("BtAlt");
    case kF2PracTr + 2:
        return clica("BtExc");
    case kF2PracTr + 3:
        return clica("BtCons");
    case kF2PracTr + 4:
        return clica("BtLista");
    // F8. The offset skips 5, so F7 falls to the default and is not handled here.
    case kF2PracTr + 6:
        return clica("BtPesq");
    default:
        return false;
    }
}
