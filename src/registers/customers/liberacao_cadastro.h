#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

class TCustomConnection;

// The screen "Liberação do Cadastro do Cliente" as its engine sees it: the
// controls of controlesLibCad::Nomes, the customer search and its closing.
class IVisaoLibCad : public IVisaoControles {
public:
    // The customer search, modal: true with the chosen customer's code and
    // name; false when nothing was chosen.
    virtual bool PesquisarCliente(QString& CodCliente, QString& Nome) = 0;
    virtual void Fechar() = 0;
};

// The release of a customer's registration: the clerk reads a customer by
// its code (or through the search), marks it blocked or not, records the
// bank and commercial references that were checked and, when the logged
// user may (CADUSUA.AutorizaLimCli "S"), changes its credit limit. OK
// writes the customer's flag and limit, its complement (created when it has
// none) with the references, the user and the release day, the audit rows
// and the integration rows, all in one transaction on Conexao (not owned):
// a failure undoes all of it and reaches the caller.
class TLiberacaoCadastro {
public:
    TLiberacaoCadastro(IVisaoLibCad& Visao, TCustomConnection* Conexao);

    // The code of the last key pressed (0 once it is released).
    int UltimaTecla = 0;
    // The limit the customer was read with.
    double LimiteCarregado = 0.0;

    // The user and the movement date shown; the limit open to the users
    // entitled to change it.
    void FormActivate();
    void FormKeyDown(int Tecla) { UltimaTecla = Tecla; }
    void FormKeyUp() { UltimaTecla = 0; }

    // Leaving the code with Enter reads the customer.
    void CodClienteExit();
    // The reading of the customer of the code: the search for an empty
    // code; "Cliente não cadastrado !" and false for a code of no customer;
    // otherwise its name, and (unless OK is being clicked) its flag, limit
    // and references. Nothing is checked while the focus is on "&Sair" or
    // "&Cancelar".
    bool CodClienteExit2();
    // Whether the limit typed may be written: refused below zero, the field
    // reset to 0. A disabled field always passes.
    bool FValidaLimiteLiberacao();
    // Leaving the limit with Enter checks it.
    void edtLimiteCreditoExit();

    // The release of the customer read; the screen is emptied afterwards.
    void BtOKClick();
    // Empties the screen for the next customer.
    void BtCancelarClick();
    void BtSairClick();

private:
    QString codigo() const;
    double limiteDigitado() const;
    void PGravaLogLimite(const QString& CodCliente);
    void gravar(const QString& CodCliente);

    IVisaoLibCad& liberacao_;
    TCustomConnection* conexao_;
};
