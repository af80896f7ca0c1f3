/*
 * Maintains the referenced processes of one register type, judicial or administrative, on a
 * data-entry page and a query page. modo_ drives the flow: empty when idle or consulting, "I" for
 * inclusion, "A" for alteration, "E" for exclusion, and botoes enables the matching buttons. A
 * double click in the query grid loads a row and keeps its key in idEscolhido_, which alteration
 * and exclusion then use. Ok validates through the business object bo_ and saves, and ocioso
 * returns everything to the idle state. Fields that exist only for judicial processes are tested
 * for null wherever both types share code.
 */
#include "registers/taxes/screens/frm_processo_referenciado.h"

#include "core/conexao/conexao.h"
#include "core/datas/date_util.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "model/produto/comum/falha_produto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using Campo = TCadastroProcessoReferenciadoBO::Campo;

namespace {

// Each 9 demands a digit, and "_" after the semicolon is the character shown for an empty
// position.
const QString kMascaraDataProcesso = u"99/99/9999;_"_s;
const QString kAbortarProcesso = u"Deseja realmente abortar esta operação?"_s;

// A masked date with nothing typed still yields its separators: "//" counts as blank, while "01//"
// does not, because of its digits.
bool periodoEmBranco(const QString& Texto)
{
    for (const QChar c : Texto)
        if (c != u' ' && c != u'/' && c != u'_')
            return false;
    return true;
}

QLineEdit* editDataProcesso(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setInputMask(kMascaraDataProcesso);
    e->setFixedWidth(100);
    return e;
}

QPushButton* botaoProcesso(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // In a dialog an auto-default button would be pressed by Enter, which here belongs to
    // TeclaEnter.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The order matters: bo_ is built before the widgets because both page builders ask it which type
// of process this is, btnFiltrar comes from criarConsulta and must exist before it is connected,
// and ocioso touches widgets of both pages as well as the buttons and the status bar, so it runs
// last.
TfrmProcessoReferenciado::TfrmProcessoReferenciado(QWidget* Dono, const QString& NumReg)
    : TFrmBasico(Dono),
      bo_(std::make_unique<TCadastroProcessoReferenciadoBO>(TConexao::get()->GetConexao(), NumReg))
{
    setObjectName(u"frmProcessoReferenciado"_s);
    const QString tipo =
        bo_->AcaoJudicial() ? u"- Ação Judicial (Registro 1010)"_s : u"- Processo Administrativo (Registro 1020)"_s;
    setWindowTitle(u"Processo Referenciado "_s + tipo);
    resize(760, 520);

    auto* raiz = new QVBoxLayout(this);
    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(u"pgcPaginas"_s);
    tsManutencao = new QWidget(pgcPaginas);
    tsManutencao->setObjectName(u"tsManutencao"_s);
    tsConsulta = new QWidget(pgcPaginas);
    tsConsulta->setObjectName(u"tsConsulta"_s);
    pgcPaginas->addTab(tsManutencao, u"Manutenção"_s);
    pgcPaginas->addTab(tsConsulta, u"Consulta"_s);
    raiz->addWidget(pgcPaginas, 1);
    criarManutencao();
    criarConsulta();

    auto* linhaBotoes = new QHBoxLayout;
    btnInclusao = botaoProcesso(this, "btnInclusao", u"&Inclusão"_s);
    btnAlteracao = botaoProcesso(this, "btnAlteracao", u"&Alteração"_s);
    btnExclusao = botaoProcesso(this, "btnExclusao", u"&Exclusão"_s);
    btnOk = botaoProcesso(this, "btnOk", u"&Ok"_s);
    btnCancelar = botaoProcesso(this, "btnCancelar", u"&Cancelar"_s);
    btnLimpar = botaoProcesso(this, "btnLimpar", u"&Limpar"_s);
    btnSair = botaoProcesso(this, "btnSair", u"&Sair"_s);
    for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao, btnOk, btnCancelar, btnLimpar, btnSair})
        linhaBotoes->addWidget(b);
    raiz->addLayout(linhaBotoes);
    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(u"stbStatus"_s);
    stbStatus->setSizeGripEnabled(false);
    raiz->addWidget(stbStatus);

