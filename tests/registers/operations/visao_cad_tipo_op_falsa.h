#pragma once

#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>
#include <utility>

// The operation-type register's screen for engine tests: the controls in
// tables, the chosen items of radio groups and combo boxes by index (-1,
// none, when never set), the disabled items of radio groups by index, the
// tab in front by name ("TabDadInic" until another is shown or focused).
// New entries of a combo box leave its text empty, as the real list does.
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
        textos[Controle].clear();
        indices[Controle] = -1;
    }
    bool ItemHabilitado(const QString& Controle, int Indice) const override
    {
        return Confere(Controle), !itensDesabilitados.value(Controle).contains(Indice);
    }
    void HabilitarItem(const QString& Controle, int Indice, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            itensDesabilitados[Controle].remove(Indice);
        else
            itensDesabilitados[Controle].insert(Indice);
    }

    void MostrarAba(const QString& Aba) override
    {
        Confere(Aba);
        abas << Aba;
        aba = Aba;
    }
    QString AbaAtual() const override { return aba; }

    void Focar(const QString& Controle) override
    {
        VisaoControlesFalsa::Focar(Controle);
        if (Controle.startsWith(u"Tab"))
            MostrarAba(Controle);
    }

    QHash<QString, int> indices;
    QHash<QString, QSet<int>> itensDesabilitados;
    QStringList abas;
    QString aba = QStringLiteral("TabDadInic");
};
