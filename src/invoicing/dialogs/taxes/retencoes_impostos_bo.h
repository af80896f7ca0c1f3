#pragma once

#include "model/impostos/tributos/retencoesimpostosprodutos.h"

#include <QString>
#include <optional>

class TCliente;

// The taxes a customer withholds on a goods invoice (IRRF, INSS, CSLL, PIS,
// COFINS): what is proposed from the customer register and the order
// parameters, how a rate and its value follow each other, and what OK
// accepts. Shows nothing but the refusals of OK.
class TRetencoesImpostosBO {
public:
    // Value from the rate: R2(R2(rate) x R2(base) / 100), R2 rounding halves
    // away from zero.
    static double CalculaValor(double Aliquota, double Base);
    // Rate from the value: R2(R2(value) / R2(base) x 100); 0 on a base of 0.
    static double CalculaAliquota(double Valor, double Base);

    // The retentions the dialog opens with: the ones given, else the
    // proposal for the customer over the sale's PIS and COFINS bases and the
    // invoice value; all zero without order parameters.
    static TRetencoesimpostosprodutos Propoe(const std::optional<TRetencoesimpostosprodutos>& Atuais,
                                             const TCliente& Cliente, double BasePIS, double BaseCOFINS,
                                             double ValorNota, double AliqIRRFCidade);

    // The refusal of a rate typed for the tax named Imposto; empty when it
    // is between 0 and 100.
    static QString VerificaAliquota(double Aliquota, const QString& Imposto);

    // OK: false, with its warning shown, when the total withheld reaches the
    // invoice total or the PIS and COFINS bases differ. Otherwise true with
    // Resultado the retentions to keep (none when nothing is withheld).
    static bool Confirma(const TRetencoesimpostosprodutos& Informadas, double TotalNF,
                         std::optional<TRetencoesimpostosprodutos>& Resultado);
};
