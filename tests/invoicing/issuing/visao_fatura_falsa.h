#pragma once

#include "invoicing/issuing/base/controles_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "support/visao_controles_falsa.h"

// The issuing form's screen for engine tests: the recording controls plus
// the caption, memo lines, list entries, chosen indexes, grid cells and the
// page shown, each by control name; Fechar is counted. Names outside the
// issuing engine's table of controls fail the test.
class VisaoFaturaFalsa : public VisaoControlesFalsa<IVisaoFatura> {
public:
    VisaoFaturaFalsa() : VisaoControlesFalsa(controlesFatura::Nomes) {}
    QString Titulo() const override { return titulo; }
    void DefinirTitulo(const QString& Titulo) override { titulo = Titulo; }
    QStringList Linhas(const QString& Controle) const override { return Confere(Controle), linhas.value(Controle); }
    void DefinirLinhas(const QString& Controle, const QStringList& Linhas) override
    {
        Confere(Controle);
        linhas[Controle] = Linhas;
    }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        Confere(Controle);
        itens[Controle] = Itens;
    }
    // A lookup's rows: their descriptions are its entries.
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Linhas) override
    {
        Confere(Controle);
        listas[Controle] = Linhas;
        QStringList descricoes;
        for (const auto& l : Linhas)
            descricoes << l.second;
        itens[Controle] = descricoes;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        listasAbertas << Controle;
    }
    QList<QStringList> Grade(const QString& Controle) const override { return Confere(Controle), grades.value(Controle); }
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override
    {
        Confere(Controle);
        grades[Controle] = Linhas;
    }
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override
    {
        Confere(Paginas);
        Confere(Pagina);
        paginas[Paginas] = Pagina;
    }
    void Fechar() override { ++fechamentos; }

    QString titulo;
    QHash<QString, QStringList> linhas;
    QHash<QString, int> indices;
    QHash<QString, QList<QStringList>> grades;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    QHash<QString, QString> paginas;
    int fechamentos = 0;
    QStringList listasAbertas;
};
