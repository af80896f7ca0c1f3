#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The window "Locais de Entrega" as its engine sees it: the controls of
// controlesLocalEntrega::Nomes, the customer frame's check, the grid of
// places, the city chooser and the closing.
class IVisaoLocalEntrega : public IVisaoControles {
public:
    // The customer frame's check of the code typed (false once the user was
    // told why).
    virtual bool ValidaCliente() = 0;
    // The customer frame's own handling of its code being left.
    virtual void SairCodigoCliente() = 0;
    // The grid's rows, one per visible place, in the grid's column order
    // (description, street, number, complement, district, city, state,
    // postal code).
    virtual void MostrarLocais(const QList<QStringList>& Linhas) = 0;
    // The grid's current row (-1: none) and moving it.
    virtual int LinhaAtual() const = 0;
    virtual void DefinirLinhaAtual(int Linha) = 0;
    // The cities the chooser lists, as (code, name); its text is the chosen
    // city's code.
    virtual void MostrarCidades(const QList<QPair<QString, QString>>& Cidades) = 0;
    // Drops the city list down.
    virtual void AbrirListaCidades() = 0;
    virtual void Fechar() = 0;
};
