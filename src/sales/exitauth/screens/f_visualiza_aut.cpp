/*
 * Lists the exit authorisations found for one order and opens the chosen one on a TFSaidaProduto
 * screen. EmpresaConsulta and PedidoConsulta have to be set before FMostraPedidos runs the search,
 * and showEvent only writes the title and places the cursor. Grid rows and linhas_ share the same
 * index, which is how btAbrirClick finds the code to open. The opened screen is reused for later
 * choices, closes with this window and is deleted with it.
 */
#include "sales/exitauth/screens/f_visualiza_aut.h"

#include "sales/exitauth/screens/f_saida_produto.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFVisualizaAut::TFVisualizaAut(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FVisualizaAut"_s);
    setWindowTitle(u"Visualização de Autorizações"_s);
    auto* v = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(u"Titulo"_s);
    v->addWidget(titulo_);
    grade_ = new QTableWidget(1, 3, this);
    grade_->setObjectName(u"GridAut"_s);
    grade_->setHorizontalHeaderLabels({u"Data Pedido"_s, u"Autorização"_s, u"Filial"_s});
    grade_->setColumnWidth(0, 95);
    grade_->setColumnWidth(1, 82);
    grade_->setColumnWidth(2, 44);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    v->addWidget(grade_);
    auto* botoes = new QHBoxLayout;
    abrir_ = new QPushButton(u"&Abrir"_s, this);
    abrir_->setObjectName(u"btAbrir"_s);
    cancelar_ = new QPushButton(u"&Cancelar"_s, this);
    cancelar_->setObjectName(u"btCancelar"_s);
    for (auto* b : {abrir_, cancelar_}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    connect(abrir_, &QPushButton::clicked, this, &TFVisualizaAut::btAbrirClick);
    connect(cancelar_, &QPushButton::clicked, this, [this] { close(); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { btAbrirClick(); });
    resize(229, 170);
}

// The exit screen is created without a parent, so Qt does not delete it with this window. The
// QPointer reads as null if that screen was already destroyed.
TFVisualizaAut::~TFVisualizaAut()
{
    if (saida_)
        delete saida_.data();
}

TFSaidaProduto* TFVisualizaAut::TelaSaida() const { return saida_; }

bool TFVisualizaAut::FMostraPedidos()
{
    TSaidaPedidosBO bo(ConexaoPrincipal());
    // The parameters are loaded first because the search below takes AutorizaSaidaOutrasFiliais
    // from Config().
    bo.PCarregaParametros();
    linhas_ = bo.FAutorizacoesDoPedido(EmpresaConsulta, PedidoConsulta, bo.Config().AutorizaSaidaOutrasFiliais);
    grade_->clearContents();
    // At least one row stays even when nothing is found, so showEvent can still select cell (0,
    // 0).
    grade_->setRowCount(std::max<int>(1, linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i) {
        const auto& a = linhas_[i];
        grade_->setItem(i, 0, new QTableWidgetItem(a.DataPedido.date().toString(u"dd/MM/yyyy"_s)));
        grade_->setItem(i, 1, new QTableWidgetItem(a.CodPedido));
        grade_->setItem(i, 2, new QTableWidgetItem(a.CodEmpresa));
    }
    return !linhas_.isEmpty();
}

void TFVisualizaAut::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    titulo_->setText(u" Pedido Nº: "_s + PedidoConsulta);
    grade_->setFocus();
    grade_->setCurrentCell(0, 0);
}

void TFVisualizaAut::btAbrirClick()
{
    const int linha = grade_->currentRow();
    // With no authorisations the blank row gives linha 0 and size 0, so nothing opens.
    if (linha < 0 || linha >= linhas_.size())
        return;
    abrir_->setEnabled(false);
    cancelar_->setEnabled(false);
    // A screen still alive is loaded again with the new code; a new one is made only when the
    // pointer is null.
    if (!saida_)
        saida_ = new TFSaidaProduto;
    saida_->AbrirPeloVisualizador(linhas_[linha].CodPedido);
    saida_->show();
    abrir_->setEnabled(true);
    cancelar_->setEnabled(true);
}

bool TFVisualizaAut::FormKeyDown(QKeyEvent* Evento)
{
    // Enter opens the row only while the grid has the focus; elsewhere the base class handles the
    // key.
    if (focusWidget() == grade_ && (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter)) {
        btAbrirClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFVisualizaAut::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // close() goes through closeEvent, so Esc also closes the exit screen.
    close();
    return false;
}

void TFVisualizaAut::closeEvent(QCloseEvent* Evento)
{
    // The exit-authorisation screen it opened goes with it.
    if (saida_)
        saida_->close();
    TFrmBasico::closeEvent(Evento);
}
