/*
 * Runs the CFPS register as a set of modes: defineModo blocks the whole screen, opens what the new
 * mode needs and lets the user's rights have the last word. The buttons and Enter lead to
 * operations that read or write through a TCadastroCFPSBO made for each call over the given
 * connection. A record reaches the fields by its code, from a row of the search grid or through
 * Anterior and Próximo. A loaded record then passes to alteration or deletion without being
 * cleared. Abrir keeps one open screen per owner in a shared table and brings that one back when
 * asked again.
 */
#include "registers/taxes/screens/f_cad_cfps.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "registers/taxes/cadastro_cfps_bo.h"
#include "registers/taxes/lista_cfps.h"

#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// QLineEdit applies this limit to text set by code too, so a stored description of more than 100
// characters would show cut.
constexpr int kMaxDescricaoCfps = 100;

// Adds no separator of its own: the text passed must already end in the space that comes before
// the reason.
QString comMotivoCfps(const QString& Texto, const std::exception& e)
{
    return Texto + MensagemDe(e);
}

// The register opened for each owner.
QHash<QObject*, QPointer<TFCadCFPS>>& abertas()
{
    // A QPointer turns null by itself when its screen is destroyed, so an entry left here can be
    // tested and filled again.
    static QHash<QObject*, QPointer<TFCadCFPS>> telas;
    return telas;
}

}  // namespace

