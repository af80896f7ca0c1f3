#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The payment-forms screen as its engine sees it: the named controls of
// the table in controles_forma_pagamento.h (pages answer as their tabs),
// the grids, the status bar, the page controls and the clipboard.
class IVisaoFormaPagamento : public IVisaoControles {
public:
    // The cells of a grid, row by row, and its current row (-1 none).
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    virtual QList<QStringList> Grade(const QString& Controle) const = 0;
    virtual int LinhaAtual(const QString& Controle) const = 0;
    virtual void DefinirLinhaAtual(const QString& Controle, int Linha) = 0;
    // The entries of a lookup, keyed by their codes.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // The page Pagina of the tab control Paginas is shown, and the name of
    // the shown one.
    virtual void MostrarPagina(const QString& Paginas, const QString& Pagina) = 0;
    virtual QString PaginaAtiva(const QString& Paginas) const = 0;
    // The first panel of the status bar.
    virtual void DefinirStatus(const QString& Texto) = 0;
    virtual QString Status() const = 0;
    // Whether a lookup list of the screen is dropped down.
    virtual bool ListaAberta() const = 0;
    // The screen's active control: while the focus is entering a control,
    // still the one it comes from.
    virtual QString ControleAtivo() const = 0;
    virtual void LimparAreaTransferencia() = 0;
    // The height of a control in pixels; the background colour of a box.
    virtual void DefinirAltura(const QString& Controle, int Altura) = 0;
    virtual void DefinirFundo(const QString& Controle, const QColor& Cor) = 0;
    // A picture box shows the picture stored as Dados (empty: none).
    virtual void DefinirImagem(const QString& Controle, const QString& Dados) = 0;
    virtual void Fechar() = 0;
};
