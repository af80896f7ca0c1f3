#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class QWidget;
class TCustomConnection;

// The customer's optical prescriptions as the customer register reaches
// them ("Recei&tas"): whether the customer has any, and their form shown
// for the customer in its consultation form (no inclusion), over the
// connection given. Registered at start-up by the prescriptions' own
// screens; with none registered the button answers "Rotina não
// implementada!".
class IReceitasOftalmologicas {
public:
    virtual ~IReceitasOftalmologicas() = default;
    virtual bool FClientePossuiReceitas(TCustomConnection* Conexao, const QString& CodCliente) = 0;
    virtual void Mostrar(QWidget* Dono, TCustomConnection* Conexao, const QString& CodCliente) = 0;
};
