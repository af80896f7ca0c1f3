#pragma once

#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The operation-type register's screen for engine tests: the controls in
// tables, the chosen items of radio groups and combo boxes by index (-1,
// none, when never set).
class VisaoCadTipoOPFalsa : public VisaoControlesFalsa<IVisaoCadTipoOP> {
public:
    VisaoCadTipoOPFalsa() : VisaoControlesFalsa(controlesCadTipoOP::Nomes) {}
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }

    QHash<QString, int> indices;
};
