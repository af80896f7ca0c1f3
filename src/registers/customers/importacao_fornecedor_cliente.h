#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

class IVisaoCadClie;
class TSQLConnection;

// The dialog "Importar Fornecedores" as its engine sees it: the controls of
// controlesImportFornec::Nomes, the supplier search and its closing.
class IVisaoImportFornec : public IVisaoControles {
public:
    // The supplier search "Pesquisa de Fornecedores", modal: true with the
    // chosen supplier's code and name; false when nothing was chosen or the
    // search is open already.
    virtual bool PesquisarFornecedor(QString& CodFornec, QString& Nome) = 0;
    virtual void Fechar() = 0;
};

// What the import asks of the customer register beyond its controls.
class IDestinoImportacaoFornecedor {
public:
    virtual ~IDestinoImportacaoFornecedor() = default;
    // The CNPJ/CPF edit's mask: CNPJ ("99.999.999/9999-99") or CPF
    // ("999.999.999-99").
    virtual void DefinirMascaraDocumento(bool Cnpj) = 0;
    // The phone and fax edits lose their edit masks.
    virtual void RemoverMascarasTelefone() = 0;
    // The register reads its cities of the state now in Estado again and
    // shows the one of CodCidade.
    virtual void ReabrirCidades() = 0;
};

// The supplier import of the customer register: the clerk picks a supplier
// by code or through the supplier search, and OK copies the supplier's
// identification, address (the NF-e address too where the installation
// issues NF-e or NFS-e), city, phones, CNPJ/CPF with its person type and
// mask, state registration, home page and e-mail into the customer
// register, with the supplier's code as the customer's supplier. Nothing is
// written to the database: the register saves as usual. Reads FORNECE
// through its DAO on Conexao (not owned); database errors reach the caller.
class TImportacaoFornecedorCliente {
public:
    TImportacaoFornecedorCliente(IVisaoImportFornec& Dialogo, IVisaoCadClie& Tela,
                                 IDestinoImportacaoFornecedor& Destino, TSQLConnection* Conexao);

    // The code of the last key pressed in the dialog (0 once the code is
    // left).
    int UltimaTecla = 0;
    // The supplier chosen so far, emptied by a successful OK.
    QString CodFornecPesquisado;
    QString NomeFornecPesquisado;

    void FormKeyDown(int Tecla) { UltimaTecla = Tecla; }
    // An empty code clears the name.
    void CodFornecChange();
    // Leaving the code: its check when left with Enter; the kept key is
    // cleared in any case.
    void CodFornecExit();
    // The check of the code: an empty code opens the supplier search; a
    // code is padded to 6 digits and must be a supplier's ("Fornecedor não
    // cadastrado !", focus kept, false otherwise); the name is shown.
    bool FCodFornecExit2();
    // Copies the supplier of the code into the customer register and closes
    // the dialog. A code of no supplier is refused as the check refuses it,
    // and the register stays as it was.
    void BtOkClick();
    // Closes the dialog, the register untouched.
    void BtCancelarClick();

private:
    IVisaoImportFornec& dialogo_;
    IVisaoCadClie& tela_;
    IDestinoImportacaoFornecedor& destino_;
    TSQLConnection* conexao_;
};
