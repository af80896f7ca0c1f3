/*
 * Decides whether a DAV may have its complement imported, stopping at the first failed check and
 * handing its reason back in Mensagem. It looks for the document, optionally compares its payments
 * with its total, then walks the reserved products comparing quantities with the lots or serials
 * reserved.
 */
#include "invoicing/entrydialogs/imports/expedicao_complemento_model.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/entrydialogs/imports/consultas_expedicao_complemento.h"

#include <cmath>

namespace {

bool diferentes(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 so that comparing
    // with zero still works: for 1000 it is 1e-9, for 0.5 the floor applies.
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
    TConsultasExpedicaoComplemento consultas(conexao_);
    TSQLQuery totais(conexao_);
    consultas.AbreTotais(totais, codEmpresa_, TipoPedido, CodPedido);
    if (totais.IsEmpty()) {
        Mensagem = QStringLiteral("Documento não localizado.");
        return false;
    }
    if (ValidaPagamento) {
        double esperado = totais.FieldByName(QStringLiteral("TOTALPEDIDO")).AsFloat();
        // Freight joins the expected amount only for type "2": items of 100 with freight 15 then
        // need payments of 115, otherwise 100.
        if (totais.FieldByName(QStringLiteral("TIPOFRETE")).AsString() == QLatin1String("2"))
            esperado += totais.FieldByName(QStringLiteral("FRETE")).AsFloat();
        // Cents compared as whole numbers: 0.01 of difference passes.
        const double diferenca = std::fabs(totais.FieldByName(QStringLiteral("VLRPAGAMENTO")).AsFloat() - esperado);
        // Rounding first absorbs binary noise: 100.01 against 100.00 gives 1 and passes, 100.02
        // gives 2 and fails.
        if (std::llround(diferenca * 100) > 1) {
            Mensagem = QStringLiteral("O valor total do documento difere do valor total de pagamento.");
            return false;
        }
    }

    TSQLQuery reservas(conexao_);
    consultas.AbreReservas(reservas, codEmpresa_, TipoPedido, CodPedido);
    // Without this test a document with no reservations would skip the loop and be accepted.
    if (reservas.IsEmpty()) {
        Mensagem = QStringLiteral("Não foram localizadas as reservas para os itens neste documento.");
        return false;
    }
    for (; !reservas.Eof(); reservas.Next()) {
        const QString produto = reservas.FieldByName(QStringLiteral("CODPROD")).AsString();
        const double quantidade = reservas.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        // Lot control takes precedence: a product with both controls is checked by lot alone, and
        // one with neither passes.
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
    // Clears any text the caller's string already held, so success always leaves it empty.
    Mensagem.clear();
    return true;
}
