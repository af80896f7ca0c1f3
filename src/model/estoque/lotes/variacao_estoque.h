#pragma once

#include "model/estoque/series/contser.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/series/mvusoserial.h"
#include "model/pedidos/itens/item_variacao_estoque.h"

#include <memory>

// The lots an item of a lot-controlled product takes its goods from: its
// lot reservation or write-off rows (LOTEMOVBAIXA), each with its lot. What
// the item takes from a lot is the row's reserved quantity, else its
// expected one, else its written-off one.
class TVariacaoLotes : public IVariacaoEstoque {
public:
    explicit TVariacaoLotes(std::shared_ptr<TColLotemovbaixa> Lotes) : lotes_(std::move(Lotes)) {}

    QString Codgrade() const override { return {}; }
    QList<TLoteItem> Lotes() const override;
    // Never null.
    const std::shared_ptr<TColLotemovbaixa>& GetLotes() const { return lotes_; }

private:
    std::shared_ptr<TColLotemovbaixa> lotes_;
};

// The serial numbers an item of a serial-controlled product takes: their
// CONTSER rows as read when they were chosen, with the reservation each
// carried then. Series gives the numbers trimmed.
class TVariacaoSeries : public IVariacaoEstoque {
public:
    explicit TVariacaoSeries(std::shared_ptr<TColContser> Series) : series_(std::move(Series)) {}

    QString Codgrade() const override { return {}; }
    QStringList Series() const override;
    // Never null.
    const std::shared_ptr<TColContser>& GetSeries() const { return series_; }

private:
    std::shared_ptr<TColContser> series_;
};

// The lots picked for an item before its document is stored: the lot
// movement rows (MVLOTES) the document will write, each with the quantity
// taken from its lot.
class TVariacaoMvlotes : public IVariacaoEstoque {
public:
    explicit TVariacaoMvlotes(std::shared_ptr<TColMvlotes> Lotes) : lotes_(std::move(Lotes)) {}

    QString Codgrade() const override { return {}; }
    QList<TLoteItem> Lotes() const override;
    // Never null.
    const std::shared_ptr<TColMvlotes>& GetLotes() const { return lotes_; }

private:
    std::shared_ptr<TColMvlotes> lotes_;
};

// The serial numbers picked for an item before its document is stored: the
// serial use rows (MVUSOSERIAL) the document will write.
class TVariacaoMvusoserial : public IVariacaoEstoque {
public:
    explicit TVariacaoMvusoserial(std::shared_ptr<TColMvusoserial> Series) : series_(std::move(Series)) {}

    QString Codgrade() const override { return {}; }
    QStringList Series() const override;
    // Never null.
    const std::shared_ptr<TColMvusoserial>& GetSeries() const { return series_; }

private:
    std::shared_ptr<TColMvusoserial> series_;
};
