/*
 * Presents a list of lots through the general stock interface, reading each answer from the lot on
 * request. Element access goes through one helper that checks the index against the current count.
 */
#include "model/estoque/estoque_lote.h"

#include "core/datas/datas.h"
#include "core/texto/formato_br.h"
#include "model/estoque/indice_estoque.h"
#include "model/estoque/lotes.h"

namespace {

// An invalid date is replaced before formatting, so the description keeps both dates in place.
QString diaDoLote(const QDateTime& Data)
{
    return formatoBR::data((Data.isValid() ? Data : datas::dataZero()).date());
}

}  // namespace

// The empty owner makes this a non-owning pointer: the list is never deleted here and must outlive
// the view.
TEstoqueLote::TEstoqueLote(const TColLotes& Lotes) : lotes_(std::shared_ptr<const TColLotes>(), &Lotes) {}

TEstoqueLote::TEstoqueLote(std::shared_ptr<const TColLotes> Lotes) : lotes_(std::move(Lotes)) {}

const TLotes& TEstoqueLote::lote(int Indice) const
{
    VerificarIndiceEstoque(Indice, Count());
    return *lotes_->GetItem(Indice);
}

QString TEstoqueLote::Codigo(int Indice) const
{
    return lote(Indice).GetCodlote();
}

QString TEstoqueLote::Descricao(int Indice) const
{
    const TLotes& l = lote(Indice);
    return QStringLiteral("Fabricação: %1 - Validade: %2").arg(diaDoLote(l.GetDt_fabricacao()), diaDoLote(l.GetDt_validade()));
}

double TEstoqueLote::QuantidadeReservada(int Indice) const
{
    return lote(Indice).GetQtdeReservada();
}

double TEstoqueLote::QuantidadeDisponivel(int Indice) const
{
    // The lot itself works out its free quantity, unlike the grade view, which subtracts here.
    return lote(Indice).QuantidadeLivre();
}

double TEstoqueLote::QuantidadeEstoque(int Indice) const
{
    return lote(Indice).GetQuantidade();
}

double TEstoqueLote::Preco(int Indice) const
{
    return lote(Indice).GetPrecovenda();
}

TObjetoRtti TEstoqueLote::Item(int Indice) const
{
    return TObjetoRtti(&lote(Indice));
}

QString TEstoqueLote::Fornecedor(int Indice) const
{
    return lote(Indice).GetCodFornec();
}

int TEstoqueLote::Count() const
{
    // A null shared list counts as empty, so the index check runs before any dereference.
    return lotes_ ? lotes_->Count() : 0;
}
