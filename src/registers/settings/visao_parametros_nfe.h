#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The NF-e parameters screen as its engine sees it: the controls of
// controlesCdPaNfe::Nomes, the lists and the environment's radio group by
// index, the grid of the web services (one row per service: its name and
// its address), the folder chooser, the tabs and closing.
class IVisaoParametrosNFe : public IVisaoControles {
public:
    // The entries of a list; none chosen afterwards.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // The chosen index of a list or radio group (-1 none).
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // The rows of a grid, each its cells' texts in column order.
    virtual QList<QStringList> Grade(const QString& Controle) const = 0;
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    // Asks for an existing folder, starting at Inicial; empty when the user
    // cancelled.
    virtual QString EscolherPasta(const QString& Titulo, const QString& Inicial) = 0;
    // The tab widget Paginas shows its page Pagina.
    virtual void MostrarPagina(const QString& Paginas, const QString& Pagina) = 0;
    virtual void Fechar() = 0;
};
