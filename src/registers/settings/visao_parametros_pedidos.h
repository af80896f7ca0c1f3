#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The local order parameters screen as its engine sees it: the controls of
// controlesCdPaPed::Nomes, the lists (plain entries or lookups keyed by
// code), the chosen index of a list or radio group, the tabs and closing.
class IVisaoParametrosPedidos : public IVisaoControles {
public:
    // The entries of a list; none chosen afterwards.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // A lookup list: it shows the descriptions and its text reads and is set
    // as the chosen row's code.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // The chosen index of a list or radio group (-1 none).
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Whether a list is dropped down now; drops it down.
    virtual bool ListaAberta(const QString& Controle) const = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
    // Moves the focus to the control after the focused one.
    virtual void FocarProximo() = 0;
    // The tab widget Paginas shows its page Pagina.
    virtual void MostrarPagina(const QString& Paginas, const QString& Pagina) = 0;
    virtual void Fechar() = 0;
};
