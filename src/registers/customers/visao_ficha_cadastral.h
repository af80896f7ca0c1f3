#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The registration sheet screen as its storage, checks and modes see it:
// the named controls (each by its object name: "NomeCli", "CGCCPFCLI",
// "btOk" ...), the pages, the masks, the status bar, the search grid and
// the few things only the window does.
class IVisaoFichaCadastral : public IVisaoControles {
public:
    // The main page control's page (0 "Cliente" .. 3 "Observação") and the
    // inner page of a page control ("PcCliente", "PcDevedor"): -1 keeps it.
    virtual void MostrarPagina(int Principal, int Interna = -1) = 0;
    virtual int PaginaAtual() const = 0;
    virtual int PaginaInterna(const QString& PageControl) const = 0;

    // The edit mask of a masked box as "!99/99/9999;1;_" ("" none).
    virtual void DefinirMascara(const QString& Controle, const QString& Mascara) = 0;
    virtual QString Mascara(const QString& Controle) const = 0;
    // A box read-only or not (an edit stays focusable while read-only).
    virtual void SomenteLeitura(const QString& Controle, bool Sim) = 0;
    virtual bool EhSomenteLeitura(const QString& Controle) const = 0;
    // The entries of a list and its chosen index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;

    // The cities of a city look-up (CODCIDADERESCLI, CODCIDADEEMP,
    // CODCIDADEDEV), each code with its name: the list shows the names and
    // the control's text is the chosen city's code.
    virtual void DefinirCidades(const QString& Controle, const QList<QPair<QString, QString>>& Cidades) = 0;

    // The status bar's panel 0 (the mode word) or 1 (a notice), and its
    // background (yellow while the notice of a read-only CPF/CNPJ shows).
    virtual QString Status(int Painel) const = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto) = 0;
    virtual void DestacarStatus(bool Amarelo) = 0;

    // The search grid (GridPesquisar): its rows, each the columns in the
    // grid's order, and the current row (-1 none).
    virtual void DefinirGrade(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade() const = 0;
    virtual void DefinirLinhaGrade(int Linha) = 0;

    // Moves the focus to the next control in tab order (back: the previous).
    virtual void FocarProximo(bool Voltar) = 0;
    // Drops a list down on its first item.
    virtual void AbrirLista(const QString& Controle) = 0;
    // Whether a key (Qt::Key) is held down now.
    virtual bool TeclaPressionada(int Tecla) const = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    virtual void CursorEspera(bool Sim) = 0;
    // The user's access level of the screen ("0" to "3").
    virtual QString NivelAcesso() const = 0;
};
