/*
 * Runs a modal window that filters stored exchanges by period, customer and product and hands the
 * chosen one to the caller. ConsultaTrocas builds the window on the shared connection and, if it
 * was accepted, takes the exchange from the engine, TMotorConsultaTrocas. Buttons, Enter in the
 * dates and Escape go to the engine, which checks the frames through ValidaFrame, fills the grid
 * through MostrarTrocas and ends the window through Fechar. Failures in a guarded step become a
 * message, while those that escape the window reach the caller with their class name added.
 */
#include "sales/exchanges/screens/frm_consulta_trocas.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A failure while searching or choosing, with its class name on a line of
// its own.
[[noreturn]] void consultaTrocasRelancar(const std::exception& e)
{
    // Exceptions derived from EMovanta give their own class name; others, such as a
    // std::runtime_error, get the fixed word "Exception". As the function cannot return, the catch
    // block in ConsultaTrocas needs no return value after calling it.
    const auto* proprio = dynamic_cast<const EMovanta*>(&e);
    throw Exception(MensagemDe(e) + u"\n"_s + QString::fromLatin1(proprio ? proprio->ClassName() : "Exception"));
}

}  // namespace

TFrmConsultaTrocas::TFrmConsultaTrocas(TSQLConnection* Conexao, QWidget* Pai)
    : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Acima, Pai),
      TVisaoPorControles<IVisaoConsultaTrocas>(controles_, *this)
{
    setObjectName(u"FrmConsultaTrocas"_s);
    setWindowTitle(u"Consulta Trocas"_s);
    setModal(true);
    resize(760, 520);
    auto* geral = new QVBoxLayout(this);

    pnlFiltros = new QGroupBox(this);
    pnlFiltros->setObjectName(u"pnlFiltros"_s);
    auto* filtros = new QGridLayout(pnlFiltros);
    filtros->addWidget(new QLabel(u"Período"_s, pnlFiltros), 0, 0);
    edtDataIni = new QLineEdit(pnlFiltros);
    edtDataIni->setObjectName(u"edtDataIni"_s);
    edtDataFim = new QLineEdit(pnlFiltros);
    edtDataFim->setObjectName(u"edtDataFim"_s);
    for (QLineEdit* d : {edtDataIni, edtDataFim}) {
        // Each 9 demands a digit and _ marks an empty place. Qt leaves the blanks out of text()
        // but keeps the separators, so an untouched field reads "//" and not an empty string.
        d->setInputMask(u"99/99/9999;_"_s);
        d->setFixedWidth(90);
        d->installEventFilter(this);
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(edtDataIni);
    periodo->addWidget(new QLabel(u"a"_s, pnlFiltros));
    periodo->addWidget(edtDataFim);
    periodo->addStretch();
    filtros->addLayout(periodo, 0, 1);
    vCliente = new TFreCliente(pnlFiltros);
    vCliente->setObjectName(u"vCliente"_s);
    filtros->addWidget(vCliente, 1, 0, 1, 2);
    vProduto = new TFreProduto(pnlFiltros);
    vProduto->setObjectName(u"vProduto"_s);
    // Digits alone are accepted, typed or pasted; the * also lets the field be empty, meaning no
    // product was entered.
    vProduto->edCodProd->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), vProduto->edCodProd));
    filtros->addWidget(vProduto, 2, 0, 1, 2);
    btnPesquisar = new QPushButton(u"&Pesquisar"_s, pnlFiltros);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    filtros->addWidget(btnPesquisar, 3, 1, Qt::AlignRight);
    geral->addWidget(pnlFiltros);

    gridTrocas = new QTableWidget(0, 4, this);
    gridTrocas->setObjectName(u"gridTrocas"_s);
    gridTrocas->setHorizontalHeaderLabels({u"Código"_s, u"Filial"_s, u"Data"_s, u"Cliente"_s});
    TFuncoesTela::PrepararGradeLeitura(gridTrocas);
    gridTrocas->setColumnWidth(0, 100);
    gridTrocas->setColumnWidth(1, 50);
    gridTrocas->setColumnWidth(2, 90);
    geral->addWidget(gridTrocas, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    for (QPushButton* b : {btnOk, btnCancelar, btnSair})
        botoes->addWidget(b);
    // Without this, Enter could click one of the buttons, as QDialog makes its push buttons
    // auto-default.
    for (QPushButton* b : {btnPesquisar, btnOk, btnCancelar, btnSair})
        b->setAutoDefault(false);
    geral->addLayout(botoes);

    for (QWidget* w : std::initializer_list<QWidget*>{pnlFiltros, edtDataIni, edtDataFim, gridTrocas, btnPesquisar,
                                                      btnOk, btnCancelar, btnSair, vCliente, vProduto})
        controles_.Registrar(w);
    // The fields inside the two frames are registered one by one under dotted names, so they can
    // be addressed apart from the frame that holds them.
    controles_.Registrar(u"vCliente.edCodCliente"_s, vCliente->edCodCliente);
    controles_.Registrar(u"vCliente.edMostraCliente"_s, vCliente->edMostraCliente);
    controles_.Registrar(u"vProduto.edCodProd"_s, vProduto->edCodProd);
    controles_.Registrar(u"vProduto.edMostraProd"_s, vProduto->edMostraProd);

    setTabOrder(edtDataIni, edtDataFim);
    setTabOrder(edtDataFim, vCliente->edCodCliente);
    setTabOrder(vCliente->edCodCliente, vProduto->edCodProd);
    setTabOrder(vProduto->edCodProd, btnPesquisar);

    motor_ = std::make_unique<TMotorConsultaTrocas>(*this, Conexao);
    // The key variables are passed by address, so they are members and live as long as the window
    // does. Their types differ: quint16 for the customer frame, int for the product frame.
    vCliente->Configura(Conexao, btnPesquisar, false, &teclaCliente_);
    vProduto->Configura(Conexao, btnPesquisar, false, &teclaProduto_, false);
    // OK starts disabled because the grid has no row to choose yet.
    btnOk->setEnabled(false);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnPesquisarClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnCancelarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { motor_->btnSairClick(); });
    connect(gridTrocas, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->gridTrocasDblClick(); }); });
}

