#pragma once

#include "core/interface/visao_controles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One row of a grid on the product register: column name -> text (a check
// column reads and takes "S" or "N").
using TLinhaGradeCadProd = QHash<QString, QString>;

// The product register's screen as its engine sees it: the named controls
// (every name in controlesCadProd::Nomes). A check box reads and takes "S"
// or "N"; a radio group or a combo box gives its chosen item by index; a
// lone radio button reads "S" or "N" like a check box. Pages are controls
// too, named as the form names them: the main page control "PageProdutos"
// holds "DadosIniciais", "DadosTributarios", "Precos", "CamposPessoais",
// "TabAplic", "TabComplementos"; the tax pages "DadosTrib" hold
// "DadosPrinc", "ICMSIPI", "SubstTribut", "Outros", "SubstTributPorUF",
// "tabPerfilImposto"; the price pages "pgcPrecosProduto" hold
// "tbsPrecoPadrao", "tbsPrecoGrade", "tbsDadosEstatisticos". Hiding a page
// hides its tab; disabling a page closes its fields but leaves it viewable.
class IVisaoCadProd : public IVisaoControles {
public:
    // The chosen item of a radio group or combo box, -1 for none.
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Replaces the entries of a combo box (its chosen item is lost).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    // One item of a radio group, by index, enabled or not.
    virtual bool ItemHabilitado(const QString& Controle, int Indice) const = 0;
    virtual void HabilitarItem(const QString& Controle, int Indice, bool Sim) = 0;

    // Brings a page forward, by its name; an inner page brings its outer
    // page forward too.
    virtual void MostrarAba(const QString& Pagina) = 0;
    // The page in front of a page control ("PageProdutos" by default).
    virtual QString AbaAtual(const QString& Controle = QStringLiteral("PageProdutos")) const = 0;

    // A label's caption in bold (mandatory fields) or not.
    virtual void DefinirNegrito(const QString& Controle, bool Sim) = 0;
    // An edit or memo that stays enabled (its text can still be scrolled
    // and selected) but takes no typing, or takes typing again.
    virtual void DefinirSomenteLeitura(const QString& Controle, bool Sim) = 0;
    // Decimals a number edit shows.
    virtual void DefinirDecimais(const QString& Controle, int Decimais) = 0;
    // Places a control at a left position / gives it a width, in pixels.
    virtual void Posicionar(const QString& Controle, int Esquerda) = 0;
    virtual void DefinirLargura(const QString& Controle, int Largura) = 0;

    // The two panels of the status bar: 0 the mode word, 1 a hint.
    virtual QString Status(int Painel) const = 0;
    virtual void DefinirStatus(int Painel, const QString& Texto) = 0;
    // The window's caption.
    virtual void DefinirTitulo(const QString& Titulo) = 0;

    // The rows of a grid, in order, and the current row (-1 none).
    virtual QList<TLinhaGradeCadProd> Linhas(const QString& Controle) const = 0;
    virtual void DefinirLinhas(const QString& Controle, const QList<TLinhaGradeCadProd>& Linhas) = 0;
    virtual int LinhaAtual(const QString& Controle) const = 0;
    virtual void DefinirLinhaAtual(const QString& Controle, int Linha) = 0;
};
