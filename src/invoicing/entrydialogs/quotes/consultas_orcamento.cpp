/*
 * Builds and runs the SELECTs with which a quote is searched for, checked and itemised before its
 * import. The search is put together from optional conditions and left open on the caller's query,
 * so the caller walks its rows; the other reads send one statement with named parameters over the
 * stored connection and hand back one row or a list of rows. The connection pointer is the sole
 * state, so the reads depend on no order of calls. The kind of join decides what the callers see:
 * a LEFT JOIN keeps a row whose partner is absent, with null columns, while an INNER JOIN drops
 * it.
 */
#include "invoicing/entrydialogs/quotes/consultas_orcamento.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QDateTime>
#include <QVariant>

// The statement grows with the arguments: each optional filter adds its condition here and its
// parameter value further down, under the same test. The two tests must stay alike, because a
// value may be set only for a parameter that the text contains, and a parameter in the text needs
// its value.
void TConsultasOrcamento::AbrePesquisa(TSQLQuery& q, const QDate& Inicio, const QDate& Fim, const QString& CodCliente,
                                       const QString& CodEmpresa, bool Decrescente, bool Contato, bool Troca)
{
    // A quote counts as not billed elsewhere when CODIGOFEED is null, empty or '0000'; the three
    // forms are tested one by one because a comparison with null is never true in SQL.
    QString sql = QStringLiteral("SELECT ORCCABE.CODORC, ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, "
                                 "CLIENTE.NOME AS NOMECLIENTE") +
                  (Contato ? QStringLiteral(", ORCCABE.CONTATO") : QString()) +
                  QStringLiteral(" FROM ORCCABE INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = ORCCABE.CODCLIENTE "
                                 "WHERE ORCCABE.DATAORCAMENTO BETWEEN :PDTINI AND :PDTFIM AND "
                                 "(ORCCABE.CODIGOFEED IS NULL OR ORCCABE.CODIGOFEED = '' OR "
                                 "ORCCABE.CODIGOFEED = '0000')");
    // COALESCE keeps the quotes whose VENDATROCA is null: without it, NULL <> 'T' would be unknown
    // and those rows would drop out along with the exchange ones.
    if (Troca)
        sql += QStringLiteral(" AND COALESCE(ORCCABE.VENDATROCA, '') <> 'T'");
    if (!CodCliente.isEmpty())
        sql += QStringLiteral(" AND ORCCABE.CODCLIENTE = :PCODCLIENTE");
    if (!CodEmpresa.isEmpty())
        sql += QStringLiteral(" AND ORCCABE.CODEMPRESA = :PCODEMPRESA");
    // The direction is added to both sort keys, so quotes of one day follow the same direction as
    // the days. With Decrescente the clause ends as "ORDER BY ORCCABE.DATAORCAMENTO DESC,
    // ORCCABE.CODORC DESC"; without it, neither key has a suffix.
    const QString ordem = Decrescente ? QStringLiteral(" DESC") : QString();
    sql += QStringLiteral(" ORDER BY ORCCABE.DATAORCAMENTO") + ordem + QStringLiteral(", ORCCABE.CODORC") + ordem;
    // Nothing here clears the query's text first, so the caller should bring a query that holds no
    // statement yet.
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("PDTINI")).SetAsDateTime(Inicio.startOfDay());
    q.ParamByName(QStringLiteral("PDTFIM")).SetAsDateTime(Fim.startOfDay());
    if (!CodCliente.isEmpty())
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    if (!CodEmpresa.isEmpty())
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    // The query stays open on return; reading and closing it are left to the caller.
    q.Open();
}

