#pragma once

#include "core/interface/visao_controles.h"

#include <QString>
#include <functional>

class IVisaoCadForne;
class TSQLConnection;

// The dialog "Importar Clientes" as its engine sees it: the controls of
// controlesImportCliente::Nomes, the customer search and its closing.
class IVisaoImportCliente : public IVisaoControles {
public:
    // The customer search "Pesquisa Cliente", modal: true with the chosen
    // customer's code and name; false when nothing was chosen or the search
    // is open already.
    virtual bool PesquisarCliente(QString& CodCliente, QString& Nome) = 0;
    virtual void Fechar() = 0;
};

// The customer import of the supplier register: the user picks a customer
// by code or through the customer search, and OK copies the customer's
// identity, address (the NF-e address of its complement preferred), city,
// phones, CNPJ/CPF with its person type and mask, state registration,
// contact, home page and e-mail into the supplier screen, with the
// customer's code as the supplier's link. Nothing is written to the
// database: the supplier screen saves what it received as if it had been
// typed. Reads CLIENTE and COMPCLIE through their DAOs on Conexao (not
// owned); database errors reach the caller.
class TImportacaoClienteFornecedor {
public:
    // ReabrirCidades: the supplier screen reads its cities of the state now
    // in Estado again and shows the one of CodCidade (none: nothing to do).
    TImportacaoClienteFornecedor(IVisaoImportCliente& Dialogo, IVisaoCadForne& Tela, TSQLConnection* Conexao,
                                 std::function<void()> ReabrirCidades = {});

    // The code of the last key pressed in the dialog (0 once the code box is
    // left).
    int UltimaTecla = 0;
    // The customer chosen so far, emptied by a successful OK.
    QString CodClientePesquisado;
    QString NomeClientePesquisado;

    void FormKeyDown(int Tecla) { UltimaTecla = Tecla; }
    // An empty code empties the name.
    void CodClienteChange();
    // Leaving the code box: its check when left with Enter; the kept key is
    // reset in any case.
    void CodClienteExit();
    // The check of the code: an empty box opens the customer search; a code
    // is padded to 8 digits and must be a customer's ("Cliente não
    // cadastrado !", focus kept, false otherwise); the name is shown.
    bool CodClienteExit2();
    // Copies the customer of the code box into the supplier screen and
    // closes the dialog. A code of no customer is refused as the check
    // refuses it, and the supplier screen stays as it was.
    void BtOkClick();
    // Closes the dialog, the supplier screen untouched.
    void BtCancelarClick();

private:
    IVisaoImportCliente& dialogo_;
    IVisaoCadForne& tela_;
    TSQLConnection* conexao_;
    std::function<void()> reabrirCidades_;
};
