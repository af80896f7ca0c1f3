/*
 * Reads the RELPRFO rows of a product together with product, supplier and grade texts, and
 * replaces those rows as a set. The custom reads build their SQL through Consulta, open the query,
 * copy the fields into plain structs and close it before returning, so callers hold no cursor.
 * Grade texts have two sources: simple ones come ready from the SQL, composite ones need a second
 * query through GradeComposta. For that reason the methods that may need composite texts first
 * gather their rows and only then look the texts up.
 */
#include "model/produto/fornecedores/relprfo_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/comum/condicao_produto.h"


// The four columns form the row's key, so a product and supplier may hold several rows that differ
// in PRINCIPAL or CODPRODFORNEC.
TRelprfoDao::TRelprfoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RELPRFO"),
                 {QStringLiteral("CODPROD"), QStringLiteral("CODFORNEC"), QStringLiteral("PRINCIPAL"),
                  QStringLiteral("CODPRODFORNEC")})
{
}

// Gives no value when the product does not exist, which the caller can tell apart from a product
// whose fields are blank.
std::optional<TRelprfoDao::Produto> TRelprfoDao::RetornaProduto(const QString& Codprod)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select Descricao, Ativo, ProdBloqueado, PrincipalFornec, Grade "
                                           "From Produto Where CodProd = :CODPROD"),
                            CondicaoDoProduto(Codprod));
    q.Open();
    std::optional<Produto> p;
    // Fields are read by position, so the select list and the member order of Produto must change
    // together.
    if (!q.IsEmpty())
        p = Produto{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                    q.Fields(4).AsInteger()};
    q.Close();
    return p;
}

// Loads the first matching row and answers whether there was one; the row itself is dropped.
bool TRelprfoDao::ExisteRelacao(const QString& Codprod)
{
    return static_cast<bool>(Primeiro(CondicaoDoProduto(Codprod)));
}

// Works in two passes: the first reads the rows and notes each product's grade kind, the second
// replaces the text of composite grades. A supplier or grade without a row of its own does not
// drop the relation, because both are left joined; the product is inner joined and must exist.
QList<TRelprfoDao::Linha> TRelprfoDao::RetornaRelacoes(const QString& Codprod)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select RelPrFo.*, Fornece.Nome As NomeFornecedor, "
                                           "Coalesce(RelPrFo.CodGrade || '-' || Grade.Descricao, '') As TextoGrade, "
                                           "Produto.Grade As TipoGrade From RelPrFo "
                                           "Inner Join Produto On (Produto.CodProd = RelPrFo.CodProd) "
                                           "Left Join Fornece On (Fornece.CodFornec = RelPrFo.CodFornec) "
                                           "Left Join Grade On (Grade.CodGrade = RelPrFo.CodGrade) "
                                           "Where RelPrFo.CodProd = :CODPROD"),
                            CondicaoDoProduto(Codprod));
    QList<Linha> linhas;
    // Runs parallel to linhas: tipos[i] is the grade kind for linhas[i], so both lists must grow
    // in the same callback.
    QList<int> tipos;
    // The joined columns that TRelprfo does not have are read by name from q, which stands on the
    // same row as the reader l. Returning true goes on to the next row.
    Percorrer(q, db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        Linha linha;
        l.Ler(&linha.Relacao);
        linha.NomeFornecedor = q.FieldByName(QStringLiteral("NOMEFORNECEDOR")).AsString();
        linha.Grade = q.FieldByName(QStringLiteral("TEXTOGRADE")).AsString();
        tipos << q.FieldByName(QStringLiteral("TIPOGRADE")).AsInteger();
        linhas << linha;
        return true;
    });
    // GradeComposta runs a query of its own through Consulta, so it waits until the reading of q
    // has ended. For kind 3 the SQL text is overwritten even when the lookup finds nothing, which
    // leaves the grade empty.
    for (int i = 0; i < linhas.size(); ++i)
        if (tipos[i] == 3)
            linhas[i].Grade = GradeComposta(linhas[i].Relacao.GetCodgrade());
    return linhas;
}

// The SQL and its values grow together: the product filter and its parameter are added only when
// Codprod is given. If several products share the code, the query takes one of them without a
// defined order.
std::optional<TRelprfoDao::ProdutoDaReferencia> TRelprfoDao::ReferenciaUsada(const QString& Referencia,
                                                                             const QString& Codfornec,
                                                                             const QString& Codprod)
{
    // The Cast gives the parameter a type of its own, up to 60 characters, instead of one derived
    // from the compared column.
    QString sql = QStringLiteral("Select First 1 RelPrFo.CodProd, Produto.Descricao From RelPrFo "
                                 "Inner Join Produto On (Produto.CodProd = RelPrFo.CodProd) "
                                 "Where RelPrFo.CodProdFornec = Cast(:PReferencia As Varchar(60)) "
                                 "And RelPrFo.CodFornec = :PCodFornec");
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("PReferencia"), Referencia},
                                           {QStringLiteral("PCodFornec"), Codfornec}};
    if (!Codprod.isEmpty()) {
        sql += QStringLiteral(" And RelPrFo.CodProd = :CODPROD");
        valores.append({QStringLiteral("CODPROD"), Codprod});
    }
    // The condition text is empty because the Where clause is already in sql; only the parameter
    // values are passed on.
    TSQLQuery& q = Consulta(sql, TCondicaoSQL({}, valores));
    q.Open();
    std::optional<ProdutoDaReferencia> achado;
    if (!q.IsEmpty())
        achado = ProdutoDaReferencia{q.Fields(0).AsString(), q.Fields(1).AsString()};
    q.Close();
    return achado;
}

