/*
 * Runs a modal search in which the clerk finds return invoices, marks the entry invoices they
 * refer to and types a value. The search results and the marks live in bo_, and both grids are
 * redrawn from it. A search fills the upper grid through mostraDevolucoes, and its current row
 * decides through FiltraEntradas what the lower grid lists. entradasVisiveis_ ties each lower row
 * to its index in bo_.Entradas(), so it has to be rebuilt together with that grid. OK lets
 * bo_.Confirma judge the choice and stores the outcome in members, which the static SelecionaNotas
 * copies to its caller once the dialog was accepted.
 */
#include "invoicing/entrydialogs/selection/screens/frm_restituicao_icms_st.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/linha_periodo.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace restituicaoStTela {

// Starts with no rows; callers set the row count before filling cells. Cells can't be typed into
// and one whole row is selected at a time, which suits handlers that work from currentRow.
QTableWidget* grade(QWidget* Dono, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The row must already exist. setItem hands the new cell to the table and deletes the one it
// replaces, so a check state set earlier on that cell is lost and has to be set again afterwards.
void linha(QTableWidget* Grade, int Linha, const QStringList& Valores)
{
    for (int c = 0; c < Valores.size(); ++c)
        Grade->setItem(Linha, c, new QTableWidgetItem(Valores[c]));
}

// Works on its own copy of the text. A masked date left blank reads "//" and comes out empty,
// which is how ValidaFiltros recognises a blank date.
QString somenteDigitos(QString Texto)
{
    Texto.remove(QRegularExpression(u"[^0-9]"_s));
    return Texto;
}

const QString kErroBusca = u"Ocorreu o seguinte erro ao buscar os dados da restituição: \r"_s;

}  // namespace restituicaoStTela

using namespace restituicaoStTela;

