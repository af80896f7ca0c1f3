/*
 * Keeps one reusable modal screen that edits benefit codes in memory and hands them back to the
 * caller's list only on save. Executar stores the caller's pointers and mode, then each opening
 * runs showEvent and Carregar, which reads the state's settings, builds the columns and fills the
 * grid through carregarProdutos and mostrarProdutos. Cell edits go straight into edicao_, and
 * btnGravarClick copies them to lista_ before accepting. Cancelling, or confirming Esc with
 * changes pending, reloads the grid and leaves the screen open. The flags carregando_, alterado_
 * and recarga_ tell filling from typing, mark pending edits and ask for a fresh load.
 */
#include "registers/taxes/screens/frm_codigo_beneficio.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "model/produto/cadastro/produto.h"
#include "params/parametros_bo.h"
#include "registers/taxes/screens/frm_codigo_beneficio_config.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// PrimeiraColunaCodigo is both the number of fixed columns and the index of the first code column,
// so a new fixed column must go before it.
enum ColunaProduto { ColCodProd, ColReferencia, ColDescProd, PrimeiraColunaCodigo };

const QString kAjudaGeral =
    u"Os códigos de benefício podem ser localizados nas tabelas 5.2 divulgadas no site da SEFAZ - EFD ICMS/IPI, "
    u"para cada estado. \r\rOs códigos tributários listados na rotina referenciam movimentações nacionais, "
    u"importação direta ou adquirida no mercado interno. Portanto ao informar um código de benefício para o CST 40, "
    u"por exemplo, o sistema considerará todos as variações do CST 40, sendo estes: 040 (nacional), 140 "
    u"(importação direta) e 240 (adquirida no mercado interno)."_s;
const QString kAjudaProduto =
    u"O conjunto de códigos de benefício de cada produto existente na grade de produtos poderá ser alterado "
    u"manualmente nesta opção.\rApós indicar os códigos de benefício deverá ser acionado o botão \"Gravar\".\r\r"
    u"Obs.: códigos de benefício em branco indicarão que para o código tributário correspondente não existe um "
    u"código definido."_s;

