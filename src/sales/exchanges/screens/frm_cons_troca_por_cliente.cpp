/*
 * Lets the user pick one of a customer's exchanges in a modal dialog and hands it back to the
 * caller. ConsultaTrocasCliente drives the sequence: build the window, load the customer, run the
 * dialog, then take the exchange from the engine. Widget signals are passed on to the engine in
 * motor_, which answers through the view methods MostrarTrocas, MostrarItens and Fechar. Loading
 * comes before showing, because a load that returns false ends the query without opening the
 * window.
 */
#include "sales/exchanges/screens/frm_cons_troca_por_cliente.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the exception's class name on a second line under its message. An exception that is not an
// EMovanta makes the cast yield null and is labelled "Exception".
QString consTrocaClienteTelaFalha(const std::exception& e)
{
    const auto* proprio = dynamic_cast<const EMovanta*>(&e);
    return MensagemDe(e) + u"\n"_s + QString::fromLatin1(proprio ? proprio->ClassName() : "Exception");
}

// Refills a grid from rows of text. Cells beyond the grid's column count are dropped, and
// Formatar, when given, adjusts each item before it enters the grid.
void consTrocaClienteTelaGrade(QTableWidget* Grade, const QList<QStringList>& Linhas, int Atual,
                               const std::function<void(QTableWidgetItem&, int, int)>& Formatar = {})
{
    // Resizing the grid and setting the current cell would otherwise emit currentCellChanged, and
    // the handlers connected in the constructor would call the engine again in the middle of a
    // refill.
    const QSignalBlocker bloqueio(Grade);
    Grade->setRowCount(static_cast<int>(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < Linhas[l].size() && c < Grade->columnCount(); ++c) {
            // The table owns the item once setItem takes it and deletes the one it replaces, so
            // formatting from an earlier fill does not linger.
            auto* item = new QTableWidgetItem(Linhas[l][c]);
            if (Formatar)
                Formatar(*item, l, c);
            Grade->setItem(l, c, item);
        }
    // An Atual outside the rows, such as -1, leaves the current cell alone. The user's column is
    // kept; column 0 serves when there is no current cell yet.
    if (Atual >= 0 && Atual < Linhas.size())
        Grade->setCurrentCell(Atual, Grade->currentColumn() < 0 ? 0 : Grade->currentColumn());
}

}  // namespace

TFrmConsTrocaPorCliente::TFrmConsTrocaPorCliente(TCustomConnection* Conexao, QWidget* Pai)
    : TDialogoTeclas(TDialogoTeclas::Enter, Pai), TVisaoPorControles<IVisaoConsTrocaPorCliente>(controles_, *this)
{
    setObjectName(u"FrmConsTrocaPorCliente"_s);
    setWindowTitle(u"Consulta Trocas por Cliente"_s);
    setModal(true);
    resize(1100, 560);
    auto* geral = new QVBoxLayout(this);

    auto* cabecalho = new QHBoxLayout;
    vCliente = new TFreCliente(this);
    vCliente->setObjectName(u"vCliente"_s);
    vCliente->edCodCliente->setReadOnly(true);
    cabecalho->addWidget(vCliente, 1);
    cabecalho->addWidget(new QLabel(u"Valor de Troca R$"_s, this));
    lblValorTroca = new QLabel(this);
    lblValorTroca->setObjectName(u"lblValorTroca"_s);
    lblValorTroca->setMinimumWidth(90);
    lblValorTroca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho->addWidget(lblValorTroca);
    geral->addLayout(cabecalho);

    auto* grades = new QHBoxLayout;
    grdCabec = new QTableWidget(0, 3, this);
    grdCabec->setObjectName(u"grdCabec"_s);
    grdCabec->setHorizontalHeaderLabels({QString(), u"Data"_s, u"Documento"_s});
    TFuncoesTela::PrepararGradeLeitura(grdCabec);
    grdCabec->setColumnWidth(0, 24);
    grdCabec->setColumnWidth(1, 80);
    grdCabec->setFixedWidth(230);
    grades->addWidget(grdCabec);
    grdItens = new QTableWidget(0, 8, this);
    grdItens->setObjectName(u"grdItens"_s);
    grdItens->setHorizontalHeaderLabels({u"Produto"_s, u"Grade"_s, u"Quantidade"_s, u"Valor"_s, u"Pedido"_s,
                                         u"Tipo"_s, u"Nota fiscal"_s, u"Série"_s});
    TFuncoesTela::PrepararGradeLeitura(grdItens);
    grdItens->setColumnWidth(0, 300);
    grades->addWidget(grdItens, 1);
    geral->addLayout(grades, 1);

    auto* rodape = new QGridLayout;
    rodape->addWidget(new QLabel(u"Motivo"_s, this), 0, 0);
    edtMotivo = new QLineEdit(this);
    edtMotivo->setObjectName(u"edtMotivo"_s);
    rodape->addWidget(edtMotivo, 0, 1);
    rodape->addWidget(new QLabel(u"Justificativa"_s, this), 1, 0);
    edtJustificativa = new QLineEdit(this);
    edtJustificativa->setObjectName(u"edtJustificativa"_s);
    edtJustificativa->setMaxLength(250);
    rodape->addWidget(edtJustificativa, 1, 1);
    for (QLineEdit* e : {edtMotivo, edtJustificativa})
        e->setReadOnly(true);
    geral->addLayout(rodape);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnSair = new QPushButton(u"Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // Push buttons in a QDialog are auto-default, so Enter could click one of them. Turning that
    // off leaves Enter to the dialog's own key handling.
    for (QPushButton* b : {btnOk, btnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);

    for (QWidget* w : std::initializer_list<QWidget*>{vCliente, lblValorTroca, grdCabec, grdItens, edtMotivo,
                                                      edtJustificativa, btnOk, btnSair})
        controles_.Registrar(w);
    controles_.Registrar(u"vCliente.edCodCliente"_s, vCliente->edCodCliente);

    // Created after the widgets, since the engine receives this window as its view and the view
    // methods write straight to the grids.
    motor_ = std::make_unique<TMotorConsTrocaPorCliente>(*this, Conexao);
    vCliente->Configura(Conexao, nullptr, false, &teclaCliente_);

    connect(btnOk, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btnOkClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { motor_->btnSairClick(); });
    connect(grdCabec, &QTableWidget::cellClicked, this,
            [this](int Linha) { protegido([this, Linha] { motor_->grdCabecCellClick(Linha); }); });
    // Covers row changes made with the keyboard too. Going from row 0 to row 2 calls the engine;
    // moving sideways within row 2 gives Linha equal to Anterior and does not. A row of -1 means
    // no current cell. A mouse click on another row also emits cellClicked, so the engine can be
    // called twice for that row.
    connect(grdCabec, &QTableWidget::currentCellChanged, this, [this](int Linha, int, int Anterior) {
        if (Linha >= 0 && Linha != Anterior)
            protegido([this, Linha] { motor_->grdCabecCellClick(Linha); });
    });
    connect(grdCabec, &QTableWidget::cellDoubleClicked, this, [this] { motor_->grdCabecDblClick(); });
    connect(grdItens, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (Linha >= 0)
            motor_->grdItensCellClick(Linha);
    });
    connect(grdCabec->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { motor_->grdCabecTitleClick(Coluna); });
    connect(grdItens->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { motor_->grdItensTitleClick(Coluna); });
    grdCabec->installEventFilter(this);
    grdItens->installEventFilter(this);
}

TFrmConsTrocaPorCliente::~TFrmConsTrocaPorCliente() = default;

// The code is read back from the field after Valida, so the engine gets what the check left there
// rather than the raw argument.
bool TFrmConsTrocaPorCliente::Carregar(const QString& CodCliente)
{
    vCliente->edCodCliente->setText(CodCliente);
    vCliente->Valida();
    return motor_->Carregar(vCliente->edCodCliente->text().trimmed());
}

std::unique_ptr<TTroca_cab> TFrmConsTrocaPorCliente::ConsultaTrocasCliente(const QString& CodCliente)
{
    if (CodCliente.trimmed().isEmpty())
        return nullptr;
    try {
        TFrmConsTrocaPorCliente tela(TConexao::get()->GetConexao());
        if (!tela.Carregar(CodCliente))
            return nullptr;
        // The exchange must be taken while the window still exists, because the engine holding it
        // is destroyed with tela on return.
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return nullptr;
        return tela.motor_->TomarTroca();
    } catch (const std::exception& e) {
        throw Exception(consTrocaClienteTelaFalha(e));
    }
}

void TFrmConsTrocaPorCliente::Registrar()
{
    Registro<TTelaConsultaTrocasCliente>::registrar(
        [](const QString& CodCliente) { return ConsultaTrocasCliente(CodCliente); });
}

// Qt does not support exceptions escaping from a slot, so a failure in Acao is shown as a message
// here and the dialog stays open.
void TFrmConsTrocaPorCliente::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(consTrocaClienteTelaFalha(e));
    }
}

