#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class IDigitacaoNotaLotes;
class TColLotes;
class TLotes;

// What the lot dialog of an invoice item asks of the stock without its
// window: the stored lots of the product, what the order's other items and
// the returned order took of a lot, whether a lot was written off or is
// already in the document, and the quantities between the sale unit and
// the stock unit. Reads run on the entry form's connection for the logged
// branch; nothing is written.
class TLancaLoteBO {
public:
    TLancaLoteBO(IDigitacaoNotaLotes& Nota, const QString& CodEmpresa);

    // The product's lots of that code (all codes when blank) and dates
    // (when valid), one element per lot; only those with something free
    // when SomenteLivres.
    std::unique_ptr<TColLotes> LotesAgrupados(const QString& CodProd, const QString& CodLote,
                                              const QDateTime& DtFabricacao, const QDateTime& DtValidade,
                                              bool SomenteLivres);
    // What the order's other items (not IdItem) took of the lot.
    double QtdeLoteOutrosItens(const QString& CodLote, int IdItem);
    // The free quantity of the lots read: of the first lot (of them all
    // when Total), less what the order's other items took of the first
    // lot; 0 with no lot.
    double QtdeLivre(const TColLotes* Lotes, int IdItem, bool Total);
    bool ProdutoFracionado(const QString& CodProd);
    // What the returned order took of the lot; the lots it wrote off.
    double QtdeLotePedidoDevolvido(const QString& CodProd, const QString& CodLote);
    std::unique_ptr<TColLotes> LotesDoPedidoDevolvido(const QString& CodProd);
    // The lot's first written-off entry; of the returned order only when
    // DoPedidoDevolvido.
    std::unique_ptr<TLotes> LoteBaixado(const QString& CodProd, const QString& CodLote, bool DoPedidoDevolvido);
    bool LoteNoDocumento(const QString& CodProd, const QString& CodLote, const QString& Documento);

    // Whether the item's unit is not the product's exit unit (and so its
    // quantities are converted).
    bool ConverteUnidade() const;
    // A quantity of the item's unit in the stock unit, and back. A unit
    // without a conversion factor is refused ("A unidade … não tem fator de
    // conversão cadastrado.").
    double ParaEstoque(double Quantidade);
    double ParaVenda(double Quantidade);
    // The conversion by the unit's factor: "M" multiplies into the stock
    // unit, any other divides; back to the sale unit the other way round.
    static double Converte(double Quantidade, const QString& MultDivide, double Fator, bool ParaEstoque);

private:
    double converte(double Quantidade, bool ParaEstoque);

    IDigitacaoNotaLotes& nota_;
    QString empresa_;
};
