/*
 * Answers the lot dialog's stock questions by adding the form's context to each DAO call. Branch
 * comes from the constructor, while order, returned order, product and unit are asked of the form
 * at each call, so answers follow the item on screen. A DAO is made per call on the form's
 * connection, and the form must outlive this object because only a reference is kept.
 */
#include "model/estoque/lotes/lanca_lote_bo.h"

#include "core/db/sql_connection.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lanca_lote_dao.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"

#include <stdexcept>

TLancaLoteBO::TLancaLoteBO(IDigitacaoNotaLotes& Nota, const QString& CodEmpresa) : nota_(Nota), empresa_(CodEmpresa) {}

std::unique_ptr<TColLotes> TLancaLoteBO::LotesAgrupados(const QString& CodProd, const QString& CodLote,
                                                        const QDateTime& DtFabricacao, const QDateTime& DtValidade,
                                                        bool SomenteLivres)
{
    return TLotesDaoImpl(nota_.Conexao())
        .RetornaLotesAgrupados(empresa_, CodProd, CodLote, DtFabricacao, DtValidade, SomenteLivres);
}

double TLancaLoteBO::QtdeLoteOutrosItens(const QString& CodLote, int IdItem)
{
    return TLancaLoteDao(nota_.Conexao())
        .QtdeLoteOutrosItens(empresa_, nota_.CodPedido(), nota_.CodProd(), CodLote, IdItem);
}

double TLancaLoteBO::QtdeLivre(const TColLotes* Lotes, int IdItem, bool Total)
{
    // Must come first, since the lot code used below is read from element 0.
    if (!Lotes || Lotes->Count() == 0)
        return 0;
    double livre = 0;
    for (int i = 0; i < (Total ? Lotes->Count() : 1); ++i)
        livre += Lotes->GetItem(i)->QuantidadeLivre();
    // Only the first lot's use is deducted, even with Total. With 10 and 5 free and 3 of the first
    // taken by other items, the result is 7 without Total and 12 with it. It can be negative.
    return livre - QtdeLoteOutrosItens(Lotes->GetItem(0)->GetCodlote(), IdItem);
}

bool TLancaLoteBO::ProdutoFracionado(const QString& CodProd)
{
    return TLancaLoteDao(nota_.Conexao()).ProdutoFracionado(CodProd);
}

double TLancaLoteBO::QtdeLotePedidoDevolvido(const QString& CodProd, const QString& CodLote)
{
    return TLancaLoteDao(nota_.Conexao())
        .QtdeLotePedidoDevolvido(empresa_, CodProd, nota_.TipoPedidoDevol(), nota_.CodPedidoDevol(), CodLote);
}

std::unique_ptr<TColLotes> TLancaLoteBO::LotesDoPedidoDevolvido(const QString& CodProd)
{
    return TLancaLoteDao(nota_.Conexao())
        .LotesDoPedidoDevolvido(empresa_, CodProd, nota_.TipoPedidoDevol(), nota_.CodPedidoDevol());
}

std::unique_ptr<TLotes> TLancaLoteBO::LoteBaixado(const QString& CodProd, const QString& CodLote,
                                                  bool DoPedidoDevolvido)
{
    // Blank order codes make the DAO drop its order condition, so any written-off entry of the lot
    // qualifies.
    return TLancaLoteDao(nota_.Conexao())
        .LoteBaixado(empresa_, CodProd, CodLote, DoPedidoDevolvido ? nota_.TipoPedidoDevol() : QString(),
                     DoPedidoDevolvido ? nota_.CodPedidoDevol() : QString());
}

bool TLancaLoteBO::LoteNoDocumento(const QString& CodProd, const QString& CodLote, const QString& Documento)
{
    return TLancaLoteDao(nota_.Conexao()).LoteNoDocumento(empresa_, CodProd, CodLote, Documento);
}

bool TLancaLoteBO::ConverteUnidade() const
{
    return nota_.UnidadeVisivel() && nota_.Unidade() != nota_.ProdutoUnidadeSaida();
}

double TLancaLoteBO::Converte(double Quantidade, const QString& MultDivide, double Fator, bool ParaEstoque)
{
    // With "M" and factor 12, 2 sale units become 24 in stock and 24 go back to 2. With any other
    // value, 24 become 2 and 2 go back to 24. Fator must not be zero, which converte checks
    // beforehand.
    const bool multiplica = (MultDivide == QLatin1String("M")) == ParaEstoque;
    return multiplica ? Quantidade * Fator : Quantidade / Fator;
}

double TLancaLoteBO::converte(double Quantidade, bool ParaEstoque)
{
    // Items already in the exit unit skip the factor lookup, so their unit needs no conversion
    // row.
    if (!ConverteUnidade())
        return Quantidade;
    QString multDivide;
    double fator = 0;
    // A sale unit without a factor would turn every quantity into 0 or a
    // division by zero: the clerk is told instead.
    if (!TLancaLoteDao(nota_.Conexao()).FatorUnidade(nota_.Unidade(), multDivide, fator) || fator == 0)
        throw std::runtime_error(
            (QStringLiteral("A unidade ") + nota_.Unidade() + QStringLiteral(" não tem fator de conversão cadastrado."))
                .toStdString());
    return Converte(Quantidade, multDivide, fator, ParaEstoque);
}

double TLancaLoteBO::ParaEstoque(double Quantidade)
{
    return converte(Quantidade, true);
}

double TLancaLoteBO::ParaVenda(double Quantidade)
{
    return converte(Quantidade, false);
}
