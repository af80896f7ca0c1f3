#pragma once

#include "core/db/coluna_modelo.h"

#include <QString>

// The recipient of an invoice as printed when it differs from the registered
// customer (a walk-in customer, a foreigner), with the number and complement
// of the address as the NF-e carries them and the unsigned XML: one COMPLNF
// row per branch and invoice number.
class TComplnf {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, Bairro, {})
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Fone, {})
    MOVANTA_COLUNA(QString, Cep, {})
    MOVANTA_COLUNA(QString, Cgccpf, {})
    MOVANTA_COLUNA(QString, Inscest, {})
    MOVANTA_COLUNA(QString, Numeronfe, {})
    MOVANTA_COLUNA(QString, Complementonfe, {})
    MOVANTA_COLUNA(QString, Codpais, {})
    MOVANTA_COLUNA(QString, Pessoa_fj, {})
    MOVANTA_COLUNA(QString, Email, {})
    MOVANTA_COLUNA(QString, Inscmunicipal, {})
    MOVANTA_COLUNA_F(QString, Xmlnaoassinado, {}, "blob")
    MOVANTA_COLUNA(QString, Clienteavulso, {})
    MOVANTA_COLUNA(QString, DocumentoEstrangeiro, {})
public:
    TComplnf() = default;
};
