#pragma once

#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The supplier register's screen for the tests of its "Dados" handlers and
// look-ups: the controls in tables, the tabs, the status bar, the lists
// with their chosen index and the masks kept as set.
class VisaoCamposFornecedorFalsa : public VisaoControlesFalsa<IVisaoCadForne> {
public:
    VisaoCamposFornecedorFalsa() : VisaoControlesFalsa(controlesCadForne::Nomes) {}

    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    QString Status(int Painel) const override { return status.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
        indices[Controle] = -1;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }
    void DefinirMascara(const QString& Controle, const QString& Mascara) override
    {
        Confere(Controle);
        mascaras[Controle] = Mascara;
    }
    // The text of a list's chosen entry ("" none).
    QString Escolhido(const QString& Controle) const
    {
        const int i = indices.value(Controle, -1);
        return itens.value(Controle).value(i);
    }

    QString aba = QStringLiteral("Dados");
    QHash<int, QString> status;
    QHash<QString, int> indices;
    QHash<QString, QString> mascaras;
};
