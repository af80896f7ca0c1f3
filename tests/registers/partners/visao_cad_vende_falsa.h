/*
 * Replaces the seller window with plain tables, counters and preset answers, so that tests need no
 * dialogs. What the code under test sets is kept in public members, and its requests to open other
 * windows are only counted or listed with their arguments. Tests fill the answers, such as
 * fornecedorEscolhido, rotaFiltro and nivel, before the call that asks for them. Setters that name
 * a control pass through Confere before changing a table, and the base class receives the list of
 * names.
 */
#pragma once

#include "registers/partners/controles_cad_vende.h"
#include "registers/partners/visao_cad_vende.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>

// The seller register's screen for engine and topic tests: the controls in
// tables, the status panels, list indexes, disabled radio items, columns,
// masks, bold labels, the search grid, and what the window was asked to
// open, recorded. PesquisarFornecedor answers fornecedorEscolhido (none
// when empty); FiltrarVendedores answers rotaFiltro.
class VisaoCadVendeFalsa : public VisaoControlesFalsa<IVisaoCadVende> {
public:
    VisaoCadVendeFalsa() : VisaoControlesFalsa(controlesCadVende::Nomes) {}

    // Painel indexes a two-element array directly, so only 0 and 1 are valid.
    QString Status(int Painel) const override { return status[Painel]; }
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito) override
    {
        status[Painel] = Texto;
        negrito[Painel] = Negrito;
    }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        // Filling a list clears its choice, so an index set before the items is lost.
        indices[Controle] = -1;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    // Only disabled items are stored, under the control name, "#" and the index: item 2 of a
    // control "Lista" becomes "Lista#2". Enabling removes the key, so repeating either call
    // changes nothing.
    void HabilitarItem(const QString& Controle, int I, bool Sim) override
    {
        Confere(Controle);
        const QString chave = Controle + QLatin1Char('#') + QString::number(I);
        if (Sim)
            itensDesabilitados.remove(chave);
        else
            itensDesabilitados.insert(chave);
    }
    // An item never touched counts as enabled. The name is not passed through Confere here, so a
    // misspelt control also reads as enabled.
    bool ItemHabilitado(const QString& Controle, int I) const
    {
        return !itensDesabilitados.contains(Controle + QLatin1Char('#') + QString::number(I));
    }
    void DefinirColunas(const QString& Controle, int N) override
    {
        Confere(Controle);
        colunas[Controle] = N;
    }
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        // Records the request without changing listaAberta, which the test sets when a list should
        // appear open.
        listasAbertas << Controle;
    }
    QString ListaAberta() const override { return listaAberta; }
    void DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo) override
    {
        Confere(Controle);
        mascaras[Controle] = Mascara;
        maximos[Controle] = Maximo;
    }
    void DestacarRotulo(const QString& Rotulo, bool Negrito) override
    {
        Confere(Rotulo);
        // The set holds the labels bold at this moment, not a history: a label made bold and then
        // plain is absent.
        if (Negrito)
            rotulosNegrito.insert(Rotulo);
        else
            rotulosNegrito.remove(Rotulo);
    }
    void DefinirGrade(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaGrade() const override { return linhaGrade; }
    void DefinirLinhaGrade(int Linha) override { linhaGrade = Linha; }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    void CursorEspera(bool) override {}
    QString NivelAcesso() const override { return nivel; }

    void AbrirCadastroCidades() override { ++cadastroCidades; }
    void AbrirCadastroPracas() override { ++cadastroPracas; }
    bool PesquisarFornecedor(QString& Codigo) override
    {
        ++pesquisasFornecedor;
        // Codigo is overwritten even when nothing was chosen, so with fornecedorEscolhido empty
        // the caller gets an empty code and false.
        Codigo = fornecedorEscolhido;
        return !Codigo.isEmpty();
    }
    void AbrirNiveisComissao(int Niveis, const QString& CodVendedor) override
    {
        // Each opening is kept in order with its level count and seller, so a test can check the
        // arguments as well as the number of calls.
        niveisAbertos << qMakePair(Niveis, CodVendedor);
    }
    void AbrirComissaoPorMeta(const QString& CodVendedor, const QString& Nome) override
    {
        // Code and name are joined into one text, so seller 000001 named ANA is recorded as
        // "000001 - ANA".
        comissoesPorMeta << CodVendedor + QLatin1String(" - ") + Nome;
    }
    void AbrirMetasPorMes(const QString& CodVendedor, const QString& Nome) override
    {
        metasPorMes << CodVendedor + QLatin1String(" - ") + Nome;
    }
    QString FiltrarVendedores() override
    {
        ++filtros;
        return rotaFiltro;
    }
    void AbrirEtiquetas() override { ++etiquetas; }

    QString status[2];
    bool negrito[2] = {false, false};
    QHash<QString, int> indices;
    QSet<QString> itensDesabilitados;
    QHash<QString, int> colunas;
    QStringList listasAbertas;
    QString listaAberta;
    QHash<QString, QString> mascaras;
    QHash<QString, int> maximos;
    QSet<QString> rotulosNegrito;
    QList<QStringList> grade;
    // -1 stands for no current row. DefinirGrade does not touch it, so the code under test must
    // set the row itself.
    int linhaGrade = -1;
    int beeps = 0;
    bool fechada = false;
    QString nivel = QStringLiteral("3");
    int cadastroCidades = 0;
    int cadastroPracas = 0;
    int pesquisasFornecedor = 0;
    QString fornecedorEscolhido;
    QList<QPair<int, QString>> niveisAbertos;
    QStringList comissoesPorMeta;
    QStringList metasPorMes;
    int filtros = 0;
    QString rotaFiltro;
    int etiquetas = 0;
};
