#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>

// The issuing form's screen as its engine sees it: the named controls, the
// window caption, and the rows of its grids and memos by control name
// ("DadosAdic", "GridMensagemTrib" ...).
class IVisaoFatura : public IVisaoControles {
public:
    virtual QString Titulo() const = 0;
    virtual void DefinirTitulo(const QString& Titulo) = 0;

    // The lines of a memo, or the entries of a list (DefinirItens fills a
    // combo box, keeping its editable text empty).
    virtual QStringList Linhas(const QString& Controle) const = 0;
    virtual void DefinirLinhas(const QString& Controle, const QStringList& Linhas) = 0;
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // A lookup box's rows: its text is then read and set as the chosen
    // row's code.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;

    // The chosen entry of a combo box or radio group, -1 for none.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Drops the list of a combo box down.
    virtual void AbrirLista(const QString& Controle) = 0;

    // The cells of a grid, row by row.
    virtual QList<QStringList> Grade(const QString& Controle) const = 0;
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;

    // The page a page control shows, by the page's object name.
    virtual void MostrarPagina(const QString& Paginas, const QString& Pagina) = 0;

    // Closes the window; called by the engine's close (FormClose) once it
    // accepted, so the screen does not ask the engine again.
    virtual void Fechar() = 0;
};
