/*
 * Runs a modal search window whose decisions lie in TMotorPesquisaPartes, while the window
 * supplies the widgets and forwards events. Consulta builds the window, has the engine load its
 * list, runs it modally and copies the chosen values out before the window is destroyed. User
 * input goes to the engine, which answers through MostrarLinhas, LinhaAtual and Fechar. The flag
 * mostrando_ keeps the list from being loaded twice.
 */
#include "sales/exchanges/screens/frm_consulta.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// controles_ is a member, constructed after the bases, so the view base gets a reference that must
// not be used before the constructor body runs. The engine is made once the controls are
// registered.
TfrmConsulta::TfrmConsulta(TCustomConnection* Conexao, const QString& CodEmpresa, int Tipo, QWidget* Pai)
    : TDialogoTeclas(TDialogoTeclas::Enter, Pai), TVisaoPorControles<IVisaoPesquisaPartes>(controles_, *this)
{
    setObjectName(u"frmConsulta"_s);
    setWindowTitle(TMotorPesquisaPartes::Titulo(Tipo));
    setModal(true);
    resize(900, 520);
    auto* geral = new QVBoxLayout(this);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(u"Digite o que deseja pesquisar "_s, this));
    EdConsulta = new QLineEdit(this);
    EdConsulta->setObjectName(u"EdConsulta"_s);
    TFuncoesTela::ManterMaiusculas(EdConsulta);
    linha->addWidget(EdConsulta, 1);
    geral->addLayout(linha);

    GridConsulta = new QTableWidget(this);
    GridConsulta->setObjectName(u"GridConsulta"_s);
    TFuncoesTela::PrepararGradeLeitura(GridConsulta);
    GridConsulta->horizontalHeader()->setStretchLastSection(false);
    GridConsulta->setAlternatingRowColors(true);
    QPalette paleta = GridConsulta->palette();
    paleta.setColor(QPalette::Base, Qt::white);
    paleta.setColor(QPalette::AlternateBase, QColor(255, 251, 240));
    GridConsulta->setPalette(paleta);
    geral->addWidget(GridConsulta, 1);

    auto* botoes = new QHBoxLayout;
    StatusBar = new QLabel(u"Basta clicar no título da coluna para ordernar os resultados da pesquisa."_s, this);
    StatusBar->setObjectName(u"StatusBar"_s);
    botoes->addWidget(StatusBar, 1);
    btnOk = new QPushButton(u"OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton* b : {btnOk, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);

    for (QWidget* w : std::initializer_list<QWidget*>{EdConsulta, GridConsulta, btnOk, btnCancelar, StatusBar})
        controles_.Registrar(w);

    motor_ = std::make_unique<TMotorPesquisaPartes>(*this, Conexao, CodEmpresa, Tipo);

    connect(EdConsulta, &QLineEdit::textChanged, this, [this] {
        // Text set before the first load is ignored, since the engine has no list to filter yet.
        if (mostrando_)
            protegido([this] { motor_->EdConsultaChange(); });
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { motor_->btnCancelarClick(); });
    connect(GridConsulta, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->btnOkClick(); }); });
    connect(GridConsulta->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { protegido([this, Coluna] { motor_->GridConsultaTitleClick(Coluna); }); });
    EdConsulta->installEventFilter(this);
    GridConsulta->installEventFilter(this);

    // The wheel walks the rows as the arrows do while the window is open.
    roda_ = new TTratadorRodaMouse(this);
    // A filter on qApp sees events of the whole application, not just of this window, which is why
    // done takes it off again.
    qApp->installEventFilter(roda_);
}

TfrmConsulta::~TfrmConsulta()
{
    // roda_ is null after done, so this covers a window destroyed without having been closed.
    if (roda_)
        qApp->removeEventFilter(roda_);
}

