#pragma once

#include "registers/customers/controles_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QSet>

// The registration sheet screen for topic tests: the controls in tables,
// the pages, masks, read-only boxes, list indexes, status panels, the
// search grid and the focus moves, recorded. TeclaPressionada answers the
// keys in teclasPressionadas.
class VisaoFichaCadastralFalsa : public VisaoControlesFalsa<IVisaoFichaCadastral> {
public:
    VisaoFichaCadastralFalsa() : VisaoControlesFalsa(controlesFichaCadastral::Nomes) {}

    void MostrarPagina(int Principal, int Interna) override
    {
        pagina = Principal;
        if (Interna >= 0) {
            if (Principal == 1)
                internas[QStringLiteral("PcCliente")] = Interna;
            else if (Principal == 2)
                internas[QStringLiteral("PcDevedor")] = Interna;
        }
    }
    int PaginaAtual() const override { return pagina; }
    int PaginaInterna(const QString& PageControl) const override
    {
        return Confere(PageControl), internas.value(PageControl, 0);
    }
    void DefinirMascara(const QString& Controle, const QString& Mascara) override
    {
        Confere(Controle);
        mascaras[Controle] = Mascara;
    }
    QString Mascara(const QString& Controle) const override { return Confere(Controle), mascaras.value(Controle); }
    void SomenteLeitura(const QString& Controle, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            somenteLeitura.insert(Controle);
        else
            somenteLeitura.remove(Controle);
    }
    bool EhSomenteLeitura(const QString& Controle) const override
    {
        return Confere(Controle), somenteLeitura.contains(Controle);
    }
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        indices[Controle] = -1;
    }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int I) override
    {
        Confere(Controle);
        indices[Controle] = I;
    }
    void DefinirCidades(const QString& Controle, const QList<QPair<QString, QString>>& Lista) override
    {
        Confere(Controle);
        cidades[Controle] = Lista;
    }
    QString Status(int Painel) const override { return status[Painel]; }
    void DefinirStatus(int Painel, const QString& Texto) override { status[Painel] = Texto; }
    void DestacarStatus(bool Amarelo) override { statusAmarelo = Amarelo; }
    void DefinirGrade(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaGrade() const override { return linhaGrade; }
    void DefinirLinhaGrade(int Linha) override { linhaGrade = Linha; }
    void FocarProximo(bool Voltar) override { movimentos << (Voltar ? -1 : 1); }
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        listasAbertas << Controle;
    }
    bool TeclaPressionada(int Tecla) const override { return teclasPressionadas.contains(Tecla); }
    void Beep() override { ++beeps; }
    void Fechar() override { fechada = true; }
    void CursorEspera(bool) override {}
    QString NivelAcesso() const override { return nivel; }

    int pagina = 0;
    QHash<QString, int> internas;
    QHash<QString, QString> mascaras;
    QSet<QString> somenteLeitura;
    QHash<QString, int> indices;
    QHash<QString, QList<QPair<QString, QString>>> cidades;
    QString status[2];
    bool statusAmarelo = false;
    QList<QStringList> grade;
    int linhaGrade = -1;
    QList<int> movimentos;
    QStringList listasAbertas;
    QSet<int> teclasPressionadas;
    int beeps = 0;
    bool fechada = false;
    QString nivel = QStringLiteral("3");
};
