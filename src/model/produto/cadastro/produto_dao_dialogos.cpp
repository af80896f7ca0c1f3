// The product DAO's reads and writes for the invoicing dialogs: the products
// an insurer workshop's service order brings.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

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

QPair<QString, QString> TProdutoDaoImpl::CodigoETipoPorReferencia(const QString& Referencia)
{
    TSQLQuery prod(connection_);
    prod.SQL() << QStringLiteral("SELECT CODPROD, TIPOPROD FROM PRODUTO WHERE REFERENCIA = :R");
    prod.ParamByName(QStringLiteral("R")).SetAsString(Referencia);
    prod.Open();
    QPair<QString, QString> r(prod.FieldByName(QStringLiteral("CODPROD")).AsString(),
                              prod.FieldByName(QStringLiteral("TIPOPROD")).AsString());
    prod.Close();
    return r;
}

QString TProdutoDaoImpl::PrimeiroCodigoPorReferencia(const QString& Referencia)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFERENCIA = :R");
    q.ParamByName(QStringLiteral("R")).SetAsString(Referencia);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TProdutoDaoImpl::SqlMaiorCodigoNumerado()
{
    return QStringLiteral("SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD NOT STARTING WITH 'P' AND CODPROD NOT "
                          "STARTING WITH 'S'");
}

QString TProdutoDaoImpl::MaiorCodigoNumerado()
{
    TSQLQuery q(connection_);
    q.SQL() << SqlMaiorCodigoNumerado();
    q.Open();
    const QString maior = q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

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

void TProdutoDaoImpl::InsereImportado(const QString& Codprod, const QString& Referencia, const QDateTime& Cadastro,
                                      const TProdutoImportado& Produto)
{
    TSQLQuery q(connection_);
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

void TProdutoDaoImpl::AtualizaEnquadramentoIPI(const QString& Codprod, const QString& CodEnqIpi)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("UPDATE PRODUTO SET CODENQIPI = :PCODENQIPI WHERE PRODUTO.CODPROD = :PCODPROD");
    q.ParamByName(QStringLiteral("PCODENQIPI")).SetAsString(CodEnqIpi);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(Codprod);
    q.ExecSQL();
}

QVariantHash TProdutoDaoImpl::PrecoKit(const QString& ColunaPreco, const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT ") + ColunaPreco + QStringLiteral(" AS PRECOKIT, PRODUTO.CONTROLESERIE FROM PRODUTO WHERE CODPROD = "
                                                            ":PCODPROD");
    q.ParamByName(QStringLiteral("PCODPROD")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::ControleSerie(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :PCODPROD");
    q.ParamByName(QStringLiteral("PCODPROD")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::DescricaoDoCadastro(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::GradePorReferencia(const QString& Referencia)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select CodProd, '0000' as CodGrade, Grade From Produto Where Referencia = :R");
    q.ParamByName(QStringLiteral("R")).Value = QVariant(Referencia);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::MultiploPorReferencia(const QString& Referencia)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select Multiplo From Produto Where Referencia = :R");
    q.ParamByName(QStringLiteral("R")).Value = QVariant(Referencia);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::Baixa(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select CodProdBaixa, FatorConvBaixa, MultDivBaixa, TipoProd From Produto Where CodProd = :P");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::GradeETipo(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select Grade, TipoProd From Produto Where CodProd = :P");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

QVariantHash TProdutoDaoImpl::ReferenciaEDescricao(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("Select Referencia, Descricao From Produto Where CodProd = :P");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(Codprod);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    q.Close();
    return linha;
}

double TProdutoDaoImpl::RetornaMultiplo(const QString& Codprod)
{
    TSQLQuery m(connection_);
    m.SQL() << QStringLiteral("SELECT MULTIPLO FROM PRODUTO     WHERE PRODUTO.CODPROD = :PCODPROD");
    m.ParamByName(QStringLiteral("PCODPROD")).SetAsString(Codprod);
    m.Open();
    return m.Eof() ? 0 : m.Fields(0).AsFloat();
}

std::optional<QString> TProdutoDaoImpl::RetornaControleLote(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsString();
}
