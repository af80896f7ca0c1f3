/*
 * Runs the screen that includes, alters, deletes and consults customer credits and the write-offs
 * taken from them, on top of a view, a set of dialogs and a data layer. A mode button sets modo_
 * and PPreparaModo opens the fields for it. Outside inclusion the key checks end in
 * FLocalizaCreditos, which loads a row into linha_, sets carregado_ and enters PPreparaModo a
 * second time to act on that row. Inclusion and alteration are saved from BtOkClick, deletion
 * starts as soon as the row is loaded, and all three write through emTransacao.
 */
#include "finance/history/motor_inc_cr.h"

#include "access/usuarios/usuario_bo.h"
#include "core/datas/rotinas_data.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "finance/history/comprovante_credito.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/paracxa.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"
#include "refdata/auditoria/log_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The types both document checks accept. They must match the two-digit codes that open the
// captions of ItensDocumento, or a type picked from the list would be refused. The write-off's "0"
// is not here; TipoDocumentoBaixaExit2 lets it through itself.
const QStringList kTiposDocumento{u"51"_s, u"55"_s, u"56"_s, u"98"_s, u"99"_s};

// Opened and closed as a block. BtOkClick takes an enabled CodCliente or TipoDocumento as the sign
// that the key is still being typed, so these must be closed once a row is loaded.
const QStringList kCamposChave{u"CodCliente"_s,         u"TipoDocumento"_s,        u"MostraDocumento"_s,
                               u"Documento"_s,          u"rgTipoRegistro"_s,       u"TipoDocumentoBaixa"_s,
                               u"MostraDocumentoBaixa"_s, u"DocumentoBaixa"_s};
// The only fields an alteration opens; the key of a stored row never changes.
const QStringList kCamposValor{u"DtLancamento"_s, u"VlrCredito"_s};
// PPreparaModo disables all of these, but mostraBotoesModo passes over BtPesq, which FormCreate
// hides and which must stay hidden when the search grid closes.
const QStringList kBotoesModo{u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s};

// Rounds to cents before amounts are compared, so that a sum such as 0.1 + 0.2, which a double
// holds as slightly more than 0.3, does not count as exceeding 0.30.
double arredonda2(double Valor) { return std::round(Valor * 100.0) / 100.0; }

// The value as the audit text writes it: as few digits as it needs, a
// decimal comma.
QString valorTexto(double Valor) { return QString::number(Valor, 'g', 15).replace(u'.', u','); }

}  // namespace

TMotorIncCr::TMotorIncCr(IVisaoIncCr& Visao, IDialogosIncCr& Dialogos, TSQLConnection* Conexao)
    : visao_(Visao), dialogos_(Dialogos), conexao_(Conexao), consultas_(Conexao),
      creditos_(std::make_unique<TCreditosDaoImpl>(Conexao))
{
}

TMotorIncCr::~TMotorIncCr() = default;

// The first two characters of each caption are the document code: codigoDaLista and mostraDoIndice
// cut them off with left(2). A new caption has to keep that layout and have its code added to
// kTiposDocumento.
QStringList TMotorIncCr::ItensDocumento()
{
    return {u"51 - Digitação/Emissão Notas"_s, u"55 - PDV Não Fiscal"_s, u"56 - PDV Fiscal"_s,
            u"98 - Liq. Receber c/Cheques"_s, u"99 - Outros Tipos"_s};
}

// The extra first caption yields the code "0", as left(2) gives "0 " and the trim drops the blank.
// It also shifts the others by one: "55" is index 1 in ItensDocumento and index 2 here.
QStringList TMotorIncCr::ItensDocumentoBaixa() { return QStringList{u"0   - *nenhum*"_s} + ItensDocumento(); }

// Brings a typed number to the form in which it is stored and searched. For 51 and 55, "123"
// becomes "00000123"; for 98 it becomes "VC00000123"; other types keep their text as typed.
// Normalizing a number twice gives the same result, which matters because the checks run again on
// OK.
QString TMotorIncCr::FNormalizaDocumento(const QString& TipoDocumento, const QString& Documento)
{
    const QString tipo = TipoDocumento.trimmed();
    if (tipo == u"51"_s || tipo == u"55"_s)
        return FStrZero(Documento.left(8).trimmed(), 8);
    if (tipo == u"98"_s) {
        // The prefix goes before the cut to 8 characters. Otherwise an already normalized
        // "VC00000123" would be cut to "VC000001" and lose its last digits.
        QString semVc = Documento;
        semVc.remove(u"VC"_s);
        return u"VC"_s + FStrZero(semVc.left(8).trimmed(), 8);
    }
    return Documento;
}

// --- helpers -----------------------------------------------------------------------------------

QString TMotorIncCr::texto(const QString& Controle) const { return visao_.Texto(Controle).trimmed(); }
void TMotorIncCr::define(const QString& Controle, const QString& Valor) { visao_.DefinirTexto(Controle, Valor); }
QString TMotorIncCr::filial() const { return ValoresLogin().FilialLogada; }
// Index 1 is a write-off, "M". Any other index, no selection included, counts as a credit, "C".
QString TMotorIncCr::tipoRegistro() const { return visao_.Indice(u"rgTipoRegistro"_s) == 1 ? u"M"_s : u"C"_s; }
QChar TMotorIncCr::tipoRegistroLetra() const { return tipoRegistro().at(0); }

double TMotorIncCr::valor(const QString& Controle) const
{
    // Blank or unreadable text counts as 0, which VlrCreditoExit2 then refuses for the credit's
    // value.
    return formatoBR::lerNumero(texto(Controle)).value_or(0);
}

QDate TMotorIncCr::data(const QString& Controle) const { return formatoBR::lerData(texto(Controle)); }
// The session's movement date, not the clock: it is the latest date a launch may have and the date
// given to the movements of a deletion.
QDate TMotorIncCr::dataMovimento() const { return formatoBR::lerData(ValoresLogin().DataMovimento); }

// Clears the screen only. linha_, carregado_ and encontrados_ keep their contents, so a caller
// that is done with the row must reset those as well.
void TMotorIncCr::limpaCampos()
{
    for (const QString& c : {u"CodCliente"_s, u"MostraCliente"_s, u"TipoDocumento"_s, u"Documento"_s,
                             u"TipoDocumentoBaixa"_s, u"DocumentoBaixa"_s, u"DtLancamento"_s, u"VlrCredito"_s,
                             u"VlrAproveitado"_s})
        define(c, {});
    visao_.DefinirIndice(u"MostraDocumento"_s, -1);
    visao_.DefinirIndice(u"MostraDocumentoBaixa"_s, -1);
    // Back to "C", so a new entry starts as a credit and not as a write-off.
    visao_.DefinirIndice(u"rgTipoRegistro"_s, 0);
}

void TMotorIncCr::habilitaChave(bool Sim)
{
    for (const QString& c : kCamposChave)
        visao_.Habilitar(c, Sim);
}

// VlrAproveitado is in neither list, so it stays closed from FormCreate on; its value is worked
// out from the write-offs and not typed.
void TMotorIncCr::habilitaCampos(bool Sim)
{
    habilitaChave(Sim);
    for (const QString& c : kCamposValor)
        visao_.Habilitar(c, Sim);
}

