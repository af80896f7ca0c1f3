/*
 * Runs a modal search that hands one login back to the caller. Pesquisar creates the dialog on the
 * stack, showEvent puts it in its empty state, and btnPesquisarClick fills cdsUsuarios through
 * TUsuarioBO using the three filters. The grid shows that data set, and btnOkClick copies the
 * login of its current record to Resultado before accepting. Accepting and rejecting both pass
 * through done(), which closes the data set and removes the application-wide wheel filter.
 */
#include "access/cadastro_usuarios/screens/pesquisa_usuario_view.h"

#include "access/usuarios/usuario_bo.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QPushButton* botaoPesquisaUsuario(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Buttons in a dialog are auto-default in Qt; with that on, Enter in a filter field would
    // click one of them.
    b->setAutoDefault(false);
    return b;
}

QComboBox* comboPesquisaUsuario(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

}  // namespace

TFrmPesquisaUsuarios::TFrmPesquisaUsuarios(QWidget* Pai) : TFrmBasico(Pai)
{
    // Pesquisar keeps the dialog on the stack and reads Resultado after it has closed, so Qt must
    // not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FrmPesquisaUsuarios"));
    setWindowTitle(QStringLiteral("Pesquisa de Usuários"));

    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    edtUsuario->setMaxLength(10);
    TFuncoesTela::ManterMaiusculas(edtUsuario);
    // The item order is part of the search: btnPesquisarClick uses the index to pick the entry of
    // its ativos table, so the two must change together.
    cmbStatus = comboPesquisaUsuario(this, "cmbStatus",
                                     {QStringLiteral("TODOS"), QStringLiteral("ATIVO"), QStringLiteral("INATIVO")});
    cmbAcesso = comboPesquisaUsuario(this, "cmbAcesso",
                                     {QStringLiteral("TODOS"), QStringLiteral("TOTAL"), QStringLiteral("TOTAL AO MÓDULO"),
                                      QStringLiteral("PERSONALIZADO")});
    cdsUsuarios = new TClientDataSet(this);
    cdsUsuarios->setObjectName(QStringLiteral("cdsUsuarios"));
    grdUsuarios = new TGradePesquisa(this);
    grdUsuarios->setObjectName(QStringLiteral("grdUsuarios"));
    grdUsuarios->DefinirDataSet(cdsUsuarios);
    grdUsuarios->DefinirColunas({{QStringLiteral("USUARIO"), QStringLiteral("Usuário"), true, 120},
                                 {QStringLiteral("STATUSATIVO"), QStringLiteral("Status"), true, 90},
                                 {QStringLiteral("NOMEACESSO"), QStringLiteral("Tipo de Acesso"), true, 140}});
    lblQuantidade = new QLabel(this);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    QFont negrito = lblQuantidade->font();
    negrito.setBold(true);
    lblQuantidade->setFont(negrito);
    btnPesquisar = botaoPesquisaUsuario(this, "btnPesquisar", QStringLiteral("&Pesquisar"));
    btnOk = botaoPesquisaUsuario(this, "btnOk", QStringLiteral("&OK"));
    btnLimpar = botaoPesquisaUsuario(this, "btnLimpar", QStringLiteral("&Limpar"));
    btnSair = botaoPesquisaUsuario(this, "btnSair", QStringLiteral("&Sair"));
    btnSair->setToolTip(QStringLiteral("<ESC> Sair"));

    auto* filtros = new QFormLayout;
    filtros->addRow(QStringLiteral("Usuário"), edtUsuario);
    filtros->addRow(QStringLiteral("Status"), cmbStatus);
    filtros->addRow(QStringLiteral("Tipo de Acesso"), cmbAcesso);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblQuantidade, 1);
    for (QPushButton* b : {btnPesquisar, btnOk, btnLimpar, btnSair})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(grdUsuarios, 1);
    layout->addLayout(botoes);
    setTabOrder(edtUsuario, cmbStatus);
    setTabOrder(cmbStatus, cmbAcesso);
    setTabOrder(cmbAcesso, btnPesquisar);
    setTabOrder(btnPesquisar, grdUsuarios);

    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnPesquisarClick);
    connect(btnOk, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmPesquisaUsuarios::btnLimparClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdUsuarios, &QTableView::doubleClicked, this, &TFrmPesquisaUsuarios::btnOkClick);
    connect(grdUsuarios->horizontalHeader(), &QHeaderView::sectionClicked, grdUsuarios,
            &TGradePesquisa::OrdenarColunaGrid);

    resize(460, 380);
    TFuncoesTela::CentralizarForm(this);
}