TResultadoConsulta* TfrmConsulta::Consulta(TResultadoConsulta* Resultado, TCustomConnection* Conexao,
                                           const QString& CodEmpresa, int Tipo)
{
    try {
        TfrmConsulta tela(Conexao, CodEmpresa, Tipo);
        // The list is read and filtered as the window opens, so a failure
        // reaches the caller.
        tela.motor_->FormShow();
        // Set before the window is shown so that showEvent does not call FormShow a second time.
        tela.mostrando_ = true;
        if (dialogoModal::executar(tela) == QDialog::Accepted && Resultado) {
            // These are read after done has run FormClose, so the engine must keep them past
            // closing. On cancel Resultado stays as the caller passed it, and a null Resultado
            // just discards the choice.
            Resultado->Codigo = tela.motor_->Codigo();
            Resultado->Nome = tela.motor_->Nome();
            if (Tipo == tipoPesquisaPartes::Vendedores)
                Resultado->Comissao = tela.motor_->Comissao();
        }
        return Resultado;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao retornar o código selecionado.\rMotivo: "_s + MensagemDe(e));
    }
}

void TfrmConsulta::protegido(const std::function<void()>& Acao)
{
    try {
        // Qt does not support exceptions leaving a slot or an event handler, so they end here as a
        // message.
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Houve um problema ao retornar o código selecionado.\rMotivo: "_s + MensagemDe(e));
    }
}

void TfrmConsulta::showEvent(QShowEvent* Evento)
{
    TDialogoTeclas::showEvent(Evento);
    // Covers a window opened without Consulta: the first show loads the list, and a failure is
    // shown instead of thrown.
    if (!mostrando_) {
        mostrando_ = true;
        protegido([this] { motor_->FormShow(); });
    }
    EdConsulta->setFocus();
}

void TfrmConsulta::done(int Resultado)
{
    // accept and reject both come through here, so FormClose runs for a choice as for a cancel.
    motor_->FormClose();
    if (roda_) {
        qApp->removeEventFilter(roda_);
        // Deletion waits for the event loop, as done can be reached while an event is still being
        // delivered. The null pointer then tells the destructor that nothing is left to remove.
        roda_->deleteLater();
        roda_ = nullptr;
    }
    TDialogoTeclas::done(Resultado);
}

void TfrmConsulta::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        motor_->btnCancelarClick();
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

bool TfrmConsulta::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Both Enter keys become 13 and Down becomes 40; 0 stands for a key the engine is not
        // asked about. Down in the grid is not forwarded, so it keeps its normal handling.
        const int codigo = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) ? 13
                           : tecla->key() == Qt::Key_Down                                    ? 40
                                                                                             : 0;
        bool usada = false;
        if (Objeto == EdConsulta && codigo)
            protegido([&] { usada = motor_->EdConsultaKeyDown(codigo); });
        else if (Objeto == GridConsulta && codigo == 13)
            protegido([&] { usada = motor_->GridConsultaKeyDown(codigo); });
        if (usada)
            return true;
    }
    return TDialogoTeclas::eventFilter(Objeto, Evento);
}

void TfrmConsulta::MostrarLinhas(const QStringList& Titulos, const QList<QStringList>& Linhas, int Atual)
{
    // Signals are held back so that filling the grid does not look like the user changing cells.
    // An Atual outside the rows, such as -1, or 5 for five rows, leaves the current cell alone.
    const QSignalBlocker bloqueio(GridConsulta);
    GridConsulta->setColumnCount(static_cast<int>(Titulos.size()));
    GridConsulta->setHorizontalHeaderLabels(Titulos);
    GridConsulta->setRowCount(static_cast<int>(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Linhas[l].size(); ++c)
            GridConsulta->setItem(l, c, new QTableWidgetItem(Linhas[l][c]));
    if (Atual >= 0 && Atual < Linhas.size())
        GridConsulta->setCurrentCell(Atual, 0);
}

int TfrmConsulta::LinhaAtual() const
{
    return GridConsulta->currentRow();
}

void TfrmConsulta::Fechar(bool Ok)
{
    if (Ok)
        accept();
    else
        reject();
}