    // Connects a button to a member function and shows its failure as a message. Qt does not
    // support exceptions that escape a slot into the event loop, so they have to be caught here.
    const auto liga = [this](QPushButton* b, void (TfrmProcessoReferenciado::*Acao)()) {
        connect(b, &QPushButton::clicked, this, [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        });
    };
    liga(btnInclusao, &TfrmProcessoReferenciado::btnInclusaoClick);
    liga(btnAlteracao, &TfrmProcessoReferenciado::btnAlteracaoClick);
    liga(btnExclusao, &TfrmProcessoReferenciado::btnExclusaoClick);
    liga(btnOk, &TfrmProcessoReferenciado::btnOkClick);
    liga(btnCancelar, &TfrmProcessoReferenciado::btnCancelarClick);
    liga(btnLimpar, &TfrmProcessoReferenciado::btnLimparClick);
    liga(btnFiltrar, &TfrmProcessoReferenciado::btnFiltrarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmProcessoReferenciado::Fechar);
    connect(grdConsulta, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) {
        grdConsultaDblClick(Linha);
    });
    ocioso();
}

TfrmProcessoReferenciado::~TfrmProcessoReferenciado() = default;

// edtSecJud, edtVara, memDescricao and their counters are created for judicial processes only. A
// new field of that kind needs the same null test in limparCampos, habilitarCampos and campos.
void TfrmProcessoReferenciado::criarManutencao()
{
    const bool judicial = bo_->AcaoJudicial();
    auto* form = new QFormLayout(tsManutencao);
    // Builds a length-limited edit with a live counter beside it: 7 characters typed in a field of
    // 20 show "(7/20)". The event filter is installed here so that the characters refused by
    // eventFilter are blocked in each of these edits.
    const auto texto = [this, form](const char* Nome, const char* NomeContador, int Tamanho, const QString& Rotulo,
                                    QLabel*& Contador) {
        auto* e = new QLineEdit(tsManutencao);
        e->setObjectName(QLatin1String(Nome));
        e->setMaxLength(Tamanho);
        e->installEventFilter(this);
        Contador = new QLabel(u"(0/%1)"_s.arg(Tamanho), tsManutencao);
        Contador->setObjectName(QLatin1String(NomeContador));
        connect(e, &QLineEdit::textChanged, Contador,
                [Contador, Tamanho](const QString& t) { Contador->setText(u"(%1/%2)"_s.arg(t.size()).arg(Tamanho)); });
        auto* linha = new QHBoxLayout;
        linha->addWidget(e, 1);
        linha->addWidget(Contador);
        form->addRow(Rotulo, linha);
        return e;
    };
    edtNumProc = texto("edtNumProc", "lblContNumProc", 20,
                       judicial ? u"Identificação do número do processo judicial"_s
                                : u"Identificação do Processo Administrativo/Decisão Administrativa"_s,
                       lblContNumProc);
    if (judicial) {
        edtSecJud = texto("edtSecJud", "lblContSecJud", 100, u"Identificação da seção judiciária"_s, lblContSecJud);
        edtVara = texto("edtVara", "lblContVara", 2, u"Identificação da vara"_s, lblContVara);
    }
    cmbNatureza = new QComboBox(tsManutencao);
    cmbNatureza->setObjectName(u"cmbNatureza"_s);
    cmbNatureza->addItems(TCadastroProcessoReferenciadoBO::Naturezas(bo_->NumReg()));
    // The width follows these 40 characters instead of the longest item, so a long description
    // does not stretch the form.
    cmbNatureza->setMinimumContentsLength(40);
    cmbNatureza->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNatureza->installEventFilter(this);
    form->addRow(judicial ? u"Indicador da natureza da ação judicial"_s : u"Indicador da Natureza da Ação"_s,
                 cmbNatureza);
    edtData = editDataProcesso(tsManutencao, "edtData");
    form->addRow(judicial ? u"Data da sentença/Decisão judicial"_s : u"Data da Sentença/Decisão Judicial"_s, edtData);
    // What follows is the description, which administrative processes do not have.
    if (!judicial)
        return;
    memDescricao = new QPlainTextEdit(tsManutencao);
    memDescricao->setObjectName(u"memDescricao"_s);
    memDescricao->setFixedHeight(70);
    memDescricao->installEventFilter(this);
    lblContDescricao = new QLabel(u"(0/100)"_s, tsManutencao);
    lblContDescricao->setObjectName(u"lblContDescricao"_s);
    connect(memDescricao, &QPlainTextEdit::textChanged, this, [this] {
        // The description holds at most 100 characters, whatever is pasted.
        const QString t = memDescricao->toPlainText();
        // setPlainText fires textChanged again, so this pass returns and the nested one updates
        // the counter. Pasting 120 characters cuts the text to 100, and the second call writes
        // "(100/100)".
        if (t.size() > 100) {
            memDescricao->setPlainText(t.left(100));
            memDescricao->moveCursor(QTextCursor::End);
            return;
        }
        lblContDescricao->setText(u"(%1/100)"_s.arg(t.size()));
    });
    auto* linhaDescricao = new QHBoxLayout;
    linhaDescricao->addWidget(memDescricao, 1);
    linhaDescricao->addWidget(lblContDescricao);
    form->addRow(u"Descrição resumida dos efeitos tributários"_s, linhaDescricao);
}

