/*
 * Answers what a return needs to know about SAT coupons: whether one exists, how much of a product
 * it holds, and which coupons still have a balance. The first two questions share one join of
 * header and lines, extended with optional filters; the third has its own query, which subtracts
 * earlier returns and hands its rows to TColDocumentoOrigem. A separate small reader fetches the
 * access key of an NFC-e.
 */
#include "model/fiscal/cfesatc_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "model/pedidos/documento_origem.h"

namespace {

// Ends inside the WHERE clause, so users append further tests starting with " AND". The inner join
// yields one row per coupon line, and a coupon without lines is not found.
const char* const kJuncaoItensCfesat =
    "FROM CFESATC INNER JOIN CFESATI ON CFESATI.CODEMPRESA = CFESATC.CODEMPRESA "
    "AND CFESATI.NUMCUPOMINTERNO = CFESATC.NUMCUPOMINTERNO "
    "WHERE CFESATC.CANCELADO <> 'S' AND CFESATC.CODEMPRESA = :CODEMPRESA "
    "AND CFESATC.NUMEROSERIE = :NUMEROSERIE";

}  // namespace

bool TCfesatcDao::ExisteCupom(const QString& NumCupomSAT, const QString& NumeroSerie, const QString& CodProd,
                              const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                              bool QualquerCliente)
{
    TSQLQuery q(conexao_);
    QString sql = QStringLiteral("SELECT FIRST 1 CFESATC.NUMCUPOMINTERNO ") + QLatin1String(kJuncaoItensCfesat)
                  + QStringLiteral(" AND CFESATC.NUMCUPOMSAT = :NUMCUPOMSAT");
    // Product and grade are tested together or not at all: product "10" with a blank grade checks
    // the coupon alone. The same flag guards the SQL text and the bindings below, which must
    // agree, or a parameter would be bound that the statement lacks.
    const bool comProduto = !CodProd.trimmed().isEmpty() && !CodGrade.trimmed().isEmpty();
    if (comProduto)
        sql += QStringLiteral(" AND CFESATI.CODPROD = :CODPROD AND CFESATI.CODGRADE = :CODGRADE");
    if (!QualquerCliente)
        sql += QStringLiteral(" AND CFESATC.CODCLIENTE = :CODCLIENTE");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMEROSERIE")).Value = NumeroSerie;
    q.ParamByName(QStringLiteral("NUMCUPOMSAT")).Value = NumCupomSAT;
    if (comProduto) {
        q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
        q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    }
    if (!QualquerCliente)
        q.ParamByName(QStringLiteral("CODCLIENTE")).Value = CodCliente;
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

// Looks the coupon up by its internal number, whereas ExisteCupom takes the SAT number. Several
// lines of the same product and grade are added up: lines of 2 and 3 give 5.
double TCfesatcDao::RetornaQuantidadeCupom(const QString& NumCupomInterno, const QString& NumeroSerie,
                                           const QString& CodProd, const QString& CodGrade,
                                           const QString& CodEmpresa, const QString& CodCliente,
                                           bool QualquerCliente)
{
    TSQLQuery q(conexao_);
    QString sql = QStringLiteral("SELECT SUM(CFESATI.QUANTIDADE) AS QUANTIDADE ") + QLatin1String(kJuncaoItensCfesat)
                  + QStringLiteral(" AND CFESATC.NUMCUPOMINTERNO = :NUMCUPOMINTERNO "
                                   "AND CFESATI.CODPROD = :CODPROD AND CFESATI.CODGRADE = :CODGRADE");
    if (!QualquerCliente)
        sql += QStringLiteral(" AND CFESATC.CODCLIENTE = :CODCLIENTE");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMEROSERIE")).Value = NumeroSerie;
    q.ParamByName(QStringLiteral("NUMCUPOMINTERNO")).Value = NumCupomInterno;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    if (!QualquerCliente)
        q.ParamByName(QStringLiteral("CODCLIENTE")).Value = CodCliente;
    q.Open();
    // A SUM without GROUP BY returns one row even when no line matches, and its value is then
    // null. The result for "nothing found" therefore comes from reading that null, not from the
    // Eof test.
    const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

QString TComplnfceDao::RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNFCE = :NUMNFCE AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMNFCE")).Value = NumNFCe;
    // The series is converted before the comparison, because COMPLNFCE is searched by the stored
    // form and the typed one might not match.
    q.ParamByName(QStringLiteral("SERIE")).Value = TFuncoes::ConverterSerieNF(Serie, true);
    q.Open();
    const QString chave = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString();
    q.Close();
    return chave;
}

std::unique_ptr<TColDocumentoOrigem> TCfesatcDao::RetornaDocumentosOrigem(const TCondicaoSQL& Condicao)
{
    // The balance is the quantity sold less the quantity already returned: 10 sold and 4 returned
    // leave 6. Returns are summed per origin line in the subquery before joining. Joined row by
    // row, a line of 10 with returns of 3 and 1 would appear twice and count as 20. COALESCE keeps
    // a coupon with no returns from getting a null balance. CDOPERC supplies no column here; it is
    // joined so that Condicao can filter on it.
    const QString base = QStringLiteral(
        "SELECT CFESATC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, CFESATC.TIPOPEDIDO, CFESATC.CODPEDIDO, "
        "CFESATC.NUMEROSERIE AS COMPLDOCFISCAL, CFESATC.NUMCUPOMSAT AS DOCUMENTO, CFESATC.DT_EMISSAO AS DATA, "
        "SUM(CFESATI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM CFESATC\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = CFESATC.CODCLIENTE\n"
        "INNER JOIN CFESATI ON CFESATI.CODEMPRESA = CFESATC.CODEMPRESA "
        "AND CFESATI.NUMCUPOMINTERNO = CFESATC.NUMCUPOMINTERNO\n"
        "LEFT JOIN CDOPERC ON CDOPERC.CODOPER = CFESATC.CODOPER\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, ID_ITEMORIGEM) PID "
        "ON PID.CODEMPRESA = CFESATC.CODEMPRESA AND PID.DOCTOORIGEM = CFESATC.NUMCUPOMSAT "
        "AND PID.COMPDOCTOORIGEM = CFESATC.NUMEROSERIE AND PID.CODPROD = CFESATI.CODPROD "
        "AND PID.CODGRADE = CFESATI.CODGRADE AND PID.ID_ITEMORIGEM = CAST(CFESATI.ITEM AS INTEGER)");
    TSQLQuery q(conexao_);
    // The numbers are positions in the select list: the first seven columns form the group, and
    // the order is by date, then coupon number. A column added before SALDO shifts them. The
    // condition has to go in ahead of GROUP BY, since it filters rows and not groups.
    q.SQL() << ComCondicao(base, Condicao) + QStringLiteral("\nGROUP BY 1, 2, 3, 4, 5, 6, 7\nORDER BY 7, 6");
    for (const auto& p : Condicao.Parametros)
        q.ParamByName(p.first).Value = p.second;
    q.Open();
    // Fills in what the query does not select. The coupon number is copied from Documento, so this
    // step needs that field to be loaded already.
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery&) {
        Doc.SetDescricao(QStringLiteral("CF-e/SAT"));
        Doc.SetTipopedido(QStringLiteral("56"));
        Doc.SetCupom(Doc.GetDocumento());
        Doc.SetTipoDocumentoPedido(tiposPedido::tdSAT);
    });
}
