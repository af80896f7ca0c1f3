/*
 * Small lookups for recording the closing, each building its own TSQLQuery, binding the keys,
 * opening it and reading the fields. The single-value reads test IsEmpty before touching a field
 * and fall back to 0 or empty text, so a caller cannot tell a missing record from one that holds
 * that same value. The item list walks its cursor to the end instead.
 */
#include "sales/closing/consultas_gravacao_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

double TConsultasGravacaoPDVEnc::PrecoCusto(const QString& CodEmpresa, const QString& CodProd)
{
    TSQLQuery q(conexao_);
    // The cost is stored per grade and only the lowest CODGRADE is taken: with grade 1 at 10.00
    // and grade 2 at 12.00 the result is 10.00. The ORDER BY is what makes FIRST 1 repeatable.
    q.SQL() << u"SELECT FIRST 1 PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P ORDER BY CODGRADE"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(u"PRECOCUSTO"_s).AsFloat();
}

double TConsultasGravacaoPDVEnc::AumentoPreco(const QString& CodPrazo)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT AUMENTOPRECO1 FROM CONDPAG WHERE CODPRAZO = :P"_s;
    q.ParamByName(u"P"_s).SetAsString(CodPrazo);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(u"AUMENTOPRECO1"_s).AsFloat();
}

QString TConsultasGravacaoPDVEnc::GerarCaixaTotal(const QString& CodPrazo)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT GERARCXATOTAL FROM CONDPAG WHERE CODPRAZO = :P"_s;
    q.ParamByName(u"P"_s).SetAsString(CodPrazo);
    q.Open();
    // Trimmed, so a flag stored with padding still compares equal to its bare letter.
    return q.IsEmpty() ? QString() : q.FieldByName(u"GERARCXATOTAL"_s).AsString().trimmed();
}

double TConsultasGravacaoPDVEnc::AcrescimoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT VLRACRESCIMO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(u"VLRACRESCIMO"_s).AsFloat();
}

QList<QPair<QString, QString>> TConsultasGravacaoPDVEnc::ItensAtivos(const QString& CodEmpresa,
                                                                     const QString& TipoPedido,
                                                                     const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    // The explicit NULL test keeps items whose flag was never filled, since CANCELADO <> 'S' alone
    // is not true for NULL. Product and grade break ties between items of equal SEQUENCIA.
    q.SQL() << u"SELECT CODPROD, CODGRADE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
               "AND (CANCELADO IS NULL OR CANCELADO <> 'S') ORDER BY SEQUENCIA, CODPROD, CODGRADE"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    QList<QPair<QString, QString>> itens;
    // An order without active items starts at Eof, so the list comes back empty.
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(u"CODPROD"_s).AsString(), q.FieldByName(u"CODGRADE"_s).AsString()});
    return itens;
}