// The customer is joined through the WHERE clause, which acts as an inner join: a quote whose
// customer row is absent comes back empty, just like a quote that does not exist, and
// ValidaOrcamento then reports it as not found. PRAZOPGTOLIBERADO is turned from null into '' so
// that a customer without released terms reads as an empty list.
QVariantHash TConsultasOrcamento::Orcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    return db::PrimeiraLinha(conexao_,
                             QStringLiteral("SELECT ORCCABE.CODEMPRESA, ORCCABE.CODORC, ORCCABE.CODCLIENTE, "
                                            "ORCCABE.CODIGOFEED, ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, "
                                            "ORCCABE.CODPRAZO, CLIENTE.CLIBLOQUEADO, CLIENTE.NOME AS NOMECLIENTE, "
                                            "ORCCABE.CODPRAZO2, ORCCABE.VENDATROCA, ORCVENDATROCA, ORCCABE.CANCELADO, "
                                            "COALESCE(CLIENTE.PRAZOPGTOLIBERADO, '') PRAZOPGTOLIBERADO FROM ORCCABE, CLIENTE "
                                            "WHERE ORCCABE.CODCLIENTE = CLIENTE.CODCLIENTE AND ORCCABE.CODEMPRESA = "
                                            ":PCODEMPRESA AND ORCCABE.CODORC = :PCODORC"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODORC"), CodOrc}});
}

// DISTINCT gives one row per group however many items share it. The LEFT JOIN to GRUPROD keeps a
// product whose group has no row there, so DESCRICAO can be null and callers must cope with an
// empty text; an item whose product is absent gives no row.
QList<QVariantHash> TConsultasOrcamento::GruposDosItens(const QString& CodEmpresa, const QString& CodOrc)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("Select Distinct Produto.CODGRUPO, GRUPROD.DESCRICAO from OrcItem Inner join "
                                          "Produto on OrcItem.CodProd = Produto.CodProd Left Join GRUPROD On GRUPROD.CODGRUPO "
                                          "= Produto.CODGRUPO Where OrcItem.CodEmpresa = :PCODEMPRESA And OrcItem.CodOrc = "
                                          ":PCODORC"),
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODORC"), CodOrc}});
}

// The stock row is matched by branch, product and grade. An item is listed when that row is
// absent, or when its PRECOCUSTO is null or 0. There is no DISTINCT, so a product present in two
// grades that both lack a cost is listed twice.
QList<QVariantHash> TConsultasOrcamento::ItensSemCusto(const QString& CodEmpresa, const QString& CodOrc)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("SELECT ORCITEM.CODPROD, PRODUTO.DESCRICAO FROM ORCITEM INNER JOIN PRODUTO ON "
                                          "PRODUTO.CODPROD = ORCITEM.CODPROD LEFT JOIN COMPPROD ON COMPPROD.CODEMPRESA = "
                                          "ORCITEM.CODEMPRESA AND COMPPROD.CODPROD = ORCITEM.CODPROD AND COMPPROD.CODGRADE = "
                                          "ORCITEM.CODGRADE WHERE ORCITEM.CODEMPRESA = :PCODEMPRESA AND ORCITEM.CODORC = "
                                          ":PCODORC AND (COMPPROD.CODPROD IS NULL OR COALESCE(COMPPROD.PRECOCUSTO, 0) = 0) "
                                          "ORDER BY ORCITEM.CODPROD"),
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODORC"), CodOrc}});
}

// The grade and branch conditions stand in the ON clause and not in the WHERE, so a component
// without a stock row is still returned, with ESTOQUE null. KitsDisponiveis reads that null as 0,
// which makes the kit unavailable; moving the conditions to the WHERE would hide the missing
// component instead.
QList<QVariantHash> TConsultasOrcamento::ComponentesDoKit(const QString& CodEmpresa, const QString& CodKit)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("SELECT KP.CODKIT, KP.CODPROD, KP.QUANTIDADE, CP.ESTOQUE, PR.TIPOPROD FROM "
                                          "KITPADRAO KP LEFT JOIN COMPPROD CP ON CP.CODPROD = KP.CODPROD AND CP.CODGRADE = "
                                          "'0000' AND CP.CODEMPRESA = :E LEFT JOIN PRODUTO PR ON PR.CODPROD = KP.CODPROD WHERE "
                                          "KP.CODKIT = :K"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("K"), CodKit}});
}

// Reservation header and item are tied by CodReserva, and the header must carry the quote's
// number. When the quote reserved nothing of this product and grade the result is empty, which
// EstoqueDisponivel reads as a quantity of 0.
QVariantHash TConsultasOrcamento::ReservaDoOrcamento(const QString& CodOrc, const QString& CodProd, const QString& CodGrade)
{
    return db::PrimeiraLinha(conexao_,
                             QStringLiteral("SELECT Coalesce(ReservasI.Quantidade,0) AS Quantidade FROM ReservasI INNER JOIN "
                                            "ReservasC ON (ReservasC.CodReserva = ReservasI.CodReserva AND ReservasC.CodOrc = "
                                            ":CodOrc) WHERE ReservasI.CodProd = :CodProd AND ReservasI.CodGrade = :CodGrade"),
                             {{QStringLiteral("CodOrc"), CodOrc}, {QStringLiteral("CodProd"), CodProd},
                              {QStringLiteral("CodGrade"), CodGrade}});
}

