/*
 * Stands in for the supplier register's window, so that the engines behind its pages can be tested
 * without one. What an engine sends to the screen is kept in public fields, which the tests read
 * to check it and assign to play the user. The register's fake covers named controls, lists, tab
 * and status; the other covers the contacts grid and the ticked lines. The lines must be set
 * before they are ticked, since that call sizes the ticks.
 */
#pragma once

#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "registers/partners/visao_contatos_linhas_fornecedor.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The supplier register's screen for the tests of its topics: the named
// controls of the register's table, the tab in front and the lists with
// their chosen index.
class VisaoCadForneFalsaTopicos : public VisaoControlesFalsa<IVisaoCadForne> {
public:
    VisaoCadForneFalsaTopicos() : VisaoControlesFalsa<IVisaoCadForne>(controlesCadForne::Nomes) {}

    void MostrarAba(const QString& Aba) override { aba = Aba; }
    QString AbaAtual() const override { return aba; }
    QString Status(int Painel) const override { return status.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
    }
    // The comma runs Confere on the name before the lookup. -1, no selection, is the answer until
    // an index has been set.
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

    QString aba = QStringLiteral("Dados");
    QHash<int, QString> status;
    QHash<QString, int> indices;
    QHash<QString, QString> mascaras;
};

// The "Contatos" and "Linhas" pages as the engine drives them: the grid as
// last shown, the ticks of the list.
class VisaoContatosLinhasFalsa : public IVisaoContatosFornecedor, public IVisaoLinhasFornecedor {
public:
    void MostrarContatos(const QStringList& Titulos, const QList<QStringList>& Linhas, int Linha,
                         int Coluna) override
    {
        titulos = Titulos;
        linhas = Linhas;
        linha = Linha;
        coluna = Coluna;
    }
    void HabilitarEdicaoContatos(bool Sim) override { edicao = Sim; }
    void FocarContatos() override { ++focos; }

    void DefinirLinhas(const QStringList& Itens) override
    {
        itensLinhas = Itens;
        // A new list starts with nothing ticked, and its ticks always match its length.
        marcadas = QList<bool>(Itens.size(), false);
    }
    bool LinhaMarcada(int Indice) const override { return marcadas.value(Indice); }
    // Unlike LinhaMarcada, which answers false outside the list, this needs an index within it.
    void MarcarLinha(int Indice, bool Sim) override { marcadas[Indice] = Sim; }
    void HabilitarLinhas(bool Sim) override { linhasHabilitadas = Sim; }

    QStringList titulos;
    QList<QStringList> linhas;
    int linha = 0;
    int coluna = 0;
    bool edicao = false;
    int focos = 0;
    QStringList itensLinhas;
    QList<bool> marcadas;
    bool linhasHabilitadas = true;
};