void TMotorIncCr::mostraBotoesModo(bool Sim)
{
    for (const QString& b : kBotoesModo)
        if (b != u"BtPesq"_s)
            visao_.Mostrar(b, Sim);
    for (const QString& b : {u"BtSair"_s, u"BtCancelar"_s, u"BtConfig"_s})
        visao_.Mostrar(b, Sim);
}

// Gives the key of the credit that a write-off draws on: branch, document and customer stay, the
// rest takes the fixed values of a credit row. A write-off "M" by document 55/00000010 leads to
// "C" with "0" and "00000000". Given a credit's key it returns the same key, so callers need not
// tell the two apart. DocumentoBaixaExit2 writes these same fixed values to the screen, and the
// two places must agree.
TChaveCredito TMotorIncCr::chaveCredito(const TChaveCredito& Linha) const
{
    TChaveCredito c = Linha;
    c.TipoRegistro = u"C"_s;
    c.TipoDocumentoBaixa = u"0"_s;
    c.DocumentoBaixa = u"00000000"_s;
    return c;
}

// The order is fixed: gravaDiarios pairs these values by position with its column names and joins
// them into the log's key.
QStringList TMotorIncCr::valoresChave(const TChaveCredito& C)
{
    return {C.CodEmpresa, C.TipoDocumento, C.Documento, C.CodCliente, C.TipoRegistro, C.TipoDocumentoBaixa,
            C.DocumentoBaixa};
}

// --- creation and settings ---------------------------------------------------------------------

void TMotorIncCr::FormCreate()
{
    // The captions go in first, since the code fields find their list entry by position.
    visao_.DefinirItens(u"MostraDocumento"_s, ItensDocumento());
    visao_.DefinirItens(u"MostraDocumentoBaixa"_s, ItensDocumentoBaixa());
    PCarregaParametros();
    habilitaCampos(false);
    visao_.Habilitar(u"VlrAproveitado"_s, false);
    visao_.Mostrar(u"BtPesq"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
}

// A missing parameter record leaves the accounts empty and the receipt off. An empty contaInclui_
// has wide effect: alteration is allowed, the cash period is not checked and the movements on that
// account are not written.
void TMotorIncCr::PCarregaParametros()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao_);
    const auto paracxa = parametros->BuscaParacxa();
    contaInclui_ = paracxa ? paracxa->GetContaincluibaixacredito().trimmed() : QString();
    contaExclui_ = paracxa ? paracxa->GetContaexcluibaixacredito().trimmed() : QString();
    const auto parafat = parametros->BuscaParafat();
    imprimeCredito_ = parafat && parafat->GetImprimecreditofat().trimmed() == u"S"_s;
    clienteAvulso_ = parafat ? parafat->GetClienteav().trimmed() : QString();
}

void TMotorIncCr::FormActivate()
{
    // The form can be activated again in the middle of an operation, for example after a dialog
    // closes; resetting then would throw away the mode and the loaded row.
    if (modo_.isEmpty() && !emPesquisa_)
        PEstadoInicial();
}

void TMotorIncCr::TeclaEsc()
{
    // The grid is tested first because modo_ is also set while it is open; the other way round,
    // Esc would cancel the mode and leave the grid layout on the screen.
    if (emPesquisa_)
        BtVoltarClick();
    else if (modo_.isEmpty())
        visao_.Fechar();
    else
        BtCancelarClick();
}