void TFrmConsTrocaPorCliente::showEvent(QShowEvent* Evento)
{
    TDialogoTeclas::showEvent(Evento);
    // Centres on the screen area free of taskbars. With 1920x1040 available at the origin, the
    // centre is (959, 519); a 1100x560 window has its own at (549, 279), so it moves to (410,
    // 240).
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    motor_->FormShow();
    grdCabec->setFocus();
}

void TFrmConsTrocaPorCliente::keyPressEvent(QKeyEvent* Evento)
{
    // QDialog would reject by itself on Escape; going through the engine makes the key take the
    // same path as the Sair button.
    if (Evento->key() == Qt::Key_Escape) {
        motor_->btnSairClick();
        return;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

// Sees the grids' key presses before the grids do; returning true keeps the key from them.
bool TFrmConsTrocaPorCliente::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && (Objeto == grdCabec || Objeto == grdItens)) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Ctrl+Del deletes nothing in these grids.
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier))
            return true;
        // Return is the main key and Enter the keypad one; both move the focus to the next
        // control.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TDialogoTeclas::eventFilter(Objeto, Evento);
}

// Marcados runs parallel to Linhas, and a row past its end gets no mark. With three rows and
// {false, true}, only row 1 shows the icon, in the narrow untitled column 0.
void TFrmConsTrocaPorCliente::MostrarTrocas(const QList<QStringList>& Linhas, const QList<bool>& Marcados, int Atual)
{
    const QIcon marca = style()->standardIcon(QStyle::SP_DialogApplyButton);
    consTrocaClienteTelaGrade(grdCabec, Linhas, Atual, [&](QTableWidgetItem& Item, int Linha, int Coluna) {
        if (Coluna == 0 && Linha < Marcados.size() && Marcados[Linha])
            Item.setIcon(marca);
    });
}

void TFrmConsTrocaPorCliente::MostrarItens(const QList<QStringList>& Linhas, int Atual)
{
    // Columns 2 and 3 are the quantity and the value, aligned right so that the figures line up.
    consTrocaClienteTelaGrade(grdItens, Linhas, Atual, [](QTableWidgetItem& Item, int, int Coluna) {
        if (Coluna == 2 || Coluna == 3)
            Item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    });
}

// Ok becomes the dialog's result, and ConsultaTrocasCliente returns an exchange only when that is
// Accepted.
void TFrmConsTrocaPorCliente::Fechar(bool Ok)
{
    if (Ok)
        accept();
    else
        reject();
}
