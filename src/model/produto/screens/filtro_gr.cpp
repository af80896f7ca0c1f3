/*
 * Lets the user pick one product group from a list loaded once, when the dialog is built. A double
 * click and Enter both end in Escolhe, which stores the current row's texts and accepts the
 * dialog. Localiza wraps the whole run and hands the stored texts back, so leaving without a
 * choice yields two empty texts.
 */
#include "model/produto/screens/filtro_gr.h"

#include "core/screens/dialogo_modal.h"
#include "model/produto/gruprod.h"
#include "model/produto/gruprod_dao.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

TFFiltroGr::TFFiltroGr(TCustomConnection* Conexao, QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FFiltroGr"));
    setWindowTitle(QStringLiteral("Localiza Grupo"));
    resize(420, 360);
    GridGrupos = new QTableWidget(this);
    GridGrupos->setObjectName(QStringLiteral("GridGrupos"));
    GridGrupos->setColumnCount(2);
    GridGrupos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
    GridGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    GridGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGrupos->verticalHeader()->hide();
    GridGrupos->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridGrupos);

    const auto grupos = TGruprodDao(Conexao).Lista(true);
    GridGrupos->setRowCount(static_cast<int>(grupos.size()));
    for (int i = 0; i < static_cast<int>(grupos.size()); ++i) {
        // The table takes ownership of the items, and they hold their own texts, so grupos may go
        // when the constructor ends.
        GridGrupos->setItem(i, 0, new QTableWidgetItem(grupos[i]->GetCodgrupo().trimmed()));
        GridGrupos->setItem(i, 1, new QTableWidgetItem(grupos[i]->GetDescricao().trimmed()));
    }
    // Starting on the first row lets Enter choose at once; with no groups there is no current row
    // and Escolhe does nothing.
    if (!grupos.empty())
        GridGrupos->setCurrentCell(0, 0);
    connect(GridGrupos, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
    GridGrupos->installEventFilter(this);
}

TFFiltroGr::~TFFiltroGr() = default;

void TFFiltroGr::Localiza(TCustomConnection* Conexao, QString& Codigo, QString& Descricao)
{
    TFFiltroGr tela(Conexao);
    // The dialog lives on the stack, so Qt must not delete it when it closes; its texts are also
    // read after that. The caller's two texts are overwritten even when nothing was chosen.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogoModal::executar(tela);
    Codigo = tela.Codigo();
    Descricao = tela.Descricao();
}

void TFFiltroGr::Escolhe()
{
    const int linha = GridGrupos->currentRow();
    if (linha < 0)
        return;
    codigo_ = GridGrupos->item(linha, 0)->text();
    descricao_ = GridGrupos->item(linha, 1)->text();
    accept();
}

bool TFFiltroGr::TeclaEnter(int& Tecla)
{
    if (focusWidget() == GridGrupos) {
        // Zeroing the key and returning false marks Enter as used up here, so it does not also
        // move the focus.
        Tecla = 0;
        Escolhe();
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFFiltroGr::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Enter in the list chooses, whatever the grid would do with it.
    if (Objeto == GridGrupos && Evento->type() == QEvent::KeyPress) {
        // The cast is sound because the event type was checked first. Return is the main key and
        // Enter the one on the numeric keypad.
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Escolhe();
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
