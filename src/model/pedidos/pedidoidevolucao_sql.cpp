/*
 * Builds SQL conditions piece by piece, keeping the text and its named parameters in step.
 * CondicaoTexto does the joining for the other builders, and compared values go in as parameters,
 * not as text.
 */
#include "model/pedidos/pedidoidevolucao_sql.h"

namespace pedidos {

namespace {

QString coluna(const QString& Alias, const QString& Coluna)
{
    return Alias.isEmpty() ? Coluna : Alias + QLatin1Char('.') + Coluna;
}

}  // namespace

// Texto must not be empty, and one holding an OR must bring its own parentheses, as none are added
// here.
void CondicaoTexto(TCondicaoSQL& Onde, const QString& Texto)
{
    if (!Onde.Texto.isEmpty())
        Onde.Texto += QStringLiteral(" AND ");
    Onde.Texto += Texto;
}

// The parameter takes the column name without the alias: D and CODPROD give "D.CODPROD =
// :CODPROD".
void CondicaoIgual(TCondicaoSQL& Onde, const QString& Coluna, const QVariant& Valor, const QString& Alias)
{
    CondicaoTexto(Onde, coluna(Alias, Coluna) + QStringLiteral(" = :") + Coluna);
    Onde.Parametros.append({Coluna, Valor});
}

void CondicaoSeInformado(TCondicaoSQL& Onde, const QString& Coluna, const QString& Valor)
{
    if (!Valor.isEmpty())
        CondicaoIgual(Onde, Coluna, Valor);
}

void CondicaoSeInformado(TCondicaoSQL& Onde, const QString& Coluna, int Valor)
{
    if (Valor > 0)
        CondicaoIgual(Onde, Coluna, Valor);
}

QString SemMovimentoLote(const QString& Alias)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = %1.CODEMPRESA "
                          "AND L.TIPOMOV = %1.TIPOPEDIDO AND L.DOCUMENTO = %1.CODPEDIDO AND L.CODPROD = %1.CODPROD)")
        .arg(Alias);
}

// The EXCLUIDO names keep these parameters apart from those CondicaoIgual adds for the same
// columns. The parts are negated together: IdItem 3 with an order drops item 3 of that order and
// keeps its other items. IdItem -1 without an order adds nothing.
void ExcluiPedidoEmEdicao(TCondicaoSQL& Onde, const QString& Alias, const QString& Tipopedido,
                          const QString& Codpedido, int IdItem, bool PedidoInformado)
{
    QStringList partes;
    if (IdItem >= 0) {
        partes << coluna(Alias, QStringLiteral("ID_ITEM")) + QStringLiteral(" = :ID_ITEMEXCLUIDO");
        Onde.Parametros.append({QStringLiteral("ID_ITEMEXCLUIDO"), IdItem});
    }
    if (PedidoInformado) {
        partes << coluna(Alias, QStringLiteral("CODPEDIDO")) + QStringLiteral(" = :CODPEDIDOEXCLUIDO")
               << coluna(Alias, QStringLiteral("TIPOPEDIDO")) + QStringLiteral(" = :TIPOPEDIDOEXCLUIDO");
        Onde.Parametros.append({QStringLiteral("CODPEDIDOEXCLUIDO"), Codpedido});
        Onde.Parametros.append({QStringLiteral("TIPOPEDIDOEXCLUIDO"), Tipopedido});
    }
    if (!partes.isEmpty())
        CondicaoTexto(Onde, QStringLiteral("NOT (") + partes.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
}

}  // namespace pedidos
