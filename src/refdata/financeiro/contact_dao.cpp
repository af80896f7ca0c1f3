/*
 * Turns the chooser's filter into a WHERE text with bound parameters and an ORDER BY, then loads
 * the matching accounts. Each criterion in use adds one part to the text, and those with a value
 * add their parameter in the same step, so text and parameters stay in agreement. Parts are joined
 * with AND; the result is a list even when no account matches, not a null pointer.
 */
#include "refdata/financeiro/contact_dao.h"

namespace {

// The nature test of a column ("C" and "D" take the indifferent accounts
// too); empty for no test.
QString condicaoNatureza(const QString& Coluna, const QString& Natureza, const QString& Parametro, TCondicaoSQL& Onde)
{
    // Any other text, a lower-case letter included, means no test, and returns before a parameter
    // without a place in the text is added.
    if (Natureza != QLatin1String("C") && Natureza != QLatin1String("D") && Natureza != QLatin1String("I"))
        return {};
    Onde.Parametros.append({Parametro, Natureza});
    if (Natureza == QLatin1String("I"))
        return Coluna + QStringLiteral(" = :") + Parametro;
    // The parentheses keep the OR together once the parts are joined with AND. "D" on NATSALDO
    // gives (NATSALDO = :NATSALDO OR NATSALDO = 'I').
    return QStringLiteral("(") + Coluna + QStringLiteral(" = :") + Parametro + QStringLiteral(" OR ") + Coluna
           + QStringLiteral(" = 'I')");
}

}  // namespace

TContactDao::TContactDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("CONTACT"))
{
}

std::unique_ptr<TColContact> TContactDao::Lista(const TFiltroContas& Filtro)
{
    TCondicaoSQL onde;
    QStringList partes;
    if (Filtro.PorFilial) {
        partes << QStringLiteral("CODEMPRESA = :CODEMPRESA");
        onde.Parametros.append({QStringLiteral("CODEMPRESA"), Filtro.CodEmpresa});
    }
    // The calls in this list also append to onde.Parametros, and each uses its own parameter name
    // because both tests can stand in one statement.
    for (const QString& c : {condicaoNatureza(QStringLiteral("NATLANCAMENTOS"), Filtro.NatLancamentos,
                                              QStringLiteral("NATLANC"), onde),
                             condicaoNatureza(QStringLiteral("NATSALDO"), Filtro.NatSaldo, QStringLiteral("NATSALDO"), onde)})
        if (!c.isEmpty())
            partes << c;
    if (!Filtro.PermiteSintetica)
        partes << QStringLiteral("ANALSINT = 'A'");
    onde.Texto = partes.join(QStringLiteral(" AND "));
    QString ordem;
    switch (Filtro.Ordem) {
    case 0: ordem = QStringLiteral("CONTAANAL"); break;
    case 1: ordem = QStringLiteral("CONTAREDU"); break;
    default: ordem = Filtro.PorFilial ? QStringLiteral("DESCRICAO") : QStringLiteral("DESCRICAO, CODEMPRESA"); break;
    }
    auto lista = std::make_unique<TColContact>();
    Acrescentar(*lista, onde, ordem);
    return lista;
}
