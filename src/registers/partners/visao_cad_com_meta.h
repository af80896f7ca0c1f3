#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The commission-per-goal register as its engine sees it: the named controls
// of controlesCadComMeta::Nomes (the default box reads "S" or "N", the month
// its masked text), the commission as a number, the status panel, the goal
// lookup, the commission list and the search grid with their current rows,
// the two pages, the goals register and closing.
class IVisaoCadComMeta : public IVisaoControles {
public:
    virtual double Numero(const QString& Controle) const = 0;
    virtual void DefinirNumero(const QString& Controle, double Valor) = 0;
    virtual QString Status() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;

    // The lookup's rows (goal code, maximum value as shown), in the order
    // shown; the code of the goal it shows ("" none).
    virtual void DefinirMetas(const QList<QPair<QString, QString>>& Metas) = 0;
    virtual QString ChaveMeta() const = 0;
    virtual void DefinirChaveMeta(const QString& CodMeta) = 0;
    virtual void AbrirListaMetas() = 0;

    // The commission list's rows ("Meta", "Comissão") and its current row
    // (-1 none).
    virtual void DefinirComissoes(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaComissao() const = 0;
    // The search grid's rows (code, seller, month, default) and current row.
    virtual void DefinirPesquisa(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaPesquisa() const = 0;
    // The search page shown (else the register's page).
    virtual void MostrarPesquisa(bool Sim) = 0;
    virtual bool PesquisaVisivel() const = 0;

    // The goals register run modally; it returns when closed.
    virtual void AbrirCadastroMetas() = 0;
    virtual void Fechar() = 0;
};
