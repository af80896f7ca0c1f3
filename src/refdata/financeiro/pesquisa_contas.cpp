/*
 * Backs the account chooser, from the filter to the search box. Filtro joins the caller's choices
 * with the login's values, Consulta runs the result through TContactDao and returns either
 * accounts or a notice for the user, and Passa then tests single accounts of the loaded list
 * without going back to the database. Only Consulta needs the connection; the other methods are
 * static and work on their arguments and, in Filtro, the login values.
 */
#include "refdata/financeiro/pesquisa_contas.h"

#include "core/sessao/valores_login.h"

TFiltroContas TPesquisaContas::Filtro(const QString& CodEmpresa, const QString& NatLancamentos,
                                      const QString& NatSaldo, bool PermiteSintetica, int Ordem)
{
    TFiltroContas filtro;
    filtro.PorFilial = ValoresLogin().ContasPorFilial;
    // The branch is filled in even when accounts are not kept per branch; TContactDao::Lista then
    // leaves it out of the condition.
    filtro.CodEmpresa = CodEmpresa.isEmpty() ? ValoresLogin().FilialLogada : CodEmpresa;
    filtro.NatLancamentos = NatLancamentos;
    filtro.NatSaldo = NatSaldo;
    filtro.PermiteSintetica = PermiteSintetica;
    filtro.Ordem = Ordem;
    return filtro;
}

QString TPesquisaContas::Titulo(const QString& NatLancamentos)
{
    if (NatLancamentos == QLatin1String("C"))
        return QStringLiteral("Contas Contábeis Crédito");
    if (NatLancamentos == QLatin1String("D"))
        return QStringLiteral("Contas Contábeis Débito");
    if (NatLancamentos == QLatin1String("I"))
        return QStringLiteral("Contas Contábeis Indiferentes");
    return {};
}

TPesquisaContas::TConsulta TPesquisaContas::Consulta(const TFiltroContas& Filtro)
{
    TConsulta r;
    try {
        r.Contas = TContactDao(conexao_).Lista(Filtro);
    } catch (const std::exception&) {
        // The cause is dropped and Contas stays null, so a caller must test the pointer before
        // counting.
        r.Aviso = QStringLiteral("Erro ao tentar localizar as Contas Contábeis !");
        return r;
    }
    // No null test is needed here, since a read that succeeds returns a list even when it is
    // empty.
    if (r.Contas->Count() > 0)
        return r;
    // Completes the credit and debit notices: "C" per branch gives "Não localizou nenhuma Conta de
    // Crédito na Empresa atual !". Other natures, "I" included, use the whole sentences of the
    // last branch.
    const QString naEmpresa = Filtro.PorFilial ? QStringLiteral(" na Empresa atual !") : QStringLiteral(" !");
    if (Filtro.NatLancamentos == QLatin1String("C"))
        r.Aviso = QStringLiteral("Não localizou nenhuma Conta de Crédito") + naEmpresa;
    else if (Filtro.NatLancamentos == QLatin1String("D"))
        r.Aviso = QStringLiteral("Não localizou nenhuma Conta de Débito") + naEmpresa;
    else
        r.Aviso = Filtro.PorFilial ? QStringLiteral("Não localizou nenhuma Conta foi na Empresa atual !")
                                   : QStringLiteral("Não localizou nenhuma Conta !");
    return r;
}

bool TPesquisaContas::Passa(const TContact& Conta, int Por, const QString& Texto)
{
    // Trimming serves this test only; the comparisons below use the text as typed, so a leading
    // blank counts, and so does the case of letters.
    if (Texto.trimmed().isEmpty())
        return true;
    if (Por == 0)
        return Conta.GetContaanal().startsWith(Texto);
    // Compared as text and in full: "12" keeps account 12 but not 120, and "012" keeps none.
    if (Por == 1)
        return QString::number(Conta.GetContaredu()) == Texto;
    // Reached for any Por other than 0 and 1, just as Lista sorts by description for any other
    // order.
    return Conta.GetDescricao().startsWith(Texto);
}

QString TPesquisaContas::NaturezaPorExtenso(const QString& Natureza)
{
    if (Natureza == QLatin1String("C"))
        return QStringLiteral("Crédito");
    if (Natureza == QLatin1String("D"))
        return QStringLiteral("Débito");
    if (Natureza == QLatin1String("I"))
        return QStringLiteral("Indiferente");
    return {};
}
