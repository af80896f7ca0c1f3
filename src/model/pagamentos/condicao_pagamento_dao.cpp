/*
 * Decides whether a payment counts as paid at sight, in three widening checks: the term code
 * alone, then the due dates of the instalments, then the terms of the covenants. Each wider check
 * runs the narrower one first and stops at the first yes.
 */
#include "model/pagamentos/condicao_pagamento_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/condicao_pagamento.h"
#include "model/pagamentos/condpag_dao.h"

bool TCondicaoPagamentoDAO::PrazoAVista(TCustomConnection* Conexao, const QString& CodPrazo)
{
    const QString codigo = CodPrazo.trimmed();
    // An empty code is simply not at sight; testing it before the length keeps it from raising the
    // error below.
    if (codigo.isEmpty())
        return false;
    if (codigo.length() != 3)
        throw Exception(QStringLiteral("O código do prazo de pagamento deve conter 3 digitos."));
    // This code is at sight by itself, whether or not CONDPAG has a row for it.
    if (codigo == QLatin1String("000"))
        return true;

    const std::optional<QString> comparavel = condpag::CodigoComparavel(CodPrazo);
    if (!comparavel)
        return false;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMPARCELAS, PRAZO1, PRAZO2 FROM CONDPAG WHERE CODPRAZO = :PCodPrazo");
    q.ParamByName(QStringLiteral("PCodPrazo")).SetAsString(*comparavel);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Null columns read as 0.
    const int numParcelas = q.FieldByName(QStringLiteral("NUMPARCELAS")).AsInteger();
    const double prazo1 = q.FieldByName(QStringLiteral("PRAZO1")).AsFloat();
    q.Close();
    // Both must be below 1: no instalments with a first term of 0 is at sight, but one instalment,
    // or a first term of 30, is not. A row with both columns null therefore counts as at sight.
    return numParcelas < 1 && prazo1 < 1;
}

bool TCondicaoPagamentoDAO::CondicaoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                           const TColParcelas* Parcelas)
{
    if (PrazoAVista(Conexao, CodPrazo))
        return true;
    if (!Parcelas)
        return false;
    // One instalment due on the given date is enough, even when the others fall later.
    for (const TParcelas* p : Parcelas->Itens())
        if (p->GetVencimento() == Data)
            return true;
    return false;
}

bool TCondicaoPagamentoDAO::PagamentoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                            const IPrazosPagamento& Forma)
{
    const TCondicaoPagamento* condicao = Forma.Condicao();
    // A payment without a condition passes a null list, so only its term code is judged before the
    // covenants are tried.
    if (CondicaoAVista(Conexao, CodPrazo, Data, condicao ? condicao->GetParcelas() : nullptr))
        return true;
    for (const QString& prazo : Forma.PrazosConvenios())
        if (PrazoAVista(Conexao, prazo))
            return true;
    return false;
}
