/*
 * Lets the payment terms code run without a window by keeping what it sets in public members.
 * Tests preset the answers, such as nivel or listaAberta, run the code, and then read the members
 * back. Calls that name a control go through Confere before they touch a table, and the base class
 * receives the control names at construction.
 */
#pragma once

#include "registers/partners/controles_cad_cd_pra.h"
#include "registers/partners/visao_cad_cd_pra.h"
#include "support/visao_controles_falsa.h"

#include <QHash>

// The payment terms register's screen for engine and topic tests: the
// controls in tables, the status text, list indexes, the search grid, and
// the beeps and the closing recorded.
class VisaoCadCdPraFalsa : public VisaoControlesFalsa<IVisaoCadCdPra> {
public:
    VisaoCadCdPraFalsa() : VisaoControlesFalsa(controlesCadCdPra::Nomes) {}

    QString Status() const override { return status; }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        // New items drop the previous choice, so code that wants one selected must call
        // DefinirIndice after filling the list.
        indices[Controle] = -1;
    }
    // The comma runs Confere first and then returns the index, or -1 for a list never filled or
    // set.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        // Only the request is recorded; ListaAberta does not change unless the test sets
        // listaAberta.
        listasAbertas << Controle;
    }
    QString ListaAberta() const override { return listaAberta; }
    void DefinirGrade(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaGrade() const override { return linhaGrade; }
    void DefinirLinhaGrade(int Linha) override { linhaGrade = Linha; }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    QString NivelAcesso() const override { return nivel; }

    QString status;
    QHash<QString, int> indices;
    QStringList listasAbertas;
    QString listaAberta;
    QList<QStringList> grade;
    int linhaGrade = -1;
    int beeps = 0;
    bool fechada = false;
    QString nivel = QStringLiteral("3");
};
