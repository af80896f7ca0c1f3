#pragma once

#include <QChar>
#include <QString>

class IPortaCadProd;
class IRotinasModosCadProd;
class TModosCadProd;
struct TContextoCadProd;

// The product register's keyboard and page changes without the window: the
// form's key preview (Enter and Up walk the fields, Esc closes a list,
// abandons the operation or closes the window, F2 ... F12 reach their
// buttons), the key filters of the number fields, the hint of the first
// page, and what a page change refreshes (caption, status, the prices page).
class TTeclasCadProd {
public:
    TTeclasCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas,
                   TModosCadProd& Modos);

    // The form's key preview of a key-down (Qt::Key). True when the key was
    // handled here and goes no further.
    bool FormKeyDown(int Tecla);
    // Key-up forgets the key; a shortcut of Tab is remembered as Tab.
    void FormKeyUp();
    void FormShortCut(int Tecla);
    // The key filter of a typed character on the focused control: false
    // when the character is dropped.
    bool FormKeyPress(QChar Caractere);
    // The main supplier's list closed up.
    void MostraPrincipalFornCloseUp();
    // The pointer moved over the first page, at (X, Y).
    void DadosIniciaisMouseMove(int X, int Y);

    // The main page control changed page / is about to / took the focus.
    void PageProdutosChange();
    void PageProdutosChanging();
    void PageProdutosEnter();
    // "Cadastro de Produtos - <code> - <description>" (during a copy, the
    // copied code after "Cópia do produto: "), or the plain caption.
    QString Titulo() const;

private:
    bool esc();
    bool fecharListaAberta();
    void definirTitulo();

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasModosCadProd& rotinas_;
    TModosCadProd& modos_;
};
