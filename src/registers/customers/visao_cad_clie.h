#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

// The customer register's screen as its engine sees it: the named controls
// (every name in controlesCadClie::Nomes) and its tabs.
class IVisaoCadClie : public IVisaoControles {
public:
    // Brings a tab forward by its caption ("Dados Iniciais", "Complementares",
    // "Cobrança/Entrega/NF-e", "Produtor Rural" ...).
    virtual void MostrarAba(const QString& Aba) = 0;
    // The caption of the tab in front.
    virtual QString AbaAtual() const = 0;
};
