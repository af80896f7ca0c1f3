/*
 * Answers the stock routines' questions with fixed statements whose values go in as parameters.
 * The functions that take a connection each build a local query, read what they need and close it
 * before returning. The two that take a query work as a pair on the caller's object:
 * AbreDiaUltimoMovimento finds a date and its highest sequence, and AbreMovimento uses those two
 * values to fetch the whole row. Both leave the query open for the caller to read.
 */
#include "core/negocio/consultas_estoque.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/sql_query.h"

bool TConsultasEstoque::ProdutoServico(TCustomConnection* Conexao, const QString& CodProd)
{
    TSQLQuery produto(Conexao);
    produto.SQL() << QStringLiteral("select * from Produto") << QStringLiteral("where CodProd = :PCodProd");
    produto.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    produto.Open();
    // Eof right after Open means there is no such product; it is tested first so that TipoProd is
    // read only from a real row.
    const bool servico =
        !produto.Eof() && produto.FieldByName(QStringLiteral("TipoProd")).AsString() == QLatin1String("S");
    produto.Close();
    return servico;
}

double TConsultasEstoque::QuantidadeMovimento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                              const QString& TipoAgente, const QString& CodigoAgente,
                                              const QString& CodProd, const QString& TipoMov,
                                              const QString& Documento)
{
    double gravada = 0;
    TSQLQuery mov(Conexao);
    mov.SQL() << QStringLiteral("select * from MvGeral") << QStringLiteral("where CodEmpresa = :PCodEmpresa")
              << QStringLiteral("and TipoAgente = :PTipoAgente") << QStringLiteral("and CodigoAgente = :PCodigoAgente")
              << QStringLiteral("and CodProd = :PCodProd") << QStringLiteral("and TipoMov = :PTipoMov")
              << QStringLiteral("and Documento = :PDocumento");
    mov.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    mov.ParamByName(QStringLiteral("PTipoAgente")).SetAsString(TipoAgente);
    mov.ParamByName(QStringLiteral("PCodigoAgente")).SetAsString(CodigoAgente);
    mov.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    mov.ParamByName(QStringLiteral("PTipoMov")).SetAsString(TipoMov);
    mov.ParamByName(QStringLiteral("PDocumento")).SetAsString(Documento);
    mov.Open();
    // Only the first row's Quantidade is taken, with no sum and no ordering: if the filters match
    // rows of 5 and 3, the result is one of them, not 8.
    if (!mov.Eof())
        gravada = mov.FieldByName(QStringLiteral("Quantidade")).AsFloat();
    mov.Close();
    return gravada;
}

double TConsultasEstoque::QuantidadeSeries(TCustomConnection* Conexao, const QString& CodEmpresa,
                                           const QString& CodProd, const QString& TipoMov, const QString& Documento)
{
    TSQLQuery contser(Conexao);
    // Count(NumSerie) leaves out rows whose NumSerie is null.
    contser.SQL() << QStringLiteral("select Count(NumSerie) as Quantidade") << QStringLiteral("from ContSer")
                  << QStringLiteral("where CodEmpresa = :PCodEmpresa") << QStringLiteral("and CodProd = :PCodProd")
                  << QStringLiteral("and TipoMov = :PTipoMov") << QStringLiteral("and Documento = :PDocumento");
    contser.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    contser.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    contser.ParamByName(QStringLiteral("PTipoMov")).SetAsString(TipoMov);
    contser.ParamByName(QStringLiteral("PDocumento")).SetAsString(Documento);
    contser.Open();
    // A count without GROUP BY gives one row even when nothing matches, so it is read without an
    // Eof test and is 0 in that case.
    const double series = contser.FieldByName(QStringLiteral("Quantidade")).AsFloat();
    contser.Close();
    return series;
}

