#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// A motive for relieved ICMS (a MOTIVO_DESONERACAO row): its code as the NF-e
// layout numbers it, its description and the two-digit ICMS CSTs it may be
// used for, comma-separated ("40,41,50").
class TMotivoDesoneracao {
    Q_GADGET
    MOVANTA_COLUNA_F(int, CodigoMotivo, 0, "coluna=CODIGO_MOTIVO")
    MOVANTA_COLUNA_F(QString, DescricaoMotivo, {}, "coluna=DESCRICAO_MOTIVO")
    MOVANTA_COLUNA_F(QString, CodigosTributarios, {}, "coluna=CODIGOS_TRIBUTARIOS")
};

// Motives a lookup returned, in its order; the list owns them.
class TColMotivoDesoneracao : public TListaDe<TMotivoDesoneracao> {
    Q_GADGET
public:
    TColMotivoDesoneracao() : TListaDe<TMotivoDesoneracao>(true) {}
    int Add(std::unique_ptr<TMotivoDesoneracao> Motivo) { return Adicionar(Motivo.release()); }
};
