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
    void MostrarConsultas(const QList<QStringList>& Linhas) override
    {
        consultas = Linhas;
        linhaConsulta = Linhas.isEmpty() ? -1 : 0;
    }
    QStringList ConsultaAtual() const override { return consultas.value(linhaConsulta); }
    int TipoPrisma() const override { return tipoPrisma; }
    void DefinirTipoPrisma(int Indice) override { tipoPrisma = Indice; }
    void MostrarAbaOftalmologica(const QString& Aba) override { abasOftalmologicas << Aba; }

    QStringList abas;
    QString aba = QStringLiteral("Dados Iniciais");
    // The ophthalmic tab: the consultations grid's rows and its current row.
    QList<QStringList> consultas;
    int linhaConsulta = -1;
    int tipoPrisma = 0;
    QStringList abasOftalmologicas;
};
