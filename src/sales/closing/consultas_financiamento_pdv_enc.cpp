/*
 * Supplies the finance companies as trimmed pairs and, for one chosen plan, its two rates. Each
 * call is an independent read.
 */
#include "sales/closing/consultas_financiamento_pdv_enc.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<QPair<QString, QString>> TConsultasFinanciamentoPDVEnc::Financeiras()
{
    QList<QPair<QString, QString>> lista;
    for (const QVariantHash& r :
         db::TodasLinhas(conexao_, u"SELECT CODFINANCEIRA, DESCRICAO FROM FINANCEIRA ORDER BY DESCRICAO"_s))
        lista.append({db::TextoDaLinha(r, u"CODFINANCEIRA"_s).trimmed(), db::TextoDaLinha(r, u"DESCRICAO"_s).trimmed()});
    return lista;
}

std::optional<TConsultasFinanciamentoPDVEnc::TTaxas>
TConsultasFinanciamentoPDVEnc::Taxas(const QString& CodFinanceira, const QString& CodFormaPgto, int CodPlano)
{
    // A plan is identified by company, payment form and plan number together; the same number
    // under another company or form is a different plan.
    const db::TLinhaLida linha(db::PrimeiraLinha(conexao_,
                                                 u"SELECT TAXAAM, TAXACOBRADA FROM PLANOSFINANC "
                                                 "WHERE CODFINANCEIRA = :F AND CODFORMAPGTO = :G AND CODPLANO = :P"_s,
                                                 {{u"F"_s, CodFinanceira}, {u"G"_s, CodFormaPgto}, {u"P"_s, CodPlano}}));
    // No value tells an unregistered plan from one whose rates are both 0.
    if (linha.Vazia())
        return std::nullopt;
    return TTaxas{linha.Real("TAXAAM"), linha.Real("TAXACOBRADA")};
}
