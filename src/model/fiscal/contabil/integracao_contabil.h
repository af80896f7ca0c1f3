#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// The accounting integration rules the accountant keeps per branch and
// operation type: the header (INTCONTABILC, whether entries are posted now
// or left for future accounting), one row per entry to post (INTCONTABILI:
// accounts, history and formulas), the history texts with their wildcards
// (HISTCTB) and the account codes the rules name (INTCONTACTI). Read only
// here.

class TIntcontabilc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Form, {})
    // "1" immediate entries, "2" future accounting, other: nothing posted.
    MOVANTA_COLUNA(QString, Tpcontabposterior, {})
};

class TIntcontabili {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Form, {})
    MOVANTA_COLUNA(QString, Debito, {})
    MOVANTA_COLUNA(QString, Credito, {})
    MOVANTA_COLUNA(QString, Tipointegracao, {})
    MOVANTA_COLUNA(QString, Codigohis, {})
    MOVANTA_COLUNA(QString, Formula, {})
    MOVANTA_COLUNA(QString, Formulahistpd1, {})
    MOVANTA_COLUNA(QString, Formulahistpd2, {})
    MOVANTA_COLUNA(QString, Formulahistpd3, {})
    MOVANTA_COLUNA(QString, Formulahistpd4, {})
    // The branch to post in; empty: the logged branch.
    MOVANTA_COLUNA(QString, Codempresaintctb, {})
};

class TColIntcontabili : public TListaDe<TIntcontabili> {
    Q_GADGET
public:
    TColIntcontabili() : TListaDe<TIntcontabili>(true) {}
    TIntcontabili* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TIntcontabili> Item) { return Adicionar(Item.release()); }
};

class THistctb {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codigohis, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Ctdebvalida, {})
    MOVANTA_COLUNA(QString, Ctcrevalida, {})
    MOVANTA_COLUNA(QString, Natlancamentos, {})
    MOVANTA_COLUNA(QString, Todasfiliais, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codalterdata, {})
};

class TIntcontacti {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codconta, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    // "CR" reduced account, "AC" account alias, "AT" table alias.
    MOVANTA_COLUNA(QString, Tipocodconta, {})
    // Read as text: a row whose reduced account is not a number says so.
    MOVANTA_COLUNA(QString, Contaredu, {})
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA(QString, Campo, {})
};