TFrmPesquisaUsuarios::~TFrmPesquisaUsuarios()
{
    // Covers a dialog destroyed without passing through done(). After done() the pointer is null
    // and the delete does nothing.
    delete rodaMouse_;
}

void TFrmPesquisaUsuarios::Pesquisar(QString& Usuario, QWidget* Dono)
{
    // Emptied before the dialog exists, so the caller gets no old login back after a cancel or an
    // exception.
    Usuario.clear();
    try {
        TFrmPesquisaUsuarios dialogo(Dono);
        if (dialogoModal::executar(dialogo) == QDialog::Accepted)
            Usuario = dialogo.Resultado;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao abrir a tela de pesquisa de usuários.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + NomeClasseDe(e));
    }
}

void TFrmPesquisaUsuarios::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // While the search is open the wheel walks the grid's rows.
    if (!rodaMouse_) {
        // The filter is installed on the application and has no parent, so it acts outside this
        // dialog too until done() or the destructor deletes it. The null test keeps a repeated
        // show event from installing a second one.
        rodaMouse_ = new TTratadorRodaMouse();
        qApp->installEventFilter(rodaMouse_);
    }
    btnLimparClick();
}

// The parameter is the dialog's result code and hides the member Resultado, which holds the login.
// Closing the data set loses nothing, because btnOkClick has already copied the login by then.
void TFrmPesquisaUsuarios::done(int Resultado)
{
    cdsUsuarios->Close();
    delete rodaMouse_;
    // Lets the destructor delete again without harm, and lets a later showEvent install a new
    // filter.
    rodaMouse_ = nullptr;
    TFrmBasico::done(Resultado);
}

bool TFrmPesquisaUsuarios::listaComLinhas() const
{
    // IsEmpty() is asked just for an open data set; a closed one counts as having no rows.
    return cdsUsuarios->Active() && !cdsUsuarios->IsEmpty();
}

// Replaces the previous result: the count is hidden and the data set closed before the query, so a
// failed search leaves no old rows behind. OK is enabled once there are rows.
void TFrmPesquisaUsuarios::btnPesquisarClick()
{
    lblQuantidade->hide();
    cdsUsuarios->Close();
    static const QString ativos[] = {QString(), QStringLiteral("S"), QStringLiteral("N")};
    try {
        // INATIVO with PERSONALIZADO, for example, has indexes 2 and 3 and so searches with "N"
        // and 2. qMax turns the -1 of a combo without selection into 0, which means no status
        // filter.
        TUsuarioBO::getInstancia()->PesquisaUsuarios(edtUsuario->text(), ativos[qMax(0, cmbStatus->currentIndex())],
                              cmbAcesso->currentIndex() - 1, *cdsUsuarios);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    if (cdsUsuarios->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário não encontrado."));
        // A search without hits also resets the filters and puts the focus back on the login
        // field.
        btnLimparClick();
        return;
    }
    cdsUsuarios->First();
    btnOk->setEnabled(true);
    const int total = cdsUsuarios->RecordCount();
    lblQuantidade->setText(total == 1 ? QStringLiteral("1 usuário encontrado.")
                                      : QString::number(total) + QStringLiteral(" usuários encontrados."));
    lblQuantidade->show();
    grdUsuarios->setFocus();
}

void TFrmPesquisaUsuarios::btnLimparClick()
{
    edtUsuario->clear();
    cmbStatus->setCurrentIndex(0);
    cmbAcesso->setCurrentIndex(0);
    cdsUsuarios->Close();
    btnOk->setEnabled(false);
    lblQuantidade->hide();
    edtUsuario->setFocus();
}

// Serves both the OK button and a double click on the grid. Without rows the dialog stays open and
// Resultado stays empty.
void TFrmPesquisaUsuarios::btnOkClick()
{
    Resultado.clear();
    if (!listaComLinhas())
        return;
    Resultado = cdsUsuarios->FieldByName(QStringLiteral("USUARIO")).AsString().trimmed();
    accept();
}

bool TFrmPesquisaUsuarios::FormKeyDown(QKeyEvent* Evento)
{
    // Ctrl+Del would delete the grid's row.
    if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier)
        && focusWidget() == grdUsuarios)
        return true;
    return TFrmBasico::FormKeyDown(Evento);
}

// Esc works in steps. With no rows listed it closes the dialog; with rows it asks first and, if
// confirmed, just clears the search, so that the next Esc closes. It does nothing further while
// ListaAberta() is true.
bool TFrmPesquisaUsuarios::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (ListaAberta())
        return true;
    if (!listaComLinhas())
        reject();
    else if (TMessageUtil::Confirmar(QStringLiteral("Deseja sair da pesquisa?")))
        btnLimparClick();
    return true;
}