// The column order set here is a contract: btnFiltrarClick fills the cells in this order and
// grdConsultaDblClick reads them back by index, so the three must change together.
void TfrmProcessoReferenciado::criarConsulta()
{
    auto* v = new QVBoxLayout(tsConsulta);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(u"Período"_s, tsConsulta));
    edtDataIni = editDataProcesso(tsConsulta, "edtDataIni");
    edtDataFim = editDataProcesso(tsConsulta, "edtDataFim");
    periodo->addWidget(edtDataIni);
    periodo->addWidget(new QLabel(u"a"_s, tsConsulta));
    periodo->addWidget(edtDataFim);
    btnFiltrar = botaoProcesso(tsConsulta, "btnFiltrar", u"&Filtrar"_s);
    periodo->addWidget(btnFiltrar);
    periodo->addStretch();
    v->addLayout(periodo);
    grdConsulta = new QTableWidget(tsConsulta);
    grdConsulta->setObjectName(u"grdConsulta"_s);
    grdConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdConsulta->setSelectionMode(QAbstractItemView::SingleSelection);
    grdConsulta->verticalHeader()->hide();
    const QStringList titulos = bo_->AcaoJudicial()
                                    ? QStringList{u"Número do Processo"_s, u"Seção Judiciária"_s, u"Vara"_s,
                                                  u"Natureza da Ação Judicial"_s, u"Descrição Resumida"_s, u"Data"_s}
                                    : QStringList{u"Processo Administrativo"_s, u"Natureza  da  Ação"_s, u"Data"_s};
    grdConsulta->setColumnCount(static_cast<int>(titulos.size()));
    grdConsulta->setHorizontalHeaderLabels(titulos);
    v->addWidget(grdConsulta, 1);
}

void TfrmProcessoReferenciado::Executar(QWidget* Dono, const QString& NumReg)
{
    // A window of its own over the branch register, shown modally; it frees
    // itself when closed.
    QPointer<TfrmProcessoReferenciado> tela = new TfrmProcessoReferenciado(Dono, NumReg);
    tela->setWindowFlag(Qt::Window);
    tela->setWindowModality(Qt::ApplicationModal);
    tela->hide();
    dialogoModal::executar(*tela);
    // The QPointer turns null if the window was already freed on closing, and deleting null does
    // nothing; if it still exists, it is freed here.
    delete tela.data();
}