// The INNER JOIN to CompProd uses none of its columns: it is there to leave out items that have no
// stock row for their grade in the branch. The LEFT JOIN to Produto keeps an item whose product is
// absent, with TIPOPROD null. Rows equal in every selected column come out once because of
// DISTINCT.
QList<QVariantHash> TConsultasOrcamento::ItensComEstoque(const QString& CodEmpresa, const QString& CodOrc)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("SELECT DISTINCT OrcItem.CODEMPRESA, OrcItem.CODORC, OrcItem.CODPROD, "
                                          "OrcItem.QUANTIDADE, OrcItem.CODGRADE, produto.tipoprod FROM OrcItem INNER JOIN "
                                          "CompProd ON CompProd.CodEmpresa = :E AND CompProd.CodProd = OrcItem.CodProd AND "
                                          "CompProd.CodGrade = OrcItem.CodGrade LEFT JOIN Produto ON produto.codprod = "
                                          "orcitem.codprod WHERE OrcItem.CodEmpresa = :E AND OrcItem.CodOrc = :O"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOrc}});
}

// GRADE is the constant '0', apart from the item's real grade in CODGRADE. The statement has no
// ORDER BY, so when several items of the quote share the reference, which of them is returned is
// not defined.
QVariantHash TConsultasOrcamento::ItemPorReferencia(const QString& CodEmpresa, const QString& CodOrc, const QString& Referencia)
{
    return db::PrimeiraLinha(conexao_,
                             QStringLiteral("Select OrcItem.CodProd, OrcItem.CodGrade, '0' as Grade, OrcItem.Quantidade, "
                                            "Produto.Referencia, Produto.Descricao From OrcItem Inner Join Produto On "
                                            "Produto.CodProd = OrcItem.CodProd Where OrcItem.CodEmpresa = :E And "
                                            "OrcItem.CodOrc = :O And Produto.Referencia = :R"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOrc},
                              {QStringLiteral("R"), Referencia}});
}

// Unlike ComponentesDoKit, which fixes the grade at '0000', this takes the grade from the caller
// and leaves out the product kind. A component without a stock row in that grade is kept with
// ESTOQUE null.
QList<QVariantHash> TConsultasOrcamento::EstoqueDosComponentes(const QString& CodGrade, const QString& CodEmpresa,
                                                               const QString& CodKit)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("Select KitPadrao.CodKit, KitPadrao.CodProd, KitPadrao.Quantidade, CompProd.Estoque "
                                          "From KitPadrao Left Join CompProd On CompProd.CodProd = KitPadrao.CodProd And "
                                          "CompProd.CodGrade = :G And CompProd.CodEmpresa = :E Where KitPadrao.CodKit = :K"),
                           {{QStringLiteral("G"), CodGrade}, {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("K"), CodKit}});
}

// The LEFT JOIN keeps items whose product is absent, with REFERENCIA and DESCRICAO null, so the
// list holds every item of the quote; ItemPorReferencia, with its inner join, would not find
// those.
QList<QVariantHash> TConsultasOrcamento::ItensComProduto(const QString& CodEmpresa, const QString& CodOrc)
{
    return db::TodasLinhas(conexao_,
                           QStringLiteral("Select OrcItem.CodProd, OrcItem.CodGrade, OrcItem.Quantidade, Produto.Referencia, "
                                          "Produto.Descricao From OrcItem Left Join Produto On Produto.CodProd = "
                                          "OrcItem.CodProd Where OrcItem.CodEmpresa = :E And OrcItem.CodOrc = :O Order By "
                                          "OrcItem.CodProd"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOrc}});
}

QVariantHash TConsultasOrcamento::ProdutoDoEstoque(const QString& PrecoPorFilial, const QString& CodProd)
{
    QString sqlProduto;
    FMontaSQLProduto(PrecoPorFilial, sqlProduto);
    // The filter is appended with "and", so the text built by FMontaSQLProduto must end inside a
    // WHERE clause; an ORDER BY or GROUP BY at its end would make the statement invalid.
    sqlProduto += QStringLiteral(" and PRODUTO.CodProd = :PCodProd");
    return db::PrimeiraLinha(conexao_, sqlProduto, {{QStringLiteral("PCodProd"), CodProd}});
}