// An empty Linhas simply removes all rows of the product. Each line is inserted with the product
// code it carries, not with Codprod, so the caller must have set the same code in both.
void TRelprfoDao::GravaRelacoes(const QString& Codprod, const QList<TRelprfo>& Linhas)
{
    Conexao()->ExecutarEmTransacao([&] {
        TRelprfo modelo;
        // The blank model only tells which class is meant; the condition picks the rows. Deleting
        // comes first so that unchanged lines do not collide with their old keys.
        ExcluirModelo(&modelo, CondicaoDoProduto(Codprod));
        for (const TRelprfo& linha : Linhas) {
            // InserirModelo takes a pointer to a modifiable model, so it gets a copy and the
            // caller's list stays untouched.
            TRelprfo gravada = linha;
            InserirModelo(&gravada);
        }
    });
}

QList<TRelprfoDao::LinhaPesquisa> TRelprfoDao::ListaPesquisa()
{
    // Coalesce keeps products whose Ativo or ProdBloqueado is null: a bare comparison with null is
    // not true in SQL and would drop them.
    TSQLQuery& q = Consulta(QStringLiteral("Select RelPrFo.CodProd, Produto.Descricao, RelPrFo.CodFornec, Fornece.Nome "
                                           "From RelPrFo Inner Join Produto On (Produto.CodProd = RelPrFo.CodProd) "
                                           "Left Join Fornece On (Fornece.CodFornec = RelPrFo.CodFornec) "
                                           "Where Coalesce(Produto.Ativo, '') <> 'N' "
                                           "And Coalesce(Produto.ProdBloqueado, '') <> 'S' "
                                           "Order By RelPrFo.CodProd, RelPrFo.CodFornec"));
    q.Open();
    QList<LinhaPesquisa> linhas;
    for (; !q.Eof(); q.Next())
        linhas << LinhaPesquisa{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                q.Fields(3).AsString()};
    q.Close();
    return linhas;
}

// A grade linked to the product but missing from Grade still gives its code and a dash, as in
// "0007-"; without the Coalesce the null description would make the whole text null.
QString TRelprfoDao::GradeDoProduto(const QString& Codprod, const QString& Codgrade)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select ProdGrade.CodGrade || '-' || Coalesce(Grade.Descricao, '') From ProdGrade "
                                           "Left Join Grade On (Grade.CodGrade = ProdGrade.CodGrade) "
                                           "Where ProdGrade.CodProd = :CODPROD And ProdGrade.CodGrade = :PCodGrade"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), Codprod}, {QStringLiteral("PCodGrade"), Codgrade}}));
    q.Open();
    const QString texto = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return texto;
}

// Splits the code by position: "0102" looks for sub-grade "01" in division 1 and "02" in division
// 2. The two tables are joined without a link between them, so a row comes back only when both
// halves exist in their own division.
QString TRelprfoDao::GradeComposta(const QString& Codgrade)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select SG1.CodSubGrade || SG2.CodSubGrade || ' - ' || SG1.DescSubGrade || "
                                           "' - ' || SG2.DescSubGrade From SubGrade SG1, SubGrade SG2 "
                                           "Where SG1.CodSubGrade = :PCod1 And SG1.TipoDivisao = 1 "
                                           "And SG2.CodSubGrade = :PCod2 And SG2.TipoDivisao = 2"),
                            TCondicaoSQL({}, {{QStringLiteral("PCod1"), Codgrade.mid(0, 2)},
                                              {QStringLiteral("PCod2"), Codgrade.mid(2, 2)}}));
    q.Open();
    const QString texto = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return texto;
}

QStringList TRelprfoDao::GradesAtivas(const QString& Codprod, bool Composta)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select ProdGrade.CodGrade, ProdGrade.CodGrade || '-' || Coalesce(Grade.Descricao, '') "
                                           "From ProdGrade Left Join Grade On (Grade.CodGrade = ProdGrade.CodGrade) "
                                           "Where ProdGrade.CodProd = :CODPROD And ProdGrade.Ativa = 'S' "
                                           "Order By ProdGrade.CodGrade"),
                            CondicaoDoProduto(Codprod));
    q.Open();
    // The codes are gathered and the query closed before the loop below, since GradeComposta runs
    // another query for each composite grade.
    QList<QPair<QString, QString>> grades;
    for (; !q.Eof(); q.Next())
        grades.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    q.Close();
    QStringList textos;
    for (const auto& g : grades) {
        const QString texto = Composta ? GradeComposta(g.first) : g.second;
        if (!texto.isEmpty())
            textos << texto;
    }
    return textos;
}