// Builds the widgets, ties the signals and reads the rights, in that order, because the closing
// defineModo touches nearly all the buttons, the status label and both rights flags.
TFCadCFPS::TFCadCFPS(TSQLConnection* Conexao, QWidget* Pai) : TFrmChildBasico(Pai), conexao_(Conexao)
{
    setObjectName(u"FCadCFPS"_s);
    setWindowTitle(u"Cadastro de CFPS - Código Fiscal de Prestação de Serviço"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(u"Código:"_s, this), 0, 0);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setMaxLength(3);
    edtCodigo->setFixedWidth(60);
    campos->addWidget(edtCodigo, 0, 1, Qt::AlignLeft);
    campos->addWidget(new QLabel(u"Descrição:"_s, this), 1, 0);
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(u"edtDescricao"_s);
    edtDescricao->setMaxLength(kMaxDescricaoCfps);
    campos->addWidget(edtDescricao, 1, 1);
    campos->setColumnStretch(1, 1);
    raiz->addLayout(campos);

    auto* acoes = new QHBoxLayout;
    btnOK = FNovoBotao(this, "btnOK", u"&OK"_s);
    btnProximo = FNovoBotao(this, "btnProximo", u"P&roximo"_s);
    btnAnterior = FNovoBotao(this, "btnAnterior", u"An&terior"_s);
    btnCancelar = FNovoBotao(this, "btnCancelar", u"Ca&ncelar"_s);
    for (QPushButton* b : {btnOK, btnProximo, btnAnterior, btnCancelar})
        acoes->addWidget(b);
    acoes->addStretch();
    raiz->addLayout(acoes);

    GridCFPS = new QTableWidget(0, 2, this);
    GridCFPS->setObjectName(u"GridCFPS"_s);
    GridCFPS->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s});
    GridCFPS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCFPS->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCFPS->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCFPS->verticalHeader()->setDefaultSectionSize(18);
    GridCFPS->verticalHeader()->hide();
    GridCFPS->setColumnWidth(0, 60);
    GridCFPS->horizontalHeader()->setStretchLastSection(true);
    // The grid takes up room only during a search: btnPesquisaClick shows it and escondeGrade
    // takes it away.
    GridCFPS->hide();
    raiz->addWidget(GridCFPS, 1);

    auto* operacoes = new QHBoxLayout;
    btnInclusao = FNovoBotao(this, "btnInclusao", u"&Inclusão"_s);
    btnConsulta = FNovoBotao(this, "btnConsulta", u"&Consulta"_s);
    btnAlteracao = FNovoBotao(this, "btnAlteracao", u"&Alteração"_s);
    btnLista = FNovoBotao(this, "btnLista", u"&Lista"_s);
    btnExclusao = FNovoBotao(this, "btnExclusao", u"&Exclusão"_s);
    btnPesquisa = FNovoBotao(this, "btnPesquisa", u"&Pesquisa"_s);
    btnSair = FNovoBotao(this, "btnSair", u"&Sair"_s);
    for (QPushButton* b : {btnInclusao, btnConsulta, btnAlteracao, btnLista, btnExclusao, btnPesquisa, btnSair})
        operacoes->addWidget(b);
    raiz->addLayout(operacoes);

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(u"stbStatus"_s);
    stbStatus->setSizeGripEnabled(false);
    painelModo_ = new QLabel(stbStatus);
    painelModo_->setMinimumWidth(120);
    stbStatus->addWidget(painelModo_);
    raiz->addWidget(stbStatus);

    const auto liga = [this](QPushButton* Botao, void (TFCadCFPS::*Acao)()) {
        connect(Botao, &QPushButton::clicked, this, [this, Acao] { (this->*Acao)(); });
    };
    liga(btnInclusao, &TFCadCFPS::btnInclusaoClick);
    liga(btnConsulta, &TFCadCFPS::btnConsultaClick);
    liga(btnAlteracao, &TFCadCFPS::btnAlteracaoClick);
    liga(btnExclusao, &TFCadCFPS::btnExclusaoClick);
    liga(btnLista, &TFCadCFPS::btnListaClick);
    liga(btnPesquisa, &TFCadCFPS::btnPesquisaClick);
    liga(btnOK, &TFCadCFPS::btnOKClick);
    liga(btnCancelar, &TFCadCFPS::btnCancelarClick);
    liga(btnAnterior, &TFCadCFPS::btnAnteriorClick);
    liga(btnProximo, &TFCadCFPS::btnProximoClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(GridCFPS, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) { GridCFPSDblClick(Linha); });
    // A code is stored with three digits.
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        // A blank field stays blank, so the tests for an empty code in btnOKClick and
        // btnExclusaoClick still see it as empty.
        if (!edtCodigo->text().trimmed().isEmpty())
            edtCodigo->setText(TCadastroCFPSBO::Codigo(edtCodigo->text()));
    });

    // The rights stay as they are when the screen is created.
    QString nivel;
    // Level "1" may only consult, list and search; level "2" loses just the deletion. Both flags
    // are read by aplicaDireitos at each change of mode, and by carrega and the grid when they
    // open buttons themselves.
    FNivelAcesso(this, nivel);
    somenteConsulta_ = nivel == u"1"_s;
    semExclusao_ = nivel == u"2"_s;
    resize(560, 360);
    defineModo(Ocioso);
}

// Looks up the owner's entry and builds a screen only when that entry is null. A new or an old
// screen then takes the same path to the front, so a second call on an open register neither
// clears it nor changes its connection. A null Owner works as a key as well, but has no
// destruction signal to follow.
TFCadCFPS* TFCadCFPS::Abrir(QWidget* Owner, TSQLConnection* Conexao)
{
    QPointer<TFCadCFPS>& aberta = abertas()[Owner];
    if (!aberta) {
        auto* tela = new TFCadCFPS(Conexao);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        aberta = tela;
        // The register goes with its owner.
        if (Owner)
            connect(Owner, &QObject::destroyed, [Owner, guarda = QPointer<TFCadCFPS>(tela)] {
                // Owner is used here only as the key of the table, not as an object, since it is
                // already being destroyed. Removing the entry keeps a later owner at the same
                // address from finding this one's screen.
                abertas().remove(Owner);
                if (guarda) {
                    // Inside the MDI area the parent is the sub-window, and deleting that takes
                    // the screen along; with no parent the screen itself is deleted. deleteLater
                    // leaves the deletion to the event loop.
                    QWidget* janela = guarda->parentWidget() ? guarda->parentWidget() : guarda.data();
                    janela->deleteLater();
                }
            });
        connect(tela, &QObject::destroyed, [Owner] {
            // Qt clears QPointers before it emits destroyed, so the closed screen's entry reads
            // null here. An entry that points to a live screen is kept.
            if (abertas().value(Owner).isNull())
                abertas().remove(Owner);
        });
        // Without a main MDI area the screen stays a top-level window and is shown by the else
        // branch below.
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela);
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    TFCadCFPS* tela = aberta;
    if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
        // showNormal also brings back a minimized sub-window before it is made the active one.
        janela->showNormal();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        tela->show();
        tela->raise();
        tela->activateWindow();
    }
    return tela;
}

