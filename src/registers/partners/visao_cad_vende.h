#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The seller register's screen as its engine and topics see it: the named
// controls (every name in controlesCadVende::Nomes), the status bar, the
// lists and radio groups, the masks, the search grid, the bold labels, and
// the few things only the window can do (a beep, closing, the hourglass,
// the dialogs and screens it opens).
class IVisaoCadVende : public IVisaoControles {
public:
    // The status bar's panel 0 (the mode) or 1 (a hint, in bold or not).
    virtual QString Status(int Painel) const = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) = 0;

    // The entries of a list or radio group (MostraTipoPes, CBPrecoVendedor,
    // TipoVendedor, rgrTipoVend, the look-ups) and its chosen index (-1
    // none); one entry of a radio group enabled or not; a radio group's
    // number of columns.
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    virtual void HabilitarItem(const QString& Controle, int Indice, bool Sim) = 0;
    virtual void DefinirColunas(const QString& Controle, int Colunas) = 0;
    // Drops a list down; the look-up whose list is open ("" none).
    virtual void AbrirLista(const QString& Controle) = 0;
    virtual QString ListaAberta() const = 0;

    // The edit mask of a masked edit as "999.999.999-99;1;_" ("" none) and
    // its greatest length.
    virtual void DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo) = 0;
    // A label in bold or regular style (at the screen's font size).
    virtual void DestacarRotulo(const QString& Rotulo, bool Negrito) = 0;

    // The rows of the search grid (GridVendedor), its current row (-1 none).
    virtual void DefinirGrade(const QList<QStringList>& Linhas) = 0;
    virtual int LinhaGrade() const = 0;
    virtual void DefinirLinhaGrade(int Linha) = 0;

    virtual void Beep() = 0;
    virtual void Fechar() = 0;
    virtual void CursorEspera(bool Sim) = 0;
    // The user's access level for the register ("0" to "3").
    virtual QString NivelAcesso() const = 0;

    // --- what the window opens
    // The cities register and the territory register, each opened (and
    // shown) when it is not open.
    virtual void AbrirCadastroCidades() = 0;
    virtual void AbrirCadastroPracas() = 0;
    // The supplier search: true with the code chosen.
    virtual bool PesquisarFornecedor(QString& Codigo) = 0;
    // The commission levels of a seller (modal).
    virtual void AbrirNiveisComissao(int Niveis, const QString& CodVendedor) = 0;
    // The commission per goal (modal) or the goals per month (a child
    // window brought forward when open) of a seller.
    virtual void AbrirComissaoPorMeta(const QString& CodVendedor, const QString& Nome) = 0;
    virtual void AbrirMetasPorMes(const QString& CodVendedor, const QString& Nome) = 0;
    // The route filter of the list: a route code, "" every seller, or
    // "CANCELA".
    virtual QString FiltrarVendedores() = 0;
    // The seller labels dialog (modal).
    virtual void AbrirEtiquetas() = 0;
};
