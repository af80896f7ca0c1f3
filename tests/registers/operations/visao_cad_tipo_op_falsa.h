#pragma once

#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>
#include <utility>

// The operation-type register's screen for engine tests: the controls in
// tables, the chosen items of radio groups and combo boxes by index (-1,
// none, when never set); focusing a tab ("Tab...") brings it forward.
class VisaoCadTipoOPFalsa : public VisaoControlesFalsa<IVisaoCadTipoOP> {
public:
    VisaoCadTipoOPFalsa() : VisaoControlesFalsa(controlesCadTipoOP::Nomes) {}
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }

    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
        indices[Controle] = -1;
    }
    void HabilitarItem(const QString& Controle, int Indice, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            itensDesabilitados.remove({Controle, Indice});
        else
            itensDesabilitados.insert({Controle, Indice});
    }
    bool ItemHabilitado(const QString& Controle, int Indice) const override
    {
        return Confere(Controle), !itensDesabilitados.contains({Controle, Indice});
    }
    void Focar(const QString& Controle) override
    {
        VisaoControlesFalsa::Focar(Controle);
        if (Controle.startsWith(u"Tab"))
            aba = Controle;
    }
    QString AbaAtual() const override { return aba; }

    QHash<QString, int> indices;
    QSet<std::pair<QString, int>> itensDesabilitados;
    QString aba;
};