void TMotorIncCr::TeclaFuncao(int Numero)
{
    // Position 0 answers to function key 2 and position 4 to key 6, so the order here is the
    // keyboard layout.
    static const QString botoes[] = {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtLista"_s};
    if (Numero < 2 || Numero > 6)
        return;
    const QString& botao = botoes[Numero - 2];
    // The key obeys the button's state, which carries both the access level and the current mode;
    // without this test a shortcut would get around both.
    if (visao_.Habilitado(botao) && visao_.Visivel(botao))
        visao_.Clicar(botao);
}

// --- states and modes --------------------------------------------------------------------------

void TMotorIncCr::PEstadoInicial()
{
    // An empty mode is the idle state that FormActivate and TeclaEsc look for.
    modo_.clear();
    consultaOrigem_ = false;
    for (const QString& b : {u"BtOk"_s, u"BtCancelar"_s, u"BtAnterior"_s, u"BtProximo"_s})
        visao_.Habilitar(b, false);
    visao_.Mostrar(u"BtAnterior"_s, false);
    visao_.Mostrar(u"BtProximo"_s, false);
    const QString usuario = ValoresLogin().UsuarioLogado.trimmed().toUpper();
    visao_.Habilitar(u"BtConfig"_s, usuario == u"MESTRE"_s || usuario == u"ADMIN"_s);
    // Level "3" may do everything, "2" everything but delete, "1" only consult, search and list;
    // any other value leaves all of these buttons closed.
    const QString nivel = visao_.NivelAcesso();
    const bool todos = nivel == u"3"_s || nivel == u"2"_s;
    visao_.Habilitar(u"BtInc"_s, todos);
    visao_.Habilitar(u"BtAlt"_s, todos);
    visao_.Habilitar(u"BtExc"_s, nivel == u"3"_s);
    const bool consulta = todos || nivel == u"1"_s;
    visao_.Habilitar(u"BtCons"_s, consulta);
    visao_.Habilitar(u"BtPesq"_s, consulta);
    visao_.Habilitar(u"BtLista"_s, consulta);
    define(u"BarraStatus"_s, {});
    // With no permitted button the focus stays where it is.
    if (todos)
        visao_.Focar(u"BtInc"_s);
    else if (consulta)
        visao_.Focar(u"BtCons"_s);
}

// Unlike the other modes, inclusion drops the loaded row, so it starts from a blank screen even
// when pressed over a consulted credit.
void TMotorIncCr::BtIncClick()
{
    modo_ = u"I"_s;
    carregado_ = false;
    PPreparaModo();
}

// Leaves carregado_ alone: pressed over a consulted row, the mode works on that row at once; from
// the idle screen it opens the key search. BtExcClick works the same way.
void TMotorIncCr::BtAltClick()
{
    modo_ = u"A"_s;
    PPreparaModo();
}

void TMotorIncCr::BtExcClick()
{
    modo_ = u"E"_s;
    PPreparaModo();
}

void TMotorIncCr::BtConsClick()
{
    modo_ = u"C"_s;
    // Lets a refused deletion return to the consultation it was started from; only PEstadoInicial
    // turns it off again.
    consultaOrigem_ = true;
    PPreparaModo();
}

// The hidden search button works as the consultation.
void TMotorIncCr::BtPesqClick() { BtConsClick(); }

// With an account set, each inclusion posts a cash movement, while PAlteraCredito posts none.
// Changing the value would leave cash and credit apart, so the user has to delete and include
// again.
bool TMotorIncCr::FAlteracaoPermitida()
{
    if (contaInclui_.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"Alteração de lançamento de crédito não permitida.\rExclua o lançamento de crédito "
                                "e faça um novo com o valor correto."_s);
    return false;
}

// Looks at linha_, so a row must be loaded. A write-off has no write-offs of its own and passes
// without a query.
bool TMotorIncCr::FPossuiBaixas()
{
    if (linha_.Chave.TipoRegistro != u"C"_s)
        return false;
    return creditos_->FPossuiBaixas(linha_.Chave.CodEmpresa, linha_.Chave.TipoDocumento, linha_.Chave.Documento,
                                    linha_.Chave.CodCliente);
}

// Runs twice for alteration, deletion and consultation: first with carregado_ off, to open the key
// for the search, then from FLocalizaCreditos with the row loaded, to act on it. Everything is
// closed at the start, so each branch opens only what it needs.
void TMotorIncCr::PPreparaModo()
{
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : kBotoesModo)
        visao_.Habilitar(b, false);
    visao_.Habilitar(u"BtLista"_s, false);
    habilitaCampos(false);

    if (modo_ == u"I"_s) {
        define(u"BarraStatus"_s, u"Inclusão"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        habilitaCampos(true);
        limpaCampos();
        visao_.Focar(u"CodCliente"_s);
        return;
    }
    if (modo_ == u"A"_s) {
        // This needs only the settings and so is refused before any search; the test for
        // write-offs has to wait until the row is known.
        if (!FAlteracaoPermitida()) {
            BtCancelarClick();
            return;
        }
        define(u"BarraStatus"_s, u"Alteração"_s);
    } else if (modo_ == u"E"_s) {
        define(u"BarraStatus"_s, u"Exclusão"_s);
    } else if (modo_ == u"C"_s) {
        define(u"BarraStatus"_s, u"Consulta"_s);
    }
    if (!carregado_) {
        // The search: the key fields name the rows.
        visao_.Habilitar(u"BtOk"_s, true);
        limpaCampos();
        habilitaChave(true);
        visao_.Focar(u"CodCliente"_s);
        return;
    }
    PMostraCredito();
    if (modo_ == u"A"_s) {
        if (FPossuiBaixas()) {
            TMessageUtil::MostrarAlerta(u"Alteração não permitida, o lançamento de crédito possui baixa(s).\rExclua o "
                                        "lançamento de crédito e efetue a reinclusão com o novo valor."_s);
            BtCancelarClick();
            return;
        }
        // The key stays closed, so BtOkClick skips the key checks and goes straight to saving.
        for (const QString& c : kCamposValor)
            visao_.Habilitar(c, true);
        visao_.Habilitar(u"BtAnterior"_s, false);
        visao_.Habilitar(u"BtProximo"_s, false);
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Focar(u"DtLancamento"_s);
    } else if (modo_ == u"E"_s) {
        // Deletion does not wait for OK. The call may cancel the mode or switch it to
        // consultation, so nothing that depends on modo_ should follow it here.
        PExcluiCredito();
    } else if (modo_ == u"C"_s) {
        // From a consultation the user can pass directly to altering or deleting the row shown, as
        // far as the access level allows.
        visao_.Habilitar(u"BtOk"_s, false);
        const QString nivel = visao_.NivelAcesso();
        visao_.Habilitar(u"BtAlt"_s, nivel != u"1"_s);
        visao_.Habilitar(u"BtExc"_s, nivel == u"3"_s);
        // A single find is also kept in encontrados_, so the arrows appear for one row too and
        // simply come back to it.
        const bool navega = !encontrados_.isEmpty();
        visao_.Mostrar(u"BtAnterior"_s, navega);
        visao_.Mostrar(u"BtProximo"_s, navega);
        visao_.Habilitar(u"BtAnterior"_s, navega);
        visao_.Habilitar(u"BtProximo"_s, navega);
    }
}

// Forgets the row and the found list before returning to the idle state; otherwise the next mode
// button would act on the cancelled row instead of asking for a key.
void TMotorIncCr::BtCancelarClick()
{
    limpaCampos();
    habilitaCampos(false);
    carregado_ = false;
    encontrados_.clear();
    posicao_ = -1;
    PEstadoInicial();
}

// --- showing a row -----------------------------------------------------------------------------

void TMotorIncCr::carrega(const TLinhaCredito& Linha)
{
    // linha_ is not emptied on cancel, so carregado_ is what tells whether its contents still
    // count.
    linha_ = Linha;
    carregado_ = true;
}

void TMotorIncCr::PMostraCredito()
{
    const TChaveCredito& c = linha_.Chave;
    define(u"CodCliente"_s, c.CodCliente);
    // A customer no longer found shows a blank name and does not stop the display.
    define(u"MostraCliente"_s, consultas_.NomeCliente(c.CodCliente).value_or(QString()));
    define(u"TipoDocumento"_s, c.TipoDocumento);
    // Brings the caption list into line with the code just written.
    TipoDocumentoChange();
    define(u"Documento"_s, c.Documento);
    visao_.DefinirIndice(u"rgTipoRegistro"_s, c.TipoRegistro == u"M"_s ? 1 : 0);
    define(u"TipoDocumentoBaixa"_s, c.TipoDocumentoBaixa);
    TipoDocumentoBaixaChange();
    define(u"DocumentoBaixa"_s, c.DocumentoBaixa);
    define(u"DtLancamento"_s, formatoBR::data(linha_.DataMovimento.date()));
    define(u"VlrCredito"_s, formatoBR::numero(linha_.ValorMovimento, 2));
    define(u"VlrAproveitado"_s, formatoBR::numero(linha_.ValorAproveitado, 2));
}

// For an inclusion the whole row comes from the screen; for an alteration it is a copy of linha_
// with only date, value and user replaced, so the key and the used amount survive. The checks also
// call it with true just to get the key of the entry being typed, so it must not save anything.
TLinhaCredito TMotorIncCr::PGravaCamposCredito(bool Inclusao) const
{
    TLinhaCredito l = Inclusao ? TLinhaCredito() : linha_;
    if (Inclusao) {
        l.Chave = {filial(),          texto(u"TipoDocumento"_s),      texto(u"Documento"_s), texto(u"CodCliente"_s),
                   tipoRegistro(),    texto(u"TipoDocumentoBaixa"_s), texto(u"DocumentoBaixa"_s)};
        l.ValorAproveitado = 0;
        l.UsuarioInc = ValoresLogin().UsuarioLogado;
        l.DataHoraInc = relogio::agora();
        QString turno;
        // The shift is looked up for the launch date on the screen, not for today.
        TUsuarioBO::RetornaTurnoAberturaCaixa(filial(), ValoresLogin().UsuarioLogado, 0,
                                              QDateTime(data(u"DtLancamento"_s), QTime()), turno);
        l.CodTurno = turno;
        l.CodEmpresaOrigem = filial();
    }
    // Qt turns a valid date with a null time into midnight, so the row carries only the day.
    l.DataMovimento = QDateTime(data(u"DtLancamento"_s), QTime());
    l.ValorMovimento = valor(u"VlrCredito"_s);
    l.UsuAlteracao = ValoresLogin().UsuarioLogado;
    return l;
}

// --- the document lists ------------------------------------------------------------------------

void TMotorIncCr::mostraDoIndice(const QString& Codigo, const QString& Lista, const QStringList& Itens, bool Baixa)
{
    // Finds the caption whose first two characters equal the code. An empty or unknown code gives
    // -1, which clears the selection.
    QString codigo = Codigo.trimmed();
    if (Baixa && codigo == u"00"_s)
        codigo = u"0"_s;
    int indice = -1;
    for (int i = 0; i < Itens.size() && !codigo.isEmpty(); ++i)
        if (Itens[i].left(2).trimmed() == codigo)
            indice = i;
    // A list that already shows the right entry is left untouched.
    if (visao_.Indice(Lista) != indice)
        visao_.DefinirIndice(Lista, indice);
}

// The way back from list to code: "51 - ..." gives "51". With nothing selected the code typed by
// the user stays.
void TMotorIncCr::codigoDaLista(const QString& Lista, const QString& Codigo)
{
    const int i = visao_.Indice(Lista);
    const QStringList itens = visao_.Itens(Lista);
    if (i >= 0 && i < itens.size())
        define(Codigo, itens[i].left(2).trimmed());
}

void TMotorIncCr::TipoDocumentoChange()
{
    mostraDoIndice(visao_.Texto(u"TipoDocumento"_s), u"MostraDocumento"_s, ItensDocumento(), false);
}

void TMotorIncCr::TipoDocumentoBaixaChange()
{
    mostraDoIndice(visao_.Texto(u"TipoDocumentoBaixa"_s), u"MostraDocumentoBaixa"_s, ItensDocumentoBaixa(), true);
}

void TMotorIncCr::MostraDocumentoClick() { codigoDaLista(u"MostraDocumento"_s, u"TipoDocumento"_s); }
void TMotorIncCr::MostraDocumentoBaixaClick() { codigoDaLista(u"MostraDocumentoBaixa"_s, u"TipoDocumentoBaixa"_s); }

// The list drops open only when the user arrives with Enter and has left the code blank; a filled
// code needs no choice. MostraDocumentoBaixaEnter follows the same rule.
void TMotorIncCr::MostraDocumentoEnter(bool ComEnter)
{
    if (ComEnter && texto(u"TipoDocumento"_s).isEmpty())
        visao_.AbrirLista(u"MostraDocumento"_s);
}

void TMotorIncCr::MostraDocumentoBaixaEnter(bool ComEnter)
{
    if (ComEnter && texto(u"TipoDocumentoBaixa"_s).isEmpty())
        visao_.AbrirLista(u"MostraDocumentoBaixa"_s);
}

// Sends the Enter key to the check of the field being left. The answers are not used, since a
// failing check shows its own warning and moves the focus. Passing true lets a blank type through
// during inclusion, so the user can still pick it from the list.
void TMotorIncCr::CampoSaiuComEnter(const QString& Controle)
{
    if (!visao_.Habilitado(Controle))
        return;
    if (Controle == u"CodCliente"_s)
        CodClienteExit2();
    else if (Controle == u"TipoDocumento"_s)
        TipoDocumentoExit2(true);
    else if (Controle == u"Documento"_s)
        DocumentoExit2(true);
    else if (Controle == u"TipoDocumentoBaixa"_s)
        TipoDocumentoBaixaExit2(true);
    else if (Controle == u"DocumentoBaixa"_s)
        DocumentoBaixaExit2(true);
    else if (Controle == u"DtLancamento"_s)
        DtLancamentoExit2();
    else if (Controle == u"VlrCredito"_s)
        VlrCreditoExit2();
}

// --- checks ------------------------------------------------------------------------------------

bool TMotorIncCr::CodClienteExit2()
{
    // A closed field belongs to a row already loaded and has nothing to check.
    if (!visao_.Habilitado(u"CodCliente"_s))
        return true;
    QString codigo = texto(u"CodCliente"_s);
    if (codigo.isEmpty()) {
        // A blank code opens the customer search, unless the user is moving to the name field.
        if (visao_.Focado() != u"MostraCliente"_s)
            if (const auto escolhido = dialogos_.PesquisaCliente()) {
                define(u"CodCliente"_s, escolhido->first);
                define(u"MostraCliente"_s, escolhido->second);
            }
        codigo = texto(u"CodCliente"_s);
        if (codigo.isEmpty())
            return true;
    }
    // Padded before both the comparison and the lookup, as "123" would not equal a stored
    // "00000123".
    codigo = FStrZero(codigo, 8);
    define(u"CodCliente"_s, codigo);
    // An empty parameter turns this test off.
    if (!clienteAvulso_.isEmpty() && codigo == clienteAvulso_) {
        TMessageUtil::MostrarAlerta(u"Não é permitido lançar crédito para cliente avulso."_s);
        define(u"CodCliente"_s, {});
        define(u"MostraCliente"_s, {});
        visao_.Focar(u"CodCliente"_s);
        return false;
    }
    const auto nome = consultas_.NomeCliente(codigo);
    // The code stays on the screen to be corrected; only the name is cleared.
    if (!nome) {
        TMessageUtil::MostrarAlerta(u"Cliente não Cadastrado."_s);
        define(u"MostraCliente"_s, {});
        visao_.Focar(u"CodCliente"_s);
        return false;
    }
    define(u"MostraCliente"_s, *nome);
    return true;
}

// A blank type is an error only during inclusion and when not leaving with Enter. In a search it
// passes here and FLocalizaCreditos refuses it later.
bool TMotorIncCr::TipoDocumentoExit2(bool DoEnter)
{
    const QString tipo = texto(u"TipoDocumento"_s);
    if (tipo.isEmpty()) {
        if (modo_ == u"I"_s && !DoEnter) {
            TMessageUtil::MostrarAlerta(u"Tipo de documento não pode ficar em branco."_s);
            visao_.Focar(u"TipoDocumento"_s);
            return false;
        }
        return true;
    }
    if (!kTiposDocumento.contains(tipo)) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento inválido."_s);
        visao_.Focar(u"TipoDocumento"_s);
        return false;
    }
    return true;
}