QString TFCadCFPS::Status() const
{
    return painelModo_->text();
}


// ---------------------------------------------------------------- modes

void TFCadCFPS::defineModo(TModo Modo)
{
    // Set first because aplicaDireitos, called at the end, tests modo_. Only Ocioso empties the
    // fields; the other modes keep what is in them, so a caller that wants a blank form must clear
    // it.
    modo_ = Modo;
    // The names follow the order of TModo and are indexed by it: Exclusao is 2 and gives
    // "Exclusão". Ocioso is 6, past the end of the list, which is why it is handled apart. A new
    // mode needs its name at the same position.
    static const QStringList nomes{u"Inclusão"_s, u"Alteração"_s, u"Exclusão"_s,
                                   u"Consulta"_s, u"Lista"_s,     u"Pesquisa"_s};
    if (Modo == Ocioso) {
        painelModo_->clear();
        edtCodigo->clear();
        edtDescricao->clear();
        escondeGrade();
    } else {
        painelModo_->setText(nomes.at(Modo));
    }
    // From here on the switch only enables, so a mode that forgets a widget leaves it blocked.
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigo, edtDescricao, btnOK, btnCancelar, btnAnterior,
                                                      btnProximo})
        w->setEnabled(false);
    const bool ocioso = Modo == Ocioso;
    for (QPushButton* b : {btnInclusao, btnConsulta, btnAlteracao, btnLista, btnExclusao, btnPesquisa, btnSair})
        b->setEnabled(ocioso);
    switch (Modo) {
    case Inclusao:
        edtCodigo->setEnabled(true);
        edtDescricao->setEnabled(true);
        btnOK->setEnabled(true);
        btnCancelar->setEnabled(true);
        break;
    // OK stays blocked until a record is loaded: Enter in the code runs carrega, and then
    // paraEdicao or paraExclusao enables it.
    case Alteracao:
    case Exclusao:
        edtCodigo->setEnabled(true);
        btnCancelar->setEnabled(true);
        break;
    // Here OK is what loads the record, so it is available from the start.
    case Consulta:
        edtCodigo->setEnabled(true);
        btnOK->setEnabled(true);
        btnCancelar->setEnabled(true);
        break;
    // The code can't be typed in a search; it comes from the grid or from Anterior and Próximo.
    case Pesquisa:
        btnCancelar->setEnabled(true);
        btnAnterior->setEnabled(true);
        btnProximo->setEnabled(true);
        break;
    // A listing offers nothing to press, as btnListaClick goes back to Ocioso by itself. The
    // operation buttons of Ocioso were already enabled above.
    case Lista:
    case Ocioso:
        break;
    }
    // Must come after the switch and the operation buttons, or the mode would give back what the
    // user's level takes away.
    aplicaDireitos();
    if (edtCodigo->isEnabled())
        edtCodigo->setFocus();
}

// Whatever the mode allows, never beyond the user's rights.
void TFCadCFPS::aplicaDireitos()
{
    if (somenteConsulta_) {
        for (QPushButton* b : {btnInclusao, btnAlteracao, btnExclusao})
            b->setEnabled(false);
        btnConsulta->setEnabled(modo_ != Pesquisa);
        btnPesquisa->setEnabled(true);
        btnLista->setEnabled(true);
    }
    if (semExclusao_)
        btnExclusao->setEnabled(false);
}

