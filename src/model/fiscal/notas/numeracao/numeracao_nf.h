#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// The series in which a workstation of a branch issues NF-e: one
// SERIESNFMAQUINA row. The workstation is its computer name and disk serial.
// The database numbers the rows (Id) itself.
class TSeriesnfmaquina {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Nomemaquina, {})
    MOVANTA_COLUNA(QString, SerialHD, {})
};

class TColSeriesnfmaquina : public TListaDe<TSeriesnfmaquina> {
    Q_GADGET
public:
    TColSeriesnfmaquina() : TListaDe<TSeriesnfmaquina>(true) {}
    TSeriesnfmaquina* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TSeriesnfmaquina> Item) { return Adicionar(Item.release()); }
};

// The last number used in a branch's series, and the series the NF-e
// carries for it: one NUMERACAOSERIENFE row, numbered by the database.
class TNumeracaoserienfe {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(int, Numero, 0)
    MOVANTA_COLUNA(QString, SerieEletronica, {})
};

// The older per-branch invoice counters (NUMERNF), read only here.
class TNumernf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Numnf, 0)
    MOVANTA_COLUNA(int, Numnfd, 0)
    MOVANTA_COLUNA(int, Numnfa, 0)
    MOVANTA_COLUNA(int, Seriescan, 0)
    MOVANTA_COLUNA(int, Numscan, 0)
};

// A goods-remittance note whose value is deducted from the ISS base of a
// service invoice: one NFSAIDCDEDUCAOBASEISS row.
class TNfsaidcdeducaobaseiss {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Numnfremessaproduto, {})
    MOVANTA_COLUNA(QString, Serienfremessaproduto, {})
    MOVANTA_COLUNA(double, Vlrdeducaobaseiss, 0)
};

class TColNfsaidcdeducaobaseiss : public TListaDe<TNfsaidcdeducaobaseiss> {
    Q_GADGET
public:
    TColNfsaidcdeducaobaseiss() : TListaDe<TNfsaidcdeducaobaseiss>(true) {}
    TNfsaidcdeducaobaseiss* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TNfsaidcdeducaobaseiss> Item) { return Adicionar(Item.release()); }
};
