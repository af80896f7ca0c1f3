#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The carrier register's screen as its engine and topics see it: the named
// controls (every name in controlesCadTrans::Nomes), the two tabs, the
// status bar, the lists, the masks, the search grid and the few things only
// the window can do (a beep, closing, the hourglass, the dialogs it opens).
class IVisaoCadTrans : public IVisaoControles {
public:
    // Brings a tab forward by its caption ("Informações gerais",
    // "Observações"); the caption of the tab in front.
    virtual void MostrarAba(const QString& Aba) = 0;
    virtual QString AbaAtual() const = 0;
    // The status bar's panel 0 (the mode) or 1 (a hint, in bold or not).
    virtual QString Status(int Painel) const = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) = 0;
    // The entries of a list (MostraCidade, MostraTipoPes) and its chosen
    // index (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Drops a list down.
    virtual void AbrirLista(const QString& Controle) = 0;
    // The edit mask of a masked edit as "99.999.999/9999-99;1;_" ("" none)
    // and its greatest length.
    virtual void DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo) = 0;
    // The rows of the search grid, its current row (-1 none).
    virtual void DefinirGrade(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade() const = 0;
    virtual void DefinirLinhaGrade(int Linha) = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    virtual void CursorEspera(bool Sim) = 0;
    // The user's access level for the register ("0" to "3").
    virtual QString NivelAcesso() const = 0;
    // The cities register, opened (and shown) when it is not open.
    virtual void AbrirCadastroCidades() = 0;
    // The supplier search dialog: true with the code and name chosen.
    virtual bool PesquisarFornecedor(QString& Codigo, QString& Nome) = 0;
};
