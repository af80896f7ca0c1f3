#pragma once

#include "model/estoque/documentos/lista_dona.h"

#include <QString>

// One serial number typed or picked for a document item.
class TSeries {
public:
    virtual ~TSeries() = default;
    virtual QString GetNumSerie() const { return numSerie_; }
    virtual void SetNumSerie(const QString& Valor) { numSerie_ = Valor; }

private:
    QString numSerie_;
};

// The serial numbers of one document item, in the order they were given.
// The list owns them and frees them when it goes.
class TColSerial : public estoque::TListaDona<TSeries> {
public:
    // Raises the list's index error outside 0..Count()-1.
    virtual TSeries* GetItem(int Indice) const { return Entrada(Indice); }
    // Kept for the class's layout; does nothing.
    virtual void Nada() {}
};