// Checks type and number together, normalizes the number on the screen and, during inclusion only,
// looks the document up. The steps build on each other: the type decides how the number is padded,
// and the lookup needs the padded form.
bool TMotorIncCr::DocumentoExit2(bool DoEnter)
{
    (void)DoEnter;
    const QString tipo = texto(u"TipoDocumento"_s);
    QString documento = texto(u"Documento"_s);
    // Always answers false, so a refusal is one return statement. Limpa is for documents that
    // cannot be used at all: it empties type and number and starts over at the type.
    const auto recusa = [this](const QString& Mensagem, bool Limpa) {
        TMessageUtil::MostrarAlerta(Mensagem);
        if (Limpa) {
            define(u"TipoDocumento"_s, {});
            define(u"Documento"_s, {});
            TipoDocumentoChange();
            visao_.Focar(u"TipoDocumento"_s);
        } else {
            visao_.Focar(u"Documento"_s);
        }
        return false;
    };
    if (documento.isEmpty()) {
        // In a search both fields may be blank at this point; a type without a number is refused
        // in every mode.
        if (!tipo.isEmpty() || modo_ == u"I"_s)
            return recusa(u"Documento não pode ficar em branco."_s, false);
        return true;
    }
    if (tipo.isEmpty())
        return recusa(u"Tipo documento não pode ficar em branco."_s, false);
    if (!TipoDocumentoExit2())
        return false;
    documento = FNormalizaDocumento(tipo, documento);
    define(u"Documento"_s, documento);
    // A search looks for a stored credit, so the state of the document behind it does not matter.
    if (modo_ != u"I"_s)
        return true;
    if (tipo == u"51"_s || tipo == u"55"_s) {
        // No value means the document was not found for this customer and branch; a value other
        // than "S" means it exists but has not been invoiced. Both stop the inclusion, with
        // different messages.
        const auto faturado = consultas_.FaturadoPedido(filial(), tipo, documento, texto(u"CodCliente"_s));
        if (!faturado)
            return recusa(u"Documento inexistente."_s, true);
        if (*faturado != u"S"_s)
            return recusa(u"Documento não faturado."_s, true);
    } else if (tipo == u"98"_s && tipoRegistro() == u"C"_s) {
        // mid(2) drops the "VC", so "VC00000123" is looked up as "00000123". A new credit must not
        // use a number that exists, while DocumentoBaixaExit2 demands that it does.
        if (consultas_.ExisteLiqChequePre(filial(), documento.mid(2)))
            return recusa(u"O documento já existe."_s, true);
    }
    return true;
}

