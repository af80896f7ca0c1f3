/*
 * Holds in memory what is set on the supplier screen, so the import can run without a window and a
 * test can read the outcome. Texts and focus come from the base class; the tables here add the
 * tab, status panels, list positions and masks. Operations on a named control pass it to Confere
 * first.
 */
#pragma once

#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The supplier screen that the customer import fills: its controls in
// tables, the masks set recorded.
class TelaFornecedorImportFalsa : public VisaoControlesFalsa<IVisaoCadForne> {
public:
    TelaFornecedorImportFalsa() : VisaoControlesFalsa(controlesCadForne::Nomes) {}
    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    QString Status(int Painel) const override { return status.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
    }
    // Stays at -1 until set; filling the list does not select a row.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }
    void DefinirMascara(const QString& Controle, const QString& Mascara) override
    {
        Confere(Controle);
        // Recorded but not applied to the text, which reads back as it was set. An empty mask
        // still makes an entry.
        mascaras[Controle] = Mascara;
    }

    QString aba = QStringLiteral("Dados");
    QHash<int, QString> status;
    QHash<QString, int> indices;
    QHash<QString, QString> mascaras;
};

