/*
 * Searches the chart of accounts and draws entry numbers, both on a query the caller owns.
 * AbreContaCt gathers the optional filters, then looks the account up by its analytic code and,
 * when no row has it, by its reduced code. It leaves the query open for the caller to read, while
 * ProximoLancamento closes it once the number is taken.
 */
#include "rotinas/financeiro/consultas_contabeis.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <QVariantMap>

namespace {

QString condicaoNatureza(const QString& Coluna, const QString& Natureza)
{
    const QString letra = Natureza.left(1);
    if (letra == QLatin1String("C") || letra == QLatin1String("D"))
        return QStringLiteral(" ((%1 = 'I') Or (%1 = '%2'))").arg(Coluna, letra);
    if (letra == QLatin1String("I"))
        return QStringLiteral(" (%1 = 'I')").arg(Coluna);
    return {};
}

}  // namespace

bool TConsultasContabeis::AbreContaCt(TSQLQuery& Query, const QString& Conta, const QString& CodEmpresa,
                                      const QString& NatLancamentos, const QString& NatSaldo, const QString& AnalSint,
                                      const QString& Grau)
{
    try {
        Query.Close();
        Query.SQL().clear();
        Query.SQL() << QStringLiteral("Select * From ContaCt");
        QVariantMap valores;
        // A single line means only the Select is there, so the first condition gets Where and the
        // later ones And.
        const auto conector = [&Query]() {
            return Query.SQL().size() == 1 ? QStringLiteral("Where") : QStringLiteral("And");
        };
        const auto condicao = [&](const QString& Texto) {
            if (!Texto.isEmpty())
                Query.SQL() << conector() + Texto;
        };

        const TValoresLogin& login = ValoresLogin();
        // A company passed in wins; without one, the logged-in branch is used when accounts are
        // kept per branch, else no company condition is added.
        const QString empresa = !CodEmpresa.isEmpty() ? CodEmpresa
                                : login.ContasPorFilial ? login.FilialLogada
                                                        : QString();
        if (!empresa.isEmpty()) {
            condicao(QStringLiteral(" (CodEmpresa = :CodEmpresa)"));
            valores.insert(QStringLiteral("CodEmpresa"), empresa);
        }
        condicao(condicaoNatureza(QStringLiteral("NatLancamentos"), NatLancamentos));
        condicao(condicaoNatureza(QStringLiteral("NatSaldo"), NatSaldo));
        if (!AnalSint.isEmpty()) {
            condicao(QStringLiteral(" (AnalSint = :AnalSint)"));
            valores.insert(QStringLiteral("AnalSint"), AnalSint);
        }
        if (!Grau.isEmpty()) {
            condicao(QStringLiteral(" (Grau = :Grau)"));
            valores.insert(QStringLiteral("Grau"), Grau);
        }
        // Binds every entry by name, so valores must match the parameters present in the text.
        const auto abre = [&]() {
            for (auto it = valores.cbegin(); it != valores.cend(); ++it)
                Query.ParamByName(it.key()).Value = it.value();
            Query.Open();
        };

        QString vazia;
        FMascaraContaVazia(vazia);
        const QString digitada = Conta.trimmed();
        // With no account typed, the filters alone choose the rows.
        if (digitada.isEmpty() || Conta == vazia) {
            abre();
            return !Query.IsEmpty();
        }

        QString analitica;
        FFormataContaMascara(Conta, analitica);
        // Worked out before the account line is added, since that line changes the count. The
        // second search reuses it because its line takes the same place.
        const QString conectorConta = conector();
        Query.SQL() << conectorConta + QStringLiteral(" (ContaAnal  = :ContaAnal)");
        valores.insert(QStringLiteral("ContaAnal"), analitica);
        abre();
        if (!Query.IsEmpty())
            return true;

        bool ok = false;
        const int reduzida = FFiltraDigitos(Conta).toInt(&ok);
        // Fails when there are no digits or the number does not fit an int, such as 3000000000.
        if (!ok)
            return false;
        Query.Close();
        if (Query.SQL().last().contains(QLatin1String("ContaAnal")))
            Query.SQL().removeLast();
        valores.remove(QStringLiteral("ContaAnal"));
        Query.SQL() << conectorConta + QStringLiteral(" (ContaRedu  = :ContaRedu)");
        valores.insert(QStringLiteral("ContaRedu"), reduzida);
        abre();
        return !Query.IsEmpty();
    } catch (const std::exception&) {
        // A database error also answers false, so the caller cannot tell it from an account not
        // found.
        return false;
    }
}

int TConsultasContabeis::ProximoLancamento(TSQLQuery& Query)
{
    Query.Close();
    Query.SQL().clear();
    // The generator moves on by one at each call and is not undone by a rollback, so numbers may
    // have gaps. RDB$DataBase serves as a table of exactly one row.
    Query.SQL() << QStringLiteral("Select Gen_id(G_NLANCCTB,1) As NLancCtb From RDB$DataBase");
    Query.Open();
    const int numero = Query.FieldByName(QStringLiteral("NLancCtb")).AsInteger();
    Query.Close();
    return numero;
}
