/*
 * Reads each answer from the lot at the given index, with Elemento raising the index error first;
 * the free quantity is worked out by the lot itself.
 */
#include "model/estoque/movimento/estoque_lote.h"

#include "core/datas/datas.h"
#include "core/texto/formato_br.h"
#include "model/estoque/lotes/lotes.h"

namespace {

QString diaDoLote(const QDateTime& Data)
{
    // An invalid date is replaced before formatting, so both places in the description get a date.
    return formatoBR::data((Data.isValid() ? Data : datas::dataZero()).date());
}

}  // namespace

QString TEstoqueLote::Codigo(int Indice) const
{
    return Elemento(Indice).GetCodlote();
}

QString TEstoqueLote::Descricao(int Indice) const
{
    const TLotes& l = Elemento(Indice);
    return QStringLiteral("Fabricação: %1 - Validade: %2").arg(diaDoLote(l.GetDt_fabricacao()), diaDoLote(l.GetDt_validade()));
}

double TEstoqueLote::QuantidadeReservada(int Indice) const
{
    return Elemento(Indice).GetQtdeReservada();
}

double TEstoqueLote::QuantidadeDisponivel(int Indice) const
{
    return Elemento(Indice).QuantidadeLivre();
}

double TEstoqueLote::QuantidadeEstoque(int Indice) const
{
    return Elemento(Indice).GetQuantidade();
}

double TEstoqueLote::Preco(int Indice) const
{
    return Elemento(Indice).GetPrecovenda();
}

TObjetoRtti TEstoqueLote::Item(int Indice) const
{
    // The wrapper is built on the address of the list's own element, not on a copy.
    return TObjetoRtti(&Elemento(Indice));
}

QString TEstoqueLote::Fornecedor(int Indice) const
{
    return Elemento(Indice).GetCodFornec();
}
