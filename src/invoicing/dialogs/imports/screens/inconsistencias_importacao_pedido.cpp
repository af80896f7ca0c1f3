/*
 * Shows the findings of an import check in a grid of titles, with the description of the selected
 * row in a read-only box below. The constructor builds the whole screen and fills the grid once;
 * after that, moving through the rows only calls mostraDescricao. Executar wraps construction and
 * modal run, and its answer is true only if the dialog was opened with PodeContinuar and closed as
 * accepted.
 */
#include "invoicing/dialogs/imports/screens/inconsistencias_importacao_pedido.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/pedidos/pedido/pedido_bo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The label belongs to Dono, which deletes it, so callers may ignore the returned pointer when the
// text never changes later.
QLabel* rotuloInconsistencias(QWidget* Dono, const QString& Nome, const QString& Texto, int X, int Y, int Largura)
{
    auto* l = new QLabel(Texto, Dono);
    l->setObjectName(Nome);
    l->setGeometry(X, Y, Largura, 17);
    return l;
}

}  // namespace

// The descriptions are copied into descricoes_ because they are read again at each change of row;
// the titles are needed only while the grid is being filled.
TInconsistenciasImportacaoPedido::TInconsistenciasImportacaoPedido(const QString& TipoPedido, const QString& CodPedido,
                                                                   tiposPedido::TTipoDocumentoPedido TipoDocumento,
                                                                   const TInconsistenciasImportacao& Inconsistencias,
                                                                   bool PodeContinuar, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Esc, Dono), podeContinuar_(PodeContinuar),
      descricoes_(Inconsistencias.Descricoes)
{
    setObjectName(QStringLiteral("InconsistenciasImportacaoPedido"));
    setWindowTitle(QStringLiteral("Inconsistências na importação do pedido"));
    setFixedSize(600, 420);

    rotuloInconsistencias(this, QStringLiteral("lblTipoPedido"), QStringLiteral("Tipo do pedido:"), 10, 10, 100);
    lblValorTipoPedido = rotuloInconsistencias(this, QStringLiteral("lblValorTipoPedido"), TipoPedido, 115, 10, 60);
    rotuloInconsistencias(this, QStringLiteral("lblCodPed"), QStringLiteral("Código do pedido:"), 185, 10, 110);
    lblVlrCodPed = rotuloInconsistencias(this, QStringLiteral("lblVlrCodPed"), CodPedido, 300, 10, 90);
    lblTipoDocumento =
        rotuloInconsistencias(this, QStringLiteral("lblTipoDocumento"), QStringLiteral("Tipo de documento:"), 10, 32, 120);
    lblValorTipoDocumento = rotuloInconsistencias(this, QStringLiteral("lblValorTipoDocumento"), {}, 135, 32, 200);
    // With tdNenhum there is no type to describe, so caption and value are both hidden and the
    // second row of labels stays blank.
    if (TipoDocumento != tiposPedido::tdNenhum) {
        lblValorTipoDocumento->setText(TPedidoBO::RetornaDescricaoTipoDocumento(TipoDocumento));
    } else {
        lblTipoDocumento->hide();
        lblValorTipoDocumento->hide();
    }
    // This is the wording for a blocked import; the PodeContinuar branch further down replaces it
    // with one that doesn't rule the import out.
    lblImportacao = rotuloInconsistencias(
        this, QStringLiteral("lblImportacao"),
        QStringLiteral("Não é possível importar o pedido selecionado devido às inconsistências citadas abaixo."), 10, 56,
        580);

    dbgInconsistencias = new QTableWidget(Inconsistencias.Titulos.size(), 1, this);
    dbgInconsistencias->setObjectName(QStringLiteral("dbgInconsistencias"));
    dbgInconsistencias->setGeometry(10, 80, 580, 170);
    dbgInconsistencias->setHorizontalHeaderLabels({QStringLiteral("Inconsistência")});
    dbgInconsistencias->horizontalHeader()->setStretchLastSection(true);
    dbgInconsistencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgInconsistencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgInconsistencias->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row i holds title i, and the same number later picks the description, so the rows must stay
    // in this order; sorting the grid would pair titles with the wrong texts.
    for (int i = 0; i < Inconsistencias.Titulos.size(); ++i)
        dbgInconsistencias->setItem(i, 0, new QTableWidgetItem(Inconsistencias.Titulos.at(i).left(150)));

    rotuloInconsistencias(this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição completa"), 10, 256, 200);
    mmoDescricao = new QPlainTextEdit(this);
    mmoDescricao->setObjectName(QStringLiteral("mmoDescricao"));
    mmoDescricao->setGeometry(10, 276, 580, 96);
    mmoDescricao->setReadOnly(true);

    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnOk->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    // Two buttons share the bottom line when the clerk may go on, at 220 and 300; otherwise a
    // single Ok sits in the middle at 260 and closes the dialog without approval.
    if (PodeContinuar) {
        btnOk->setText(QStringLiteral("C&ontinuar"));
        btnOk->setGeometry(220, 382, 75, 25);
        btnCancelar->setGeometry(300, 382, 75, 25);
        lblImportacao->setText(
            QStringLiteral("Ocorreram inconsistências na importação do pedido conforme descrito abaixo."));
    } else {
        btnOk->setGeometry(260, 382, 75, 25);
        btnCancelar->hide();
    }

    // Connected before the first cell is selected below, so that this selection already reaches
    // mostraDescricao.
    connect(dbgInconsistencias, &QTableWidget::currentCellChanged, this, [this] { mostraDescricao(); });
    // The same button means two things: it answers Accepted only when continuing is allowed, so
    // Executar can't return true for a blocking set of findings.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (podeContinuar_)
            accept();
        else
            reject();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    if (dbgInconsistencias->rowCount() > 0)
        dbgInconsistencias->setCurrentCell(0, 0);
    // With an empty list no cell is selected and no signal comes, so this call sets the box
    // explicitly to an empty text.
    mostraDescricao();
}

bool TInconsistenciasImportacaoPedido::Executar(const QString& TipoPedido, const QString& CodPedido,
                                                tiposPedido::TTipoDocumentoPedido TipoDocumento,
                                                const TInconsistenciasImportacao& Inconsistencias, bool PodeContinuar)
{
    TInconsistenciasImportacaoPedido dialogo(TipoPedido, CodPedido, TipoDocumento, Inconsistencias, PodeContinuar);
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

void TInconsistenciasImportacaoPedido::mostraDescricao()
{
    // currentRow is -1 without a selection, and there may be fewer descriptions than titles; both
    // cases give an empty text instead of an index out of range. Longer descriptions are cut to
    // 500 characters.
    const int linha = dbgInconsistencias->currentRow();
    mmoDescricao->setPlainText(linha >= 0 && linha < descricoes_.size() ? descricoes_.at(linha).left(500) : QString());
}

void TInconsistenciasImportacaoPedido::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // With the focus on the grid, the arrow keys move through the findings at once and the
    // description follows.
    dbgInconsistencias->setFocus();
}