bool TMotorIncCr::TipoDocumentoBaixaExit2(bool DoEnter)
{
    QString tipo = texto(u"TipoDocumentoBaixa"_s);
    const bool baixa = tipoRegistro() == u"M"_s;
    // During inclusion a credit left blank gets "0", the code for no write-off, while a write-off
    // has to name its type.
    if (tipo.isEmpty() && modo_ == u"I"_s && !DoEnter) {
        if (baixa) {
            TMessageUtil::MostrarAlerta(u"Tipo de documento baixa não pode ficar em branco."_s);
            visao_.Focar(u"TipoDocumentoBaixa"_s);
            return false;
        }
        tipo = u"0"_s;
    }
    if (tipo == u"00"_s)
        tipo = u"0"_s;
    // Written back only when the code was changed above, for example from "00" to "0".
    if (tipo != texto(u"TipoDocumentoBaixa"_s)) {
        define(u"TipoDocumentoBaixa"_s, tipo);
        TipoDocumentoBaixaChange();
    }
    if (tipo.isEmpty())
        return true;
    if (tipo != u"0"_s && !kTiposDocumento.contains(tipo)) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento baixa inválido."_s);
        define(u"TipoDocumentoBaixa"_s, {});
        TipoDocumentoBaixaChange();
        visao_.Focar(u"TipoDocumentoBaixa"_s);
        return false;
    }
    // "0" marks credit rows in the key, so a write-off carrying it would be mixed up with them.
    if (baixa && tipo == u"0"_s) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento baixa inválido para movimentos de baixa."_s);
        visao_.Focar(u"TipoDocumentoBaixa"_s);
        return false;
    }
    return true;
}

// The last key check, where the modes part. During inclusion it makes sure the key is free and,
// for a write-off, that its credit exists. In the other modes it starts the search, which may load
// a row, open the grid or even carry out a deletion before it returns.
bool TMotorIncCr::DocumentoBaixaExit2(bool DoEnter)
{
    (void)DoEnter;
    const bool inclusao = modo_ == u"I"_s;
    const bool baixa = tipoRegistro() == u"M"_s;
    QString documento = texto(u"DocumentoBaixa"_s);
    if (documento.isEmpty() && inclusao) {
        if (baixa) {
            TMessageUtil::MostrarAlerta(u"Documento baixa não pode ficar em branco."_s);
            visao_.Focar(u"DocumentoBaixa"_s);
            return false;
        }
        documento = u"00000000"_s;
        define(u"DocumentoBaixa"_s, documento);
    } else if (!documento.isEmpty()) {
        // The credit's own document has to pass first, because it is half of the key used below.
        if (!DocumentoExit2())
            return false;
        const QString tipo = texto(u"TipoDocumentoBaixa"_s);
        if (tipo.isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Tipo documento baixa não pode ficar em branco."_s);
            visao_.Focar(u"TipoDocumentoBaixa"_s);
            return false;
        }
        documento = FNormalizaDocumento(tipo, documento);
        define(u"DocumentoBaixa"_s, documento);
        if (inclusao) {
            // Types without a lookup here, such as 56 and 99, are accepted as they are.
            bool existe = true;
            if (tipo == u"51"_s || tipo == u"55"_s)
                existe = consultas_.FaturadoPedido(filial(), tipo, documento, texto(u"CodCliente"_s)).has_value();
            else if (tipo == u"98"_s)
                existe = consultas_.ExisteLiqChequePre(filial(), documento.mid(2));
            if (!existe) {
                TMessageUtil::MostrarAlerta(u"Documento baixa inexistente."_s);
                define(u"TipoDocumentoBaixa"_s, {});
                define(u"DocumentoBaixa"_s, {});
                TipoDocumentoBaixaChange();
                visao_.Focar(u"TipoDocumentoBaixa"_s);
                return false;
            }
        }
    }
    if (!inclusao)
        return FLocalizaCreditos(texto(u"TipoDocumento"_s), texto(u"Documento"_s),
                                 visao_.Indice(u"rgTipoRegistro"_s) == 1 ? 1 : 0, texto(u"TipoDocumentoBaixa"_s),
                                 texto(u"DocumentoBaixa"_s));
    const TLinhaCredito linha = PGravaCamposCredito(true);
    // A write-off needs two answers: the credit it draws on must be stored, and the same write-off
    // must not be.
    if (baixa) {
        if (!creditos_->BuscaLinha(chaveCredito(linha.Chave))) {
            TMessageUtil::MostrarAlerta(u"Crédito a ser baixado não foi localizado."_s);
            visao_.Focar(u"Documento"_s);
            return false;
        }
        if (creditos_->BuscaLinha(linha.Chave)) {
            TMessageUtil::MostrarAlerta(u"Crédito já cadastrado."_s);
            visao_.Focar(u"DocumentoBaixa"_s);
            return false;
        }
        return true;
    }
    if (creditos_->BuscaLinha(chaveCredito(linha.Chave))) {
        TMessageUtil::MostrarAlerta(u"Crédito já cadastrado."_s);
        visao_.Focar(u"Documento"_s);
        return false;
    }
    // Overwrites whatever was typed for a credit. PIncluiCredito reads the key from the screen
    // again, so without this the credit could be saved under a key that chaveCredito never finds.
    define(u"TipoDocumentoBaixa"_s, u"0"_s);
    TipoDocumentoBaixaChange();
    define(u"DocumentoBaixa"_s, u"00000000"_s);
    return true;
}

bool TMotorIncCr::VlrCreditoExit2()
{
    const double v = valor(u"VlrCredito"_s);
    // Tested after rounding, so 0.004 counts as zero.
    if (arredonda2(v) == 0) {
        TMessageUtil::MostrarAlerta(u"Valor do crédito não pode ser zero."_s);
        visao_.Focar(u"VlrCredito"_s);
        return false;
    }
    // Also stops negative values, since a blank used amount reads as 0.
    if (arredonda2(v) < arredonda2(valor(u"VlrAproveitado"_s))) {
        TMessageUtil::MostrarAlerta(u"Valor do crédito não pode ser inferior ao valor aproveitado."_s);
        visao_.Focar(u"VlrCredito"_s);
        return false;
    }
    return true;
}