// The logged user is one of the system's administrators.
bool usuarioAdministrador()
{
    // The name is compared trimmed and in upper case, so " admin " matches ADMIN. A failure while
    // reading the session or its user counts as not being an administrator.
    try {
        const QString usuario = TSessao::get()->RetornaUsuario()->GetUsuario().trimmed().toUpper();
        return usuario == u"ADMIN"_s || usuario == u"MESTRE"_s;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// QPointer turns null by itself when the screen is destroyed by its Qt parent, so Executar can
// test it and build another one.
QPointer<TfrmCodigoBeneficio>& TfrmCodigoBeneficio::Instancia()
{
    static QPointer<TfrmCodigoBeneficio> f;
    return f;
}

void TfrmCodigoBeneficio::Liberar()
{
    // Deleting a null pointer does nothing, so this can be called when the screen was never
    // opened.
    delete Instancia().data();
    Instancia() = nullptr;
}

TfrmCodigoBeneficio::TfrmCodigoBeneficio(QWidget* Pai) : TFrmBasico(Pai)
{
    // Closing only hides the screen; the product register frees it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"frmCodigoBeneficio"_s);
    setWindowTitle(u"Cadastro de Código de Benefício"_s);
    resize(980, 560);
    auto* raiz = new QVBoxLayout(this);
    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(u"pgcPaginas"_s);
    tsPorProduto = new QWidget(pgcPaginas);
    tsPorProduto->setObjectName(u"tsPorProduto"_s);
    pgcPaginas->addTab(tsPorProduto, u"Por Produto"_s);
    raiz->addWidget(pgcPaginas, 1);

    auto* pagina = new QVBoxLayout(tsPorProduto);
    grpUF = new QGroupBox(u"Informe a UF para manutenção dos códigos"_s, tsPorProduto);
    grpUF->setObjectName(u"grpUF"_s);
    auto* uf = new QHBoxLayout(grpUF);
    cmbUF = new QComboBox(grpUF);
    cmbUF->setObjectName(u"cmbUF"_s);
    // Carregar looks the branch's state up in this same list, so the combo's indexes must follow
    // the order of Estados().
    cmbUF->addItems(TEdicaoBeneficioProduto::Estados());
    uf->addWidget(cmbUF);
    grpUF->hide();
    pagina->addWidget(grpUF);
    grpProdutos = new QGroupBox(u" Produtos a serem atualizados "_s, tsPorProduto);
    grpProdutos->setObjectName(u"grpProdutos"_s);
    auto* g = new QVBoxLayout(grpProdutos);
    grdProdutos = new QTableWidget(0, PrimeiraColunaCodigo, grpProdutos);
    grdProdutos->setObjectName(u"grdProdutos"_s);
    grdProdutos->verticalHeader()->hide();
    grdProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing over a cell starts its editor at once; the fixed columns stay out of this because
    // mostrarProdutos creates them without the editable flag.
    grdProdutos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    grdProdutos->installEventFilter(this);
    g->addWidget(grdProdutos, 1);
    auto* ajudaProduto = new QHBoxLayout;
    btnAjudaProduto = new QPushButton(u"?"_s, grpProdutos);
    btnAjudaProduto->setObjectName(u"btnAjudaProduto"_s);
    ajudaProduto->addWidget(btnAjudaProduto);
    ajudaProduto->addStretch();
    g->addLayout(ajudaProduto);
    pagina->addWidget(grpProdutos, 1);

    auto* botoes = new QHBoxLayout;
    // Buttons appear in the order of the calls. Auto-default is off because a dialog would
    // otherwise let Enter press one of them, while here Enter belongs to TeclaEnter.
    const auto botao = [this, botoes](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnConfigurar = botao("btnConfigurar", u"Con&figurar"_s);
    btnAjuda = botao("btnAjuda", u"?"_s);
    botoes->addStretch();
    btnGravar = botao("btnGravar", u"&Gravar"_s);
    btnCancelar = botao("btnCancelar", u"&Cancelar"_s);
    btnSair = botao("btnSair", u"&Sair"_s);
    raiz->addLayout(botoes);
    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"stbStatus"_s);
    barra->setSizeGripEnabled(false);
    lblRegistros = new QLabel(barra);
    lblRegistros->setObjectName(u"lblRegistros"_s);
    lblProduto = new QLabel(barra);
    lblProduto->setObjectName(u"lblProduto"_s);
    pbProgresso = new QProgressBar(barra);
    pbProgresso->setObjectName(u"pbProgresso"_s);
    pbProgresso->hide();
    barra->addWidget(lblRegistros);
    barra->addWidget(lblProduto, 1);
    barra->addPermanentWidget(pbProgresso);
    raiz->addWidget(barra);

    // Exceptions must not leave a Qt slot, so each action runs inside a handler that shows the
    // message. The actions themselves are free to throw.
    const auto liga = [this](QPushButton* b, void (TfrmCodigoBeneficio::*Acao)()) {
        connect(b, &QPushButton::clicked, this, [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        });
    };
    liga(btnGravar, &TfrmCodigoBeneficio::btnGravarClick);
    liga(btnCancelar, &TfrmCodigoBeneficio::btnCancelarClick);
    liga(btnSair, &TfrmCodigoBeneficio::btnSairClick);
    liga(btnConfigurar, &TfrmCodigoBeneficio::btnConfigurarClick);
    connect(btnAjuda, &QPushButton::clicked, this, [] { TMessageUtil::MostrarInformacao(kAjudaGeral); });
    connect(btnAjudaProduto, &QPushButton::clicked, this, [] { TMessageUtil::MostrarInformacao(kAjudaProduto); });
    connect(cmbUF, &QComboBox::activated, this, [this](int) {
        try {
            carregarProdutos(cmbUF->currentText());
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    });
    // Carries a typed code into edicao_. Changes made while the grid is being filled, and those in
    // the fixed columns, are ignored; otherwise loading would mark the screen as changed.
    connect(grdProdutos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (carregando_ || Item->column() < PrimeiraColunaCodigo)
            return;
        // The product's index comes from the item's user data, not from the row, because sorting
        // by a header moves rows while edicao_ keeps its own order.
        const int linha = grdProdutos->item(Item->row(), ColCodProd)->data(Qt::UserRole).toInt();
        const auto& codigos = edicao_.Habilitados();
        // Code columns follow the order of Habilitados(): column 4 gives index 1, the second
        // enabled code.
        const int i = Item->column() - PrimeiraColunaCodigo;
        if (i >= codigos.size())
            return;
        // A code holds at most 10 characters. For a text of 12, setText cuts it and fires this
        // signal again; that second pass stores the short text, so this one returns without
        // storing.
        if (Item->text().size() > 10) {
            Item->setText(Item->text().left(10));
            return;
        }
        edicao_.DefinirCodigo(linha, codigos[i].Chave, Item->text());
        alterado_ = true;
    });
    // Sorts once per click instead of leaving sorting switched on, so a row doesn't jump away
    // while its code is being typed.
    connect(grdProdutos->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { grdProdutos->sortItems(Coluna); });
}

TfrmCodigoBeneficio::~TfrmCodigoBeneficio()
{
    // Clears the shared pointer only if it refers to this object, so destroying a separately
    // created screen leaves the shared one registered.
    if (Instancia() == this)
        Instancia() = nullptr;
}

int TfrmCodigoBeneficio::Executar(TColCodigobeneficio* Lista, const QString& Modo, TColProduto* Produtos,
                                  const QString& NomeChamador)
{
    // The window active on the first call becomes the parent and later calls keep it, whichever
    // window is active then.
    if (!Instancia())
        Instancia() = new TfrmCodigoBeneficio(qobject_cast<QWidget*>(QApplication::activeWindow()));
    TfrmCodigoBeneficio* f = Instancia();
    // The screen survives between calls, so everything left by the previous caller is reset here
    // before showing; loading waits for showEvent. The result is the dialog's own: accepted after
    // saving, rejected on leaving.
    f->configurado_ = false;
    f->lista_ = Lista;
    f->produtos_ = Produtos;
    f->chamador_ = NomeChamador;
    f->somenteLeitura_ = Modo == u"C"_s || Modo == u"P"_s;
    f->alterado_ = false;
    f->recarga_ = false;
    return dialogoModal::executar(*f);
}

QString TfrmCodigoBeneficio::estadoDaFilial() const
{
    return TFilialTributaria::DaSessao(*TParametrosBO::getInstancia(TConexao::get()->GetConexao())).Sigla;
}

void TfrmCodigoBeneficio::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Spontaneous events come from the window system, such as restoring a minimised window.
    // Reloading on those would run the load again in the middle of an edit.
    if (Evento->spontaneous())
        return;
    // Only the administrators set which tax codes take a benefit code.
    const bool administrador = usuarioAdministrador();
    btnConfigurar->setVisible(administrador);
    // Set here as well as in habilitar, because Carregar returns before reaching habilitar when
    // the state has no settings, which is just when this button is needed.
    btnConfigurar->setEnabled(!somenteLeitura_);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The whole screen is disabled during the load and enabled again even after a failure, since
    // the catch keeps the exception from skipping the last line.
    setEnabled(false);
    pgcPaginas->setCurrentWidget(tsPorProduto);
    try {
        Carregar();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    setEnabled(true);
}

void TfrmCodigoBeneficio::Carregar()
{
    // Failures are rethrown with a heading in front of the cause. The callers, showEvent and the
    // handler around btnConfigurarClick, show the resulting message.
    try {
        const QString uf = estadoDaFilial();
        // A state absent from the list gives -1, which leaves the combo without a selection.
        // Setting the index from code doesn't emit activated, so the products aren't loaded twice.
        cmbUF->setCurrentIndex(static_cast<int>(TEdicaoBeneficioProduto::Estados().indexOf(uf)));
        configurado_ = edicao_.CarregarConfiguracao(uf);
        // Without settings there are no code columns to offer: the grid goes back to its three
        // fixed columns, and configurado_ stays false, which makes btnGravarClick do nothing.
        if (!configurado_) {
            reiniciar();
            grdProdutos->setColumnCount(PrimeiraColunaCodigo);
            TMessageUtil::MostrarAlerta(
                u"Não foi possível carregar os dados de configuração do benefício.\rAcesse as configurações do "
                u"cadastro de benefício e selecione os códigos tributários desejados.\r\rObs.: Somente o "
                u"administrador do sistema pode selecionar os códigos tributários desejados."_s);
            return;
        }
        QStringList titulos{u"Código"_s, u"Referência"_s, u"Produto"_s};
        for (const auto& h : edicao_.Habilitados())
            titulos << h.Titulo;
        // Three fixed titles plus one per enabled code: two enabled codes give five columns, with
        // the codes in columns 3 and 4.
        grdProdutos->setColumnCount(static_cast<int>(titulos.size()));
        grdProdutos->setHorizontalHeaderLabels(titulos);
        carregarProdutos(uf);
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao carregar os dados do código de benefício.\r\r"_s + MensagemDe(e));
    }
}

// Drops the edit, the rows and the changed mark. The pointers to the caller's list and products
// stay, so carregarProdutos can run right after it.
void TfrmCodigoBeneficio::reiniciar()
{
    alterado_ = false;
    edicao_.Limpar();
    carregando_ = true;
    grdProdutos->setRowCount(0);
    carregando_ = false;
    lblRegistros->clear();
    lblProduto->clear();
}

void TfrmCodigoBeneficio::carregarProdutos(const QString& Uf)
{
    // Both checks come before anything is cleared, so a missing state or product collection leaves
    // the grid as it was.
    if (Uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Selecione o estado (UF) desejado."_s, cmbUF);
        cmbUF->setFocus();
        return;
    }
    if (!produtos_) {
        TMessageUtil::MostrarAlerta(u"Não foi possível identificar o(s) produto(s)."_s);
        return;
    }
    // With no list, or an empty one, the caller has no earlier codes to show, so leftovers of a
    // previous edit are cleared first.
    if (!lista_ || lista_->Count() == 0)
        reiniciar();
    const int total = produtos_->Count();
    pbProgresso->setRange(0, total);
    pbProgresso->setValue(0);
    pbProgresso->show();
    lblRegistros->setText(u"Registros 0/%1"_s.arg(total));
    lblProduto->setText(u"Carregando informações dos produtos..."_s);
    // recarga_ serves a single load and is lowered only after the call returns, so a load that
    // throws leaves the request standing.
    edicao_.CarregarProdutos(Uf, *produtos_, lista_, recarga_);
    recarga_ = false;
    mostrarProdutos();
    pbProgresso->hide();
    lblProduto->clear();
    habilitar(grdProdutos->rowCount() > 0);
}

void TfrmCodigoBeneficio::mostrarProdutos()
{
    // Filling the cells emits itemChanged for each item set, so the handler must stay muted until
    // the last one is in place.
    carregando_ = true;
    // With sorting on, setItem could move a row as soon as its sort column is filled, and the
    // remaining cells of product i would land in another row.
    grdProdutos->setSortingEnabled(false);
    const auto& produtos = edicao_.Produtos();
    const auto& codigos = edicao_.Habilitados();
    grdProdutos->setRowCount(static_cast<int>(produtos.size()));
    int maiorReferencia = 0;
    // Builds cells that can be selected and copied from but not edited, as the editable flag is
    // left out.
    const auto fixo = [](const QString& Texto) {
        auto* item = new QTableWidgetItem(Texto);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    for (int i = 0; i < produtos.size(); ++i) {
        const auto& p = produtos[i];
        auto* codigo = fixo(p.CodProd);
        // Keeps the product's position in edicao_ with the row; the itemChanged handler depends on
        // it after a sort.
        codigo->setData(Qt::UserRole, i);
        grdProdutos->setItem(i, ColCodProd, codigo);
        grdProdutos->setItem(i, ColReferencia, fixo(p.Referencia));
        grdProdutos->setItem(i, ColDescProd, fixo(p.DescProd));
        // A product without a code for this key gets an empty cell. These items keep the default
        // flags and so can be edited.
        for (int c = 0; c < codigos.size(); ++c)
            grdProdutos->setItem(i, PrimeiraColunaCodigo + c, new QTableWidgetItem(p.Codigos.value(codigos[c].Chave)));
        maiorReferencia = qMax(maiorReferencia, static_cast<int>(p.Referencia.size()));
        lblRegistros->setText(u"Registros %1/%2"_s.arg(i + 1).arg(produtos.size()));
        lblProduto->setText(u"Produto: "_s + p.CodProd + u" - "_s + p.DescProd);
        pbProgresso->setValue(i + 1);
    }
    // Allows 7 pixels per character and only ever widens: a longest reference of 20 characters
    // asks for 140 pixels, and a column already wider keeps its width.
    if (grdProdutos->columnWidth(ColReferencia) < maiorReferencia * 7)
        grdProdutos->setColumnWidth(ColReferencia, maiorReferencia * 7);
    carregando_ = false;
}

// The grid depends on there being rows, while the buttons depend only on the mode, so an empty
// product collection still leaves them enabled.
void TfrmCodigoBeneficio::habilitar(bool HaLinhas)
{
    grdProdutos->setEnabled(HaLinhas);
    for (QPushButton* b : {btnConfigurar, btnGravar, btnCancelar})
        b->setEnabled(!somenteLeitura_);
}

int TfrmCodigoBeneficio::ColunaDe(const QString& Chave) const
{
    const auto& codigos = edicao_.Habilitados();
    for (int i = 0; i < codigos.size(); ++i)
        if (codigos[i].Chave == Chave)
            return PrimeiraColunaCodigo + i;
    return -1;
}

void TfrmCodigoBeneficio::btnGravarClick()
{
    // The method is public and can be called without the button, so the button's state is tested
    // again here.
    if (!btnGravar->isEnabled() || !configurado_)
        return;
    if (QWidget* editor = grdProdutos->focusWidget(); editor && editor != grdProdutos)
        grdProdutos->setCurrentCell(grdProdutos->currentRow(), grdProdutos->currentColumn());
    // This is the only place that hands the edit to the caller's list; leaving by any other way
    // never reaches it.
    if (lista_)
        edicao_.PreencherLista(*lista_, estadoDaFilial());
    alterado_ = false;
    TMessageUtil::MostrarInformacao(u"Código(s) de benefício gravados com sucesso."_s);
    pgcPaginas->setCurrentWidget(tsPorProduto);
    accept();
}

void TfrmCodigoBeneficio::btnCancelarClick()
{
    if (!btnCancelar->isEnabled())
        return;
    // The edit is thrown away first, and recarga_ has to be raised before carregarProdutos, which
    // passes it on to edicao_.
    reiniciar();
    recarga_ = true;
    carregarProdutos(estadoDaFilial());
    cmbUF->setFocus();
}

void TfrmCodigoBeneficio::btnSairClick()
{
    // Asks only when something was typed since the last load or save; refusing keeps the screen
    // open with the edit intact.
    if (alterado_ && !TMessageUtil::Perguntar(u"Deseja abortar as alterações e sair da rotina?"_s))
        return;
    reject();
}

void TfrmCodigoBeneficio::btnConfigurarClick()
{
    // The administrator check is repeated at the moment of the click and doesn't rely on the
    // visibility set when the screen opened.
    if (!btnConfigurar->isEnabled() || !btnConfigurar->isVisible() || !usuarioAdministrador())
        return;
    // The settings dialog reads its data in its constructor, so the wait cursor covers just that
    // and is gone before the dialog takes input.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& config = TfrmCodigoBeneficioConfig::Instancia();
    if (!config)
        config = new TfrmCodigoBeneficioConfig(this);
    QApplication::restoreOverrideCursor();
    const int resultado = dialogoModal::executar(*config);
    // Closing frees the settings dialog: the next one reads them anew.
    delete config.data();
    config = nullptr;
    // Accepted settings may change which codes are enabled, so the columns are rebuilt along with
    // the products.
    if (resultado == QDialog::Accepted)
        Carregar();
}

bool TfrmCodigoBeneficio::dentroDaGrade(QWidget* W) const
{
    // An open cell editor is a descendant of the grid, so it counts as inside; comparing with
    // grdProdutos alone would miss the keys pressed while typing.
    return W && (W == grdProdutos || grdProdutos->isAncestorOf(W));
}

bool TfrmCodigoBeneficio::TeclaEnter(int& Tecla)
{
    if (!dentroDaGrade(focusWidget()))
        return TFrmBasico::TeclaEnter(Tecla);
    // Enter posts the code and moves on: to the next column, from the last
    // one to the first code of the next row.
    Tecla = 0;
    // With five columns, Enter on row 0, column 4 goes to row 1, column 3, skipping the fixed
    // columns. On the very last cell the position stays the same.
    const int linha = grdProdutos->currentRow();
    const int coluna = grdProdutos->currentColumn();
    if (linha < 0)
        return false;
    if (coluna + 1 < grdProdutos->columnCount())
        grdProdutos->setCurrentCell(linha, coluna + 1);
    else if (linha + 1 < grdProdutos->rowCount())
        grdProdutos->setCurrentCell(linha + 1, PrimeiraColunaCodigo);
    else
        grdProdutos->setCurrentCell(linha, coluna);
    // Taking the focus away from an open editor makes Qt's delegate commit its text, which then
    // reaches edicao_ through itemChanged.
    grdProdutos->setFocus();
    return false;
}

// Inside the grid the base form's handling is bypassed and the key is left untouched.
bool TfrmCodigoBeneficio::TeclaAcima(int& Tecla)
{
    if (dentroDaGrade(focusWidget()))
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

bool TfrmCodigoBeneficio::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // With nothing changed Esc closes the screen. With changes, a confirmed Esc only reloads the
    // codes and stays open, so it takes a second Esc to leave.
    if (!alterado_) {
        reject();
        return false;
    }
    if (TMessageUtil::Perguntar(u"Deseja realmente abortar esta operação?"_s)) {
        reiniciar();
        recarga_ = true;
        carregarProdutos(estadoDaFilial());
        alterado_ = false;
        cmbUF->setFocus();
    }
    return false;
}

// The clipboard itself is rewritten before the paste is handled, so "AB12\r\n" is pasted as "AB12"
// and other programs see the shortened text too. Text without such a break is left alone.
bool TfrmCodigoBeneficio::FormKeyDown(QKeyEvent* Evento)
{
    // A pasted code loses the line breaks a spreadsheet copy brings.
    if (Evento->matches(QKeySequence::Paste)) {
        QClipboard* area = QGuiApplication::clipboard();
        QString texto = area->text();
        if (texto.contains(u"\r\n"_s))
            area->setText(texto.remove(u"\r\n"_s));
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TfrmCodigoBeneficio::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Tab leaves the grid instead of walking its cells, which Enter already does. It goes to the
    // save button, or to the exit button when saving is disabled in a view-only mode.
    if (Objeto == grdProdutos && Evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Tab) {
        (btnGravar->isEnabled() ? btnGravar : btnSair)->setFocus();
        return true;
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
