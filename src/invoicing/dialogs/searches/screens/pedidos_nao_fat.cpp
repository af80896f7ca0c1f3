/*
 * Shows a customer's unbilled orders of a period in a read-only grid. The constructor builds the
 * window and keeps customer and dates; the query runs in showEvent, with the current branch and a
 * parameter from the point-of-sale settings. Nothing is returned, so every way of closing is
 * equivalent.
 */
#include "invoicing/dialogs/searches/screens/pedidos_nao_fat.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/searches/pesquisas_faturamento_bo.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// No database access here: the three values are copied and wait for showEvent.
TFPedidosNaoFat::TFPedidosNaoFat(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim,
                                 QWidget* Dono)
    : QDialog(Dono), codCliente_(CodCliente), dataIni_(DataIni), dataFim_(DataFim)
{
    setObjectName(u"FPedidosNaoFat"_s);
    setWindowTitle(u"Pedidos Não Faturados"_s);
    resize(420, 320);
    auto* l = new QVBoxLayout(this);
    GridPedidos = new QTableWidget(1, 4, this);
    GridPedidos->setObjectName(u"GridPedidos"_s);
    GridPedidos->setHorizontalHeaderLabels({u"Tipo"_s, u"Pedido"_s, u"Data"_s, u"Valor"_s});
    GridPedidos->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GridPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPedidos->verticalHeader()->hide();
    l->addWidget(GridPedidos);
    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    // Enter is handled by keyPressEvent, so the button need not be a default one.
    BtOk->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    l->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
}

// The dialog's result is ignored, as there is nothing to choose.
void TFPedidosNaoFat::Executar(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim)
{
    TFPedidosNaoFat dialogo(CodCliente, DataIni, DataFim);
    dialogoModal::executar(dialogo);
}

void TFPedidosNaoFat::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
    const auto pedidos = TPedidosNaoFatBO(TConexao::get()->GetConexao())
                             .Pedidos(sessaoAtual::codigoFilial(), codCliente_, dataIni_, dataFim_,
                                      parapdv ? parapdv->GetPermiteimpf12().trimmed() : QString());
    // The old cells go first, so showing the window again leaves no remains of an earlier result.
    GridPedidos->clearContents();
    // An empty result keeps one blank row, as in the constructor: 0 orders give 1 row, 5 orders
    // give 5.
    GridPedidos->setRowCount(pedidos.isEmpty() ? 1 : static_cast<int>(pedidos.size()));
    for (int i = 0; i < pedidos.size(); ++i) {
        const auto& p = pedidos.at(i);
        GridPedidos->setItem(i, 0, new QTableWidgetItem(p.TipoPedido));
        GridPedidos->setItem(i, 1, new QTableWidgetItem(p.CodPedido));
        GridPedidos->setItem(i, 2, new QTableWidgetItem(formatoBR::data(p.DataPedido.date())));
        auto* valor = new QTableWidgetItem(formatoBR::numero(p.Valor, 2));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridPedidos->setItem(i, 3, valor);
    }
}

void TFPedidosNaoFat::keyPressEvent(QKeyEvent* Evento)
{
    // Escape accepts as well, instead of the reject of QDialog; Executar makes no difference
    // between them.
    if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter || Evento->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(Evento);
}
