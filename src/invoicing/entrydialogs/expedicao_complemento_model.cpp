/*
 * Decides whether an order that has a DAV may go on. FValidaDocumento checks in turn that the
 * document exists, that its payments match its total when asked, that reservations exist for its
 * items, and that lot or serial reservations equal the ordered quantity. It stops at the first
 * failure and leaves the reason in Mensagem. The helpers build the payment subqueries, set the key
 * both queries share and compare quantities. It only reads.
 */
#include "invoicing/entrydialogs/expedicao_complemento_model.h"

#include "core/db/sql_query.h"

#include <cmath>

namespace {

// One payment table of a DAV: the sum of its value columns.
QString somaPagamento(const QString& Tabela, const QString& Colunas)
{
    // The subquery is tied to the outer row by the alias C, so it works only inside a query that
    // names PEDIDOC as C. The outer COALESCE turns a table without rows for the DAV into 0; a null
    // there would make the whole sum of payments null.
    return QStringLiteral("COALESCE((SELECT SUM(%2) FROM %1 X WHERE X.CODEMPRESA = C.CODEMPRESA AND X.ID_DAVPV = "
                          "C.ID_DAVPV), 0)")
        .arg(Tabela, Colunas);
}

// Both queries use the same condition text and so the same three parameters. Call it once the SQL
// text is complete and before Open.
void chaves(TSQLQuery& q, const QString& Empresa, const QString& Tipo, const QString& Pedido)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Empresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Pedido);
}

bool diferentes(double a, double b)
{
    // The tolerance is a trillionth of the smaller magnitude, but at least 1e-12: for 2500 against
    // 2500 it is 2.5e-9, and with 0 on one side it is 1e-12. It absorbs the noise of summed
    // fractions and still tells real quantities apart.
    const double tolerancia = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) > tolerancia;
}

}  // namespace

TExpdicaoComplementoModel::TExpdicaoComplementoModel(TSQLConnection* Conexao, QString CodEmpresa)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa))
{
}

