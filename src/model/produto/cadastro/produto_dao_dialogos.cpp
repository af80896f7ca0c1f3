// The product DAO's reads and writes for the invoicing dialogs: the products
// an insurer workshop's service order brings.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

// Binds the thirteen values that the import's UPDATE and INSERT have in common, so that both map
// the struct's fields to the same parameters. Both statements must keep every name used here: a
// column added to the import needs a line here and a place in both SQL texts. The product code,
// and on insert the reference and date, are left for the caller to bind.
void colunasImportado(TSQLQuery& q, const TProdutoDaoImpl::TProdutoImportado& P)
{
    q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(P.Descricao);
    q.ParamByName(QStringLiteral("TIPOPROD")).SetAsString(P.TipoProd);
    q.ParamByName(QStringLiteral("CST")).SetAsString(P.CodTribut);
    q.ParamByName(QStringLiteral("VBC")).SetAsFloat(P.BaseIcms);
    q.ParamByName(QStringLiteral("PICMS")).SetAsFloat(P.AliqIcms);
    q.ParamByName(QStringLiteral("ISS")).SetAsFloat(P.AliqIss);
    q.ParamByName(QStringLiteral("UCOM")).SetAsString(P.UnidadeEnt);
    q.ParamByName(QStringLiteral("UVEN")).SetAsString(P.UnidadeSaida);
    q.ParamByName(QStringLiteral("FATOR")).SetAsFloat(P.FatorConversao);
    q.ParamByName(QStringLiteral("TFATOR")).SetAsString(P.MultDivide);
    q.ParamByName(QStringLiteral("PRECO")).SetAsFloat(P.Preco);
    q.ParamByName(QStringLiteral("CLASFIS")).SetAsString(P.CodClasfis);
    q.ParamByName(QStringLiteral("CEST")).SetAsString(P.CodCest);
}

}  // namespace

// Takes code and kind from a single row, so the two belong to the same product. The statement has
// no ORDER BY: when several products share the reference, which of them answers is up to the
// database. The code is not trimmed here, unlike in PrimeiroCodigoPorReferencia, which matters
// when comparing the two results.
QPair<QString, QString> TProdutoDaoImpl::CodigoETipoPorReferencia(const QString& Referencia)
{
    const QVariantHash linha = db::PrimeiraLinha(
        connection_, QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE REFERENCIA = :R"),
        {{QStringLiteral("R"), Referencia}});
    return {db::comoTexto(linha.value(QStringLiteral("CODPROD"))), db::comoTexto(linha.value(QStringLiteral("TIPOPROD")))};
}

// FIRST 1 limits the read to one row but sets no order, so with a repeated reference the code is
// that of one of the products, not necessarily the lowest. Blanks around it are cut before it is
// returned.
QString TProdutoDaoImpl::PrimeiroCodigoPorReferencia(const QString& Referencia)
{
    return db::comoTexto(db::PrimeiroValor(connection_,
                                           QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :R"),
                                           {{QStringLiteral("R"), Referencia}}))
        .trimmed();
}

// Codes are text, so MAX compares them character by character: '000100' ranks above '000099', but
// '99' would rank above '100'. The result is the highest number only among codes of equal width.
// The filter drops just the codes that start with a capital P or S; a code starting with another
// letter still takes part.
QString TProdutoDaoImpl::SqlMaiorCodigoNumerado()
{
    return QStringLiteral("SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD NOT STARTING WITH 'P' AND CODPROD NOT "
                          "STARTING WITH 'S'");
}

// Runs the statement of SqlMaiorCodigoNumerado and gives the code as text, leading zeros included.
// With no code left after the filter, MAX still yields one row, holding NULL.
QString TProdutoDaoImpl::MaiorCodigoNumerado()
{
    return db::comoTexto(db::PrimeiroValor(connection_, SqlMaiorCodigoNumerado())).trimmed();
}

// Overwrites the imported columns of an existing product. REFERENCIA, ATIVO and DT_CADASTRO are
// not in the SET list, so an inactive product stays inactive and keeps its registration date. A
// code that matches no row changes nothing, and the void return does not tell the caller.
void TProdutoDaoImpl::AtualizaImportado(const QString& Codprod, const TProdutoImportado& Produto)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("UPDATE PRODUTO SET ")
                   + QStringLiteral("DESCRICAO = :DESCRICAO, TIPOPROD = :TIPOPROD, CODTRIBUT00 = :CST, "
                                    "BASEICMSREG00 = :VBC, ALIQICMSREG00 = :PICMS, ALIQISS = :ISS, "
                                    "UNIDADEENT = :UCOM, UNIDADESAIDA = :UVEN, FATORCONVERSAO = :FATOR, "
                                    "MULTDIVIDE = :TFATOR, PRECO = :PRECO, CODCLASFIS = :CLASFIS, CODCEST = :CEST")
                   + QStringLiteral(" WHERE CODPROD = :COD");
    colunasImportado(q, Produto);
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codprod);
    q.ExecSQL();
}

