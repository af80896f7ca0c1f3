/*
 * Turns DAV kind names and letters into kind numbers through two constant tables, each built on
 * the first call of its method and shared by later ones.
 */
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"

#include <QHash>

int TTipoDePedidoUtil::RetornaTipoDAVPorNome(const QString& Nome)
{
    static const QHash<QString, int> tipos{{QStringLiteral("DAV"), 0},       {QStringLiteral("DAVPREVENDA"), 1},
                                           {QStringLiteral("DAVORCAMENTO"), 2}, {QStringLiteral("PDV"), 3},
                                           {QStringLiteral("ORCAMENTO"), 4}, {QStringLiteral("ECF"), 5},
                                           {QStringLiteral("PEDIDO"), 6}};
    return tipos.value(Nome.toUpper(), 0);
}

int TTipoDePedidoUtil::RetornaTipoDAVPorSigla(const QString& Sigla)
{
    // The digits here are codes, not kind numbers: "3" gives 6 and "4" gives 3. Text outside the
    // table gives 0, the same as "D", so the result alone cannot tell them apart.
    static const QHash<QString, int> tipos{{QStringLiteral("D"), 0}, {QStringLiteral("P"), 1},
                                           {QStringLiteral("O"), 2}, {QStringLiteral("F"), 10},
                                           {QStringLiteral("3"), 6}, {QStringLiteral("4"), 3},
                                           {QStringLiteral("5"), 4}};
    return tipos.value(Sigla.toUpper(), 0);
}
