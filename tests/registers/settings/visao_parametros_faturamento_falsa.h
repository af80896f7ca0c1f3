/*
 * Stands in for the billing parameters screen by storing what an engine writes in containers keyed
 * by control name and reading it back from the same place. Methods that take a control name pass
 * it to the inherited Confere before touching a container. Requests that would open a window, show
 * a dialog or move the focus are recorded in lists or a flag instead, and the file and folder
 * pickers return strings the test assigned beforehand. The state is public, so a test can prepare
 * it before running an engine and inspect it afterwards.
 */
#pragma once

#include "registers/settings/controles_cd_pa_fa.h"
#include "registers/settings/controles_cd_pa_fa_campos.h"
#include "registers/settings/visao_parametros_faturamento.h"
#include "support/visao_controles_falsa.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// The billing parameters screen as its engines' tests see it: what was set
// is kept, the dialogs answer what the test put in, and the windows opened
// are listed. It takes the catalogue engine's control names; with ComCampos
// also those of the field rules' lists and buttons.
class VisaoParametrosFaturamentoFalsa : public VisaoControlesFalsa<IVisaoParametrosFaturamento> {
public:
    // Empty tag type: passing it picks the constructor that registers the second set of names.
    struct ComCampos {};
    VisaoParametrosFaturamentoFalsa() : VisaoControlesFalsa(controlesCdPaFa::Nomes) {}
    explicit VisaoParametrosFaturamentoFalsa(ComCampos)
        : VisaoControlesFalsa(controlesCdPaFa::Nomes, controlesCdPaFaCampos::Nomes)
    {
    }

    // The comma operator runs the name check first and then yields the stored index. A control
    // that never had one reads as -1, which keeps it apart from index 0.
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
    }
    QList<int> Marcados(const QString& Lista) const override { return Confere(Lista), marcados.value(Lista); }
    void DefinirMarcados(const QString& Lista, const QList<int>& Itens) override
    {
        Confere(Lista);
        marcados[Lista] = Itens;
    }
    int AbaAtual() const override { return aba; }
    void MostrarAba(int Aba) override { aba = Aba; }
    // Keeps the hidden tabs, so a tab nobody mentioned counts as shown. Hiding the current tab
    // leaves aba as it was.
    void ExibirAba(int Aba, bool Sim) override
    {
        if (Sim)
            abasOcultas.remove(Aba);
        else
            abasOcultas.insert(Aba);
    }
    QString LegendaJanelaPrincipal() const override { return legendaPrincipal; }
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Lista) override
    {
        Confere(Controle);
        listas[Controle] = Lista;
    }
    bool ListaAberta(const QString& Controle) const override { return Confere(Controle), abertas.contains(Controle); }
    void AbrirLista(const QString& Controle) override { Confere(Controle), abertas.insert(Controle); }
    void FocarProximo(bool Avancar) override { movimentos << (Avancar ? 1 : -1); }
    void Fechar() override { fechada = true; }
    QString EscolherArquivo(const QString& Filtro) override
    {
        filtros << Filtro;
        return arquivoEscolhido;
    }
    // The title goes into the same list as the file filters, in call order; the second argument is
    // ignored.
    QString EscolherPasta(const QString& Titulo, const QString&) override
    {
        filtros << Titulo;
        return pastaEscolhida;
    }
    void AbrirTela(const QString& NomeForm) override { telas << NomeForm; }
    // Forms, fixed windows and URLs share the one list telas, so a test can check the order in
    // which they were opened.
    void AbrirContasCaixa() override { telas << QStringLiteral("CadPContas"); }
    void ConfigurarEnvioEmail() override { telas << QStringLiteral("fEnviarEmail"); }
    void AbrirUrl(const QString& Url) override { telas << Url; }

    // The codes of a lookup list, in order.
    QStringList codigosDaLista(const QString& Lista) const
    {
        QStringList r;
        for (const auto& i : listas.value(Lista))
            r << i.first;
        return r;
    }

    QHash<QString, int> indices;
    QHash<QString, QList<int>> marcados;
    QSet<int> abasOcultas;
    int aba = 0;
    QString legendaPrincipal = QStringLiteral("Movanta");
    QHash<QString, QList<QPair<QString, QString>>> listas;
    // AbrirLista adds names and no method here removes them, so a list stays open until the test
    // clears the set.
    QSet<QString> abertas;
    QList<int> movimentos;
    QStringList telas;
    QStringList filtros;
    QString arquivoEscolhido;
    QString pastaEscolhida;
    bool fechada = false;
};