// Keeps the write-offs of a credit from adding up to more than the credit. Credits themselves pass
// without a test here.
bool TMotorIncCr::FValidaTotalAproveitado()
{
    if (tipoRegistro() != u"M"_s || (modo_ != u"I"_s && modo_ != u"A"_s))
        return true;
    const TChaveCredito chave = modo_ == u"A"_s ? linha_.Chave : PGravaCamposCredito(true).Chave;
    const auto credito = creditos_->BuscaLinha(chaveCredito(chave));
    // A credit that is not found counts as 0, so any positive write-off is refused.
    const double gerado = arredonda2(credito ? credito->ValorMovimento : 0);
    // In an alteration the stored total already holds the old value, so that is taken out. With a
    // credit of 100.00 and write-offs of 30.00 and 50.00, raising the 50.00 to 60.00 gives 80 + 60
    // - 50 = 90 and passes; raising it to 75.00 gives 105 and is refused.
    const double anterior = modo_ == u"A"_s ? linha_.ValorMovimento : 0;
    const double aproveitado =
        arredonda2(FTotalBaixas(chave.CodEmpresa, chave.TipoDocumento, chave.Documento, chave.CodCliente) +
                   valor(u"VlrCredito"_s) - anterior);
    if (gerado >= aproveitado)
        return true;
    TMessageUtil::MostrarAlerta(u"O total do crédito aproveitado é maior que o crédito gerado."_s);
    visao_.Focar(u"VlrCredito"_s);
    return false;
}

bool TMotorIncCr::DtLancamentoExit2()
{
    QString t = visao_.Texto(u"DtLancamento"_s);
    QString semMascara = t;
    // An empty masked field still holds its slashes and blanks, so these are removed before
    // testing for blank.
    semMascara.remove(u'/').remove(u' ');
    if (semMascara.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Data do lançamento não pode ficar em branco."_s);
        visao_.Focar(u"DtLancamento"_s);
        return false;
    }
    if (!FValidaData(t, true, u"Data do Lançamento"_s, false)) {
        define(u"DtLancamento"_s, t);
        visao_.Focar(u"DtLancamento"_s);
        return false;
    }
    define(u"DtLancamento"_s, t);
    const QDate d = formatoBR::lerData(t);
    const auto limpa = [this](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        define(u"DtLancamento"_s, {});
        visao_.Focar(u"DtLancamento"_s);
        return false;
    };
    // A write-off must fall between its credit's date and the movement date, both included. For a
    // credit of 10/03 and a movement date of 20/03, 09/03 and 21/03 are refused. When the credit
    // is not found only the upper limit applies.
    if (tipoRegistro() == u"M"_s) {
        // A loaded row brings its stored key; during inclusion the key is still only on the
        // screen.
        const TChaveCredito chave = carregado_ ? linha_.Chave : PGravaCamposCredito(true).Chave;
        const auto credito = creditos_->BuscaLinha(chaveCredito(chave));
        const QDate origem = credito ? credito->DataMovimento.date() : QDate();
        if ((origem.isValid() && d < origem) || d > dataMovimento())
            return limpa(u"A data de baixa do crédito deverá ser maior ou igual à data de origem do crédito e menor "
                         "ou igual à data do movimento."_s);
    } else if (d > dataMovimento()) {
        return limpa(u"Data de lançamento do crédito deverá ser menor ou igual à data do movimento."_s);
    }
    return true;
}

// --- finding rows ------------------------------------------------------------------------------

double TMotorIncCr::FTotalBaixas(const QString& CodEmpresa, const QString& TipoDocumento, const QString& Documento,
                                 const QString& CodCliente)
{
    return creditos_->FTotalBaixas(CodEmpresa, TipoDocumento, Documento, CodCliente);
}

// Has to run after every change to the rows and inside the same transaction, so the credit's used
// amount follows its write-offs. Mind the arguments: here the customer comes before the document,
// in FTotalBaixas after it, and as all are strings the compiler will not notice a swap.
void TMotorIncCr::PAtualizaValorAproveitado(const QString& CodEmpresa, const QString& TipoDocumento,
                                            const QString& CodCliente, const QString& Documento)
{
    creditos_->PAtualizaValorAproveitado(CodEmpresa, TipoDocumento, CodCliente, Documento);
}

// Searches by the key given plus the customer on the screen. One row is loaded and the mode goes
// on with it; several open the grid. Both answer true, so a caller that needs to know whether a
// row was loaded must look at carregado_.
bool TMotorIncCr::FLocalizaCreditos(const QString& TipoDocumento, const QString& Documento, int Tipo,
                                    const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa)
{
    if (TipoDocumento.isEmpty() || Documento.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Deve-se informar algum filtro."_s);
        visao_.Focar(u"TipoDocumento"_s);
        return false;
    }
    const QList<TLinhaCredito> linhas =
        creditos_->LocalizaCreditosCliente(texto(u"CodCliente"_s), TipoDocumento, Documento,
                                           Tipo == 1 ? u"M"_s : u"C"_s, TipoDocumentoBaixa, DocumentoBaixa);
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Documento não cadastrado."_s);
        for (const QString& c : {u"TipoDocumento"_s, u"Documento"_s, u"TipoDocumentoBaixa"_s, u"DocumentoBaixa"_s})
            define(c, {});
        TipoDocumentoChange();
        TipoDocumentoBaixaChange();
        visao_.Focar(u"TipoDocumento"_s);
        return false;
    }
    // Set before PPreparaModo runs, because the consultation shows the arrows according to this
    // list.
    encontrados_ = linhas;
    posicao_ = 0;
    if (linhas.size() == 1) {
        carrega(linhas.first());
        PPreparaModo();
        return true;
    }
    PModoPesquisa();
    return true;
}

void TMotorIncCr::PModoPesquisa()
{
    // From here Esc closes the grid, and activating the form does not reset the screen.
    emPesquisa_ = true;
    define(u"BarraStatus"_s, u"Pesquisa"_s);
    QList<QStringList> grade;
    // Grid row n must be encontrados_[n], as PEscolheCredito uses the row number as the index.
    // Sorting or filtering one without the other would load the wrong credit.
    for (const TLinhaCredito& l : encontrados_)
        grade << QStringList{l.Chave.CodEmpresa,
                             l.Chave.CodCliente,
                             l.Chave.TipoDocumento,
                             l.Chave.Documento,
                             l.Chave.TipoRegistro,
                             l.Chave.TipoDocumentoBaixa,
                             l.Chave.DocumentoBaixa,
                             formatoBR::data(l.DataMovimento.date()),
                             formatoBR::numero(l.ValorMovimento, 2),
                             formatoBR::numero(l.ValorAproveitado, 2)};
    visao_.DefinirGrade(u"GridCreditos"_s, grade);
    visao_.LayoutPesquisa(true);
    mostraBotoesModo(false);
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Focar(u"GridCreditos"_s);
}

// Undoes the layout only. modo_ is kept, so the row chosen in the grid is handled in the mode that
// started the search.
void TMotorIncCr::restauraTela()
{
    emPesquisa_ = false;
    visao_.LayoutPesquisa(false);
    mostraBotoesModo(true);
    visao_.Mostrar(u"BtVoltar"_s, false);
}

