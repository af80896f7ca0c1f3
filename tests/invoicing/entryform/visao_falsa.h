#pragma once

#include "invoicing/entryform/engine/controles_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "support/visao_controles_falsa.h"

// The entry form's screen for engine tests: the recording controls, the
// status bar panels and a count of the grids' refreshes; a list's rows are
// its entries too. Names outside the entry engine's table of controls
// fail the test.
class VisaoDigEmNfFalsa : public VisaoControlesFalsa<IVisaoDigEmNf> {
public:
    VisaoDigEmNfFalsa() : VisaoControlesFalsa(controlesDigEmNf::Nomes) {}
    QString Painel(int Indice) const override { return paineis.value(Indice); }
    void DefinirPainel(int Indice, const QString& Texto) override { paineis[Indice] = Texto; }
    void AtualizarGrades() override { ++atualizacoesGrades; }
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Linhas) override
    {
        Confere(Controle);
        listas[Controle] = Linhas;
        QStringList descricoes;
        for (const auto& l : Linhas)
            descricoes << l.second;
        itens[Controle] = descricoes;
    }

    QHash<QString, QList<QPair<QString, QString>>> listas;
    QHash<int, QString> paineis;
    int atualizacoesGrades = 0;
};
