#pragma once

#include "core/db/coluna_modelo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A service fiscal code (a CFPS row): three digits with leading zeros and its
// description.
class TCFPS {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigo, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};

// The codes in the order they were added. Anterior and Proximo go round the
// list at both ends; an empty list has neither.
class TListaCFPS {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    // The number of entries minus one.
    int UltimoIndice() const { return Count() - 1; }
    // The index of the entry with that code; 0 when none has it.
    int IndiceDe(const QString& Codigo) const;
    // The entry before the code's: the last one before the first.
    const TCFPS& Anterior(const QString& Codigo) const;
    // The entry after the code's: the first one after the last.
    const TCFPS& Proximo(const QString& Codigo) const;
    const TCFPS& Item(int Indice) const { return itens_.at(Indice); }
    void Adicionar(const TCFPS& Item) { itens_.append(Item); }

private:
    QList<TCFPS> itens_;
};