void TMotorIncCr::PEscolheCredito()
{
    const int linha = visao_.LinhaAtual(u"GridCreditos"_s);
    if (!emPesquisa_ || linha < 0 || linha >= encontrados_.size())
        return;
    restauraTela();
    // A copy, because the search below replaces encontrados_ with its own result.
    const QList<TLinhaCredito> lista = encontrados_;
    carrega(lista[linha]);
    // Needed before searching again: FLocalizaCreditos reads the customer from the screen.
    PMostraCredito();
    // A copy and not a reference, since the search overwrites linha_ while these values are still
    // in use as its arguments.
    const TChaveCredito c = linha_.Chave;
    // Turned off so that the test after the search shows whether the search itself loaded a row.
    carregado_ = false;
    if (FLocalizaCreditos(c.TipoDocumento, c.Documento, c.TipoRegistro == u"M"_s ? 1 : 0, c.TipoDocumentoBaixa,
                          c.DocumentoBaixa) &&
        carregado_) {
        // Previous and next keep walking the rows the grid showed.
        encontrados_ = lista;
        // The search left this at 0. Picking the third row sets it to 2, so the arrows continue
        // from there.
        posicao_ = linha;
    }
}

void TMotorIncCr::BtVoltarClick()
{
    // The normal layout has to return first; the cancel then ends the mode as well and does not go
    // back to the key fields.
    restauraTela();
    BtCancelarClick();
}

void TMotorIncCr::BtAnteriorClick()
{
    if (encontrados_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não há nenhum crédito selecionado."_s);
        return;
    }
    // Goes round with a beep: with three rows, going back from position 0 leads to 2.
    // BtProximoClick does the reverse.
    if (--posicao_ < 0) {
        posicao_ = static_cast<int>(encontrados_.size()) - 1;
        visao_.Bipe();
    }
    // linha_ moves along with the screen, so altering or deleting afterwards acts on the row
    // shown.
    carrega(encontrados_[posicao_]);
    PMostraCredito();
}

void TMotorIncCr::BtProximoClick()
{
    if (encontrados_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não há nenhum crédito selecionado."_s);
        return;
    }
    if (++posicao_ >= encontrados_.size()) {
        posicao_ = 0;
        visao_.Bipe();
    }
    carrega(encontrados_[posicao_]);
    PMostraCredito();
}

void TMotorIncCr::BtListaClick() { dialogos_.AbrirLista(); }

void TMotorIncCr::BtConfigClick()
{
    dialogos_.ConfigurarContas();
    // The accounts may have changed in the dialog, and they decide whether alteration is allowed
    // and which movements are posted.
    PCarregaParametros();
}

// --- saving ------------------------------------------------------------------------------------

bool TMotorIncCr::FPeriodoCaixaLancamento()
{
    const auto periodo = consultas_.PeriodoCaixa(filial());
    // A stored row is judged by its saved date, an inclusion by the date typed. Both ends of the
    // period count as inside, and a branch without a period fails.
    const QDate d = carregado_ && modo_ != u"I"_s ? linha_.DataMovimento.date() : data(u"DtLancamento"_s);
    return periodo && d >= periodo->first && d <= periodo->second;
}

bool TMotorIncCr::FPeriodoCaixaMovimento()
{
    const auto periodo = consultas_.PeriodoCaixa(filial());
    // Tests the day of the operation instead of the credit's own date; a deletion must satisfy
    // both.
    const QDate d = dataMovimento();
    return periodo && d >= periodo->first && d <= periodo->second;
}

bool TMotorIncCr::integracaoAtiva()
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->BuscaParacad();
    // Takes both the general switch and the receivables one.
    return paracad && paracad->GetUsarinteg().trimmed() == u"S"_s && parametros::FIntegraReceber(conexao_);
}

bool TMotorIncCr::usarLog()
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->BuscaParacad();
    return paracad && paracad->GetUsarlog().trimmed() == u"S"_s;
}

// Posts the value shown in VlrCredito, not one taken from the row, so the screen must not be
// cleared until the transaction is over. Without an account there is no posting and no order
// number is used up.
void TMotorIncCr::gravaMovimento(const QString& Conta, const QString& Data, const QString& Historico,
                                 const QString& DC)
{
    if (Conta.isEmpty())
        return;
    const QString numOrd = consultas_.GeraNumOrd();
    TSQLQuery saldos(conexao_);
    consultas_.AbreSaldos(saldos);
    PGravaMovimen(filial(), Data, Conta, Historico, numOrd, DC, {}, u"S"_s, valor(u"VlrCredito"_s), conexao_, saldos,
                  filial(), u"S"_s, {});
}

// Writes two separate journals, and an empty argument switches one off: no Acao skips the
// integration entry, no Texto skips the audit log. PExcluiCredito uses this to write them at
// different moments.
void TMotorIncCr::gravaDiarios(const TChaveCredito& Chave, const QString& Acao, const QString& Texto, int AcaoLog)
{
    if (!Acao.isEmpty() && integracaoAtiva()) {
        const QStringList v = valoresChave(Chave);
        // Must stay in the order of valoresChave, as the loop pairs the two by position.
        const QStringList colunas{u"CODEMPRESA"_s,   u"TIPODOCUMENTO"_s,      u"DOCUMENTO"_s,     u"CODCLIENTE"_s,
                                  u"TIPOREGISTRO"_s, u"TIPODOCUMENTOBAIXA"_s, u"DOCUMENTOBAIXA"_s};
        QList<QPair<QString, QVariant>> chave;
        for (int i = 0; i < colunas.size(); ++i)
            chave.append({colunas[i], v[i]});
        PGravaMvIntegLinha(conexao_, u"CREDITOS"_s, chave, Acao, u"Creditos"_s, u";"_s);
    }
    if (!Texto.isEmpty() && usarLog())
        TLogBO::getInstancia()->RegistraLog(u"CREDITOS"_s, valoresChave(Chave).join(u';'), Texto, AcaoLog, conexao_);
}

// Runs all the writes of one operation together. An exception cancels them, shows Prefixo with the
// error text and gives false; failures inside Gravacao therefore have to be thrown, not returned.
bool TMotorIncCr::emTransacao(const std::function<void()>& Gravacao, const QString& Prefixo)
{
    // Joins the transaction a caller already runs.
    PIniciaTransacao(conexao_, 1);
    try {
        Gravacao();
        // Inside the try, so a commit that throws is also cancelled and reported.
        PConfirmaTransacao(conexao_, 1);
        return true;
    } catch (const std::exception& e) {
        PCancelaTransacao(conexao_, 1);
        TMessageUtil::MostrarAlerta(Prefixo + MensagemDe(e));
        return false;
    }
}

void TMotorIncCr::BtOkClick()
{
    // An open key means that no row is loaded yet or that this is an inclusion. After a search the
    // key is closed and OK goes straight on to saving.
    if (visao_.Habilitado(u"CodCliente"_s) || visao_.Habilitado(u"TipoDocumento"_s)) {
        // The order counts: the first refusal stops the chain, and the last check must stay last
        // because outside inclusion it performs the search.
        if (!CodClienteExit2() || !TipoDocumentoExit2() || !DocumentoExit2() || !TipoDocumentoBaixaExit2() ||
            !DocumentoBaixaExit2())
            return;
        // Outside inclusion the checks found the rows.
        if (modo_ != u"I"_s)
            return;
    }
    if (modo_ != u"I"_s && modo_ != u"A"_s)
        return;
    // Run again here because the user can press OK without leaving the fields with Enter.
    if (!VlrCreditoExit2() || !FValidaTotalAproveitado() || !DtLancamentoExit2())
        return;
    if (modo_ == u"I"_s)
        PIncluiCredito();
    else
        PAlteraCredito();
}

