#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The texts topic's reads that join several tables, on the connection given
// (not owned), in whatever transaction it holds. Each opens the caller's
// query (text replaced) for it to walk.
class TConsultasTextosFatura {
public:
    explicit TConsultasTextosFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The order's ST goods items not cancelled (the order not voided), for
    // the ST on cost: each line's cost (quantity times the branch's cost
    // price), IPI rate, ST margin and the ICMS rate of its main supplier's
    // state (ALIQFORNEC).
    void AbreSTCustoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                           const QString& CodPedido);
    // The same items summed by product and grade, with the product's last
    // entry price and its IPI and ICMS free fields, for the ST on the last
    // entry.
    void AbreSTUltimaEntrada(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                             const QString& CodPedido);
    // The price, IPI and ICMS rates of the product and grade's last entry up
    // to that day.
    void AbreUltimaEntradaDoProduto(TSQLQuery& Query, const QString& CodProd, const QString& CodGrade,
                                    const QDateTime& DataMov);
    // The order's goods value with and without PIS/COFINS withholding
    // (TRIBUTADO and RETENCAO, NULL without such items).
    void AbrePisCofinsDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                               const QString& CodPedido);
    // The issue day and total of the entry invoice of that number and series
    // from the order customer's supplier; with NumNfSaida, also those of
    // the branch's issued invoice of that number and series.
    void AbreDadosNotaOrigem(TSQLQuery& Query, const QString& NumeroDocto, const QString& Serie,
                             const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const std::optional<QString>& NumNfSaida);
    // The ICMS rate, net total, surcharge and discount of each line of the
    // branch's PDV coupon.
    void AbreIcmsCupom(TSQLQuery& Query, const QString& CodEmpresa, const QString& Pdv, const QString& Cupom);
    // The fiscal classes (code and NBM) of the invoice order's items not
    // cancelled, each once.
    void AbreClassificacoesDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
