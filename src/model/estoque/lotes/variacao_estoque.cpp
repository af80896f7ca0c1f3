/*
 * Turns stored or picked lot and serial rows into the plain lists that item variations share. Each
 * row gives one entry in the collection's order, repeats are not merged, and a null collection
 * gives an empty list.
 */
#include "model/estoque/lotes/variacao_estoque.h"

QList<IVariacaoEstoque::TLoteItem> TVariacaoLotes::Lotes() const
{
    QList<TLoteItem> lotes;
    if (!lotes_)
        return lotes;
    for (const std::shared_ptr<TLotemovbaixa>& mov : lotes_->Itens()) {
        TLoteItem item;
        item.Codlote = mov->GetCodlote();
        // The supplier is known only through the lot, so a row without one gets an empty code.
        item.Codfornec = mov->GetLote() ? mov->GetLote()->GetCodFornec() : QString();
        // The first quantity above zero wins: reserved 0, expected 4 and written off 9 gives 4.
        if (mov->GetQuantreservada() > 0)
            item.Quantidade = mov->GetQuantreservada();
        else if (mov->GetQuantPrevista() > 0)
            item.Quantidade = mov->GetQuantPrevista();
        else
            item.Quantidade = mov->GetQuantidade();
        lotes << item;
    }
    return lotes;
}

QStringList TVariacaoSeries::Series() const
{
    QStringList series;
    if (series_)
        for (const TContser* serie : series_->Itens())
            series << serie->GetNumserie().trimmed();
    return series;
}

QList<IVariacaoEstoque::TLoteItem> TVariacaoMvlotes::Lotes() const
{
    QList<TLoteItem> lotes;
    if (lotes_)
        for (const TMvlotes* mov : lotes_->Itens())
            lotes << TLoteItem{mov->GetCodlote(), mov->GetCodfornec(), mov->GetQuantidade()};
    return lotes;
}

QStringList TVariacaoMvusoserial::Series() const
{
    QStringList series;
    if (series_)
        for (const TMvusoserial* uso : series_->Itens())
            series << uso->GetNumserie().trimmed();
    return series;
}
