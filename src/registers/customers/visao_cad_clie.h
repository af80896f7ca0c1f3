#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The customer register's screen as its engine sees it: the named controls
// (every name in controlesCadClie::Nomes) and its tabs.
class IVisaoCadClie : public IVisaoControles {
public:
    // Brings a tab forward by its caption ("Dados Iniciais", "Complementares",
    // "Cobrança/Entrega/NF-e", "Produtor Rural" ...).
    virtual void MostrarAba(const QString& Aba) = 0;
    // The caption of the tab in front.
    virtual QString AbaAtual() const = 0;

    // The ophthalmic tab. The consultations grid ("Dt. Consulta", "Médico",
    // "Paciente") filled with these rows under its title row (no row: one
    // empty row), and the cells of its current row (empty: no row).
    virtual void MostrarConsultas(const QList<QStringList>& Linhas) = 0;
    virtual QStringList ConsultaAtual() const = 0;
    // The index of the prism type chosen (0 "Nasal" ... 3 "Superior").
    virtual int TipoPrisma() const = 0;
    virtual void DefinirTipoPrisma(int Indice) = 0;
    // A tab of the consultation's page control ("Consulta", "Longe",
    // "Perto", "Prisma") brought forward.
    virtual void MostrarAbaOftalmologica(const QString& Aba) = 0;
};