void TConsultasEstoque::ParametrosProcedimento(TCustomConnection* Conexao, const QString& Procedimento,
                                               QStringList& Entradas, QStringList& Saidas)
{
    TSQLQuery q(Conexao);
    // The catalogue pads its names with blanks, hence the TRIM. Inputs and outputs are numbered
    // separately, so sorting by type before number keeps each group in its own order.
    q.SQL() << QStringLiteral(
        "SELECT TRIM(RDB$PARAMETER_NAME) AS NOME, RDB$PARAMETER_TYPE AS TIPO FROM RDB$PROCEDURE_PARAMETERS "
        "WHERE RDB$PROCEDURE_NAME = :NOME ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER");
    // Names declared without quotes are stored in upper case, so " sp_x " has to be looked up as
    // "SP_X".
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Procedimento.trimmed().toUpper());
    q.Open();
    // Type 0 is an input and anything else goes to the outputs. Names are appended and the lists
    // are not cleared here, so a caller reusing them must empty them first. Inputs A and B with
    // output C add A and B to Entradas and C to Saidas; an unknown procedure adds nothing.
    for (; !q.Eof(); q.Next())
        (q.FieldByName(QStringLiteral("TIPO")).AsInteger() == 0 ? Entradas : Saidas)
            << q.FieldByName(QStringLiteral("NOME")).AsString();
    q.Close();
}

QString TConsultasEstoque::DescricaoProduto(TCustomConnection* Conexao, const QString& CodProd)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral("Select Produto.Descricao from Produto Where Produto.CodProd = :PCodProd");
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    q.Open();
    const QString descricao = q.Eof() ? QString() : q.FieldByName(QStringLiteral("Descricao")).AsString();
    q.Close();
    return descricao;
}

void TConsultasEstoque::AbreDiaUltimoMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodGrade, const QDateTime& Data)
{
    Query.Close();
    Query.SQL().clear();
    // The subquery picks the latest Dt_Movimento not after Data, and the outer select takes the
    // highest Sequencia at that exact value. Sequences 1, 2 and 3 on the last date give one row
    // with 3. Because of the GROUP BY, a product without movements gives no row at all, so the
    // caller must test for that.
    Query.SQL() << QStringLiteral("Select Dt_Movimento, max(Sequencia) as Sequencia_Max")
                << QStringLiteral("from MvGeral")
                << QStringLiteral("where CodEmpresa in (:PCodEmpresa)")
                << QStringLiteral("and CodProd = :PCodProd")
                << QStringLiteral("and CodGrade = :PCodGrade")
                << QStringLiteral("and Dt_Movimento = (select max(M2.Dt_Movimento) from MvGeral M2")
                << QStringLiteral("                    where M2.CodEmpresa in (:PCodEmpresa)")
                << QStringLiteral("                      and M2.CodProd = :PCodProd")
                << QStringLiteral("                      and M2.CodGrade = :PCodGrade")
                << QStringLiteral("                      and M2.Dt_Movimento <= :PData)")
                << QStringLiteral("group by Dt_Movimento");
    // The branch, product and variant names occur in both the outer select and the subquery but
    // are set once each, relying on ParamByName to serve both places. Despite the IN, each
    // parameter holds a single value, so a comma-separated list would be compared as one text.
    Query.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("PCodGrade")).SetAsString(CodGrade);
    Query.ParamByName(QStringLiteral("PData")).SetAsDateTime(Data);
    Query.Open();
}

void TConsultasEstoque::AbreMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                                      const QString& CodGrade, const QDateTime& Dia, int Sequencia)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT *") << QStringLiteral("from MvGeral")
                << QStringLiteral("where CodEmpresa in (:PCodEmpresa)") << QStringLiteral("and CodProd = :PCodProd")
                << QStringLiteral("and CodGrade = :PCodGrade") << QStringLiteral("and Dt_Movimento = :PDt_Movimento")
                << QStringLiteral("and Sequencia = :PSequencia");
    Query.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("PCodGrade")).SetAsString(CodGrade);
    // The comparison is by equality, time of day included, so Dia should be the Dt_Movimento read
    // from AbreDiaUltimoMovimento, not the Data given to it.
    Query.ParamByName(QStringLiteral("PDt_Movimento")).SetAsDateTime(Dia);
    Query.ParamByName(QStringLiteral("PSequencia")).SetAsInteger(Sequencia);
    Query.Open();
}