TFrmConsultaTrocas::~TFrmConsultaTrocas() = default;

std::unique_ptr<TTroca_cab> TFrmConsultaTrocas::ConsultaTrocas()
{
    try {
        TFrmConsultaTrocas tela(TConexao::get()->GetConexao());
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return nullptr;
        // Ownership of the exchange passes to the caller here, before the window and its engine
        // are destroyed. Leaving without a choice gives a null pointer, which is not an error.
        return tela.motor_->TomarTroca();
    } catch (const std::exception& e) {
        consultaTrocasRelancar(e);
    }
}

void TFrmConsultaTrocas::Registrar()
{
    Registro<TTelaConsultaTrocas>::registrar([] { return ConsultaTrocas(); });
}

void TFrmConsultaTrocas::protegido(const std::function<void()>& Acao)
{
    try {
        // The message has the same form as in consultaTrocasRelancar, but it is shown and the
        // exception ends here, because it must not pass through Qt's event handling.
        Acao();
    } catch (const std::exception& e) {
        const auto* proprio = dynamic_cast<const EMovanta*>(&e);
        TMessageUtil::MostrarErro(MensagemDe(e) + u"\n"_s
                                  + QString::fromLatin1(proprio ? proprio->ClassName() : "Exception"));
    }
}

void TFrmConsultaTrocas::showEvent(QShowEvent* Evento)
{
    TDialogoTeclas::showEvent(Evento);
    // Subtracting the window's own centre from the screen's gives the top left corner. For a free
    // area of 1920 by 1040 at the origin and a window of 760 by 520, that is (959, 519) minus
    // (379, 259), so (580, 260).
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    motor_->FormShow();
}

void TFrmConsultaTrocas::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        // Escape is left to the engine, which decides what it means; QDialog would simply reject.
        protegido([this] { motor_->TeclaEsc(); });
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

bool TFrmConsultaTrocas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && (Objeto == edtDataIni || Objeto == edtDataFim)) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bool aceita = false;
            // Enter moves on when the engine accepts the date. If it refuses or throws, aceita is
            // false and the focus stays in the field. The key is consumed in both cases, so the
            // dialog's own Enter handling does not move the focus again.
            protegido([&] { aceita = Objeto == edtDataIni ? motor_->edtDataIniExit() : motor_->edtDataFimExit(); });
            if (aceita)
                focusNextChild();
            return true;
        }
    }
    return TDialogoTeclas::eventFilter(Objeto, Evento);
}

bool TFrmConsultaTrocas::ValidaFrame(const QString& Frame)
{
    // Frames are told apart by the name given in the constructor. A name that is neither of the
    // two counts as valid.
    if (Frame == u"vCliente"_s)
        return vCliente->Valida();
    if (Frame == u"vProduto"_s)
        return vProduto->Valida(false);
    return true;
}

void TFrmConsultaTrocas::MostrarTrocas(const QList<QStringList>& Linhas)
{
    const QSignalBlocker bloqueio(gridTrocas);
    gridTrocas->setRowCount(static_cast<int>(Linhas.size()));
    // The bound of 4 matches the columns made in the constructor: a row of five texts shows the
    // first four. The signal blocker also covers the selection of the first row below, so this
    // fill raises no cell-change signal.
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Linhas[l].size() && c < 4; ++c) {
            auto* item = new QTableWidgetItem(Linhas[l][c]);
            if (c == 1)
                item->setTextAlignment(Qt::AlignCenter);
            gridTrocas->setItem(l, c, item);
        }
    if (!Linhas.isEmpty())
        gridTrocas->setCurrentCell(0, 0);
}

int TFrmConsultaTrocas::LinhaAtual() const
{
    // Counts from zero, and is -1 when no row is current, as after a search that found nothing.
    return gridTrocas->currentRow();
}

void TFrmConsultaTrocas::Fechar(bool Ok)
{
    if (Ok)
        accept();
    else
        reject();
}
