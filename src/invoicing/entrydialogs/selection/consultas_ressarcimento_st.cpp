/*
 * Reads which items of entry invoices were already refunded and which items carry a Valorsubstrib.
 * The two refund searches only supply a join and a condition; ressarcidos runs them once against
 * the refund items and once against the refund headers, and joins the results.
 */
#include "invoicing/entrydialogs/selection/consultas_ressarcimento_st.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// The refunded items: each refund item with its entry invoice, and each
// item of a refund header that names the entry invoice itself; "$" in the
// join and the condition stands for the table read.
QList<QVariantHash> TConsultasRessarcimentoST::ressarcidos(const QString& Juncao, const QString& Condicao,
                                                           const QList<QPair<QString, QVariant>>& Parametros)
{
    // Here the entry invoice's number, series and supplier come from the item, in the second query
    // from the header; both return the same column names, so callers can treat the rows alike.
    // "$.Numnfentrada" becomes "I.Numnfentrada" here and "C.Numnfentrada" there. The fragments are
    // glued together as they are, so a join must end with a space.
    QList<QVariantHash> r = db::TodasLinhas(
        conexao_,
        u"Select I.Codprod, I.Codgrade, I.Coditem, I.Numnf, I.Serie, I.Numnfentrada, I.Serienfentrada, "
        "I.Codfornece, C.Dt_emissao From Nfsaidiressarcimentost I Left Join Nfsaidcressarcimentost C On "
        "C.Codempresa = I.Codempresa And C.Numnf = I.Numnf And C.Serie = I.Serie "_s +
            QString(Juncao).replace(u"$"_s, u"I"_s) + QString(Condicao).replace(u"$"_s, u"I"_s),
        Parametros);
    // Appended without removing duplicates: an item that matches through its own fields and
    // through its header is in the list twice.
    r << db::TodasLinhas(
        conexao_,
        u"Select C.Numnf, C.Serie, C.Numnfentrada, C.Serienfentrada, C.Codfornece, C.Dt_emissao, I.Codprod, "
        "I.Codgrade, I.Coditem From Nfsaidcressarcimentost C Inner Join Nfsaidiressarcimentost I On "
        "I.Codempresa = C.Codempresa And I.Numnf = C.Numnf And I.Serie = C.Serie "_s +
            QString(Juncao).replace(u"$"_s, u"C"_s) + QString(Condicao).replace(u"$"_s, u"C"_s),
        Parametros);
    return r;
}

// The period is that of the entry invoice's issue date, both ends included, not of the refund's.
// Because the condition tests Nfentrc, refunds without a matching entry invoice drop out despite
// the left join.
QList<QVariantHash> TConsultasRessarcimentoST::ItensRessarcidosDoPeriodo(const QString& CodEmpresa,
                                                                         const QDateTime& Inicio,
                                                                         const QDateTime& Fim)
{
    return ressarcidos(u"Left Join Nfentrc On $.Codempresa = Nfentrc.Codempresa And $.Numnfentrada = "
                       "Nfentrc.Numeronf And $.Codfornece = Nfentrc.Codfornec And $.Serienfentrada = Nfentrc.Serie "_s,
                       u"Where Nfentrc.Codempresa = :E And Nfentrc.Dt_Emissao Between :INICIO And :FIM"_s,
                       {{u"E"_s, CodEmpresa}, {u"INICIO"_s, Inicio}, {u"FIM"_s, Fim}});
}

// No join is needed, as the refund rows hold the number and series themselves. The supplier is not
// part of the condition; Codfornece in the result tells it.
QList<QVariantHash> TConsultasRessarcimentoST::ItensRessarcidosDaEntrada(const QString& CodEmpresa,
                                                                         const QString& Numero, const QString& Serie)
{
    return ressarcidos(QString(), u"Where $.Codempresa = :E And $.Numnfentrada = :N And $.Serienfentrada = :S"_s,
                       {{u"E"_s, CodEmpresa}, {u"N"_s, Numero}, {u"S"_s, Serie}});
}

// A null Valorsubstrib fails the comparison and is left out like a zero. An item whose product is
// missing from Produto still comes, with empty description and grade.
QList<QVariantHash> TConsultasRessarcimentoST::ItensComST(const QString& CodEmpresa, const QString& CodFornec,
                                                          const QString& NumeroNf)
{
    return db::TodasLinhas(
        conexao_,
        u"Select Nfentri.Codempresa, Nfentri.Numeronf, Nfentri.Codfornec, Nfentri.Codprod, Nfentri.Codgrade, "
        "Nfentri.Valorsubstrib, Nfentri.Sequenciadigitacao, Nfentri.Aliqicm, Nfentri.Baseicm, "
        "Produto.Descricao, Produto.Grade From Nfentri Left Join Produto On Produto.Codprod = Nfentri.Codprod "
        "Where Nfentri.Codempresa = :E And Nfentri.Codfornec = :F And Nfentri.Numeronf = :N And "
        "Nfentri.Valorsubstrib > 0 Order By Nfentri.Sequenciadigitacao"_s,
        {{u"E"_s, CodEmpresa}, {u"F"_s, CodFornec}, {u"N"_s, NumeroNf}});
}