void TFCadCFPS::escondeGrade()
{
    GridCFPS->hide();
}

// Normalizes the typed code and writes it back, so that the field shows the same value that goes
// to the database.
QString TFCadCFPS::codigo()
{
    const QString c = TCadastroCFPSBO::Codigo(edtCodigo->text());
    edtCodigo->setText(c);
    return c;
}

void TFCadCFPS::btnInclusaoClick()
{
    defineModo(Inclusao);
}

void TFCadCFPS::btnConsultaClick()
{
    defineModo(Consulta);
}

void TFCadCFPS::btnCancelarClick()
{
    defineModo(Ocioso);
}

// From a consultation or a search the record is read again before editing, so the user starts from
// what is stored now. From Ocioso it only asks for the code.
void TFCadCFPS::btnAlteracaoClick()
{
    if (modo_ == Consulta || modo_ == Pesquisa) {
        if (carrega())
            paraEdicao();
        return;
    }
    if (modo_ == Ocioso)
        defineModo(Alteracao);
}

void TFCadCFPS::btnExclusaoClick()
{
    // With a code on screen the deletion goes straight to the question in exclui. Ocioso always
    // leaves the field empty, so from there the button opens the Exclusao mode and waits for a
    // code.
    if (!edtCodigo->text().trimmed().isEmpty()) {
        exclui();
        return;
    }
    if (modo_ == Ocioso) {
        defineModo(Exclusao);
    } else if (modo_ == Pesquisa) {
        if (carrega())
            paraExclusao();
    }
}

void TFCadCFPS::btnListaClick()
{
    defineModo(Lista);
    try {
        const auto lista = TCadastroCFPSBO(conexao_).Lista();
        // A null list stands for no codes to print and is told apart from an error, which arrives
        // as an exception.
        if (!lista)
            TMessageUtil::MostrarInformacao(u"Não há informações suficientes para exibição da lista."_s);
        else
            TFormListaCFPS::Imprimir(*lista);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Houve um erro ao listar os CFPS, motivo: "_s, e));
    }
    defineModo(Ocioso);
}

void TFCadCFPS::btnPesquisaClick()
{
    defineModo(Pesquisa);
    std::unique_ptr<TListaCFPS> lista;
    try {
        lista = TCadastroCFPSBO(conexao_).Lista();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Houve um erro ao realizar a pesquisa, motivo: "_s, e));
        return;
    }
    if (!lista) {
        TMessageUtil::MostrarInformacao(u"Não há nenhum dado cadastrado."_s);
        defineModo(Ocioso);
        return;
    }
    GridCFPS->setRowCount(lista->Count());
    for (int i = 0; i < lista->Count(); ++i) {
        GridCFPS->setItem(i, 0, new QTableWidgetItem(lista->Item(i).GetCodigo()));
        GridCFPS->setItem(i, 1, new QTableWidgetItem(lista->Item(i).GetDescricao()));
    }
    GridCFPS->show();
    GridCFPS->setCurrentCell(0, 0);
    GridCFPS->setFocus();
}

// Serves the double click and Enter on the grid. The mode stays Pesquisa and the fields are filled
// from the row alone; btnAlteracaoClick still reads the record from the database before it is
// edited. A row of -1, as when there is no current row, is ignored.
void TFCadCFPS::GridCFPSDblClick(int Linha)
{
    const QTableWidgetItem* item = Linha >= 0 ? GridCFPS->item(Linha, 0) : nullptr;
    if (!item || item->text().trimmed().isEmpty())
        return;
    edtCodigo->setText(item->text());
    const QTableWidgetItem* descricao = GridCFPS->item(Linha, 1);
    edtDescricao->setText(descricao ? descricao->text() : QString());
    if (!somenteConsulta_) {
        btnAlteracao->setEnabled(true);
        btnExclusao->setEnabled(!semExclusao_);
    }
    escondeGrade();
}

