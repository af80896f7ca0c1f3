#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TClientDataSet;

// The serial picker of the reservation dialogs: it lists the product's
// serials in stock that the order may take and puts the chosen ones, at most
// Quantidade, into the data set (text fields SERIAL and GARANTIA). The
// dialogs that open it live apart from the serial-entry dialogs, so the
// program registers its picker at start-up; with none registered nothing
// can be picked and the entry dialogs behave as if nothing was chosen.
class ISeletorSeriais {
public:
    virtual ~ISeletorSeriais() = default;
    virtual void SelecionarSeriais(TClientDataSet& DataSet, const QString& Titulo, const QString& CodEmpresa,
                                   const QString& TipoPedido, const QString& CodPedido, const QString& CodProd,
                                   const QString& Vazio, double Quantidade) = 0;
};
// The picker the entry dialogs open is Registro<ISeletorSeriais> (nullptr:
// none; not owned).
