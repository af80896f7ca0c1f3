#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// The SPED accounting accounts of an operation type in one branch
// (CONTACONTABIL_TPO_FILIAL): the resale account and, for the kind
// "4 - Revenda/Serviço", the service account, both codes of the branch's
// chart (CONTACT.CONTAANAL). One row per branch and operation type.
class TContacontabil_tpo_filial {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Contacontabil, {})
    MOVANTA_COLUNA(QString, Contacontabilservico, {})
    // The account's description, filled only by the joined reads.
    MOVANTA_COLUNA_F(QString, Descricao, {}, "fora")
    // 0 resale, 1 service: which account of the row a joined read gives.
    MOVANTA_COLUNA_F(int, Tipoconta, 0, "fora")
};

class TColContacontabil_tpo_filial : public TListaDe<TContacontabil_tpo_filial> {
    Q_GADGET
public:
    TColContacontabil_tpo_filial() : TListaDe<TContacontabil_tpo_filial>(true) {}
    TContacontabil_tpo_filial* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TContacontabil_tpo_filial> Item) { return Adicionar(Item.release()); }
};