TfrmRestituicaoICMSST::TfrmRestituicaoICMSST(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Esc, Dono), bo_(Conexao, CodEmpresa)
{
    setObjectName(u"frmRestituicaoICMSST"_s);
    setWindowTitle(u"Seleção de notas"_s);
    resize(860, 560);
    auto* l = new QVBoxLayout(this);
    // A Tamanho of 0 means no length limit. Each field made here also sends its key presses
    // through eventFilter.
    const auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        if (Tamanho > 0)
            e->setMaxLength(Tamanho);
        e->installEventFilter(this);
        return e;
    };
    auto* filtros = new QGroupBox(u" Nota Fiscal devolução emitida anteriormente "_s, this);
    auto* g = new QGridLayout(filtros);
    edtDataIni = edit(u"edtDataIni"_s, 0);
    edtDataFim = edit(u"edtDataFim"_s, 0);
    // With this mask text() still returns the two slashes when nothing was typed, so isEmpty()
    // can't tell whether a date is blank.
    for (QLineEdit* d : {edtDataIni, edtDataFim})
        d->setInputMask(u"99/99/9999;_"_s);
    PMontaLinhaPeriodo(g, 0, filtros, u"Período"_s, edtDataIni, edtDataFim);
    edtCodCliente = edit(u"edtCodCliente"_s, 8);
    edtCliente = edit(u"edtCliente"_s, 0);
    edtCliente->setReadOnly(true);
    // Without focus the name field is skipped by focusNextChild, so Enter goes from the customer
    // code straight to the next field.
    edtCliente->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(u"Cliente"_s, filtros), 1, 0);
    g->addWidget(edtCodCliente, 1, 1);
    g->addWidget(edtCliente, 1, 2, 1, 2);
    edtNumNF = edit(u"edtNumNF"_s, 8);
    edtSerie = edit(u"edtSerie"_s, 4);
    for (QLineEdit* e : {edtNumNF, edtSerie})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), e));
    g->addWidget(new QLabel(u"Nota Fiscal"_s, filtros), 2, 0);
    g->addWidget(edtNumNF, 2, 1);
    g->addWidget(new QLabel(u"Série"_s, filtros), 2, 2);
    g->addWidget(edtSerie, 2, 3);
    btnPesquisa = new QPushButton(u"&Pesquisa"_s, filtros);
    btnPesquisa->setObjectName(u"btnPesquisa"_s);
    g->addWidget(btnPesquisa, 2, 4);
    l->addWidget(filtros);

    auto* devolucoes = new QGroupBox(u"Notas Devolução"_s, this);
    auto* ld = new QVBoxLayout(devolucoes);
    dbgNotasDevolucao = grade(devolucoes, u"dbgNotasDevolucao"_s,
                              {u"Cod. Empresa"_s, u"Nota Fiscal"_s, u"Série"_s, u"Cod. Cliente"_s, u"Nome"_s,
                               u"Chave Nota Fiscal"_s});
    ld->addWidget(dbgNotasDevolucao);
    l->addWidget(devolucoes, 1);
    auto* entradas = new QGroupBox(u"Notas de Entrada Referenciadas"_s, this);
    auto* le = new QVBoxLayout(entradas);
    dbgNotasEntrada = grade(entradas, u"dbgNotasEntrada"_s,
                            {u"Marcar"_s, u"Cod. Empresa"_s, u"Nota Fiscal"_s, u"Cod. Fornecedor"_s, u"Nome"_s,
                             u"Chave Nota Fiscal"_s});
    dbgNotasEntrada->installEventFilter(this);
    le->addWidget(dbgNotasEntrada);
    l->addWidget(entradas, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(u"Valor a restituir ICMS ST "_s, this));
    edtValorRestituicao = edit(u"edtValorRestituicao"_s, 0);
    // Accepts digits, points and commas in any order, so the pattern alone doesn't guarantee a
    // number; valor() does the reading.
    edtValorRestituicao->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), edtValorRestituicao));
    rodape->addWidget(edtValorRestituicao);
    rodape->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    for (QPushButton* b : {btnOk, btnLimpar, btnSair}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would
        // then click one of them instead of moving on.
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    btnPesquisa->setAutoDefault(false);
    l->addLayout(rodape);

    connect(btnPesquisa, &QPushButton::clicked, this, &TfrmRestituicaoICMSST::btnPesquisaClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmRestituicaoICMSST::btnOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, [this] {
        // LimpaTela leaves the focus alone because pesquisa also calls it before the dialog is
        // visible, so the button sets it here.
        LimpaTela();
        edtDataIni->setFocus();
    });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Pasted text such as "12a" becomes "12". That setText fires textChanged again, but the second
    // pass finds nothing to remove and the recursion ends. Emptying the code also removes the
    // customer name, so a name can't outlive its code.
    connect(edtCodCliente, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString d = somenteDigitos(t);
        if (d != t)
            edtCodCliente->setText(d);
        if (d.isEmpty())
            edtCliente->clear();
    });
    connect(dbgNotasDevolucao, &QTableWidget::currentCellChanged, this, [this] { FiltraEntradas(); });
    connect(dbgNotasEntrada, &QTableWidget::cellDoubleClicked, this, [this] { AlternaEntradaAtual(); });
}

TfrmRestituicaoICMSST::~TfrmRestituicaoICMSST() = default;

// Uses the shared connection and the session's branch code as the company, then follows the same
// path as the longer overload.
bool TfrmRestituicaoICMSST::SelecionaNotas(std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                                           double& Valor)
{
    return SelecionaNotas(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial(), Notas, CodCliente, Valor);
}

