#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QStringList>

// The exchange settings screen ("Configurações da Troca") as its engine
// sees it: the named controls, the option groups by the index of the
// chosen item, the lookups keyed by code, the five user lists with a tick
// box per user, and the tab shown.
class IVisaoConfiguraTrocas : public IVisaoControles {
public:
    // The chosen item of an option group (-1: none).
    virtual int Opcao(const QString& Grupo) const = 0;
    virtual void DefinirOpcao(const QString& Grupo, int Indice) = 0;
    // A lookup's rows (code, description); its text reads as the chosen
    // row's code.
    virtual void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Linhas) = 0;
    // Drops a lookup's list down.
    virtual void AbrirLista(const QString& Controle) = 0;
    // The users of a user list, unmarked; the ones marked, in list order.
    virtual void DefinirUsuarios(const QString& Lista, const QStringList& Usuarios) = 0;
    virtual QStringList Marcados(const QString& Lista) const = 0;
    virtual void Marcar(const QString& Lista, const QString& Usuario, bool Sim) = 0;
    virtual void MostrarPagina(const QString& Pagina) = 0;
    // Closes the screen: with Ok, as saved.
    virtual void Fechar(bool Ok) = 0;
};
