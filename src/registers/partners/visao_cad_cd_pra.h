#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The payment terms register's screen as its engine and topics see it: the
// named controls (every name in controlesCadCdPra::Nomes), the status bar,
// the lists and radio groups (TipoVenda, rgCondicao, rgTipoIntegracao, the
// look-ups) and the notebook's page (nbDadosFatu: 0 "Bancos", 1 "Caixa") by
// index, the search grid, and the few things only the window can do.
class IVisaoCadCdPra : public IVisaoControles {
public:
    virtual QString Status() const = 0;
    virtual void DefinirStatus(const QString& Texto) = 0;

    // The entries of a list or radio group and its chosen index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Drops a list down; the look-up or combo whose list is open ("" none).
    virtual void AbrirLista(const QString& Controle) = 0;
    virtual QString ListaAberta() const = 0;

    // The rows of the search grid (GridPrazos), its current row (-1 none).
    virtual void DefinirGrade(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade() const = 0;
    virtual void DefinirLinhaGrade(int Linha) = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    // The user's access level for the register ("0" to "3").
    virtual QString NivelAcesso() const = 0;
};