// Reads the whole list again at each step, so codes included or deleted meanwhile are taken into
// account.
void TFCadCFPS::navega(bool Proximo)
{
    std::unique_ptr<TListaCFPS> lista;
    try {
        lista = TCadastroCFPSBO(conexao_).Lista();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Erro ao consultar o CFPS, movito: "_s, e));
        return;
    }
    if (!lista)
        return;
    const QString atual = TCadastroCFPSBO::Codigo(edtCodigo->text());
    // The item is a reference into the list, so its values must be copied to the fields before the
    // list is released at the end of the method.
    const TCFPS& item = Proximo ? lista->Proximo(atual) : lista->Anterior(atual);
    edtCodigo->setText(item.GetCodigo());
    edtDescricao->setText(item.GetDescricao());
}

void TFCadCFPS::btnAnteriorClick()
{
    navega(false);
}

void TFCadCFPS::btnProximoClick()
{
    navega(true);
}

// ---------------------------------------------------------------- operations

bool TFCadCFPS::carrega()
{
    const QString c = codigo();
    std::unique_ptr<TCFPS> item;
    try {
        item = TCadastroCFPSBO(conexao_).Retornar(c);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Erro ao consultar o CFPS, movito: "_s, e));
        return false;
    }
    if (!item) {
        TMessageUtil::MostrarAlerta(u"Código informado não existe."_s);
        edtCodigo->clear();
        edtDescricao->clear();
        edtCodigo->setFocus();
        return false;
    }
    edtCodigo->setText(item->GetCodigo());
    edtDescricao->setText(item->GetDescricao());
    // The loaded record can be altered, deleted or left for its neighbours, and its code is
    // locked. A user who may only consult gets none of this and keeps the code field open to type
    // another.
    if ((modo_ == Consulta || modo_ == Pesquisa) && !somenteConsulta_) {
        edtCodigo->setEnabled(false);
        btnAlteracao->setEnabled(true);
        btnAnterior->setEnabled(true);
        btnProximo->setEnabled(true);
        btnExclusao->setEnabled(!semExclusao_);
    }
    // Nothing is left to confirm in a consultation. paraEdicao and paraExclusao enable OK again,
    // so they have to run after this method.
    btnOK->setEnabled(false);
    return true;
}

void TFCadCFPS::paraEdicao()
{
    if (edtCodigo->text().trimmed().isEmpty()) {
        edtCodigo->setEnabled(true);
        edtCodigo->setFocus();
        return;
    }
    btnAnterior->setEnabled(false);
    btnProximo->setEnabled(false);
    btnOK->setEnabled(true);
    edtCodigo->setEnabled(false);
    edtDescricao->setEnabled(true);
    edtDescricao->setFocus();
    // modo_ is set directly because defineModo(Alteracao) would block the description and open the
    // code again. The code stays locked since altera uses it to tell which record to change.
    modo_ = Alteracao;
    painelModo_->setText(u"Alteração"_s);
}

void TFCadCFPS::paraExclusao()
{
    if (edtCodigo->text().trimmed().isEmpty()) {
        edtCodigo->setEnabled(true);
        edtCodigo->setFocus();
        return;
    }
    // Focus goes to OK, whose click leads to exclui and its question, so one more key press
    // carries on with the deletion.
    btnOK->setEnabled(true);
    btnOK->setFocus();
    modo_ = Exclusao;
}

void TFCadCFPS::btnOKClick()
{
    if (edtCodigo->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O campo código não pode ficar em branco."_s);
        edtCodigo->setEnabled(true);
        edtCodigo->setFocus();
        return;
    }
    switch (modo_) {
    case Inclusao:
        inclui();
        break;
    case Alteracao:
        altera();
        break;
    case Exclusao:
        exclui();
        break;
    case Consulta:
        carrega();
        break;
    default:
        break;
    }
}

