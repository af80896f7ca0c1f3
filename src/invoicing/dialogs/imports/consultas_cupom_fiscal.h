#pragma once

#include <QDate>
#include <QString>

class TCustomConnection;
class TSQLQuery;

// The coupon import's listings: the ECF coupons, CF-e SAT and NFC-e of a
// period with their customers, left out those whose order another order
// imported or an invoice that stands holds. Each opens the caller's query
// (of this object's connection).
class TConsultasCupomFiscal {
public:
    explicit TConsultasCupomFiscal(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether this database keeps ENCERRA with its branch column (older
    // ones do not).
    bool EncerraTemFilial();
    // The ECF coupons closed and not cancelled (PDV, CLIENTE, CUPOM,
    // DT_MOVIMENTO, TOTALVENDA), of the branch when ComFilial.
    void AbreCuponsECF(TSQLQuery& Query, const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa,
                       bool ComFilial);
    // The branch's CF-e SAT not cancelled (NUMCUPOMINTERNO, CLIENTE,
    // NUMEROSERIE, NUMCUPOMSAT, DT_EMISSAO).
    void AbreCuponsSAT(TSQLQuery& Query, const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa);
    // The branch's NFC-e (type "56") of billed orders, not cancelled (SERIE,
    // NUMNF, CLIENTE, DT_EMISSAO, CODPEDIDO, CODCLIENTE, TIPOPEDIDO).
    void AbreNFCe(TSQLQuery& Query, const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