// The three references are inputs first: CodCliente fills the customer filter, and Valor counts
// only when Notas holds records. They are overwritten after an accepted OK and keep their values
// on any other way out. Exceptions leave as Exception with the same message text.
bool TfrmRestituicaoICMSST::SelecionaNotas(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                                           double& Valor)
{
    try {
        TfrmRestituicaoICMSST tela(Conexao, CodEmpresa);
        if (!CodCliente.trimmed().isEmpty()) {
            tela.edtCodCliente->setText(CodCliente.trimmed());
            tela.edtCliente->setText(tela.bo_.NomeCliente(CodCliente).value_or(QString()));
        }
        if (Notas && Notas->Count() > 0) {
            // Filled in before the reload on purpose: if the reload finds nothing, pesquisa clears
            // the whole screen, this value and the customer included. Only the first stored record
            // is handed over as the key for reloading.
            tela.edtValorRestituicao->setText(formatoBR::numero(Valor, 2));
            tela.pesquisa(Notas->Itens().first());
        }
        // Acceptance alone isn't enough; resultado_ must hold the list that btnOkClick stores just
        // before it accepts.
        if (dialogoModal::executar(tela) != QDialog::Accepted || !tela.resultado_)
            return false;
        // Ownership moves out of the dialog here, because tela is destroyed when this block ends.
        Notas = std::shared_ptr<TColRestituicaoicmsstdev>(tela.resultado_.release());
        CodCliente = tela.codCliente_;
        Valor = tela.valor_;
        return true;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Text that can't be read as a number, an empty field included, counts as 0.
double TfrmRestituicaoICMSST::valor() const
{
    return formatoBR::lerNumero(edtValorRestituicao->text()).value_or(0);
}

void TfrmRestituicaoICMSST::btnPesquisaClick()
{
    if (ValidaFiltros())
        pesquisa(nullptr);
}

// One filled date is enough to have both checked, the initial one first; with both blank the dates
// are skipped. A blank customer passes too, and FiltrosSuficientes then decides whether the
// filters are enough. An exception is shown as a message and counts as a refusal.
bool TfrmRestituicaoICMSST::ValidaFiltros()
{
    try {
        const auto vazia = [](const QString& t) { return somenteDigitos(t).isEmpty(); };
        if (!vazia(edtDataIni->text()) || !vazia(edtDataFim->text()))
            if (!validaData(true) || !validaData(false))
                return false;
        if (!edtCodCliente->text().trimmed().isEmpty() && !ValidaCliente(false))
            return false;
        // The fields are read again at this point because the checks above may have rewritten
        // them, for instance the customer code filled up to 8 characters.
        return TRestituicaoICMSSTBO::FiltrosSuficientes(
            {edtDataIni->text(), edtDataFim->text(), edtCodCliente->text(), edtNumNF->text(), edtSerie->text()});
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(MensagemDe(e));
        return false;
    }
}

// Both dates go to bo_ as modifiable copies and are written back even when the check fails, so a
// change made to either one shows on screen. A failure without a message returns false silently
// and leaves both fields and the focus alone.
bool TfrmRestituicaoICMSST::validaData(bool Inicial)
{
    QString ini = edtDataIni->text(), fim = edtDataFim->text();
    const auto r = Inicial ? bo_.ValidaDataIni(ini, fim) : bo_.ValidaDataFim(ini, fim);
    edtDataIni->setText(ini);
    edtDataFim->setText(fim);
    if (r.Ok)
        return true;
    if (r.Mensagem.isEmpty())
        return false;
    // The rule names the field to clear, which may be the other one than the field being left;
    // anything but DataFim means the initial date.
    QLineEdit* campo = r.Limpar == TRestituicaoICMSSTBO::Campo::DataFim ? edtDataFim : edtDataIni;
    campo->clear();
    TMessageUtil::MostrarAlerta(r.Mensagem, campo);
    campo->setFocus();
    return false;
}

// ComEnter separates the two callers. Enter on a blank code opens the customer search, while the
// check before a search lets a blank code pass. Leaving the customer search without a choice also
// passes, since the customer is an optional filter. An unknown code is cleared and refused.
bool TfrmRestituicaoICMSST::ValidaCliente(bool ComEnter)
{
    if (!edtCodCliente->isEnabled())
        return true;
    if (edtCodCliente->text().trimmed().isEmpty()) {
        if (!ComEnter)
            return true;
        // When an instance of the customer search already exists no second one is opened, and its
        // result is read either way.
        if (!TFPesqCliente::Instancia())
            TFPesqCliente::Pesquisar(this);
        edtCodCliente->setText(ResultadoPesqCliente().CodClientePesq.trimmed());
        if (edtCodCliente->text().isEmpty())
            return true;
    }
    const QString codigo = FPreenche(edtCodCliente->text().trimmed(), u"0"_s, 8, true);
    edtCodCliente->setText(codigo);
    const auto nome = bo_.NomeCliente(codigo);
    if (!nome) {
        edtCodCliente->clear();
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado.\r"_s, edtCodCliente);
        edtCodCliente->setFocus();
        return false;
    }
    edtCliente->setText(*nome);
    return true;
}

// Recarga selects the source: a record reloads a stored selection, null searches by the filters on
// screen. Errors end in an alert here and don't reach the caller.
void TfrmRestituicaoICMSST::pesquisa(const TRestituicaoicmsstdev* Recarga)
{
    try {
        if (Recarga)
            bo_.Recarrega(*Recarga);
        else
            bo_.PesquisaNotas(
                {edtDataIni->text(), edtDataFim->text(), edtCodCliente->text(), edtNumNF->text(), edtSerie->text()});
        mostraDevolucoes();
        if (bo_.Devolucoes().isEmpty()) {
            // An empty result wipes the typed filters as well as the grids. During the reload in
            // SelecionaNotas the dialog isn't visible yet, so the alert and the focus change are
            // left out.
            LimpaTela();
            if (isVisible()) {
                edtDataIni->setFocus();
                TMessageUtil::MostrarAlerta(u"Não foram encontradas notas fiscal para os filtros indicados.\r"_s,
                                            edtDataIni);
            }
            return;
        }
        dbgNotasDevolucao->setFocus();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kErroBusca + MensagemDe(e) + u"\r"_s);
    }
}

void TfrmRestituicaoICMSST::mostraDevolucoes()
{
    const auto& notas = bo_.Devolucoes();
    {
        // Blocking the grid's signals keeps setRowCount and setCurrentCell from starting
        // FiltraEntradas while rows are half filled; it runs once after the block.
        const QSignalBlocker bloqueio(dbgNotasDevolucao);
        dbgNotasDevolucao->setRowCount(static_cast<int>(notas.size()));
        for (int i = 0; i < notas.size(); ++i) {
            const auto& n = notas[i];
            linha(dbgNotasDevolucao, i,
                  {n.CodEmpresa, n.NumNFDevolucao, n.SerieNFDevolucao, n.CodCliente, n.Nome, n.ChaveAcesso});
        }
        if (!notas.isEmpty())
            dbgNotasDevolucao->setCurrentCell(0, 1);
    }
    // With no return invoices the current row is -1, and the lower grid is still refreshed so that
    // old entries don't stay listed.
    FiltraEntradas();
}

// entradasVisiveis_ holds positions in bo_.Entradas(), not copies: with {2, 5}, grid row 1 shows
// entry 5. The current row is kept if it still exists, so toggling a mark doesn't move the cursor;
// row 4 in a list now 3 long falls back to row 0.
void TfrmRestituicaoICMSST::FiltraEntradas()
{
    entradasVisiveis_ = bo_.EntradasDe(dbgNotasDevolucao->currentRow());
    const int atual = dbgNotasEntrada->currentRow();
    const auto& entradas = bo_.Entradas();
    dbgNotasEntrada->setRowCount(static_cast<int>(entradasVisiveis_.size()));
    for (int i = 0; i < entradasVisiveis_.size(); ++i) {
        const auto& e = entradas[entradasVisiveis_[i]];
        linha(dbgNotasEntrada, i,
              {QString(), e.CodEmpresa, e.NumNFEntrada, e.CodFornecNFEntrada, e.NomeFornecedor, e.ChaveAcesso});
        // linha has just replaced the cell, so the check box is set anew from Marcar, where 1
        // means marked.
        dbgNotasEntrada->item(i, 0)->setCheckState(e.Marcar == 1 ? Qt::Checked : Qt::Unchecked);
    }
    if (atual >= 0 && atual < entradasVisiveis_.size())
        dbgNotasEntrada->setCurrentCell(atual, 1);
    else if (!entradasVisiveis_.isEmpty())
        dbgNotasEntrada->setCurrentCell(0, 1);
}

// Shared by the double click and the Space key. The grid row is translated to the entry's index
// before bo_ flips the mark, and the redraw then shows the new state. Without a current row, -1,
// nothing happens.
void TfrmRestituicaoICMSST::AlternaEntradaAtual()
{
    const int l = dbgNotasEntrada->currentRow();
    if (l < 0 || l >= entradasVisiveis_.size())
        return;
    bo_.AlternaMarca(entradasVisiveis_[l]);
    FiltraEntradas();
}

void TfrmRestituicaoICMSST::LimpaTela()
{
    for (QLineEdit* e : {edtDataIni, edtDataFim, edtCodCliente, edtCliente, edtNumNF, edtSerie, edtValorRestituicao})
        e->clear();
    // bo_ is emptied before the redraw, as mostraDevolucoes would otherwise list the old invoices
    // again.
    bo_.Limpa();
    mostraDevolucoes();
}

// Confirma fills local variables, and the members SelecionaNotas reads are set only when nothing
// was refused. A refusal or an exception leaves the dialog open for another try.
void TfrmRestituicaoICMSST::btnOkClick()
{
    setResult(0);
    try {
        std::unique_ptr<TColRestituicaoicmsstdev> lista;
        QString cliente;
        const double v = valor();
        const auto recusa = bo_.Confirma(v, dbgNotasDevolucao->currentRow(), lista, cliente);
        if (recusa != TRestituicaoICMSSTBO::Recusa::Nenhuma) {
            // Each refusal sends the clerk to where it can be mended: no invoices clears the
            // screen and starts again at the initial date, a zero value goes to the value field,
            // and other refusals go to the entry grid.
            QWidget* foco = dbgNotasEntrada;
            if (recusa == TRestituicaoICMSSTBO::Recusa::SemNotas) {
                LimpaTela();
                foco = edtDataIni;
            } else if (recusa == TRestituicaoICMSSTBO::Recusa::ValorZero) {
                foco = edtValorRestituicao;
            }
            foco->setFocus();
            TMessageUtil::MostrarAlerta(TRestituicaoICMSSTBO::MensagemRecusa(recusa), foco);
            FiltraEntradas();
            return;
        }
        resultado_ = std::move(lista);
        codCliente_ = cliente;
        valor_ = v;
        accept();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(kErroBusca + MensagemDe(e) + u"\r"_s);
    }
}

void TfrmRestituicaoICMSST::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    edtDataIni->setFocus();
}