// A repeated code empties only the code, so the description needn't be typed again; an error keeps
// both fields.
void TFCadCFPS::inclui()
{
    TCFPS item;
    item.SetCodigo(codigo());
    item.SetDescricao(edtDescricao->text());
    try {
        if (!TCadastroCFPSBO(conexao_).Incluir(item)) {
            TMessageUtil::MostrarAlerta(u"O código digitado já existe, favor informar outro."_s);
            edtCodigo->clear();
            edtCodigo->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Erro ao gravar o CFPS, movito: "_s, e));
        return;
    }
    // Stays in Inclusao for the next code. The fields are cleared by hand because defineModo does
    // that only for Ocioso.
    defineModo(Inclusao);
    edtCodigo->clear();
    edtDescricao->clear();
}

// Goes back to Ocioso after an error too, and what was typed is then lost, unlike in inclui.
void TFCadCFPS::altera()
{
    TCFPS item;
    item.SetCodigo(codigo());
    item.SetDescricao(edtDescricao->text());
    try {
        TCadastroCFPSBO(conexao_).Alterar(item);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(comMotivoCfps(u"Erro ao alterar o CFPS, movito: "_s, e));
    }
    defineModo(Ocioso);
}

// Ends in Ocioso whether the user confirms, declines or the deletion fails.
void TFCadCFPS::exclui()
{
    if (TMessageUtil::Perguntar(u"Deseja realmente excluir este item?"_s)) {
        TCFPS item;
        item.SetCodigo(codigo());
        try {
            TCadastroCFPSBO(conexao_).Excluir(item);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(comMotivoCfps(u"Erro ao excluir o CFPS, movito: "_s, e));
        }
    }
    defineModo(Ocioso);
}

// ---------------------------------------------------------------- keys

bool TFCadCFPS::TeclaEnter(int& Tecla)
{
    // Taken before the base form handles the key, as that may move the focus off the code.
    const bool noCodigo = focusWidget() == edtCodigo && edtCodigo->isEnabled();
    if (focusWidget() == GridCFPS) {
        GridCFPSDblClick(GridCFPS->currentRow());
        Tecla = 0;
        return true;
    }
    if (noCodigo && !edtCodigo->text().trimmed().isEmpty())
        codigo();
    TFrmChildBasico::TeclaEnter(Tecla);
    // Inclusao is left out: there the code is new and has no record to load. carrega has already
    // told the user when it fails.
    if (noCodigo && (modo_ == Alteracao || modo_ == Exclusao || modo_ == Consulta)) {
        if (!carrega())
            return true;
        if (modo_ == Alteracao)
            paraEdicao();
        else if (modo_ == Exclusao)
            paraExclusao();
    }
    return true;
}

// This and the other function keys act through their buttons, so the mode and the rights that
// block a button block its key too. Tecla is zeroed only when the helper reports that it pressed
// the button.
bool TFCadCFPS::TeclaF2(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnInclusao))
        Tecla = 0;
    return true;
}

bool TFCadCFPS::TeclaF3(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnAlteracao))
        Tecla = 0;
    return true;
}

bool TFCadCFPS::TeclaF4(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnExclusao))
        Tecla = 0;
    return true;
}

bool TFCadCFPS::TeclaF5(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnConsulta))
        Tecla = 0;
    return true;
}

bool TFCadCFPS::TeclaF6(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnLista))
        Tecla = 0;
    return true;
}

bool TFCadCFPS::TeclaF8(int& Tecla)
{
    if (TFuncoesTela::PressionarSeDisponivel(btnPesquisa))
        Tecla = 0;
    return true;
}

// During an operation the first request to close only cancels it; the next one, now in Ocioso, is
// accepted.
bool TFCadCFPS::PodeFechar(int&)
{
    if (modo_ == Ocioso)
        return true;
    defineModo(Ocioso);
    return false;
}
