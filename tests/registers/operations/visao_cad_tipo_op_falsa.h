#pragma once

#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The operation-type register's screen for engine tests: the controls in
// tables, the chosen items of radio groups and combo boxes by index (-1,
// none, when never set); the tab in front by caption, "Dados Iniciais"
// until another is shown.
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
    }
    void MostrarAba(const QString& Aba) override
    {
        abas << Aba;
        aba = Aba;
    }
    QString AbaAtual() const override { return aba; }

    QHash<QString, int> indices;
    QStringList abas;
    QString aba = QStringLiteral("Dados Iniciais");
};
