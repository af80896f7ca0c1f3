#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QStringList>

// The sale-closing screen ("Finalizar Venda") as its engine sees it: the
// named controls of its pages, the pages of `PageEnc` (each optional page
// shown or hidden as a tab), lookup lists and grids, dropped-down lists.
class IVisaoPDVEnc : public IVisaoControles {
public:
    // Shows one page of `PageEnc` ("TabEncerra", "TabCheque" ...), making
    // its tab visible; the page shown now.
    virtual void MostrarPagina(const QString& Pagina) = 0;
    virtual QString PaginaAtiva() const = 0;
    // An optional page's tab shown or hidden (the Mostrar of a page name
    // does the same).
    virtual void MostrarAba(const QString& Pagina, bool Sim) = 0;
    // A lookup's rows (code, description), in order.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // A grid's rows, title row included.
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    // Some lookup list is dropped down; which one (object name, "" none).
    virtual bool ListaAberta() const = 0;
    virtual QString ListaAbertaNome() const = 0;
    // The focus one control on or back, as Enter and the Up arrow move it.
    virtual void FocarProximo() = 0;
    virtual void FocarAnterior() = 0;
    virtual void Fechar() = 0;
};
