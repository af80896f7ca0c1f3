#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The billing parameters screen as its engine sees it: the controls of
// controlesCdPaFa::Nomes (a check box reads and takes "S"/"N"), plus the
// selection of the radio groups and lists, the checked items of the
// operation-type lists, and the tabs of PageControl1.
class IVisaoParametrosFaturamento : public IVisaoControles {
public:
    // The item selected in a radio group or list (-1: none), and its choice.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The entries of a list or check list.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // The positions of the checked items of a check list, and their choice.
    virtual QList<int> Marcados(const QString& Lista) const = 0;
    virtual void DefinirMarcados(const QString& Lista, const QList<int>& Itens) = 0;
    // The tab shown (catalogoFat::TAba), showing one, and whether a tab is
    // offered at all.
    virtual int AbaAtual() const = 0;
    virtual void MostrarAba(int Aba) = 0;
    virtual void ExibirAba(int Aba, bool Sim) = 0;
    // The main window's caption.
    virtual QString LegendaJanelaPrincipal() const = 0;

    // A lookup list: it shows the descriptions and its text reads and is set
    // as the chosen row's code (a text of no row stays as set).
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // Whether a list is dropped down now; drops it down.
    virtual bool ListaAberta(const QString& Controle) const = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
    // Moves the focus to the control after (or before) the focused one.
    virtual void FocarProximo(bool Avancar = true) = 0;
    virtual void Fechar() = 0;

    // The platform's dialogs; empty when cancelled. An existing file of the
    // filter ("Somente arquivos rave|*.rav"), its full path; a folder,
    // starting at Inicial when that one exists.
    virtual QString EscolherArquivo(const QString& Filtro) = 0;
    virtual QString EscolherPasta(const QString& Titulo, const QString& Inicial) = 0;
    // Other windows: a register by its form name ("CadTipoDoc"), the chart
    // of cash accounts, the e-mail settings (modal), a web address.
    virtual void AbrirTela(const QString& NomeForm) = 0;
    virtual void AbrirContasCaixa() = 0;
    virtual void ConfigurarEnvioEmail() = 0;
    virtual void AbrirUrl(const QString& Url) = 0;
};