// Returning true consumes the key, so neither the widget nor the dialog sees it again. The grid is
// dealt with first, and from the Enter test on only Enter is left to handle.
bool TfrmRestituicaoICMSST::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    if (Objeto == dbgNotasEntrada) {
        // Consumed so that the table doesn't react to the same Space press as well.
        if (k->key() == Qt::Key_Space) {
            AlternaEntradaAtual();
            return true;
        }
        // Shift+Tab jumps to the upper grid instead of walking back cell by cell.
        if (k->key() == Qt::Key_Backtab) {
            dbgNotasDevolucao->setFocus();
            return true;
        }
        return QDialog::eventFilter(Objeto, Evento);
    }
    if (Objeto == edtValorRestituicao && k->text() == u"-"_s)
        return true;
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QDialog::eventFilter(Objeto, Evento);
    // Enter moves on only if the field's check passes; a refused field keeps control of the focus.
    // Fields without a check, such as the series, simply move on, and a typed invoice number is
    // first filled with zeros to 8 characters.
    bool passa = true;
    if (Objeto == edtDataIni)
        passa = validaData(true);
    else if (Objeto == edtDataFim)
        passa = validaData(false);
    else if (Objeto == edtCodCliente)
        passa = ValidaCliente(true);
    else if (Objeto == edtNumNF && !edtNumNF->text().trimmed().isEmpty())
        edtNumNF->setText(FPreenche(edtNumNF->text().trimmed(), u"0"_s, 8, true));
    if (passa)
        focusNextChild();
    return true;
}
