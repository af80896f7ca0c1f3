#pragma once

#include "core/db/coluna_modelo.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <memory>
#include <vector>

// One referenced legal process (a PROCESSOREFERENCIADO row) of the PIS/COFINS
// SPED file: a judicial action (register "1010") or an administrative
// process or decision ("1020"), whose ID branches, operation types, invoices
// and coupon closings store. A new one has empty texts, ID 0 (the database
// draws the ID) and no date.
class TProcessoreferenciado {
    Q_GADGET
    MOVANTA_COLUNA(QString, Num_reg, {})
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Num_proc, {})
    MOVANTA_COLUNA(QString, Sec_jud, {})
    MOVANTA_COLUNA(QString, Vara, {})
    MOVANTA_COLUNA(QString, Ind_nat_acao, {})
    MOVANTA_COLUNA(QString, Desc_dec_jud, {})
    MOVANTA_COLUNA(QDate, Data, {})
};

// A list of processes that owns them.
class TColProcessoreferenciado {
public:
    void Adicionar(TProcessoreferenciado* Processo) { itens_.emplace_back(Processo); }
    int Count() const { return static_cast<int>(itens_.size()); }
    TProcessoreferenciado& operator[](int Indice) const { return *itens_[static_cast<size_t>(Indice)]; }

private:
    std::vector<std::unique_ptr<TProcessoreferenciado>> itens_;
};
