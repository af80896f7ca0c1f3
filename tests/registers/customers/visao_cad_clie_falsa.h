#pragma once

#include "registers/customers/controles_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"
#include "support/visao_controles_falsa.h"

// The customer register's screen for engine tests: the controls in tables,
// the tabs brought forward recorded in order.
class VisaoCadClieFalsa : public VisaoControlesFalsa<IVisaoCadClie> {
public:
    VisaoCadClieFalsa() : VisaoControlesFalsa(controlesCadClie::Nomes) {}
    void MostrarAba(const QString& Aba) override
    {
        abas << Aba;
        aba = Aba;
    }
    QString AbaAtual() const override { return aba; }

    QStringList abas;
    QString aba = QStringLiteral("Dados Iniciais");
};
