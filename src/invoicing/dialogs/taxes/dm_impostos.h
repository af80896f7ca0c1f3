#pragma once

#include <QString>
#include <memory>

class TParacad;
class TParafat;
class TParanf;
class TSQLConnection;

// The taxes of one product sold to one customer under one operation.
struct TImpostosProd {
    QString Codprod;
    QString CST;       // ICMS situation, 3 digits
    QString Mensagem;  // tax message to print
    double AliqICMS = 0;
    double AliqIPI = 0;
    double ValorIPI = 0;  // IPI per unit, used when the rate is 0
    double BaseICMS = 0;  // share of the value that makes the ICMS base, %
    double AliqISS = 0;
    int Regiao = 0;       // tax region 0-3 of the customer's state
    QString CSOSN;
    QString TipoProd;     // "S" for a service
};

// The query-based tax loader of the several-orders screen: for one product,
// customer and operation the ICMS situation, rate and base, the message,
// IPI, ISS, CSOSN and product kind, from the product's regional columns and
// the installation's parameters, or from the tax profile when one applies.
// The billing, register and invoice parameters are those of its creation.
// Database errors reach the caller; unknown codes read as empty rows.
class TdmImpostos {
public:
    explicit TdmImpostos(TSQLConnection* Conexao);
    ~TdmImpostos();
    TdmImpostos(const TdmImpostos&) = delete;
    TdmImpostos& operator=(const TdmImpostos&) = delete;

    // Fills Impostos afresh; ForcaICMS computes the ICMS even when the
    // operation does not.
    void CarregaImpostos(const QString& CodProd, const QString& CodCliente, TImpostosProd& Impostos, bool ForcaICMS,
                         const QString& CodOper);
    // The first region (0 to 3) whose list holds the state (the delivery
    // state when given); 0 when none does.
    int RetornaRegiao(const QString& EstadoEnt, const QString& Estado) const;

private:
    struct TLinhas;
    double RetornaAliquotaISS(const TLinhas& Linhas) const;

    TSQLConnection* conexao_;
    std::shared_ptr<const TParafat> parafat_;
    std::shared_ptr<const TParacad> paracad_;
    std::shared_ptr<const TParanf> paranf_;
};
