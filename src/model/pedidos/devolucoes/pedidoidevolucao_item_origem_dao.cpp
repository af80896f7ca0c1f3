/*
 * Builds SQL conditions on the origin columns as text plus bound parameters, both gathered in the
 * TCondicaoSQL the caller passes along. CondicaoTexto joins the pieces with AND, CondicaoIgual
 * adds a comparison and its value through it, and the larger builders are made of these two. A
 * parameter is named after its column, so a condition should compare a column for equality only
 * once.
 */
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem_dao.h"

namespace pedidos {

namespace {

// "D" and "CODPROD" give "D.CODPROD"; without an alias the bare column is returned.
QString colunaDoAlias(const QString& Alias, const QString& Coluna)
{
    return Alias.isEmpty() ? Coluna : Alias + QLatin1Char('.') + Coluna;
}

// Keeps only the rows (of the alias) whose order has no lot movement of
// their product yet: a lot already written off for that document counts no
// more.
QString SemMovimentoLote(const QString& Alias)
{
    // The alias must not be empty here, as it ties the subquery to the outer row. Lots are not
    // compared: a movement of one lot drops the order's rows of that product in other lots too.
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = %1.CODEMPRESA "
                          "AND L.TIPOMOV = %1.TIPOPEDIDO AND L.DOCUMENTO = %1.CODPEDIDO AND L.CODPROD = %1.CODPROD)")
        .arg(Alias);
}

}  // namespace

// Pieces are joined without parentheses, so a text containing OR must bring its own.
void CondicaoTexto(TCondicaoSQL& Onde, const QString& Texto)
{
    if (!Onde.Texto.isEmpty())
        Onde.Texto += QStringLiteral(" AND ");
    Onde.Texto += Texto;
}

void CondicaoIgual(TCondicaoSQL& Onde, const QString& Coluna, const QVariant& Valor, const QString& Alias)
{
    // The parameter takes the bare column name, without the alias, and the entry appended below
    // must carry that same name to be bound.
    CondicaoTexto(Onde, colunaDoAlias(Alias, Coluna) + QStringLiteral(" = :") + Coluna);
    Onde.Parametros.append({Coluna, Valor});
}

void CondicaoDaOrigem(TCondicaoSQL& Onde, const QString& Alias, const QString& Codempresa,
                      const QString& DoctoOrigem, const QString& CompDoctoOrigem, const QString& Codprod,
                      const QString& Codgrade, const QString& CodEstoque, bool SempreSemMovimentoLote,
                      int IdItemOrigem)
{
    // These five are compared even when empty: an empty grade looks for rows with an empty grade,
    // unlike in CondicaoDosInformados, where it would set no limit.
    CondicaoIgual(Onde, QStringLiteral("CODEMPRESA"), Codempresa, Alias);
    CondicaoIgual(Onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem, Alias);
    CondicaoIgual(Onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem, Alias);
    CondicaoIgual(Onde, QStringLiteral("CODPROD"), Codprod, Alias);
    CondicaoIgual(Onde, QStringLiteral("CODGRADE"), Codgrade, Alias);
    if (!CodEstoque.isEmpty())
        CondicaoIgual(Onde, QStringLiteral("CODESTOQUE"), CodEstoque, Alias);
    if (!CodEstoque.isEmpty() || SempreSemMovimentoLote)
        CondicaoTexto(Onde, SemMovimentoLote(Alias));
    // 0 is a real item number here; only a negative one means every item of the origin document.
    if (IdItemOrigem >= 0)
        CondicaoIgual(Onde, QStringLiteral("ID_ITEMORIGEM"), IdItemOrigem, Alias);
}

// Item 3 of order 10 leaves out only that item's rows; a negative item leaves out the whole order.
// With an item but PedidoInformado false, that item number is left out of every order. With
// neither, the condition stays as it was.
void ExcluiPedidoEmEdicao(TCondicaoSQL& Onde, const QString& Alias, const QString& Tipopedido,
                          const QString& Codpedido, int IdItem, bool PedidoInformado)
{
    QStringList partes;
    if (IdItem >= 0) {
        // The EXCLUIDO names keep these values apart from parameters that CondicaoIgual names
        // after the same columns.
        partes << colunaDoAlias(Alias, QStringLiteral("ID_ITEM")) + QStringLiteral(" = :ID_ITEMEXCLUIDO");
        Onde.Parametros.append({QStringLiteral("ID_ITEMEXCLUIDO"), IdItem});
    }
    if (PedidoInformado) {
        partes << colunaDoAlias(Alias, QStringLiteral("CODPEDIDO")) + QStringLiteral(" = :CODPEDIDOEXCLUIDO")
               << colunaDoAlias(Alias, QStringLiteral("TIPOPEDIDO")) + QStringLiteral(" = :TIPOPEDIDOEXCLUIDO");
        Onde.Parametros.append({QStringLiteral("CODPEDIDOEXCLUIDO"), Codpedido});
        Onde.Parametros.append({QStringLiteral("TIPOPEDIDOEXCLUIDO"), Tipopedido});
    }
    // The parentheses make NOT cover the whole conjunction; without them it would negate the first
    // comparison alone and select a different set of rows.
    if (!partes.isEmpty())
        CondicaoTexto(Onde, QStringLiteral("NOT (") + partes.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
}

namespace {

// Only for a text that is not empty / a number above 0.
void condicaoSeInformada(TCondicaoSQL& Onde, const QString& Coluna, const QString& Valor)
{
    if (!Valor.isEmpty())
        CondicaoIgual(Onde, Coluna, Valor);
}

void condicaoSeInformada(TCondicaoSQL& Onde, const QString& Coluna, int Valor)
{
    if (Valor > 0)
        CondicaoIgual(Onde, Coluna, Valor);
}

}  // namespace

// Branch "1" and sequence 2 alone give "CODEMPRESA = :CODEMPRESA AND SEQUENCIA = :SEQUENCIA" with
// two parameters. When nothing is given the text stays empty, which would select the whole table,
// so the caller must test for it as Exclui does.
TCondicaoSQL CondicaoDosInformados(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item,
                                   const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                                   const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem, int Id_itemOrigem)
{
    TCondicaoSQL onde;
    condicaoSeInformada(onde, QStringLiteral("CODEMPRESA"), Codempresa);
    condicaoSeInformada(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido);
    condicaoSeInformada(onde, QStringLiteral("CODPEDIDO"), Codpedido);
    condicaoSeInformada(onde, QStringLiteral("CODPROD"), Codprod);
    condicaoSeInformada(onde, QStringLiteral("CODGRADE"), Codgrade);
    condicaoSeInformada(onde, QStringLiteral("SEQUENCIA"), Sequencia);
    condicaoSeInformada(onde, QStringLiteral("ID_ITEM"), Id_item);
    condicaoSeInformada(onde, QStringLiteral("CODESTOQUE"), CodEstoque);
    condicaoSeInformada(onde, QStringLiteral("TIPOESTOQUE"), TipoEstoque);
    condicaoSeInformada(onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem);
    condicaoSeInformada(onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem);
    condicaoSeInformada(onde, QStringLiteral("TIPODOCTOORIGEM"), TipoDoctoOrigem);
    condicaoSeInformada(onde, QStringLiteral("ID_ITEMORIGEM"), Id_itemOrigem);
    return onde;
}

}  // namespace pedidos