void TMotorIncCr::PIncluiCredito()
{
    if (!consultas_.ExisteSaldoFilial(filial())) {
        TMessageUtil::MostrarAlerta(u"Saldo desta empresa não foi inicializado."_s);
        return;
    }
    // The period matters only when the operation is tied to a cash account.
    if (!contaInclui_.isEmpty() && !FPeriodoCaixaLancamento()) {
        TMessageUtil::MostrarAlerta(u"Data de lançamento não está dentro do período de movimentação do caixa."_s);
        return;
    }
    const TLinhaCredito linha = PGravaCamposCredito(true);
    const TChaveCredito& c = linha.Chave;
    const bool credito = c.TipoRegistro == u"C"_s;
    const bool gravou = emTransacao(
        [&] {
            creditos_->IncluiLinha(linha);
            // After the insert, so that a new write-off is already part of the recalculated
            // amount.
            PAtualizaValorAproveitado(c.CodEmpresa, c.TipoDocumento, c.CodCliente, c.Documento);
            const QString dataLanc = formatoBR::data(linha.DataMovimento.date());
            // A credit posts "C" on contaExclui_ and a write-off posts "D" on contaInclui_. A
            // deletion uses the opposite pair, so including and then deleting a row posts one
            // movement each way.
            if (credito)
                gravaMovimento(contaExclui_, dataLanc, u"Lançamento de Crédito"_s, u"C"_s);
            else
                gravaMovimento(contaInclui_, dataLanc, u"Baixa de Crédito"_s, u"D"_s);
            gravaDiarios(c, u"I"_s, u"Inclusão de Crédito "_s + valorTexto(linha.ValorMovimento), 0);
        },
        u"Ocorreu um erro durante a inclusão do crédito:\r"_s);
    // Only a committed credit has a receipt.
    if (gravou && credito && imprimeCredito_) {
        // PImprimeComprovante takes its key from linha_, which an inclusion does not fill
        // otherwise.
        linha_ = linha;
        PImprimeComprovante();
    }
    // The mode remains inclusion, so the screen is cleared and ready for the next credit.
    carregado_ = false;
    PPreparaModo();
}

// Saves only the date, value and user of the loaded row. It posts no cash movement, which fits
// with FAlteracaoPermitida closing this path whenever contaInclui_ is set.
void TMotorIncCr::PAlteraCredito()
{
    const TLinhaCredito linha = PGravaCamposCredito(false);
    const TChaveCredito& c = linha.Chave;
    emTransacao(
        [&] {
            creditos_->AlteraLinha(c, linha.DataMovimento, linha.ValorMovimento, linha.UsuAlteracao);
            PAtualizaValorAproveitado(c.CodEmpresa, c.TipoDocumento, c.CodCliente, c.Documento);
            gravaDiarios(c, u"A"_s, u"Alteração de Crédito "_s + valorTexto(linha.ValorMovimento), 2);
        },
        u"Ocorreu um erro durante a alteração do crédito:\r"_s);
    limpaCampos();
    // With the row dropped, PPreparaModo opens the key search again and the user can go on
    // altering another credit.
    carregado_ = false;
    encontrados_.clear();
    PPreparaModo();
}

void TMotorIncCr::PExcluiCredito()
{
    if (!carregado_)
        return;
    // Deleting a credit already drawn on would leave its write-offs without an origin; they have
    // to be deleted first.
    if (linha_.ValorAproveitado > 0) {
        TMessageUtil::MostrarAlerta(
            u"Não será possível excluir este crédito, pois ele já foi total ou parcialmente aproveitado."_s);
        return;
    }
    if (!consultas_.ExisteSaldoFilial(filial())) {
        TMessageUtil::MostrarAlerta(u"Saldo desta empresa não foi inicializado."_s);
        return;
    }
    if (!contaInclui_.isEmpty()) {
        if (!FPeriodoCaixaLancamento()) {
            TMessageUtil::MostrarAlerta(
                u"Data de lançamento não está dentro do período de movimentação do caixa."_s);
            return;
        }
        // The reversing movement is posted on the movement date, so that day must be inside the
        // period as well as the credit's own.
        if (!FPeriodoCaixaMovimento()) {
            TMessageUtil::MostrarAlerta(
                u"Data de movimento da exclusão não está dentro do período de movimentação do caixa."_s);
            if (consultaOrigem_) {
                modo_ = u"C"_s;
                PPreparaModo();
            } else {
                BtCancelarClick();
            }
            return;
        }
    }
    if (TMessageUtil::Perguntar(u"Confirma exclusão desta baixa de crédito?"_s)) {
        const TLinhaCredito linha = linha_;
        const TChaveCredito& c = linha.Chave;
        const bool credito = c.TipoRegistro == u"C"_s;
        emTransacao(
            [&] {
                // The integration entry is written while the row is still in the table, as it is
                // handed only the key and none of the values. The audit text follows at the end of
                // the transaction.
                gravaDiarios(c, u"E"_s, {}, 1);
                creditos_->Excluir(c.CodEmpresa, c.TipoDocumento, c.Documento, c.CodCliente, c.TipoRegistro,
                                   c.TipoDocumentoBaixa, c.DocumentoBaixa);
                // After the delete, so that a removed write-off no longer counts and its amount
                // becomes available on the credit again.
                PAtualizaValorAproveitado(c.CodEmpresa, c.TipoDocumento, c.CodCliente, c.Documento);
                if (credito)
                    gravaMovimento(contaInclui_, ValoresLogin().DataMovimento, u"Exclusão de Lançamento de Crédito"_s,
                                   u"D"_s);
                else
                    gravaMovimento(contaExclui_, ValoresLogin().DataMovimento, u"Exclusão de Baixa de Crédito"_s,
                                   u"C"_s);
                // The empty Acao keeps the integration entry from being written a second time.
                gravaDiarios(c, {}, u"Exclusão de Crédito "_s + valorTexto(linha.ValorMovimento), 1);
            },
            u"Ocorreu um erro durante a exclusão do crédito:\r"_s);
    }
    // Reached after a "no" as well. It must stay below the transaction, since gravaMovimento reads
    // the value from the screen.
    limpaCampos();
    BtCancelarClick();
}

void TMotorIncCr::PImprimeComprovante()
{
    const TChaveCredito& c = linha_.Chave;
    // Read back from the database by the credit's key, so the row must already be committed; with
    // no rows nothing is shown.
    const auto linhas = consultas_.Comprovante(c.CodCliente, c.CodEmpresa, c.Documento, c.TipoDocumento);
    if (linhas.isEmpty())
        return;
    const auto paginas = comprovanteCredito::Paginas(linhas);
    // The pages are captured by value, so the drawing function does not depend on this method's
    // local variables if the preview draws later or more than once.
    Registro<IImpressaoDesenhada>::exigido().Visualizar(
        u"Comprovante de Crédito"_s,
        [paginas](QPagedPaintDevice& Dispositivo) { return paginasDesenhadas::Desenhar(Dispositivo, paginas); });
}