// Creates the product as active, with the registration date the caller passes. The code must be
// chosen beforehand, as nothing here generates one or looks for an existing row. Columns outside
// the list get their database defaults.
void TProdutoDaoImpl::InsereImportado(const QString& Codprod, const QString& Referencia, const QDateTime& Cadastro,
                                      const TProdutoImportado& Produto)
{
    TSQLQuery q(connection_);
    // The column list and the VALUES list pair by position, seventeen of each, with the literal
    // 'S' standing for ATIVO in second place. A new column has to go into the same position in
    // both.
    q.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, DT_CADASTRO, DESCRICAO, "
                              "TIPOPROD, CODTRIBUT00, BASEICMSREG00, ALIQICMSREG00, ALIQISS, UNIDADEENT, "
                              "UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE, PRECO, CODCLASFIS, CODCEST) VALUES "
                              "(:COD, 'S', :REF, :HOJE, :DESCRICAO, :TIPOPROD, :CST, :VBC, :PICMS, :ISS, "
                              ":UCOM, :UVEN, :FATOR, :TFATOR, :PRECO, :CLASFIS, :CEST)");
    colunasImportado(q, Produto);
    q.ParamByName(QStringLiteral("COD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("REF")).SetAsString(Referencia);
    q.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(Cadastro);
    q.ExecSQL();
}

// Changes this one column apart from the import's other values. The row count is dropped, so an
// unknown product passes unnoticed by the caller.
void TProdutoDaoImpl::AtualizaEnquadramentoIPI(const QString& Codprod, const QString& CodEnqIpi)
{
    db::ExecutarSql(connection_,
                    QStringLiteral("UPDATE PRODUTO SET CODENQIPI = :PCODENQIPI WHERE PRODUTO.CODPROD = :PCODPROD"),
                    {{QStringLiteral("PCODENQIPI"), CodEnqIpi}, {QStringLiteral("PCODPROD"), Codprod}});
}

// A column name cannot be a bound parameter, so ColunaPreco becomes part of the statement text and
// must name a column of PRODUTO. The alias gives the price one fixed name: with PRECO2 passed in,
// the caller still reads PRECOKIT.
QVariantHash TProdutoDaoImpl::PrecoKit(const QString& ColunaPreco, const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("SELECT ") + ColunaPreco + QStringLiteral(" AS PRECOKIT, PRODUTO.CONTROLESERIE FROM PRODUTO WHERE CODPROD = "
                                                            ":PCODPROD"), {{QStringLiteral("PCODPROD"), Codprod}});
}

QVariantHash TProdutoDaoImpl::ControleSerie(const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :PCODPROD"), {{QStringLiteral("PCODPROD"), Codprod}});
}

QVariantHash TProdutoDaoImpl::DescricaoDoCadastro(const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :P"), {{QStringLiteral("P"), Codprod}});
}

// CodGrade is not read from the table: it is the literal '0000' for whichever product matches,
// next to that product's own Grade value.
QVariantHash TProdutoDaoImpl::GradePorReferencia(const QString& Referencia)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("Select CodProd, '0000' as CodGrade, Grade From Produto Where Referencia = :R"), {{QStringLiteral("R"), Referencia}});
}

QVariantHash TProdutoDaoImpl::MultiploPorReferencia(const QString& Referencia)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("Select Multiplo From Produto Where Referencia = :R"), {{QStringLiteral("R"), Referencia}});
}

// Reads the product to draw from, its factor and whether to multiply or divide in one row, so that
// the conversion belongs to the product it is applied to.
QVariantHash TProdutoDaoImpl::Baixa(const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("Select CodProdBaixa, FatorConvBaixa, MultDivBaixa, TipoProd From Produto Where CodProd = :P"), {{QStringLiteral("P"), Codprod}});
}

QVariantHash TProdutoDaoImpl::GradeETipo(const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("Select Grade, TipoProd From Produto Where CodProd = :P"), {{QStringLiteral("P"), Codprod}});
}

QVariantHash TProdutoDaoImpl::ReferenciaEDescricao(const QString& Codprod)
{
    return db::PrimeiraLinha(connection_, QStringLiteral("Select Referencia, Descricao From Produto Where CodProd = :P"), {{QStringLiteral("P"), Codprod}});
}

// The plain double leaves no separate answer for an unknown product, unlike the optional of
// RetornaControleLote.
double TProdutoDaoImpl::RetornaMultiplo(const QString& Codprod)
{
    return db::comoReal(db::PrimeiroValor(connection_,
                                          QStringLiteral("SELECT MULTIPLO FROM PRODUTO     WHERE PRODUTO.CODPROD = :PCODPROD"),
                                          {{QStringLiteral("PCODPROD"), Codprod}}));
}

std::optional<QString> TProdutoDaoImpl::RetornaControleLote(const QString& Codprod)
{
    const QVariant v = db::PrimeiroValor(connection_,
                                         QStringLiteral("SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :CODPROD"),
                                         {{QStringLiteral("CODPROD"), Codprod}});
    // An invalid variant becomes nullopt. A variant that is valid but null still counts as an
    // answer and goes through the text conversion.
    if (!v.isValid())
        return std::nullopt;
    return db::comoTexto(v);
}
