/*
 * Keeps in hash tables, keyed by control name, what was last sent to the history page, so a test
 * can prepare a state, call the engine and read the result back. The overrides pass the name to
 * Confere of the base class before they touch their own table. Reading creates no entry: a control
 * not yet written answers with a default. Texts belong to the base class, and the numbers here are
 * tied to them at two points, setting a value and emptying a text.
 */
#pragma once

#include "registers/partners/controles_historico_fornecedor.h"
#include "registers/partners/visao_historico_fornecedor.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The "Histórico" page for the engine's tests: the grids as last shown, the
// sheet in front of each page control, the lists and the numeric values.
class VisaoHistoricoFalsa : public VisaoControlesFalsa<IVisaoHistoricoFornecedor> {
public:
    VisaoHistoricoFalsa() : VisaoControlesFalsa<IVisaoHistoricoFornecedor>(controlesHistoricoFornecedor::Nomes) {}

    void DefinirGrade(const QString& Grade, const QStringList& Titulos, const QList<QStringList>& Linhas) override
    {
        Confere(Grade);
        titulos[Grade] = Titulos;
        grades[Grade] = Linhas;
        // A refill drops the row chosen before: three rows give 0, none gives -1. A test that
        // needs another row sets it after the fill.
        linhasAtuais[Grade] = Linhas.isEmpty() ? -1 : 0;
    }
    int LinhaAtual(const QString& Grade) const override { return Confere(Grade), linhasAtuais.value(Grade, -1); }
    void DefinirLinhaAtual(const QString& Grade, int Linha) override
    {
        Confere(Grade);
        linhasAtuais[Grade] = Linha;
    }
    void DestacarLinhas(const QString& Grade, const QList<int>& Linhas) override
    {
        Confere(Grade);
        destacadas[Grade] = Linhas;
    }
    void MostrarFolha(const QString& Paginas, const QString& Folha) override
    {
        Confere(Paginas);
        Confere(Folha);
        folhas[Paginas] = Folha;
    }
    QString FolhaAtual(const QString& Paginas) const override { return Confere(Paginas), folhas.value(Paginas); }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }
    // An empty text is the value 0, as the numeric edits read it.
    double Valor(const QString& Controle) const override { return Confere(Controle), valores.value(Controle, 0); }
    void DefinirValor(const QString& Controle, double Valor) override
    {
        Confere(Controle);
        valores[Controle] = Valor;
        // Written with six significant digits, so 12.5 reads "12.5" but 1234567 reads
        // "1.23457e+06"; Valor still returns the exact double.
        textos[Controle] = QString::number(Valor);
    }
    void DefinirTexto(const QString& Controle, const QString& Valor) override
    {
        VisaoControlesFalsa<IVisaoHistoricoFornecedor>::DefinirTexto(Controle, Valor);
        // Only an empty text changes the number. After DefinirValor with 5, the text "7" leaves
        // Valor at 5, so a test that needs another amount calls DefinirValor.
        if (Valor.isEmpty())
            valores.remove(Controle);
    }

    QHash<QString, QStringList> titulos;
    QHash<QString, QList<QStringList>> grades;
    QHash<QString, int> linhasAtuais;
    QHash<QString, QList<int>> destacadas;
    QHash<QString, QString> folhas;
    QHash<QString, int> indices;
    QHash<QString, double> valores;
};