bool TExpdicaoComplementoModel::FValidaDocumento(const QString& CodPedido, const QString& TipoPedido,
                                                 QString& Mensagem, bool ValidaPagamento)
{
    // Payments lie in one table per kind, and a kind left out of this sum would make its documents
    // fail the payment check. Columns are coalesced one by one, so a null VALORENTRADA does not
    // lose the VALORRECEBER of the same row.
    const QString pagamentos =
        somaPagamento(QStringLiteral("DAVPV_CREDITO"), QStringLiteral("COALESCE(X.VALORRESERVADO, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_DEPOSITO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_DINHEIRO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_FINANCIAMENTO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_RECEBER"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_RECEBERMANUALCAB"),
                      QStringLiteral("COALESCE(X.VALORRECEBER, 0) + COALESCE(X.VALORENTRADA, 0)")) +
        " + " + somaPagamento(QStringLiteral("DAVPV_TICKET"), QStringLiteral("COALESCE(X.VALORUNITARIO, 0)")) +
        " + " + somaPagamento(QStringLiteral("DAVPV_CARTAO"), QStringLiteral("COALESCE(X.VLRCARTAO, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_CHEQUE"), QStringLiteral("COALESCE(X.VLRCHEQUE, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_CONVENIO"), QStringLiteral("COALESCE(X.VALOR, 0)"));
    // An order whose ID_DAVPV is null or empty does not match, so it ends in "Documento não
    // localizado." even though it is in PEDIDOC.
    const QString documento = QStringLiteral(
        "C.CODEMPRESA = :PCODEMPRESA AND C.TIPOPEDIDO = :PTIPOPEDIDO AND C.CODPEDIDO = :PCODPEDIDO AND "
        "C.ID_DAVPV IS NOT NULL AND C.ID_DAVPV <> ''");
    TSQLQuery totais(conexao_);
    totais.SQL() << QStringLiteral("SELECT COALESCE((SELECT SUM(I.TOTALRATEADO) FROM PEDIDOI I WHERE I.CODEMPRESA = "
                                   "C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO), 0) AS "
                                   "TOTALPEDIDO, ") +
                        pagamentos + QStringLiteral(" AS VLRPAGAMENTO, C.FRETE, C.TIPOFRETE FROM PEDIDOC C WHERE ") +
                        documento;
    chaves(totais, codEmpresa_, TipoPedido, CodPedido);
    totais.Open();
    if (totais.IsEmpty()) {
        Mensagem = QStringLiteral("Documento não localizado.");
        return false;
    }
    // ValidaPagamento skips this comparison alone; the query above runs either way, since it also
    // proves that the document exists.
    if (ValidaPagamento) {
        double esperado = totais.FieldByName(QStringLiteral("TOTALPEDIDO")).AsFloat();
        // Freight is expected in the payments only for kind 2: with items of 100 and freight of 15
        // the payments must come to 115 for that kind and to 100 for another.
        if (totais.FieldByName(QStringLiteral("TIPOFRETE")).AsString() == QLatin1String("2"))
            esperado += totais.FieldByName(QStringLiteral("FRETE")).AsFloat();
        // Cents compared as whole numbers: 0.01 of difference passes.
        const double diferenca = std::fabs(totais.FieldByName(QStringLiteral("VLRPAGAMENTO")).AsFloat() - esperado);
        // Rounding to whole cents removes binary residue: 100 - 99.99 comes out slightly above
        // 0.01 as a double, and a direct test against 0.01 would refuse it.
        if (std::llround(diferenca * 100) > 1) {
            Mensagem = QStringLiteral("O valor total do documento difere do valor total de pagamento.");
            return false;
        }
    }

    TSQLQuery reservas(conexao_);
    // Gives one row per product, because lot and serial reservations are counted per product and
    // document, so an order with two lines of a product compares their sum. The reservation test
    // is an EXISTS and not a join, which keeps several reservation rows from multiplying
    // SUM(I.QUANTIDADE). Products without a reservation are not in the result.
    reservas.SQL() << QStringLiteral(
                          "SELECT I.CODPROD, COALESCE(P.CONTROLELOTE, 'N') AS LOTE, COALESCE(P.CONTROLESERIE, 'N') AS "
                          "SERIE, SUM(I.QUANTIDADE) AS QUANTIDADE, "
                          "COALESCE((SELECT SUM(L.QUANTRESERVADA) FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = "
                          "C.CODEMPRESA AND L.TIPOMOV = C.TIPOPEDIDO AND L.DOCUMENTO = C.CODPEDIDO AND L.CODPROD = "
                          "I.CODPROD), 0) AS QNTLOTE, "
                          "(SELECT COUNT(S.NUMSERIE) FROM CONTSER S WHERE S.CODPROD = I.CODPROD AND S.TIPODOCRESERVA = "
                          "C.TIPOPEDIDO AND S.DOCTORESERVA = C.CODPEDIDO AND S.CODEMPRESA = C.CODEMPRESA) AS QNTSERIE "
                          "FROM PEDIDOC C INNER JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = "
                          "C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO INNER JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                          "WHERE ") +
                      documento +
                      QStringLiteral(" AND EXISTS (SELECT 1 FROM RESERVASC RC INNER JOIN RESERVASI RI ON "
                                     "RI.CODRESERVA = RC.CODRESERVA WHERE RC.CODEMPRESA = C.CODEMPRESA AND "
                                     "RC.CODPEDIDO = C.CODPEDIDO AND RI.CODPROD = I.CODPROD) "
                                     "GROUP BY I.CODPROD, P.CONTROLELOTE, P.CONTROLESERIE, C.CODEMPRESA, C.TIPOPEDIDO, "
                                     "C.CODPEDIDO ORDER BY I.CODPROD");
    chaves(reservas, codEmpresa_, TipoPedido, CodPedido);
    reservas.Open();
    if (reservas.IsEmpty()) {
        Mensagem = QStringLiteral("Não foram localizadas as reservas para os itens neste documento.");
        return false;
    }
    for (; !reservas.Eof(); reservas.Next()) {
        const QString produto = reservas.FieldByName(QStringLiteral("CODPROD")).AsString();
        const double quantidade = reservas.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        // Lot control comes first: a product flagged for both lot and serial is checked by its
        // lots.
        if (reservas.FieldByName(QStringLiteral("LOTE")).AsString() == QLatin1String("S")) {
            if (diferentes(quantidade, reservas.FieldByName(QStringLiteral("QNTLOTE")).AsFloat())) {
                Mensagem = QStringLiteral("O item de código '") + produto +
                           QStringLiteral("' não possui sua reserva de lote informado corretamente.");
                return false;
            }
        } else if (reservas.FieldByName(QStringLiteral("SERIE")).AsString() == QLatin1String("S") &&
                   diferentes(quantidade, reservas.FieldByName(QStringLiteral("QNTSERIE")).AsFloat())) {
            Mensagem = QStringLiteral("O item de código '") + produto +
                       QStringLiteral("' não possui sua reserva de série informada corretamente.");
            return false;
        }
    }
    Mensagem.clear();
    return true;
}