void TfrmProcessoReferenciado::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Resetting on those would wipe what the user has typed.
    if (!Evento->spontaneous()) {
        ocioso();
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
}

void TfrmProcessoReferenciado::closeEvent(QCloseEvent* Evento)
{
    // Only an inclusion or alteration in progress asks for confirmation; refusing it keeps the
    // window open with the data intact.
    if ((modo_ == u"I"_s || modo_ == u"A"_s) && !TMessageUtil::PerguntarPadraoNao(kAbortarProcesso, u"Confirmação"_s)) {
        Evento->ignore();
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

bool TfrmProcessoReferenciado::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        // "|" separates the file's fields; the description also refuses "$" and ">".
        if (!k->text().isEmpty()) {
            const QChar c = k->text().front();
            // The pointer is null for administrative processes, so its extra forbidden characters
            // apply to the judicial description alone.
            const bool descricao = memDescricao && Objeto == memDescricao;
            if ((Objeto == edtNumProc || Objeto == edtSecJud || Objeto == edtVara || descricao) &&
                (c == u'|' || (descricao && (c == u'$' || c == u'>'))))
                return true;
        }
    }
    // Entering the list with nothing chosen (-1) or with the first item (0) opens it. The call is
    // queued so that the popup appears after the focus change has been handled.
    if (Evento->type() == QEvent::FocusIn && Objeto == cmbNatureza && cmbNatureza->currentIndex() <= 0 &&
        cmbNatureza->isEnabled())
        QMetaObject::invokeMethod(cmbNatureza, &QComboBox::showPopup, Qt::QueuedConnection);
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// The arguments end in Ok, Limpar, Cancelar, which is not the order of the buttons on screen (Ok,
// Cancelar, Limpar). For example, (false, true, true, false, false, true) leaves Alteração,
// Exclusão and Cancelar on. Sair and Filtrar are not affected.
void TfrmProcessoReferenciado::botoes(bool Inclusao, bool Alteracao, bool Exclusao, bool Ok, bool Limpar,
                                      bool Cancelar)
{
    btnInclusao->setEnabled(Inclusao);
    btnAlteracao->setEnabled(Alteracao);
    btnExclusao->setEnabled(Exclusao);
    btnOk->setEnabled(Ok);
    btnLimpar->setEnabled(Limpar);
    btnCancelar->setEnabled(Cancelar);
}

void TfrmProcessoReferenciado::limparCampos()
{
    for (QLineEdit* e : {edtNumProc, edtSecJud, edtVara, edtData})
        if (e)
            e->clear();
    if (memDescricao)
        memDescricao->clear();
    // -1 leaves no nature selected, which is different from index 0, the first item.
    cmbNatureza->setCurrentIndex(-1);
}

void TfrmProcessoReferenciado::habilitarCampos(bool Liga)
{
    // The casts give the list a single element type, since it mixes edits, a combo box and a text
    // box.
    for (QWidget* w : {static_cast<QWidget*>(edtNumProc), static_cast<QWidget*>(edtSecJud),
                       static_cast<QWidget*>(edtVara), static_cast<QWidget*>(cmbNatureza),
                       static_cast<QWidget*>(edtData), static_cast<QWidget*>(memDescricao)})
        if (w)
            w->setEnabled(Liga);
}

// The common end of a save, an exclusion and a cancellation, also run on creation and on show. It
// forgets the chosen key and empties the grid, so another record can be altered only after a new
// query and double click.
void TfrmProcessoReferenciado::ocioso()
{
    modo_.clear();
    idEscolhido_ = 0;
    limparCampos();
    habilitarCampos(false);
    stbStatus->clearMessage();
    botoes(true, false, false, false, false, false);
    pgcPaginas->setCurrentWidget(tsManutencao);
    grdConsulta->setRowCount(0);
}

void TfrmProcessoReferenciado::btnInclusaoClick()
{
    // click() already ignores a disabled button; the test covers direct calls to this public-style
    // handler, and the other handlers repeat it.
    if (!btnInclusao->isEnabled())
        return;
    modo_ = u"I"_s;
    stbStatus->showMessage(u"Inclusão"_s);
    botoes(false, false, false, true, true, true);
    limparCampos();
    habilitarCampos(true);
    pgcPaginas->setCurrentWidget(tsManutencao);
    edtNumProc->setFocus();
}

// Unlike inclusion, the fields are not cleared: they hold the record loaded by
// grdConsultaDblClick, whose key is still in idEscolhido_.
void TfrmProcessoReferenciado::btnAlteracaoClick()
{
    if (!btnAlteracao->isEnabled())
        return;
    modo_ = u"A"_s;
    stbStatus->showMessage(u"Alteração"_s);
    botoes(false, false, false, true, true, true);
    habilitarCampos(true);
    pgcPaginas->setCurrentWidget(tsManutencao);
    edtNumProc->setFocus();
}

void TfrmProcessoReferenciado::btnExclusaoClick()
{
    if (!btnExclusao->isEnabled())
        return;
    modo_ = u"E"_s;
    stbStatus->showMessage(u"Exclusão"_s);
    // exclui asks its question at once. If the user declines, the mode stays "E" and Ok, enabled
    // here, asks again.
    btnOk->setEnabled(true);
    exclui();
}

void TfrmProcessoReferenciado::btnLimparClick()
{
    if (!btnLimpar->isEnabled())
        return;
    // Only the fields are emptied. modo_ and idEscolhido_ stay, so an alteration continues on the
    // same record.
    limparCampos();
    edtNumProc->setFocus();
}

void TfrmProcessoReferenciado::btnCancelarClick()
{
    if (!btnCancelar->isEnabled())
        return;
    // A consulted record or a pending exclusion has no typed data to lose, so both are dropped
    // without a question.
    if ((modo_ == u"I"_s || modo_ == u"A"_s) && !TMessageUtil::PerguntarPadraoNao(kAbortarProcesso, u"Confirmação"_s))
        return;
    ocioso();
}

// Passes a failure of the step to produto::FalharComClasse. Both callers are button handlers, so
// an exception that leaves this function is shown by the handler that the constructor wraps around
// each click.
template <class F>
void TfrmProcessoReferenciado::protegido(F&& Passo)
{
    try {
        Passo();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

// Takes the raw contents of the form, without checks. The nature goes as its list index, which is
// -1 when nothing is selected.
TCadastroProcessoReferenciadoBO::TCampos TfrmProcessoReferenciado::campos() const
{
    TCadastroProcessoReferenciadoBO::TCampos c;
    c.NumProc = edtNumProc->text();
    // One pointer stands for all three judicial fields, as they are created together.
    if (edtSecJud) {
        c.SecJud = edtSecJud->text();
        c.Vara = edtVara->text();
        c.Descricao = memDescricao->toPlainText();
    }
    c.Natureza = cmbNatureza->currentIndex();
    c.Data = edtData->text();
    return c;
}

// Maps a refused field to its widget so that it can take the focus. The result is null for Nenhum,
// and callers must test it.
QWidget* TfrmProcessoReferenciado::controleDe(Campo C) const
{
    switch (C) {
    case Campo::NumProc:
        return edtNumProc;
    case Campo::SecJud:
        return edtSecJud;
    case Campo::Vara:
        return edtVara;
    case Campo::Natureza:
        return cmbNatureza;
    case Campo::Data:
        return edtData;
    case Campo::Descricao:
        return memDescricao;
    case Campo::Nenhum:
        break;
    }
    return nullptr;
}

// Checks one field when it is left with Enter and returns false, after an alert, when its text is
// refused. Widgets without a check of their own, such as buttons, give an empty message and pass.
bool TfrmProcessoReferenciado::confereAoSair(QWidget* W)
{
    QString texto;
    if (W == edtData) {
        QString data = edtData->text();
        texto = TCadastroProcessoReferenciadoBO::ConfereData(data);
        // The variable handed to ConfereData goes back into the field even when the date is
        // refused.
        edtData->setText(data);
    } else if (W == edtNumProc) {
        texto = bo_->ConfereTexto(Campo::NumProc, edtNumProc->text());
    } else if (W && W == edtSecJud) {
        texto = bo_->ConfereTexto(Campo::SecJud, edtSecJud->text());
    } else if (W && W == edtVara) {
        texto = bo_->ConfereTexto(Campo::Vara, edtVara->text());
    }
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto, W);
    return false;
}

// Checks the whole form before saving. The date is written back from the checked copy before the
// result is looked at, so grava, which reads the fields again, works with that same text.
bool TfrmProcessoReferenciado::confereOk()
{
    TCadastroProcessoReferenciadoBO::TCampos c = campos();
    const auto recusa = bo_->Confere(c);
    edtData->setText(c.Data);
    if (recusa.Aceita())
        return true;
    QWidget* controle = controleDe(recusa.campo);
    // The page is shown before the focus is set, because a control on a hidden page cannot take it
    // visibly.
    pgcPaginas->setCurrentWidget(tsManutencao);
    TMessageUtil::MostrarAlerta(recusa.Texto, controle);
    if (controle)
        controle->setFocus();
    return false;
}

void TfrmProcessoReferenciado::btnOkClick()
{
    if (!btnOk->isEnabled())
        return;
    // Exclusion skips the form checks, since it depends only on the chosen key.
    protegido([this] {
        if (modo_ == u"E"_s) {
            exclui();
            return;
        }
        if (!confereOk())
            return;
        grava();
    });
}

void TfrmProcessoReferenciado::grava()
{
    TProcessoreferenciado p = bo_->Linha(campos());
    if (modo_ == u"A"_s) {
        // The record built from the form carries no chosen key, so it is set here to direct the
        // update at the loaded row.
        p.SetId(idEscolhido_);
        bo_->Altera(p);
    } else if (modo_ == u"I"_s) {
        // Inclui reports a refusal as text instead of throwing. The mode then stays "I" and only
        // the process number is cleared, so the other fields need not be typed again.
        const QString recusa = bo_->Inclui(p);
        if (!recusa.isEmpty()) {
            TMessageUtil::MostrarAlerta(recusa, edtNumProc);
            edtNumProc->clear();
            edtNumProc->setFocus();
            return;
        }
    } else {
        return;
    }
    TMessageUtil::MostrarInformacao(u"Dados gravados com sucesso!"_s);
    ocioso();
}

void TfrmProcessoReferenciado::exclui()
{
    // Use by documents is checked before the question is asked. The key comes from the double
    // click, which is also what enables Exclusão.
    if (bo_->EmUso(idEscolhido_)) {
        TMessageUtil::MostrarAlerta(
            u"Existem documentos vinculados à este processo, não é possível realizar a exclusão."_s);
        ocioso();
        return;
    }
    // Declining leaves the record loaded and the mode unchanged.
    if (!TMessageUtil::Perguntar(u"Deseja excluir o processo selecionado?"_s))
        return;
    bo_->Exclui(idEscolhido_);
    TMessageUtil::MostrarInformacao(u"Dados excluídos com sucesso!"_s);
    ocioso();
}

// Completes and checks one side of the period, where Inicio tells which side Edit is. It returns
// false after an alert and clears the field when the date is invalid or the period is refused.
bool TfrmProcessoReferenciado::confereDataPeriodo(QLineEdit* Edit, bool Inicio)
{
    const auto falha = [Edit](const QString& Texto) {
        TMessageUtil::MostrarAlerta(Texto, Edit);
        Edit->clear();
        return false;
    };
    QString texto = Edit->text();
    if (periodoEmBranco(texto)) {
        const QDate hoje = relogio::hoje();
        // A blank side takes the first or last day of the current month: on 15/02/2024 the start
        // becomes 01/02/2024 and the end 29/02/2024.
        const QDate d = Inicio ? QDate(hoje.year(), hoje.month(), 1)
                               : QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
        Edit->setText(formatoBR::data(d));
        texto = Edit->text();
    } else {
        // A partly typed date is completed before it is parsed; an empty result or an unreadable
        // date is refused.
        texto = TDateUtil::CompletarDataHoje(texto);
        if (texto.isEmpty() || !conversaoTexto::lerData(texto))
            return falha(Inicio ? u"Data inicial inválida."_s : u"Data final inválida."_s);
        Edit->setText(texto);
    }
    // With the other side still blank there is no period to compare, so a valid date is enough.
    if (periodoEmBranco(edtDataIni->text()) || periodoEmBranco(edtDataFim->text()))
        return true;
    try {
        // ValidarPeriodo signals a refusal by throwing; its message becomes the alert.
        TDateUtil::ValidarPeriodo(edtDataIni->text(), edtDataFim->text(), u"Data inicial"_s, u"Data final"_s,
                                  Inicio ? u"Ini"_s : u"Fim"_s, true);
    } catch (const std::exception& e) {
        return falha(MensagemDe(e));
    }
    return true;
}

void TfrmProcessoReferenciado::btnFiltrarClick()
{
    protegido([this] {
        const bool ambas = !periodoEmBranco(edtDataIni->text()) && !periodoEmBranco(edtDataFim->text());
        // With a blank side neither date is checked here, and the query receives a null QDate for
        // it.
        if (ambas) {
            // The second side is checked only when the first fails; the query
            // stops when both fail.
            const bool peloFim = bo_->AcaoJudicial();
            // Judicial processes start with the end date, administrative ones with the start date.
            // The second argument follows the edit: when peloFim is true, edtDataFim is checked
            // with Inicio false. A side that fails is cleared, so if the other one passes, the
            // query runs with that side alone.
            QLineEdit* primeira = peloFim ? edtDataFim : edtDataIni;
            QLineEdit* segunda = peloFim ? edtDataIni : edtDataFim;
            if (!confereDataPeriodo(primeira, !peloFim) && !confereDataPeriodo(segunda, peloFim))
                return;
        }
        // An unreadable or blank date gives no value and becomes a null QDate.
        const auto inicio = conversaoTexto::lerData(edtDataIni->text());
        const auto fim = conversaoTexto::lerData(edtDataFim->text());
        const auto lista = bo_->Filtra(inicio.value_or(QDate()), fim.value_or(QDate()));
        grdConsulta->setRowCount(0);
        // A null list means that nothing was found; both dates are cleared and the grid stays
        // empty.
        if (!lista) {
            TMessageUtil::MostrarAlerta(u"Registro não encontrado."_s, edtDataIni);
            edtDataIni->clear();
            edtDataFim->clear();
            edtDataIni->setFocus();
            return;
        }
        grdConsulta->setRowCount(lista->Count());
        for (int i = 0; i < lista->Count(); ++i) {
            const TProcessoreferenciado& p = (*lista)[i];
            const QString natureza =
                TCadastroProcessoReferenciadoBO::NaturezaConsulta(bo_->NumReg(), p.GetInd_nat_acao());
            const QString data = p.GetData().isValid() ? formatoBR::data(p.GetData()) : QString();
            // The cells follow the order of the titles in criarConsulta: six for judicial
            // processes, three for administrative ones.
            const QStringList colunas = bo_->AcaoJudicial()
                                            ? QStringList{p.GetNum_proc(), p.GetSec_jud(), p.GetVara(), natureza,
                                                          p.GetDesc_dec_jud(), data}
                                            : QStringList{p.GetNum_proc(), natureza, data};
            for (int c = 0; c < colunas.size(); ++c) {
                auto* item = new QTableWidgetItem(colunas[c]);
                // The grid shows only the nature's description, so the first cell also carries the
                // record's key and the nature's code for grdConsultaDblClick.
                if (c == 0) {
                    item->setData(Qt::UserRole, p.GetId());
                    item->setData(Qt::UserRole + 1, p.GetInd_nat_acao());
                }
                grdConsulta->setItem(i, c, item);
            }
        }
        grdConsulta->setCurrentCell(0, 0);
    });
}

// Loads the row into the form for viewing. Ok is turned off here and comes back when Alteração or
// Exclusão is chosen.
void TfrmProcessoReferenciado::grdConsultaDblClick(int Linha)
{
    if (Linha < 0 || Linha >= grdConsulta->rowCount())
        return;
    const auto celula = [this, Linha](int c) { return grdConsulta->item(Linha, c)->text(); };
    QTableWidgetItem* primeira = grdConsulta->item(Linha, 0);
    idEscolhido_ = primeira->data(Qt::UserRole).toInt();
    edtNumProc->setText(celula(0));
    // The list index is found from the stored code, not from the text shown in the grid.
    cmbNatureza->setCurrentIndex(
        TCadastroProcessoReferenciadoBO::IndiceNatureza(bo_->NumReg(), primeira->data(Qt::UserRole + 1).toString()));
    if (bo_->AcaoJudicial()) {
        // Column 3 is skipped because it holds the nature's description, already handled through
        // its code.
        edtSecJud->setText(celula(1));
        edtVara->setText(celula(2));
        memDescricao->setPlainText(celula(4));
        edtData->setText(celula(5));
    } else {
        edtData->setText(celula(2));
    }
    pgcPaginas->setCurrentWidget(tsManutencao);
    stbStatus->showMessage(u"Consulta"_s);
    botoes(false, true, true, false, false, true);
}

bool TfrmProcessoReferenciado::TeclaF2(int& Tecla)
{
    // Zeroing the key marks it as handled. click() does nothing on a disabled button, so F2, F3
    // and F4 have no effect in a state that does not allow their action.
    Tecla = 0;
    btnInclusao->click();
    return true;
}

bool TfrmProcessoReferenciado::TeclaF3(int& Tecla)
{
    Tecla = 0;
    btnAlteracao->click();
    return true;
}

bool TfrmProcessoReferenciado::TeclaF4(int& Tecla)
{
    Tecla = 0;
    btnExclusao->click();
    return true;
}

bool TfrmProcessoReferenciado::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Esc first leaves the current operation, and closes the window only when there is nothing to
    // cancel.
    if (btnCancelar->isEnabled())
        btnCancelar->click();
    else
        btnSair->click();
    return false;
}

// Validates the focused field before the base class handles Enter. On a refusal the key is zeroed
// and the focus stays, so the user cannot move past a wrong value this way.
bool TfrmProcessoReferenciado::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtDataIni || foco == edtDataFim) {
        const bool inicio = foco == edtDataIni;
        if (!confereDataPeriodo(static_cast<QLineEdit*>(foco), inicio)) {
            Tecla = 0;
            return false;
        }
        // For administrative processes the end date leads straight to Filtrar; in the other cases
        // the base class handles the key.
        if (!inicio && !bo_->AcaoJudicial()) {
            Tecla = 0;
            btnFiltrar->setFocus();
            return false;
        }
    } else if (foco && foco != cmbNatureza && foco != memDescricao && !confereAoSair(foco)) {
        Tecla = 0;
        foco->setFocus();
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}
