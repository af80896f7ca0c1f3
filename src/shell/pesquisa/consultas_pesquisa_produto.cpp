/*
 * Reads what the product search shows around a product: stock, grade label, similar products,
 * applications, lots and quantities on order. The member functions use the connection held by the
 * object, while the static ones take theirs from the caller. Two helpers carry nearly all the
 * work: Consulta opens a statement with its values and leaves the rows to the caller, and
 * lerLinhas turns each row into a model object. Every result is copied out, so no open query
 * reaches the caller.
 */
#include "shell/pesquisa/consultas_pesquisa_produto.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "shell/pesquisa/estoque_filial_pesquisa.h"
#include "shell/pesquisa/lote_pesquisa.h"
#include "shell/pesquisa/qtd_comprada_pesquisa.h"

namespace {

// A query that is already open once constructed, standing on its first row if there is one. The
// rows are read through q, so the object must live until the reading is done.
struct Consulta {
    TSQLQuery q;
    Consulta(TSQLConnection* c, const QString& Texto, std::initializer_list<QPair<QString, QVariant>> Parametros) : q(c)
    {
        q.SQL() << Texto;
        // The values are bound between setting the text and opening, because Open runs the
        // statement with whatever is bound by then.
        for (const auto& [nome, valor] : Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
    }
};

// The rows of the statement, its values bound by name.
template <class M>
QList<M> lerLinhas(TSQLConnection* Conexao, const QString& Texto, const QList<QPair<QString, QVariant>>& Parametros)
{
    TSQLQuery q(Conexao);
    q.SQL() << Texto;
    for (const auto& [nome, valor] : Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    // The column mapping comes from M's meta-object, so M has to be a Qt class known to
    // TMapeamento, and also default-constructible and copyable for the loop below. One reader
    // serves all the rows.
    const db::TLeitorModelo leitor(db::TMapeamento::De(M::staticMetaObject), q);
    QList<M> r;
    for (; !q.Eof(); q.Next()) {
        // A new object for each row keeps values of the previous row from carrying over.
        M linha;
        leitor.Ler(&linha);
        r << linha;
    }
    return r;
}

}  // namespace

double TConsultasPesquisaProduto::EstoqueFilial(const QString& CodEmpresa, const QString& CodProd) const
{
    // No grade is given, so the sum covers all of them. SUM over no rows yields one row holding
    // NULL, not an empty result; the 0 promised in the header therefore rests on AsFloat reading
    // NULL as 0.
    Consulta c(conexao_,
               QStringLiteral("Select Sum(Estoque) as Estoque From CompProd Where CodEmpresa = :PCodEmpresa And CodProd = :PCodProd"),
               {{QStringLiteral("PCodEmpresa"), CodEmpresa}, {QStringLiteral("PCodProd"), CodProd}});
    return c.q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
}

QString TConsultasPesquisaProduto::RotuloGrade(const QString& CodProd, const QString& CodGrade) const
{
    // This label stays whenever a lookup below finds nothing: unknown product, grade not among the
    // product's grades, or a missing description row.
    QString rotulo = QStringLiteral("0000 - Grade Padrão");
    Consulta p(conexao_, QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCODPROD"), {{QStringLiteral("PCODPROD"), CodProd}});
    if (p.q.IsEmpty())
        return rotulo;
    // The grade code joins two sub-grades of two characters each. With "0512", where 05 is AZUL
    // and 12 is GRANDE, the label is "0512 - AZUL  GRANDE". Both joins are inner, so one missing
    // half gives no row and the default label. The branch returns by itself, so such a code is
    // never looked up in GRADE.
    if (p.q.FieldByName(QStringLiteral("GRADE")).AsInteger() == 3) {
        Consulta s(conexao_,
                   QStringLiteral("SELECT S1.CODSUBGRADE AS COD1, S1.DESCSUBGRADE AS DESC1, S2.CODSUBGRADE AS COD2, "
                                  "S2.DESCSUBGRADE AS DESC2 FROM PRODGRADE "
                                  "JOIN SUBGRADE S1 ON S1.TIPODIVISAO = 1 AND S1.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 1 FOR 2) "
                                  "JOIN SUBGRADE S2 ON S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 3 FOR 2) "
                                  "WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PCODGRADE"),
                   {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODGRADE"), CodGrade}});
        if (!s.q.IsEmpty())
            rotulo = s.q.FieldByName(QStringLiteral("COD1")).AsString() + s.q.FieldByName(QStringLiteral("COD2")).AsString()
                     + QStringLiteral(" - ") + s.q.FieldByName(QStringLiteral("DESC1")).AsString() + QStringLiteral("  ")
                     + s.q.FieldByName(QStringLiteral("DESC2")).AsString();
        return rotulo;
    }
    // Reached for every GRADE value other than 3, zero included. The code must be in PRODGRADE for
    // this product and also in GRADE to replace the default.
    Consulta g(conexao_,
               QStringLiteral("SELECT GRADE.CODGRADE, GRADE.DESCRICAO FROM PRODGRADE JOIN GRADE ON GRADE.CODGRADE = PRODGRADE.CODGRADE "
                              "WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PCODGRADE"),
               {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODGRADE"), CodGrade}});
    if (!g.q.IsEmpty())
        rotulo = g.q.FieldByName(QStringLiteral("CODGRADE")).AsString() + QStringLiteral(" - ")
                 + g.q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    return rotulo;
}

QStringList TConsultasPesquisaProduto::Similares(const QString& CodProd) const
{
    // Three sources are merged: products this one points to, products pointing to it, and other
    // products pointed to by those. With the rows (A,B) and (A,C), B gets A from the second and C
    // from the third. The chain goes no further: a row (D,A) does not bring D to B. The name
    // PCodProd occurs four times and is bound once.
    Consulta c(conexao_,
               QStringLiteral("SELECT CODPROD2 AS CODIGO FROM CADSIMILAR WHERE CODPROD = :PCodProd GROUP BY CODPROD2 "
                              "UNION SELECT CODPROD FROM CADSIMILAR WHERE CODPROD2 = :PCodProd GROUP BY CODPROD "
                              "UNION SELECT CODPROD2 FROM CADSIMILAR WHERE CODPROD IN "
                              "(SELECT CODPROD FROM CADSIMILAR WHERE CODPROD2 = :PCodProd) AND CODPROD2 <> :PCodProd GROUP BY CODPROD2"),
               {{QStringLiteral("PCodProd"), CodProd}});
    QStringList r;
    for (; !c.q.Eof(); c.q.Next()) {
        const QString codigo = c.q.FieldByName(QStringLiteral("CODIGO")).AsString();
        // A row that pairs the product with itself would come through the first two parts of the
        // union, so the product's own code is dropped here.
        if (codigo != CodProd && !r.contains(codigo))
            r << codigo;
    }
    return r;
}

QList<QPair<QString, QString>> TConsultasPesquisaProduto::Aplicacoes() const
{
    Consulta c(conexao_, QStringLiteral("SELECT CODAPLIC, APLICACAO FROM APLICACOES ORDER BY APLICACOES.APLICACAO"), {});
    QList<QPair<QString, QString>> r;
    for (; !c.q.Eof(); c.q.Next())
        r.append({c.q.FieldByName(QStringLiteral("CODAPLIC")).AsString(), c.q.FieldByName(QStringLiteral("APLICACAO")).AsString()});
    return r;
}

QStringList TConsultasPesquisaProduto::AplicacoesDoProduto(const QString& CodProd) const
{
    // Held by pointer because Consulta opens its query on construction and the statement depends
    // on CodProd. The initializer lists are spelled out since make_unique cannot deduce a type
    // from plain braces.
    std::unique_ptr<Consulta> c;
    if (CodProd.isEmpty())
        c = std::make_unique<Consulta>(conexao_, QStringLiteral("SELECT DISTINCT APLICACAO FROM APLICACOES"),
                                       std::initializer_list<QPair<QString, QVariant>>{});
    else
        c = std::make_unique<Consulta>(conexao_,
                                       QStringLiteral("SELECT DISTINCT APLICACOES.APLICACAO FROM APLICACOES JOIN PRODAPLIC "
                                                      "ON PRODAPLIC.CODAPLIC = APLICACOES.CODAPLIC WHERE PRODAPLIC.CODPROD = :PCODPROD"),
                                       std::initializer_list<QPair<QString, QVariant>>{{QStringLiteral("PCODPROD"), CodProd}});
    // Neither statement has an ORDER BY, so the order of the names is not fixed, unlike in
    // Aplicacoes.
    QStringList r;
    for (; !c->q.Eof(); c->q.Next())
        r << c->q.FieldByName(QStringLiteral("APLICACAO")).AsString();
    return r;
}

QString TConsultasPesquisaProduto::ReferenciaAtual(const QString& Referencia) const
{
    // Blanks are removed before the cut, so leading ones do not use up the 20 characters. The old
    // reference must match exactly.
    Consulta c(conexao_, QStringLiteral("Select ReferenciaAtual From RelacionaRefAnt Where ReferenciaAntiga = :PReferencia"),
               {{QStringLiteral("PReferencia"), Referencia.trimmed().left(20)}});
    return c.q.IsEmpty() ? QString() : c.q.FieldByName(QStringLiteral("REFERENCIAATUAL")).AsString();
}

QList<TEstoqueFilialPesquisa> TConsultasPesquisaProduto::EstoqueFiliais(TSQLConnection* Conexao, const QString& CodProd,
                                                                            const QString& CodGrade)
{
    // The inner join with FILIALATIVA 'S' drops inactive branches. A branch with no COMPPROD row
    // for this grade is absent from the list, not shown with 0.
    return lerLinhas<TEstoqueFilialPesquisa>(
        Conexao,
        QStringLiteral("SELECT COMPPROD.ESTOQUE, FILIAIS.NOMEEMPRESA, COMPPROD.CODEMPRESA, COMPPROD.CODPROD, COMPPROD.CODGRADE "
                       "FROM COMPPROD JOIN FILIAIS ON FILIAIS.CODEMPRESA = COMPPROD.CODEMPRESA "
                       "WHERE COMPPROD.CODPROD = :PCODPROD AND COMPPROD.CODGRADE = :PCODGRADE AND FILIAIS.FILIALATIVA = 'S' "
                       "ORDER BY COMPPROD.CODEMPRESA"),
        {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODGRADE"), CodGrade}});
}

QList<TLotePesquisa> TConsultasPesquisaProduto::Lotes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& CodProd)
{
    // A lot nothing was written off from yet has no written-off quantity;
    // it is as open as any other.
    QList<QPair<QString, QVariant>> parametros = {{QStringLiteral("PCODPROD"), CodProd}};
    // This test is repeated where the text is built; value and condition must be added together,
    // or the statement and its parameters would not match.
    if (!CodEmpresa.isEmpty())
        parametros.append({QStringLiteral("PCODEMPRESA"), CodEmpresa});
    // The rows of a lot with the same branch and dates are summed. With QUANTIDADE 100,
    // QTDEBAIXADA NULL and QTDERESERVADA 15 the result is 100, 15 and 85 available. Without
    // COALESCE the NULL would make the differences NULL and the comparison in WHERE unknown, which
    // would drop the lot.
    return lerLinhas<TLotePesquisa>(
        Conexao,
        QStringLiteral("SELECT CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE, "
                       "SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0)) AS QUANTIDADE, "
                       "SUM(COALESCE(QTDERESERVADA, 0)) AS QTDERESERVADA, "
                       "SUM(COALESCE(QUANTIDADE, 0) - COALESCE(QTDEBAIXADA, 0) - COALESCE(QTDERESERVADA, 0)) AS DISPONIVEL "
                       "FROM LOTES WHERE CODPROD = :PCODPROD AND COALESCE(QUANTIDADE, 0) <> COALESCE(QTDEBAIXADA, 0)")
            + (CodEmpresa.isEmpty() ? QString() : QStringLiteral(" AND CODEMPRESA = :PCODEMPRESA"))
            + QStringLiteral(" GROUP BY CODEMPRESA, CODLOTE, DT_FABRICACAO, DT_VALIDADE ORDER BY CODLOTE, CODEMPRESA"),
        parametros);
}

QList<TQtdCompradaPesquisa> TConsultasPesquisaProduto::QuantidadesCompradas(TSQLConnection* Conexao,
                                                                                const QString& CodEmpresa,
                                                                                const QString& CodProd)
{
    // Each item line is tested before the sum: 50 ordered and 20 delivered adds 30, while 10
    // ordered and 12 delivered is left out and does not reduce the others. An order with FECHADO
    // NULL counts as open. Lines of one order with the same delivery date become one row.
    return lerLinhas<TQtdCompradaPesquisa>(
        Conexao,
        QStringLiteral(
            "SELECT OCITENS.NUMEROOC, OCITENS.DT_ENTREGA, "
            "SUM(COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0)) AS QUANTIDADE "
            "FROM OCITENS JOIN OCCABEC ON OCCABEC.NUMEROOC = OCITENS.NUMEROOC AND OCCABEC.CODEMPRESA = OCITENS.CODEMPRESA "
            "WHERE COALESCE(OCCABEC.FECHADO, 'N') <> 'S' AND OCITENS.CODITEM = :PCODPROD AND OCCABEC.CODEMPRESA = :PCODEMPRESA "
            "AND COALESCE(OCITENS.QUANTIDADE, 0) - COALESCE(OCITENS.QUANTENTREGUE, 0) > 0 "
            "GROUP BY OCITENS.NUMEROOC, OCITENS.DT_ENTREGA ORDER BY OCITENS.NUMEROOC, OCITENS.DT_ENTREGA"),
        {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

std::optional<QString> TConsultasPesquisaProduto::PrimeiraOutraFilial(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // The ordering makes FIRST 1 return the lowest code. FILIALATIVA is not tested, so the branch
    // returned may be an inactive one.
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODEMPRESA FROM FILIAIS WHERE CODEMPRESA <> :PCODEMPRESA ORDER BY CODEMPRESA");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).Value = CodEmpresa;
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
}
