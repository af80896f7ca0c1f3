/*
 * Keeps in memory what the product register engine sets on its screen, so a test can run the
 * engine without a window and then read the outcome through the getters or straight from the
 * public tables. Setters store a value under the control's name; getters look it up and fall back
 * to a default when nothing was stored. Texts and item lists sit in the base class, the rest here.
 * Pages are nested: two page controls stand inside pages of PageProdutos, so showing an inner page
 * also moves the outer one.
 */
#pragma once

#include "registers/products/controles_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>
#include <utility>

using namespace Qt::StringLiterals;

// The product register's screen for engine tests: the controls in tables,
// the chosen items of radio groups and combo boxes by index (-1, none, when
// never set), the disabled items of radio groups by index, the page in
// front of each page control ("DadosIniciais", "DadosPrinc" and
// "tbsPrecoPadrao" until another is shown), bold captions, read-only
// edits, decimals, positions and widths, the status bar, the caption and the
// grids' rows.
// New entries of a combo box leave its text empty, as the real list does.
class VisaoCadProdFalsa : public VisaoControlesFalsa<IVisaoCadProd> {
public:
    VisaoCadProdFalsa() : VisaoControlesFalsa(controlesCadProd::Nomes) {}
    // The comma operator runs Confere on the name first, drops its result and returns the lookup.
    // The other one-line getters that take a control name work the same way.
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
        // A new list drops the choice, so an index has to be set after the items, not before. The
        // disabled items stay as they were.
        indices[Controle] = -1;
    }
    bool ItemHabilitado(const QString& Controle, int Indice) const override
    {
        // Only disabled items are recorded, so an item nobody touched counts as enabled.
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

    void MostrarAba(const QString& Pagina) override
    {
        Confere(Pagina);
        // The history keeps the page asked for, repeats included, but not the outer page brought
        // forward with it.
        abas << Pagina;
        const QString grupo = GrupoDe(Pagina);
        // Showing "ICMSIPI" sets DadosTrib to "ICMSIPI" and then PageProdutos to
        // "DadosTributarios". Showing "DadosTributarios" itself changes only PageProdutos and
        // leaves the inner page as it was.
        frente[grupo] = Pagina;
        if (grupo == u"DadosTrib")
            frente[QStringLiteral("PageProdutos")] = QStringLiteral("DadosTributarios");
        else if (grupo == u"pgcPrecosProduto")
            frente[QStringLiteral("PageProdutos")] = QStringLiteral("Precos");
    }
    QString AbaAtual(const QString& Controle) const override
    {
        Confere(Controle);
        return frente.value(Controle);
    }

    void DefinirNegrito(const QString& Controle, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            negritos.insert(Controle);
        else
            negritos.remove(Controle);
    }
    void DefinirSomenteLeitura(const QString& Controle, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            somenteLeitura.insert(Controle);
        else
            somenteLeitura.remove(Controle);
    }
    void DefinirDecimais(const QString& Controle, int Decimais) override
    {
        Confere(Controle);
        decimais[Controle] = Decimais;
    }
    void Posicionar(const QString& Controle, int Esquerda) override
    {
        Confere(Controle);
        posicoes[Controle] = Esquerda;
    }
    void DefinirLargura(const QString& Controle, int Largura) override
    {
        Confere(Controle);
        larguras[Controle] = Largura;
    }

    QString Status(int Painel) const override { return status.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }
    void DefinirTitulo(const QString& Titulo) override { titulo = Titulo; }

    QList<TLinhaGradeCadProd> Linhas(const QString& Controle) const override
    {
        return Confere(Controle), linhas.value(Controle);
    }
    void DefinirLinhas(const QString& Controle, const QList<TLinhaGradeCadProd>& Linhas) override
    {
        Confere(Controle);
        linhas[Controle] = Linhas;
        // Loading rows moves the current row to the first, or to -1 for an empty grid, so
        // DefinirLinhaAtual only lasts when called after DefinirLinhas.
        linhaAtual[Controle] = Linhas.isEmpty() ? -1 : 0;
    }
    int LinhaAtual(const QString& Controle) const override
    {
        return Confere(Controle), linhaAtual.value(Controle, -1);
    }
    void DefinirLinhaAtual(const QString& Controle, int Linha) override
    {
        Confere(Controle);
        linhaAtual[Controle] = Linha;
    }

    // The page control a page stands in.
    static QString GrupoDe(const QString& Pagina)
    {
        static const QSet<QString> tributarias{u"DadosPrinc"_s, u"ICMSIPI"_s, u"SubstTribut"_s,
                                               u"Outros"_s, u"SubstTributPorUF"_s, u"tabPerfilImposto"_s};
        static const QSet<QString> precos{u"tbsPrecoPadrao"_s, u"tbsPrecoGrade"_s, u"tbsDadosEstatisticos"_s};
        if (tributarias.contains(Pagina))
            return QStringLiteral("DadosTrib");
        if (precos.contains(Pagina))
            return QStringLiteral("pgcPrecosProduto");
        // Any name outside the two sets lands here. A new inner page must be added to its set, or
        // showing it would replace the front page of PageProdutos.
        return QStringLiteral("PageProdutos");
    }

    QHash<QString, int> indices;
    QHash<QString, QSet<int>> itensDesabilitados;
    QStringList abas;
    QHash<QString, QString> frente{{u"PageProdutos"_s, u"DadosIniciais"_s},
                                   {u"DadosTrib"_s, u"DadosPrinc"_s},
                                   {u"pgcPrecosProduto"_s, u"tbsPrecoPadrao"_s}};
    QSet<QString> negritos, somenteLeitura;
    QHash<QString, int> decimais, posicoes, larguras;
    QHash<int, QString> status;
    QString titulo;
    QHash<QString, QList<TLinhaGradeCadProd>> linhas;
    QHash<QString, int> linhaAtual;
};
