/*
 * Shows a check list that fills its page and answers for its items by row number, so callers must
 * keep the order they gave to DefinirLinhas. Filling the list drops the old items and leaves the
 * new ones unticked, so ticks are set after it.
 */
#include "registers/partners/screens/aba_linhas_fornecedor.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TAbaLinhasFornecedor::TAbaLinhasFornecedor(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(u"tbsLinhas"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lista_ = new QListWidget(this);
    lista_->setObjectName(u"clbLinhas"_s);
    // Two columns: the items flow down and wrap into the next column.
    lista_->setFlow(QListView::TopToBottom);
    lista_->setWrapping(true);
    lista_->setResizeMode(QListView::Adjust);
    lista_->setUniformItemSizes(true);
    lista_->setEnabled(false);
    layout->addWidget(lista_);
}

void TAbaLinhasFornecedor::resizeEvent(QResizeEvent* Evento)
{
    QWidget::resizeEvent(Evento);
    // Half the viewport less 4 pixels lets two columns fit: 400 pixels give cells 196 wide. Below
    // 208 the floor of 100 takes over.
    lista_->setGridSize(QSize(qMax(100, lista_->viewport()->width() / 2 - 4), lista_->fontMetrics().height() + 6));
}

void TAbaLinhasFornecedor::DefinirLinhas(const QStringList& Itens)
{
    lista_->clear();
    for (const QString& texto : Itens) {
        auto* item = new QListWidgetItem(texto, lista_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool TAbaLinhasFornecedor::LinhaMarcada(int Indice) const
{
    // A row out of range gives a null item and reads as unticked.
    const QListWidgetItem* i = lista_->item(Indice);
    return i && i->checkState() == Qt::Checked;
}

void TAbaLinhasFornecedor::MarcarLinha(int Indice, bool Sim)
{
    if (QListWidgetItem* i = lista_->item(Indice))
        i->setCheckState(Sim ? Qt::Checked : Qt::Unchecked);
}

void TAbaLinhasFornecedor::HabilitarLinhas(bool Sim)
{
    lista_->setEnabled(Sim);
}
