#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The goals register as its engine sees it: the named controls of
// controlesCadMeta::Nomes, the maximum value as a number, the mode's panel
// of the status bar, the goal grid's rows and chosen row, and closing.
class IVisaoCadMeta : public IVisaoControles {
public:
    virtual double Numero(const QString& Controle) const = 0;
    virtual void DefinirNumero(const QString& Controle, double Valor) = 0;
    virtual QString Status() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;
    // The grid's rows (code, maximum value), in the list's order.
    virtual void DefinirGrade(const QList<QStringList>& Linhas) = 0;
    // The grid's current row (-1 none).
    virtual int LinhaGrade() const = 0;
    virtual void DefinirLinhaGrade(int Linha) = 0;
    virtual void Fechar() = 0;
};
